/*
 * Makes a picture either by working a live window's controls and copying its image, or by drawing
 * the distance graph on a fresh raster, and returns it with its draw commands.
 */
#include "render.h"

#include <Unit2.h>
#include <Unit3.h>
#include <distance_graph.h>
#include <text.h>

namespace velmora {
namespace {

// Form2 and Form3 need only share these member names to be driven alike.
template <typename Form>
RenderedPicture Drive(Form* form, TSumKind& sum, const RenderOptions& options) {
    sum = options.sum;
    form->FormActivate(form);
    form->ScrollBar1->SetPosition(options.steps);
    if (options.formula) {
        form->Button1->Click();
    }
    return {*form->Image1->Picture(), form->Image1->Recording()};
}

} // namespace

RenderedPicture RenderWindow(const RenderOptions& options) {
    if (options.window == RenderOptions::Window::Second) {
        return Drive(Unit3::Form3, Unit3::sum, options);
    }
    return Drive(Unit2::Form2, Unit2::sum, options);
}

RenderedPicture RenderDistanceGraph(const RenderOptions& options) {
    RenderedPicture rendered{Raster(kDistanceGraphWidth, kDistanceGraphHeight, ToPixel(clWhite)),
                             PictureRecording(kDistanceGraphWidth, kDistanceGraphHeight)};
    TCanvas canvas(rendered.picture, EmbeddedFace());
    // Connected before anything is drawn, as a command issued earlier would be missing from the
    // recording.
    canvas.OnDraw = [&rendered](const DrawCommand& c) { rendered.recording.Add(c); };
    const bool second = options.window == RenderOptions::Window::Second;
    DrawDistanceGraph(canvas, second ? gkInitialVelocity : gkFromRest, options.steps, options.sum);
    return rendered;
}

} // namespace velmora
