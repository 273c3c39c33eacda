/*
 * Turns command-line words into a PictureState, and sums and windows back into the words that name
 * them. ReadStartOptions walks the arguments, splits off a joined value and hands each name and
 * value to ReadPictureOption, which picks the reader. A reader returns false on a bad value and
 * leaves its output untouched; ReadPictureOption makes a usage error of that, an empty string
 * meaning success. The first error ends the walk, with the state holding what was read before it.
 */
#include "picture_state.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace velmora {

namespace {

// Searched in both directions, so a name taken on input is also the one given back.
constexpr std::array<std::pair<const char*, TSumKind>, 4> kSums{
    {{"right", skRight}, {"left", skLeft}, {"midpoint", skMidpoint}, {"trapezoid", skTrapezoid}}};

} // namespace

bool ReadSteps(std::string_view text, std::int32_t& n) {
    // from_chars takes a minus sign; a count is written without one.
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return false;
    }
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: 12x fails with `rest` at the x, while 007 passes as 7. A
    // number too large for 32 bits sets `error` instead of wrapping.
    if (error != std::errc() || rest != end || value < 1 || value > 200) {
        return false;
    }
    n = value;
    return true;
}

bool ReadSumName(std::string_view text, TSumKind& sum) {
    for (const auto& [name, kind] : kSums) {
        if (text == name) {
            sum = kind;
            return true;
        }
    }
    return false;
}

const char* SumOptionName(TSumKind sum) {
    for (const auto& [name, kind] : kSums) {
        if (kind == sum) {
            return name;
        }
    }
    return kSums[0].first;
}

bool ReadWindowName(std::string_view text, TGraphKind& window) {
    if (text == "main" || text == "second") {
        window = text == "main" ? gkFromRest : gkInitialVelocity;
        return true;
    }
    return false;
}

const char* WindowOptionName(TGraphKind window) {
    return window == gkInitialVelocity ? "second" : "main";
}

std::string ReadPictureOption(std::string_view option, std::string_view value,
                              PictureState& state) {
    const std::string quoted = "'" + std::string(value) + "'";
    if (option == "--steps") {
        return ReadSteps(value, state.n)
                   ? ""
                   : "--steps takes a whole number from 1 to 200, not " + quoted;
    }
    if (option == "--sum") {
        return ReadSumName(value, state.sum)
                   ? ""
                   : "--sum takes right, left, midpoint or trapezoid, not " + quoted;
    }
    if (option == "--window") {
        return ReadWindowName(value, state.window) ? ""
                                                   : "--window takes main or second, not " + quoted;
    }
    return "unknown argument '" + std::string(option) + "'";
}

StartOptions ReadStartOptions(const std::vector<std::string>& args) {
    StartOptions read;
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string option = args[k];
        std::optional<std::string> joined;
        // The split is at the first equals sign: --steps=12 becomes --steps and 12, and --steps=
        // has an empty value, which ReadSteps refuses.
        if (const std::size_t equals = option.find('=');
            option.starts_with("--") && equals != option.npos) {
            joined = option.substr(equals + 1);
            option.erase(equals);
        }
        const bool takesValue = option == "--steps" || option == "--sum" || option == "--window";
        const bool isFlag = option == "--formula" || option == "--presentation";
        if (!takesValue && !isFlag) {
            // Passed on as it came, because `option` may have lost its value above.
            read.rest.push_back(args[k]);
            continue;
        }
        read.given = true;
        if (isFlag) {
            if (joined) {
                read.error = option + " takes no value";
                return read;
            }
            (option == "--formula" ? read.state.formula : read.state.presentation) = true;
            continue;
        }
        if (!joined && k + 1 >= args.size()) {
            read.error = option + " needs a value";
            return read;
        }
        // Without a joined value the next argument is consumed whatever it looks like: --steps
        // --formula reports '--formula' as a bad count.
        read.error = ReadPictureOption(option, joined ? *joined : args[++k], read.state);
        if (!read.error.empty()) {
            return read;
        }
    }
    return read;
}

} // namespace velmora
