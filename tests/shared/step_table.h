// The slices listed for telling step counts and kinds of sum apart: for a
// given n, the exact rectangles (x1, y1, x2, base) a window draws, written
// down by hand and never evaluated by the code they check. The main window's
// steps stand on row 430, the second window's on row 330.
#pragma once

#include <algorithm>
#include <canvas.h>
#include <cstddef>
#include <initializer_list>
#include <staircase.h>
#include <string>
#include <vector>

namespace velmora::testing {

// The main window's drawing is 400 rows high at full velocity: in main_1 the single right-end step
// reaches from this row up to row 30. Rows count downwards, so a taller step has a smaller y1.
inline constexpr int kMainBase = 430;
// Here the full height is 300 rows, again up to row 30. In second_2 the first right-end step is
// half as high, so its top is 330 - 150 = 180.
inline constexpr int kSecondBase = 330;

// One row of the table, filled by position, so a field added or moved here shifts the values of
// the rows below. A row may list just a stretch of its steps, which is why n and first stand
// beside the list itself.
struct ListedSlices {
    // Some names carry the pixel worth watching. In main_6 the third top would be 430 - 400 * 3 /
    // 6 = 230 by exact arithmetic, while the listed top is 229.
    std::string name; // a test name: letters, digits and underscores
    // Decides where in a slice the height is taken. For n = 2 in the main window the first top is
    // 230 for the right end, 430 for the left end, which is no height, and 330 for the midpoint.
    TSumKind sum;
    // Repeats the fourth number of the row's rectangles and must agree with it. ListedOf selects
    // by this field and doesn't look into the rectangles.
    int base; // the window, by the row its steps stand on
    // The number of slices that columns 40 to 930 are cut into, which may be more than the steps
    // listed: main_200_first has n = 200 and lists three.
    int n;
    // steps[k] is step first + k, counted from the left. In main_200_last first is 199, so its two
    // rectangles are steps 199 and 200, the last one ending at column 930.
    int first;  // index of the first listed step, from 1
    // False where a listed pixel is one less than exact arithmetic gives. In main_14 the seventh
    // step ends at 40 + 890 * 7 / 14 = 485 and has its top at 230 exactly, but the row lists 484
    // and 229.
    bool exact; // whether exact arithmetic gives the same steps
    // Neighbouring steps without a gap: x2 of one is x1 of the next. Fractions are cut off, not
    // rounded, so in main_3 the first step ends at 40 + 890 / 3 = 336.67, listed as 336. A step
    // without height stays in the list with y1 equal to its base.
    std::vector<TRect> steps;

    // Whether the steps listed are all n of them.
    bool Complete() const { return first == 1 && steps.size() == static_cast<std::size_t>(n); }
};

// clang-format off
inline const std::vector<ListedSlices> kListedSlices = {
    // name, sum, window, n, first listed step, exact arithmetic agrees,
    //  listed steps (x1, y1, x2, base)
    {"main_1", skRight, kMainBase, 1, 1, true,
     {{ 40,  30, 930, 430}}},
    {"main_2", skRight, kMainBase, 2, 1, true,
     {{ 40, 230, 485, 430}, {485,  30, 930, 430}}},
    {"main_3", skRight, kMainBase, 3, 1, true,
     {{ 40, 296, 336, 430}, {336, 163, 633, 430}, {633,  30, 930, 430}}},
    {"main_4", skRight, kMainBase, 4, 1, true,
     {{ 40, 330, 262, 430}, {262, 230, 485, 430}, {485, 130, 707, 430}, {707,  30, 930, 430}}},
    {"main_6_third_top_is_229_not_230", skRight, kMainBase, 6, 1, false,
     {{ 40, 363, 188, 430}, {188, 296, 336, 430}, {336, 229, 485, 430}, {485, 163, 633, 430},
      {633,  96, 781, 430}, {781,  30, 930, 430}}},
    {"main_7", skRight, kMainBase, 7, 1, true,
     {{ 40, 372, 167, 430}, {167, 315, 294, 430}, {294, 258, 421, 430}, {421, 201, 548, 430},
      {548, 144, 675, 430}, {675,  87, 802, 430}, {802,  30, 930, 430}}},
    {"main_14", skRight, kMainBase, 14, 7, false,
     {{421, 229, 484, 430}}},
    {"main_200_first", skRight, kMainBase, 200, 1, true,
     {{ 40, 428,  44, 430}, { 44, 426,  48, 430}, { 48, 424,  53, 430}}},
    {"main_200_last", skRight, kMainBase, 200, 199, true,
     {{921,  32, 925, 430}, {925,  30, 930, 430}}},

    {"main_left_1_has_no_height", skLeft, kMainBase, 1, 1, true,
     {{ 40, 430, 930, 430}}},
    {"main_left_2", skLeft, kMainBase, 2, 1, true,
     {{ 40, 430, 485, 430}, {485, 230, 930, 430}}},
    {"main_left_3", skLeft, kMainBase, 3, 1, true,
     {{ 40, 430, 336, 430}, {336, 296, 633, 430}, {633, 163, 930, 430}}},
    {"main_left_4", skLeft, kMainBase, 4, 1, true,
     {{ 40, 430, 262, 430}, {262, 330, 485, 430}, {485, 230, 707, 430}, {707, 130, 930, 430}}},
    {"main_left_6_fourth_top_is_229_not_230", skLeft, kMainBase, 6, 4, false,
     {{485, 229, 633, 430}}},
    {"main_left_7", skLeft, kMainBase, 7, 1, true,
     {{ 40, 430, 167, 430}, {167, 372, 294, 430}, {294, 315, 421, 430}, {421, 258, 548, 430},
      {548, 201, 675, 430}, {675, 144, 802, 430}, {802,  87, 930, 430}}},
    {"main_left_14_eighth_starts_at_484_not_485_with_top_229_not_230",
     skLeft, kMainBase, 14, 7, false,
     {{421, 258, 484, 430}, {484, 229, 548, 430}}},
    {"main_left_200_first", skLeft, kMainBase, 200, 1, true,
     {{ 40, 430,  44, 430}, { 44, 428,  48, 430}, { 48, 426,  53, 430}}},
    {"main_left_200_last", skLeft, kMainBase, 200, 199, true,
     {{921,  34, 925, 430}, {925,  32, 930, 430}}},

    {"main_midpoint_1", skMidpoint, kMainBase, 1, 1, true,
     {{ 40, 230, 930, 430}}},
    {"main_midpoint_2", skMidpoint, kMainBase, 2, 1, true,
     {{ 40, 330, 485, 430}, {485, 130, 930, 430}}},
    {"main_midpoint_3_second_top_is_229_not_230", skMidpoint, kMainBase, 3, 1, false,
     {{ 40, 363, 336, 430}, {336, 229, 633, 430}, {633,  96, 930, 430}}},
    {"main_midpoint_4", skMidpoint, kMainBase, 4, 1, true,
     {{ 40, 380, 262, 430}, {262, 280, 485, 430}, {485, 180, 707, 430}, {707,  80, 930, 430}}},
    {"main_midpoint_6_second_and_fifth_tops_are_329_and_129_not_330_and_130",
     skMidpoint, kMainBase, 6, 1, false,
     {{ 40, 396, 188, 430}, {188, 329, 336, 430}, {336, 263, 485, 430}, {485, 196, 633, 430},
      {633, 129, 781, 430}, {781,  63, 930, 430}}},
    {"main_midpoint_7_fourth_top_is_229_not_230", skMidpoint, kMainBase, 7, 1, false,
     {{ 40, 401, 167, 430}, {167, 344, 294, 430}, {294, 287, 421, 430}, {421, 229, 548, 430},
      {548, 172, 675, 430}, {675, 115, 802, 430}, {802,  58, 930, 430}}},
    {"main_midpoint_200_first", skMidpoint, kMainBase, 200, 1, true,
     {{ 40, 429,  44, 430}, { 44, 427,  48, 430}, { 48, 425,  53, 430}}},
    {"main_midpoint_200_last", skMidpoint, kMainBase, 200, 199, true,
     {{921,  33, 925, 430}, {925,  31, 930, 430}}},

    {"second_1", skRight, kSecondBase, 1, 1, true,
     {{ 40,  30, 930, 330}}},
    {"second_2", skRight, kSecondBase, 2, 1, true,
     {{ 40, 180, 485, 330}, {485,  30, 930, 330}}},
    {"second_3", skRight, kSecondBase, 3, 1, true,
     {{ 40, 230, 336, 330}, {336, 130, 633, 330}, {633,  30, 930, 330}}},
    {"second_4", skRight, kSecondBase, 4, 1, true,
     {{ 40, 255, 262, 330}, {262, 180, 485, 330}, {485, 105, 707, 330}, {707,  30, 930, 330}}},
    {"second_7", skRight, kSecondBase, 7, 1, true,
     {{ 40, 287, 167, 330}, {167, 244, 294, 330}, {294, 201, 421, 330}, {421, 158, 548, 330},
      {548, 115, 675, 330}, {675,  72, 802, 330}, {802,  30, 930, 330}}},
    {"second_9_third_top_is_229_not_230", skRight, kSecondBase, 9, 3, false,
     {{237, 229, 336, 330}}},
    {"second_14", skRight, kSecondBase, 14, 7, false,
     {{421, 180, 484, 330}}},
    {"second_200_first", skRight, kSecondBase, 200, 1, true,
     {{ 40, 328,  44, 330}, { 44, 327,  48, 330}, { 48, 325,  53, 330}}},
    {"second_200_last", skRight, kSecondBase, 200, 199, true,
     {{921,  31, 925, 330}, {925,  30, 930, 330}}},

    {"second_left_1_has_no_height", skLeft, kSecondBase, 1, 1, true,
     {{ 40, 330, 930, 330}}},
    {"second_left_2", skLeft, kSecondBase, 2, 1, true,
     {{ 40, 330, 485, 330}, {485, 180, 930, 330}}},
    {"second_left_3", skLeft, kSecondBase, 3, 1, true,
     {{ 40, 330, 336, 330}, {336, 230, 633, 330}, {633, 130, 930, 330}}},
    {"second_left_4", skLeft, kSecondBase, 4, 1, true,
     {{ 40, 330, 262, 330}, {262, 255, 485, 330}, {485, 180, 707, 330}, {707, 105, 930, 330}}},
    {"second_left_7", skLeft, kSecondBase, 7, 1, true,
     {{ 40, 330, 167, 330}, {167, 287, 294, 330}, {294, 244, 421, 330}, {421, 201, 548, 330},
      {548, 158, 675, 330}, {675, 115, 802, 330}, {802,  72, 930, 330}}},
    {"second_left_14_eighth_starts_at_484_not_485", skLeft, kSecondBase, 14, 7, false,
     {{421, 201, 484, 330}, {484, 180, 548, 330}}},
    {"second_left_200_first", skLeft, kSecondBase, 200, 1, true,
     {{ 40, 330,  44, 330}, { 44, 328,  48, 330}, { 48, 327,  53, 330}}},
    {"second_left_200_last", skLeft, kSecondBase, 200, 199, true,
     {{921,  33, 925, 330}, {925,  31, 930, 330}}},

    {"second_midpoint_1", skMidpoint, kSecondBase, 1, 1, true,
     {{ 40, 180, 930, 330}}},
    {"second_midpoint_2", skMidpoint, kSecondBase, 2, 1, true,
     {{ 40, 255, 485, 330}, {485, 105, 930, 330}}},
    {"second_midpoint_3", skMidpoint, kSecondBase, 3, 1, true,
     {{ 40, 280, 336, 330}, {336, 180, 633, 330}, {633,  80, 930, 330}}},
    {"second_midpoint_4", skMidpoint, kSecondBase, 4, 1, true,
     {{ 40, 292, 262, 330}, {262, 217, 485, 330}, {485, 142, 707, 330}, {707,  67, 930, 330}}},
    {"second_midpoint_7", skMidpoint, kSecondBase, 7, 1, true,
     {{ 40, 308, 167, 330}, {167, 265, 294, 330}, {294, 222, 421, 330}, {421, 180, 548, 330},
      {548, 137, 675, 330}, {675,  94, 802, 330}, {802,  51, 930, 330}}},
    {"second_midpoint_14_eighth_starts_at_484_not_485", skMidpoint, kSecondBase, 14, 7, false,
     {{421, 190, 484, 330}, {484, 169, 548, 330}}},
    {"second_midpoint_200_first", skMidpoint, kSecondBase, 200, 1, true,
     {{ 40, 329,  44, 330}, { 44, 327,  48, 330}, { 48, 326,  53, 330}}},
    {"second_midpoint_200_last", skMidpoint, kSecondBase, 200, 199, true,
     {{921,  32, 925, 330}, {925,  30, 930, 330}}},
};
// clang-format on

// The rows of the windows standing on `bases` and of the kinds `sums`, in
// the order listed.
inline std::vector<ListedSlices> ListedOf(std::initializer_list<int> bases,
                                          std::initializer_list<TSumKind> sums) {
    // Stays empty when nothing matches, which includes an empty list given for either argument.
    std::vector<ListedSlices> rows;
    // Walks the table rather than the arguments, so the result keeps the table's order and a base
    // or kind named twice doesn't bring a row in twice.
    for (const ListedSlices& row : kListedSlices) {
        // Both have to match. With bases {330} and sums {skLeft}, the eight second_left rows pass
        // and the main_left rows are turned away by their base.
        if (std::find(bases.begin(), bases.end(), row.base) != bases.end() &&
            std::find(sums.begin(), sums.end(), row.sum) != sums.end()) {
            // Rows that list only some of their steps come along too. A caller that compares a
            // whole staircase has to ask Complete() first, since main_14, for example, holds one
            // step of fourteen.
            rows.push_back(row);
        }
    }
    // The rows are copies, so a caller may sort or trim them without touching the shared table.
    return rows;
}

} // namespace velmora::testing
