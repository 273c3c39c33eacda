// Bridges from the core and the form definitions to Qt: fonts, colours and
// pictures.
#pragma once

#include "component.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <colors.h>
#include <pictograms.h>
#include <raster.h>

namespace velmora {

// Makes the embedded faces known to Qt; call once after QApplication exists.
// Returns false if Qt refused them.
bool RegisterEmbeddedFonts();

// The embedded face at the height and weight of `font`, whatever its name.
QFont ToQFont(const FontSpec& font);

// A copy of `picture` as a 32-bit image with alpha.
QImage ToQImage(const Pictogram& picture);

// A view of the raster's memory as an image, not a copy: valid while the
// raster lives and keeps its size.
QImage RasterView(const Raster& raster);

} // namespace velmora
