/*
 * Packs glyphs rendered by another source into a byte table, and serves glyphs back from such a
 * table. Writing checks that the values fit their fields before storing a glyph. Reading walks the
 * whole table once, checking it and noting where each glyph starts, then hands a copy of the bytes
 * to a source that decodes a glyph at its first request. The walk and the later decoding share
 * ReadGlyph, so a change of layout has to be made there and in MakeGlyphTable together.
 */
#include "glyph_table.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <set>
#include <unordered_map>
#include <utility>

namespace velmora {
namespace {

constexpr unsigned char kMagic[4] = {'V', 'G', 'L', 'Y'};
constexpr std::uint32_t kVersion = 1;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr std::size_t kGlyphHeader = 14; // code point, left, top, width, rows, advance

// The height fills the upper 32 bits and the code point the lower: height 16 with 'A' gives
// 0x0000001000000041. Going through uint32_t keeps negative heights distinct, though they sort
// after the positive ones.
std::uint64_t Key(int height, char32_t cp) {
    return (std::uint64_t{static_cast<std::uint32_t>(height)} << 32) | cp;
}

std::string Name(int height, char32_t cp) {
    // The longest text needs 39 bytes: 8 for "glyph U+", 8 hexadecimal digits, 11 for " at height
    // ", 11 for the height with its sign, and the terminator.
    char text[48];
    std::snprintf(text, sizeof text, "glyph U+%04X at height %d", static_cast<unsigned>(cp),
                  height);
    return text;
}

// Where a glyph lies in the table's bytes.
struct Entry {
    std::uint64_t key;
    // Counted from the table's first byte to the glyph's code point, where ReadGlyph has to start.
    std::size_t offset;
};

bool ByKey(const Entry& a, const Entry& b) {
    return a.key < b.key;
}

// Takes little-endian numbers off the front of the bytes; each take fails,
// taking nothing, if too few bytes are left.
class Reader {
public:
    explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    std::size_t Left() const { return bytes_.size() - pos_; }

    bool Bytes(std::size_t count, std::span<const unsigned char>& out) {
        // Comparing with what is left, rather than adding count to pos_, cannot overflow however
        // large the count is.
        if (count > Left()) {
            return false;
        }
        out = bytes_.subspan(pos_, count);
        pos_ += count;
        return true;
    }

    bool U16(std::uint16_t& out) {
        std::span<const unsigned char> b;
        if (!Bytes(2, b)) {
            return false;
        }
        out = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
        return true;
    }

    bool U32(std::uint32_t& out) {
        std::span<const unsigned char> b;
        if (!Bytes(4, b)) {
            return false;
        }
        // Each byte is widened before its shift, since a top byte of 0x80 or more shifted by 24
        // would not fit a signed int.
        out = std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) |
              (std::uint32_t{b[3]} << 24);
        return true;
    }

    bool I16(int& out) {
        std::uint16_t value = 0;
        if (!U16(value)) {
            return false;
        }
        // The cast brings the sign back: 0xFFFE becomes -2.
        out = static_cast<std::int16_t>(value);
        return true;
    }

    bool I32(int& out) {
        std::uint32_t value = 0;
        if (!U32(value)) {
            return false;
        }
        out = static_cast<std::int32_t>(value);
        return true;
    }

private:
    std::span<const unsigned char> bytes_;
    // Never more than the size of bytes_, so the subtraction in Left cannot wrap.
    std::size_t pos_ = 0;
};

// What can be wrong with one glyph's bytes.
enum class GlyphFault { None, TruncatedCode, TruncatedHeader, BeyondUnicode, CoverageOverruns };

// A truncated code point leaves no glyph to name, so that message gives the height alone.
std::string Describe(GlyphFault fault, int height, char32_t cp) {
    switch (fault) {
    case GlyphFault::TruncatedCode:
        return "the glyph table is truncated in a glyph at height " + std::to_string(height);
    case GlyphFault::TruncatedHeader:
        return "the glyph table is truncated in " + Name(height, cp);
    case GlyphFault::BeyondUnicode:
        return "the glyph table has a code point beyond Unicode at height " +
               std::to_string(height);
    case GlyphFault::CoverageOverruns:
        return "the coverage of " + Name(height, cp) + " overruns the glyph table";
    case GlyphFault::None:
        break;
    }
    return {};
}

// Reads one glyph's header into `glyph`, all but its coverage, and finds
// where the coverage lies. It only reads, so indexing hundreds of glyphs
// allocates nothing until a fault is described.
GlyphFault ReadGlyph(Reader& in, char32_t& cp, Glyph& glyph,
                     std::span<const unsigned char>& coverage) noexcept {
    std::uint32_t code = 0;
    std::uint16_t width = 0;
    std::uint16_t rows = 0;
    if (!in.U32(code)) {
        return GlyphFault::TruncatedCode;
    }
    // Set before the other fields are read, so that a fault found in them can be reported with the
    // glyph's code point.
    cp = code;
    if (!in.I16(glyph.left) || !in.I16(glyph.top) || !in.U16(width) || !in.U16(rows) ||
        !in.I16(glyph.advance)) {
        return GlyphFault::TruncatedHeader;
    }
    if (cp > kLastCodePoint) {
        return GlyphFault::BeyondUnicode;
    }
    glyph.width = width;
    glyph.rows = rows;
    // Widened to size_t because 65535 * 65535 would overflow the int that both 16-bit values are
    // promoted to. Taking the coverage also moves the reader on to the next glyph.
    if (!in.Bytes(std::size_t{width} * rows, coverage)) {
        return GlyphFault::CoverageOverruns;
    }
    return GlyphFault::None;
}

// The table's glyphs are decoded when first asked for: a picture draws a few
// dozen of the hundreds the table holds, and the program starts sooner.
class TableGlyphs final : public GlyphSource {
public:
    TableGlyphs(FaceUnits units, std::vector<unsigned char> bytes, std::vector<Entry> index,
                std::set<int> heights)
        : units_(units), bytes_(std::move(bytes)), index_(std::move(index)),
          heights_(std::move(heights)) {}

    FaceUnits Units() const override { return units_; }
    bool HasHeight(int height) const override { return heights_.contains(height); }

    const Glyph& GlyphFor(int height, char32_t cp) const override {
        // Shared by all failed look-ups and never stored in decoded_, so asking for absent
        // characters does not grow the cache.
        static const Glyph missing;
        const std::uint64_t key = Key(height, cp);
        const auto decoded = decoded_.find(key);
        if (decoded != decoded_.end()) {
            return decoded->second;
        }
        // The binary search relies on index_ being sorted by key. It finds the first key not below
        // the wanted one, which may belong to another glyph, hence the test for equality.
        const auto at = std::lower_bound(index_.begin(), index_.end(), key,
                                         [](const Entry& e, std::uint64_t k) { return e.key < k; });
        if (at == index_.end() || at->key != key) {
            return missing;
        }
        // The whole table was read through once already: this cannot fail.
        Reader in(std::span<const unsigned char>(bytes_).subspan(at->offset));
        char32_t code = 0;
        Glyph glyph;
        std::span<const unsigned char> coverage;
        ReadGlyph(in, code, glyph, coverage);
        glyph.coverage.assign(coverage.begin(), coverage.end());
        // The map does not move its elements when it grows, so references returned earlier stay
        // valid.
        return decoded_.emplace(key, std::move(glyph)).first->second;
    }

private:
    FaceUnits units_;
    // The source's own copy, which the offsets in index_ point into; it must stay unchanged.
    std::vector<unsigned char> bytes_;
    std::vector<Entry> index_; // by key
    std::set<int> heights_;
    // Filled by the const GlyphFor, so threads sharing a source need a lock.
    mutable std::unordered_map<std::uint64_t, Glyph> decoded_;
};

void Put16(std::vector<unsigned char>& out, std::uint16_t value) {
    // The low byte goes first, as U16 reads it. A negative value arrives in two's complement: -2
    // is stored as FE FF.
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

void Put32(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<unsigned char>(value >> shift));
    }
}

bool FitsI16(int value) {
    return value >= std::numeric_limits<std::int16_t>::min() &&
           value <= std::numeric_limits<std::int16_t>::max();
}

// Negative values are refused, as the cast on writing would turn -1 into 65535.
bool FitsU16(int value) {
    return value >= 0 && value <= std::numeric_limits<std::uint16_t>::max();
}

} // namespace

std::unique_ptr<GlyphSource> ReadGlyphTable(std::span<const unsigned char> bytes,
                                            std::string& error) {
    Reader in(bytes);
    std::span<const unsigned char> magic;
    if (!in.Bytes(sizeof kMagic, magic) || !std::equal(magic.begin(), magic.end(), kMagic)) {
        error = "the data is not a glyph table";
        return nullptr;
    }
    std::uint32_t version = 0;
    FaceUnits units;
    std::uint32_t heightCount = 0;
    if (!in.U32(version)) {
        error = "the glyph table is truncated in its header";
        return nullptr;
    }
    // Tested before the rest of the header is read, since the fields after it are known for this
    // version only.
    if (version != kVersion) {
        error = "glyph table version " + std::to_string(version) + " is not supported (only " +
                std::to_string(kVersion) + ")";
        return nullptr;
    }
    if (!in.I32(units.unitsPerEm) || !in.I32(units.cellUnits) || !in.I32(units.ascentUnits) ||
        !in.U32(heightCount)) {
        error = "the glyph table is truncated in its header";
        return nullptr;
    }
    // EmSize64 divides by the cell units, so zero must not get through.
    if (units.unitsPerEm <= 0 || units.cellUnits <= 0) {
        error = "the glyph table's font units are not positive";
        return nullptr;
    }
    std::vector<Entry> index;
    std::set<int> heights;
    for (std::uint32_t h = 0; h < heightCount; ++h) {
        int height = 0;
        std::uint32_t glyphCount = 0;
        if (!in.I32(height) || !in.U32(glyphCount)) {
            error = "the glyph table is truncated in the header of a height";
            return nullptr;
        }
        if (!heights.insert(height).second) {
            error = "the glyph table has height " + std::to_string(height) + " twice";
            return nullptr;
        }
        // No more glyphs than the bytes left can hold headers for.
        index.reserve(index.size() + std::min<std::size_t>(glyphCount, in.Left() / kGlyphHeader));
        // Where this height's entries begin. Looking for duplicates from here on is enough,
        // because a repeated height has already been refused.
        const std::size_t first = index.size();
        for (std::uint32_t g = 0; g < glyphCount; ++g) {
            // The bytes consumed so far. The first glyph of the first height lies at 32, after 24
            // bytes of table header and 8 of height header.
            const std::size_t offset = bytes.size() - in.Left();
            char32_t cp = 0;
            Glyph glyph;
            std::span<const unsigned char> coverage;
            if (const GlyphFault fault = ReadGlyph(in, cp, glyph, coverage);
                fault != GlyphFault::None) {
                error = Describe(fault, height, cp);
                return nullptr;
            }
            index.push_back({Key(height, cp), offset});
        }
        // Sorting brings equal keys next to each other, which adjacent_find needs to see them.
        std::sort(index.begin() + static_cast<std::ptrdiff_t>(first), index.end(), ByKey);
        const auto twice =
            std::adjacent_find(index.begin() + static_cast<std::ptrdiff_t>(first), index.end(),
                               [](const Entry& a, const Entry& b) { return a.key == b.key; });
        if (twice != index.end()) {
            // The lower half of the key is the code point again.
            error = "the glyph table has " +
                    Name(height, static_cast<char32_t>(twice->key & 0xFFFFFFFFu)) + " twice";
            return nullptr;
        }
    }
    if (in.Left() != 0) {
        error = "the glyph table has " + std::to_string(in.Left()) + " bytes after its end";
        return nullptr;
    }
    // By key, for the look-up: the heights may come in any order.
    std::sort(index.begin(), index.end(), ByKey);
    // The offsets count from the start of the table, so they hold for the copy as well.
    return std::make_unique<TableGlyphs>(units,
                                         std::vector<unsigned char>(bytes.begin(), bytes.end()),
                                         std::move(index), std::move(heights));
}

std::vector<unsigned char> MakeGlyphTable(const GlyphSource& source, std::span<const int> heights,
                                          std::span<const char32_t> codePoints,
                                          std::string& error) {
    // A set drops repeats, so a smaller size means a duplicate, which ReadGlyphTable would refuse.
    if (std::set<int>(heights.begin(), heights.end()).size() != heights.size()) {
        error = "a height is listed twice";
        return {};
    }
    if (std::set<char32_t>(codePoints.begin(), codePoints.end()).size() != codePoints.size()) {
        error = "a code point is listed twice";
        return {};
    }
    const FaceUnits units = source.Units();
    if (units.unitsPerEm <= 0 || units.cellUnits <= 0) {
        error = "the font units are not positive";
        return {};
    }
    std::vector<unsigned char> out(std::begin(kMagic), std::end(kMagic));
    Put32(out, kVersion);
    // The casts keep the bits of negative numbers, and I32 turns them back on reading.
    Put32(out, static_cast<std::uint32_t>(units.unitsPerEm));
    Put32(out, static_cast<std::uint32_t>(units.cellUnits));
    Put32(out, static_cast<std::uint32_t>(units.ascentUnits));
    Put32(out, static_cast<std::uint32_t>(heights.size()));
    for (const int height : heights) {
        Put32(out, static_cast<std::uint32_t>(height));
        Put32(out, static_cast<std::uint32_t>(codePoints.size()));
        for (const char32_t cp : codePoints) {
            const Glyph& glyph = source.GlyphFor(height, cp);
            // The coverage size is compared last, after width and rows are known not to be
            // negative. It must match exactly, because the reader finds the next glyph by skipping
            // width * rows bytes.
            const bool fits = cp <= kLastCodePoint && FitsI16(glyph.left) && FitsI16(glyph.top) &&
                              FitsU16(glyph.width) && FitsU16(glyph.rows) &&
                              FitsI16(glyph.advance) &&
                              glyph.coverage.size() ==
                                  std::size_t{static_cast<unsigned>(glyph.width)} * glyph.rows;
            if (!fits) {
                error = Name(height, cp) + " does not fit the glyph table's fields";
                // One unfit glyph discards all that was written so far, so a caller never gets
                // part of a table.
                return {};
            }
            Put32(out, cp);
            Put16(out, static_cast<std::uint16_t>(glyph.left));
            Put16(out, static_cast<std::uint16_t>(glyph.top));
            Put16(out, static_cast<std::uint16_t>(glyph.width));
            Put16(out, static_cast<std::uint16_t>(glyph.rows));
            Put16(out, static_cast<std::uint16_t>(glyph.advance));
            out.insert(out.end(), glyph.coverage.begin(), glyph.coverage.end());
        }
    }
    return out;
}

} // namespace velmora
