// The glyph table format: what is written reads back the same, and a table
// that is damaged anywhere is refused with a reason, never read past its end.
#include "glyph_table.h"
#include "text.h"

#include <cctype>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Units per em, of the cell and of the ascent, in the order of table offsets 8, 12 and 16. At cell
// height 20 the ascent is 20 * 1854 / 2355 = 15.7, rounded to 16.
constexpr FaceUnits kUnits{2048, 2355, 1854};

// The same glyph for every height and code point.
class FixedGlyphs final : public GlyphSource {
public:
    explicit FixedGlyphs(Glyph glyph) : glyph_(std::move(glyph)) {}
    FaceUnits Units() const override { return kUnits; }
    // The reference is to the member, so it is valid as long as this source lives.
    const Glyph& GlyphFor(int, char32_t) const override { return glyph_; }

private:
    Glyph glyph_;
};

Glyph SmallGlyph() {
    // Left edge -1, width 2, 3 rows and advance 4; the coverage must therefore hold 2 * 3 = 6
    // bytes. The negative left edge also exercises the sign of a stored field.
    return Glyph{-1, 3, 2, 3, 4, {0, 255, 17, 34, 51, 68}};
}

// Height 7, code points 'a' and 'b'. Byte offsets, from the format: the
// header is 0-23 (glyph count 28-31), glyph 'a' 32-51 (code point 32-35,
// rows 42-43), glyph 'b' 52-71.
std::vector<unsigned char> SmallTable() {
    const int heights[] = {7};
    const char32_t codePoints[] = {'a', 'b'};
    std::string error;
    return MakeGlyphTable(FixedGlyphs(SmallGlyph()), heights, codePoints, error);
}

TEST(GlyphTable, ReadsBackWhatWasWritten) {
    const std::vector<unsigned char> table = SmallTable();
    // 24 bytes of header, 8 for the height and its glyph count, and 20 per glyph (14 of fields, 6
    // of coverage): 24 + 8 + 2 * 20 = 72. The offsets in the damage cases rest on this layout, so
    // a change of format or of SmallGlyph moves them.
    ASSERT_EQ(table.size(), 72u);
    std::string error;
    const auto glyphs = ReadGlyphTable(table, error);
    ASSERT_NE(glyphs, nullptr) << error;
    EXPECT_EQ(glyphs->Units(), kUnits);
    EXPECT_EQ(glyphs->GlyphFor(7, 'a'), SmallGlyph());
    EXPECT_EQ(glyphs->GlyphFor(7, 'b'), SmallGlyph());
    EXPECT_EQ(glyphs->GlyphFor(7, 'c'), Glyph{}); // not in the table
    // An unlisted height gives the empty glyph too; no neighbouring height stands in for it.
    EXPECT_EQ(glyphs->GlyphFor(8, 'a'), Glyph{});
}

// Test names from case names: letters and digits, the rest underscores.
template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    // GoogleTest accepts letters, digits and underscores in these names and needs them unique
    // within a suite, so two cases must not differ in punctuation alone. "a height twice" becomes
    // "a_height_twice".
    std::string name = info.param.name;
    for (char& c : name) {
        // isalnum is undefined for negative values, which a plain char may hold, hence the cast.
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

struct Missing {
    const char* name;
    int height;
    const char* text;
};

// GoogleTest finds PrintTo by argument-dependent lookup when it reports a parameter; without it
// the struct would be dumped as raw bytes, pointer values included.
void PrintTo(const Missing& m, std::ostream* os) {
    *os << m.name;
}

class MissingGlyph : public ::testing::TestWithParam<Missing> {};

// Covers both ways a lookup can miss, by code point and by height. The bytes C5 99 are UTF-8 for
// U+0159, which the table lacks, and FF occurs in no well-formed UTF-8.
TEST_P(MissingGlyph, DrawsNothingAndDoesNotAdvance) {
    std::string error;
    const auto face = FontFace::FromGlyphTable(SmallTable(), error);
    ASSERT_NE(face, nullptr) << error;
    const Pixel background = ToPixel(clWhite);
    const int clip[4] = {0, 0, 16, 16};
    Raster raster(16, 16, background);
    face->Draw(raster, 4, 0, GetParam().height, GetParam().text, ToPixel(clBlack), clip);
    EXPECT_TRUE(raster == Raster(16, 16, background));
    EXPECT_EQ(face->TextWidth(GetParam().height, GetParam().text), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingGlyph,
                         ::testing::Values(Missing{"another code point", 7, "c"},
                                           Missing{"beyond ASCII", 7, "\xC5\x99"},
                                           Missing{"malformed text", 7, "\xFF"},
                                           Missing{"another height", 8, "a"}),
                         CaseName<Missing>);

// The counterpart of the missing glyphs, with the same position, clip and colours: it shows that
// those cases stay blank because of the lookup and not because this setup can draw nothing.
TEST(GlyphTable, AGlyphInTheTableDraws) {
    std::string error;
    const auto face = FontFace::FromGlyphTable(SmallTable(), error);
    ASSERT_NE(face, nullptr) << error;
    const int clip[4] = {0, 0, 16, 16};
    Raster raster(16, 16, ToPixel(clWhite));
    face->Draw(raster, 4, 0, 7, "ab", ToPixel(clBlack), clip);
    EXPECT_NE(raster, Raster(16, 16, ToPixel(clWhite)));
    EXPECT_EQ(face->TextWidth(7, "ab"), 2 * SmallGlyph().advance);
}

struct Damage {
    const char* name;
    // Edits a fresh SmallTable in place. Each case breaks one thing, so that the refusal can be
    // put down to it.
    std::function<void(std::vector<unsigned char>&)> apply;
};

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

class DamagedTable : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedTable, IsRefusedWithAOneLineReason) {
    std::vector<unsigned char> table = SmallTable();
    GetParam().apply(table);
    std::string error;
    EXPECT_EQ(ReadGlyphTable(table, error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    std::string faceError;
    EXPECT_EQ(FontFace::FromGlyphTable(table, faceError), nullptr);
    // Both entry points must report the same reason, so the face may not replace or extend the
    // reader's message.
    EXPECT_EQ(faceError, error);
}

// Writes the low byte first, as the format stores numbers: 0x110000 becomes 00 00 11 00. There is
// no bounds check, so at + 4 must not exceed the table's size.
void Set32(std::vector<unsigned char>& table, std::size_t at, std::uint32_t value) {
    for (int k = 0; k < 4; ++k) {
        table[at + k] = static_cast<unsigned char>(value >> (8 * k));
    }
}

// The resize cases cut inside a field, not between two. Setting byte 42 to 0xFF raises the rows of
// 'a' from 3 to 255, so its coverage would need 2 * 255 = 510 bytes where 26 remain after offset
// 46.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedTable,
    ::testing::Values(Damage{"empty", [](auto& t) { t.clear(); }},
                      Damage{"wrong magic", [](auto& t) { t[0] = 'X'; }},
                      Damage{"wrong version", [](auto& t) { t[4] = 2; }},
                      Damage{"truncated in the version", [](auto& t) { t.resize(6); }},
                      Damage{"truncated in the units", [](auto& t) { t.resize(14); }},
                      Damage{"truncated in a height's header", [](auto& t) { t.resize(26); }},
                      Damage{"truncated in a glyph's header", [](auto& t) { t.resize(40); }},
                      Damage{"truncated in a glyph's coverage", [](auto& t) { t.resize(70); }},
                      Damage{"coverage overruns the end", [](auto& t) { t[42] = 0xFF; }},
                      Damage{"more heights than bytes", [](auto& t) { Set32(t, 20, 0xFFFFFFFF); }},
                      Damage{"more glyphs than bytes", [](auto& t) { Set32(t, 28, 0x10000000); }},
                      Damage{"bytes after the end", [](auto& t) { t.push_back(0); }},
                      Damage{"zero units per em", [](auto& t) { Set32(t, 8, 0); }},
                      Damage{"negative cell units", [](auto& t) { Set32(t, 12, 0xFFFFFFFF); }},
                      Damage{"a code point twice", [](auto& t) { Set32(t, 52, 'a'); }},
                      Damage{"a code point beyond Unicode",
                             [](auto& t) { Set32(t, 32, 0x110000); }},
                      Damage{"a height twice",
                             [](auto& t) {
                                 // The count must say 2, or the appended block would be refused as
                                 // bytes after the end and the duplicate never reached.
                                 Set32(t, 20, 2);
                                 // Copies height 7 with both its glyphs. The separate vector is
                                 // needed because insert may not take a range from the vector it
                                 // is growing.
                                 const std::vector<unsigned char> height(t.begin() + 24, t.end());
                                 t.insert(t.end(), height.begin(), height.end());
                             }}),
    CaseName<Damage>);

// A table's font units as they stand, and a face's metrics from them; the
// expected values are the rounded exact quotients.
struct Units {
    const char* name;
    FaceUnits units;
    // Positive is the height of the cell, negative that of the em: -11 gives a cell of 11 * 2355 /
    // 2048 = 12.6, rounded to 13.
    int height;
    FontMetrics metrics;
};

void PrintTo(const Units& u, std::ostream* os) {
    *os << u.name;
}

class TableUnits : public ::testing::TestWithParam<Units> {};

TEST_P(TableUnits, GiveTheFacesMetrics) {
    const Units& c = GetParam();
    std::vector<unsigned char> table = SmallTable();
    // Patching the units of a well-formed table leaves its glyphs valid, so the units alone decide
    // the metrics.
    Set32(table, 8, static_cast<std::uint32_t>(c.units.unitsPerEm));
    Set32(table, 12, static_cast<std::uint32_t>(c.units.cellUnits));
    Set32(table, 16, static_cast<std::uint32_t>(c.units.ascentUnits));
    std::string error;
    const auto face = FontFace::FromGlyphTable(table, error);
    ASSERT_NE(face, nullptr) << error;
    EXPECT_EQ(face->Metrics(c.height).cellHeight, c.metrics.cellHeight);
    EXPECT_EQ(face->Metrics(c.height).ascent, c.metrics.ascent);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, TableUnits,
    ::testing::Values(
        Units{"the whole cell",           kUnits,                    20,  {20, 16}},
        Units{"the character height",     kUnits,                   -11,  {13, 10}},
        // Cell height times ascent units passes the int range.
        Units{"a cell two thousand ems",  {2048, 4196592, 4065024}, -10,  {20491, 19849}}),
    CaseName<Units>);
// clang-format on

TEST(GlyphTable, EveryProperPrefixIsRefused) {
    const std::vector<unsigned char> table = SmallTable();
    // Stops short of the full 72 bytes, which are valid; every cut from 0 to 71 is tried, inside
    // fields as well as between them.
    for (std::size_t size = 0; size < table.size(); ++size) {
        // A copy of exactly `size` bytes, so that a read past it is a fault.
        const std::vector<unsigned char> prefix(table.begin(), table.begin() + size);
        // Declared inside the loop so that a message from a shorter prefix cannot satisfy the
        // check for this one.
        std::string error;
        EXPECT_EQ(ReadGlyphTable(prefix, error), nullptr) << size << " bytes";
        EXPECT_FALSE(error.empty()) << size << " bytes";
    }
}

struct Unwritable {
    const char* name;
    std::vector<int> heights;
    std::vector<char32_t> codePoints;
    Glyph glyph;
};

void PrintTo(const Unwritable& u, std::ostream* os) {
    *os << u.name;
}

class UnwritableTable : public ::testing::TestWithParam<Unwritable> {};

TEST_P(UnwritableTable, IsNotWritten) {
    const Unwritable& c = GetParam();
    std::string error;
    // Failure shows as an empty vector together with a reason; a written table is never empty, as
    // it has at least its header.
    EXPECT_TRUE(MakeGlyphTable(FixedGlyphs(c.glyph), c.heights, c.codePoints, error).empty());
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// 0x110000 is one past the last code point. 70000 does not fit in 16 bits, and -40000 and 40000
// lie outside the signed 16-bit range. The too wide glyph has matching coverage, 70000 * 1 bytes,
// so its width is the sole fault; the last case has 3 bytes where 2 * 2 are due.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableTable,
    ::testing::Values(
        Unwritable{"a height listed twice", {7, 8, 7}, {'a'}, SmallGlyph()},
        Unwritable{"a code point listed twice", {7}, {'a', 'b', 'a'}, SmallGlyph()},
        Unwritable{"a code point beyond Unicode", {7}, {0x110000}, SmallGlyph()},
        Unwritable{
            "too wide", {7}, {'a'}, Glyph{0, 0, 70000, 1, 0, std::vector<std::uint8_t>(70000)}},
        Unwritable{"too far left", {7}, {'a'}, Glyph{-40000, 0, 0, 0, 0, {}}},
        Unwritable{"too great an advance", {7}, {'a'}, Glyph{0, 0, 0, 0, 40000, {}}},
        Unwritable{"coverage not width by rows", {7}, {'a'}, Glyph{0, 0, 2, 2, 3, {1, 2, 3}}}),
    CaseName<Unwritable>);

} // namespace
} // namespace velmora
