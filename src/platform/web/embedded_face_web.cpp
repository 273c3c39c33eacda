// The browser's face: no FreeType there, so the glyphs come from a table the
// desktop's FreeType rendered (velmora-glyphs), and the pictures match. A
// picture drawn at another size needs heights the table does not hold; those
// glyphs the browser renders from the same font, which the page carries for
// its controls.
#include "glyph_source.h"
#include "glyph_table.h"
#include "text.h"

#include <emscripten.h>
#include <map>
#include <stdexcept>
#include <utility>

extern const unsigned char velmora_glyph_table[];
extern const std::size_t velmora_glyph_table_size;

// The formatter takes JavaScript for C++.
// clang-format off
// Measures the glyph of `cp` at `em` pixels: left, top, width, rows, advance.
EM_JS(void, velmora_measure_glyph, (double em, int cp, int* metrics), {
    if (!Module.velmoraGlyphs) {
        const canvas = typeof OffscreenCanvas !== "undefined" ? new OffscreenCanvas(1, 1)
                                                              : document.createElement("canvas");
        Module.velmoraGlyphs = canvas.getContext("2d", {willReadFrequently : true});
    }
    const context = Module.velmoraGlyphs;
    context.font = em + "px VelmoraSans";
    const m = context.measureText(String.fromCodePoint(cp));
    const left = Math.floor(-m.actualBoundingBoxLeft);
    const right = Math.ceil(m.actualBoundingBoxRight);
    const top = Math.ceil(m.actualBoundingBoxAscent);
    const bottom = Math.ceil(m.actualBoundingBoxDescent);
    const at = metrics >> 2;
    HEAP32[at] = left;
    HEAP32[at + 1] = top;
    HEAP32[at + 2] = Math.max(0, right - left);
    HEAP32[at + 3] = Math.max(0, top + bottom);
    HEAP32[at + 4] = Math.round(m.width);
});

// Writes its coverage, rows * width bytes, top row first.
EM_JS(void, velmora_draw_glyph,
      (double em, int cp, int left, int top, int width, int rows, unsigned char* coverage), {
          const context = Module.velmoraGlyphs;
          context.canvas.width = width;
          context.canvas.height = rows;
          context.font = em + "px VelmoraSans";
          context.fillStyle = "#000";
          context.fillText(String.fromCodePoint(cp), -left, top);
          const pixels = context.getImageData(0, 0, width, rows).data;
          for (let k = 0; k < width * rows; ++k) {
              HEAPU8[coverage + k] = pixels[4 * k + 3];
          }
      });
// clang-format on

namespace velmora {
namespace {

class BrowserGlyphs final : public GlyphSource {
public:
    explicit BrowserGlyphs(std::unique_ptr<GlyphSource> table) : table_(std::move(table)) {}

    FaceUnits Units() const override { return table_->Units(); }

    const Glyph& GlyphFor(int height, char32_t cp) const override {
        if (table_->HasHeight(height)) {
            return table_->GlyphFor(height, cp);
        }
        const auto key = std::make_pair(height, cp);
        const auto found = rendered_.find(key);
        if (found != rendered_.end()) {
            return found->second;
        }
        const double em = EmSize64(Units(), height) / 64.0;
        int metrics[5] = {};
        velmora_measure_glyph(em, static_cast<int>(cp), metrics);
        Glyph glyph{metrics[0], metrics[1], metrics[2], metrics[3], metrics[4], {}};
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.rows);
        if (!glyph.coverage.empty()) {
            velmora_draw_glyph(em, static_cast<int>(cp), glyph.left, glyph.top, glyph.width,
                               glyph.rows, glyph.coverage.data());
        }
        return rendered_.emplace(key, std::move(glyph)).first->second;
    }

private:
    std::unique_ptr<GlyphSource> table_;
    mutable std::map<std::pair<int, char32_t>, Glyph> rendered_;
};

} // namespace

const FontFace& EmbeddedFace() {
    static const std::unique_ptr<FontFace> face = [] {
        std::string error;
        auto table = ReadGlyphTable({velmora_glyph_table, velmora_glyph_table_size}, error);
        if (!table) {
            throw std::runtime_error("the embedded glyph table cannot be read: " + error);
        }
        return std::make_unique<FontFace>(std::make_unique<BrowserGlyphs>(std::move(table)));
    }();
    return *face;
}

} // namespace velmora
