#include "image_widget.h"

#include "qt_support.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace velmora {
namespace {

// With VELMORA_TRACE_STARTUP set, the first picture painted in the process
// reports the wall-clock time on standard error, for the start-up benchmark.
void TraceFirstPaint() {
    static bool reported = false;
    if (reported) {
        return;
    }
    reported = true;
    if (std::getenv("VELMORA_TRACE_STARTUP") == nullptr) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "first-paint %lld\n",
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
}

} // namespace

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::NoFocus);
}

void ImageWidget::SetRaster(const Raster* raster) {
    raster_ = raster;
    setAttribute(Qt::WA_OpaquePaintEvent, raster != nullptr);
    update();
}

void ImageWidget::paintEvent(QPaintEvent* event) {
    if (raster_ == nullptr) {
        return;
    }
    const QImage view = RasterView(*raster_);
    QPainter painter(this);
    const QRect area = event->rect() & view.rect();
    painter.drawImage(area, view, area); // nearest neighbour: no smoothing hint is set
    TraceFirstPaint();
}

} // namespace velmora
