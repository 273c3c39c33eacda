// velmora-glyphs -o FILE: writes the glyph table the browser build draws its
// text from, rendered here by FreeType from the embedded font so that the
// browser's pictures equal the desktop's. A build tool; not installed.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <freetype_glyphs.h>
#include <glyph_table.h>
#include <picture_glyphs.h>
#include <string>
#include <string_view>
#include <text.h>
#include <vector>

namespace {

// Writes `bytes` beside `path`, then renames it over `path`, so that `path`
// is either the whole table or left as it was.
bool WriteWhole(const std::string& path, const std::vector<unsigned char>& bytes,
                std::string& error) {
    const std::string temporary = path + ".partial";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        error = "cannot create " + temporary + ": " + std::strerror(errno);
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int reason = written ? 0 : errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        reason = errno;
    }
    if (!written) {
        error = "cannot write " + temporary + ": " + std::strerror(reason);
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot rename " + temporary + " to " + path + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string_view(argv[1]) != "-o" || argv[2][0] == '\0') {
        std::fprintf(stderr, "usage: velmora-glyphs -o FILE\n");
        return 2;
    }
    std::string error;
    const auto glyphs = velmora::LoadFreeTypeGlyphs(velmora::EmbeddedFontRegular(), error);
    std::vector<unsigned char> table;
    if (glyphs) {
        table = velmora::MakeGlyphTable(*glyphs, velmora::PictureFontHeights(),
                                        velmora::PictureCodePoints(), error);
    }
    if (table.empty() || !WriteWhole(argv[2], table, error)) {
        std::fprintf(stderr, "velmora-glyphs: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
