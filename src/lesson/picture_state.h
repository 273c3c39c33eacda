// What a window shows, as a link or the command line asks for it: which
// window, its step count and kind of sum, the formula, the presentation
// view, the colours. The readers of the values are shared by velmora,
// velmora-render and the page's links, so that each takes the same names.
#pragma once

#include "graph_kind.h"
#include "option_table.h"

#include <color_profiles.h>
#include <cstdint>
#include <staircase.h>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct PictureState {
    TGraphKind window = gkFromRest;
    std::int32_t n = 1;
    TSumKind sum = skRight;
    bool formula = false;
    bool presentation = false;
    TColorProfile colors = cpDefault;

    bool operator==(const PictureState&) const = default;
};

// A whole number from 1 to 200, in decimal digits alone.
bool ReadSteps(std::string_view text, std::int32_t& n);
// A kind of sum by its word in kSumKinds: right, left, midpoint, trapezoid.
bool ReadSumName(std::string_view text, TSumKind& sum);
const char* SumOptionName(TSumKind sum);
// The kinds' words in the table's order, `between` between them and `last`
// before the last: "right|left|midpoint|trapezoid".
std::string SumNames(std::string_view between, std::string_view last);
// main or second.
bool ReadWindowName(std::string_view text, TGraphKind& window);
const char* WindowOptionName(TGraphKind window);
// A colour profile by its word in kColorProfiles: default, contrast, dark.
bool ReadColorsName(std::string_view text, TColorProfile& colors);
// The profiles' words in the table's order, as SumNames lists the kinds.
std::string ColorsNames(std::string_view between, std::string_view last);

// --sum's help in the usage texts: what each kind's slice shows.
std::string SumOptionHelp();

// The value of --steps, --sum, --window or --colors read into `state`; the one-line
// usage error if it is not one, empty if it was taken.
std::string ReadPictureOption(std::string_view option, std::string_view value, PictureState& state);

// velmora's options, which ReadStartOptions reads and its usage lists:
// --window main|second, --steps N, --sum KIND, --formula, --presentation,
// --colors default|contrast|dark, --task LIST, --lock,
// --help (or -h) and --version.
const std::vector<TOption>& StartOptionTable();

// velmora's own options read out of its arguments (the program's name not
// among them), each that takes a value also as --name=value; the rest is
// left for the toolkit in `rest`, in order. --help or -h anywhere asks for
// the usage whatever else is there, and nothing else is read.
struct StartOptions {
    PictureState state;
    bool given = false; // any of the picture's options was
    bool help = false;
    bool version = false;
    std::string task; // --task's list, read by ReadTask (task_question.h)
    bool lock = false;
    std::vector<std::string> rest;
    std::string error; // not empty: a usage error, one line
};
StartOptions ReadStartOptions(const std::vector<std::string>& args);

} // namespace velmora
