// The kinds of sum, one row each: what the link and the command lines call
// it, what the menu, the printed caption and the screen reader say, where
// in its slice a step takes its height and how a slice is drawn. Everything
// that names or draws a kind reads this table; adding a kind is a value
// here and a row below (docs/adding-a-kind-of-sum.md).
#pragma once

#include "shown_text.h"

#include <array>
#include <cstdint>

namespace velmora {

// What each slice of the area shows of the velocity in its time slice: a
// step as high as the velocity at the slice's right end (the staircase, the
// default), at its left end or at its middle, or the trapezoid up to the
// velocity line at both ends.
enum TSumKind { skRight, skLeft, skMidpoint, skTrapezoid };

// A point of a slice, as the fraction num/den of its width from its left
// end: 0 the left end, 1 the right end.
struct TSlicePoint {
    std::int32_t num;
    std::int32_t den;
};

enum TSliceShape {
    ssStep,     // a rectangle as high as the velocity at `at`
    ssTrapezoid // the quadrilateral up to the velocity line at both ends
};

struct TSumKindRow {
    TSumKind kind;
    const char* word;     // --sum's value and the link's sum=
    TShownText caption;   // the menu's item, with its access key
    TShownText words;     // the menu's kind in the printed caption
    TShownText described; // what the picture's description adds; none for the default
    TShownText reason;    // why the slices' area is what it is, as a clause of a task's explanation
    const char* usage;    // the kind in the usage texts' --sum line
    TSlicePoint at;       // where a step takes its height; a trapezoid's top corner y1
    TSliceShape shape;
    TShownText help;      // the kind in a few words for a student, in the program's help
};

// clang-format off
inline constexpr std::array<TSumKindRow, 4> kSumKinds{{
    {skRight, "right",
     Translatable("PictureMenu", "&Horní součet (pravé konce)"),
     Translatable("PictureMenu", "horní součet"),
     {},
     Translatable("TaskQuestion",
                  "každý schod sahá k rychlosti na konci svého dílku, takže schody jsou větší než s"),
     "a step as high as the velocity at its right end (the default)",
     {1, 1}, ssStep,
     Translatable("KeysDialog", "Horní součet: každý schod je vysoký jako rychlost na konci svého "
                                "intervalu, takže schody stojí nad přímkou a součet je větší než dráha.")},
    {skLeft, "left",
     Translatable("PictureMenu", "&Dolní součet (levé konce)"),
     Translatable("PictureMenu", "dolní součet"),
     Translatable("Graph", "dolní součet"),
     Translatable("TaskQuestion",
                  "každý schod sahá k rychlosti na začátku svého dílku, takže schody jsou menší než s"),
     "at its left end",
     {0, 1}, ssStep,
     Translatable("KeysDialog", "Dolní součet: každý schod je vysoký jako rychlost na začátku svého "
                                "intervalu, takže schody zůstávají pod přímkou a součet je menší než dráha.")},
    {skMidpoint, "midpoint",
     Translatable("PictureMenu", "&Středy intervalů"),
     Translatable("PictureMenu", "středy intervalů"),
     Translatable("Graph", "středy"),
     Translatable("TaskQuestion",
                  "každý schod získá nad přímkou rychlosti, co ztratí pod ní, takže obsah je přesně s"),
     "at its middle",
     {1, 2}, ssStep,
     Translatable("KeysDialog", "Středy intervalů: rychlost uprostřed každého intervalu; co schod "
                                "získá nad přímkou, ztratí pod ní, takže součet je roven dráze.")},
    {skTrapezoid, "trapezoid",
     Translatable("PictureMenu", "&Lichoběžníky"),
     Translatable("PictureMenu", "lichoběžníky"),
     Translatable("Graph", "lichoběžníky"),
     Translatable("TaskQuestion",
                  "lichoběžníky sahají k přímce rychlosti na obou koncích, takže obsah je přesně s"),
     "the trapezoid under the velocity line",
     {1, 1}, ssTrapezoid,
     Translatable("KeysDialog", "Lichoběžníky: každý interval je lichoběžník až k přímce rychlosti na "
                                "obou koncích; přímka je rovná, takže součet je roven dráze.")},
}};
// clang-format on

// The rows stand in TSumKind's order, so that a kind is its row's index.
constexpr bool SumKindsInOrder() {
    for (std::size_t k = 0; k < kSumKinds.size(); ++k) {
        if (kSumKinds[k].kind != static_cast<TSumKind>(k)) {
            return false;
        }
    }
    return true;
}
static_assert(SumKindsInOrder());

constexpr const TSumKindRow& SumKindRow(TSumKind kind) {
    return kSumKinds[static_cast<std::size_t>(kind)];
}

} // namespace velmora
