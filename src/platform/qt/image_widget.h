// The widget behind TImage: copies a raster to the screen, one to one (or
// enlarged by whole factors on a high-DPI screen), and draws nothing itself.
#pragma once

#include <QWidget>
#include <raster.h>

namespace velmora {

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(QWidget* parent);

    // The raster to show, which must outlive this widget; null shows nothing.
    void SetRaster(const Raster* raster);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Raster* raster_ = nullptr;
};

} // namespace velmora
