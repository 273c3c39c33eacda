/*
 * Registers the embedded fonts with Qt and turns the core's fonts, pictograms and rasters into Qt
 * objects. Registration records the family name Qt reports, and ToQFont builds on that name, so a
 * font made earlier carries the default one. Of the two image functions, one fills memory of its
 * own and the other borrows the raster's.
 */
#include "qt_support.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QStringList>
#include <text.h>

namespace velmora {
namespace {

QString& EmbeddedFamily() {
    static QString family = QStringLiteral("Liberation Sans");
    return family;
}

bool AddFont(std::span<const unsigned char> data) {
    // The bytes live in the program image for its whole run, so Qt may use
    // them where they are instead of keeping a copy on the heap.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()),
                                                     static_cast<qsizetype>(data.size()));
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    if (id < 0) {
        return false;
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) {
        // The last face to report a family sets the name, so the bold one, added second, decides.
        EmbeddedFamily() = families.front();
    }
    return true;
}

} // namespace

bool RegisterEmbeddedFonts() {
    // Both calls run before their results are combined, so a refused regular face does not keep
    // the bold one out.
    const bool regular = AddFont(EmbeddedFontRegular());
    const bool bold = AddFont(EmbeddedFontBold());
    return regular && bold;
}

QFont ToQFont(const FontSpec& font) {
    QFont result(EmbeddedFamily());
    // Qt accepts only sizes above zero: a height that rounds to 0 becomes 1 pixel.
    result.setPixelSize(
        std::max(1, static_cast<int>(std::lround(EmbeddedFace().EmPixels(font.Height)))));
    result.setBold(font.Bold);
    result.setStyleStrategy(QFont::NoFontMerging);
    return result;
}

QImage ToQImage(const Pictogram& picture) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < picture.width; ++x) {
            line[x] = picture.At(x, y);
        }
    }
    return image;
}

QImage RasterView(const Raster& raster) {
    return QImage(reinterpret_cast<const uchar*>(raster.Data()), raster.Width(), raster.Height(),
                  static_cast<qsizetype>(raster.BytesPerLine()), QImage::Format_RGB32);
}

} // namespace velmora
