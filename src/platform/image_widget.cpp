#include "image_widget.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace velmora {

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
    // A view of the raster's memory, not a copy.
    const QImage view(reinterpret_cast<const uchar*>(raster_->Data()), raster_->Width(),
                      raster_->Height(), static_cast<qsizetype>(raster_->BytesPerLine()),
                      QImage::Format_RGB32);
    QPainter painter(this);
    const QRect area = event->rect() & view.rect();
    painter.drawImage(area, view, area); // nearest neighbour: no smoothing hint is set
}

} // namespace velmora
