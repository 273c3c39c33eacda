#include "render.h"

#include <Unit2.h>
#include <Unit3.h>
#include <distance_graph.h>
#include <text.h>

namespace velmora {
namespace {

template <typename Form>
const Raster& Drive(Form* form, TSumKind& sum, const RenderOptions& options,
                    PictureRecording* recorder) {
    sum = options.sum;
    if (recorder != nullptr) {
        form->Image1->SetDrawObserver([recorder](const DrawCommand& c) { recorder->Add(c); });
    }
    form->FormActivate(form);
    form->ScrollBar1->SetPosition(options.steps);
    if (options.formula) {
        form->Button1->Click();
    }
    form->Image1->SetDrawObserver(nullptr);
    return *form->Image1->Picture();
}

} // namespace

const Raster& RenderWindow(const RenderOptions& options, PictureRecording* recorder) {
    if (options.window == RenderOptions::Window::Second) {
        return Drive(Unit3::Form3, Unit3::sum, options, recorder);
    }
    return Drive(Unit2::Form2, Unit2::sum, options, recorder);
}

Raster RenderDistanceGraph(const RenderOptions& options, PictureRecording* recorder) {
    Raster picture(kDistanceGraphWidth, kDistanceGraphHeight, ToPixel(clWhite));
    TCanvas canvas(picture, EmbeddedFace());
    if (recorder != nullptr) {
        canvas.OnDraw = [recorder](const DrawCommand& c) { recorder->Add(c); };
    }
    const bool second = options.window == RenderOptions::Window::Second;
    DrawDistanceGraph(canvas, second ? gkInitialVelocity : gkFromRest, options.steps, options.sum);
    return picture;
}

} // namespace velmora
