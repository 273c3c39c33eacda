/*
 * Turns option text into a PictureState and a StartOptions, and gives back the words of their
 * values for help and error texts. ReadStartOptions looks each argument up in StartOptionTable and
 * hands picture values to ReadPictureOption, which picks the reader for that option. A reader that
 * refuses a value returns false and leaves its target as it was. The walk stops at the first
 * error, with what was read before it still in the result. The words for sums and colours come
 * from kSumKinds and kColorProfiles, so that reading, errors and help follow the same tables.
 */
#include "picture_state.h"

#include "task_question.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace velmora {

bool ReadSteps(std::string_view text, std::int32_t& n) {
    // from_chars takes a minus sign; a count is written without one.
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return false;
    }
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    // The end check refuses "12x", where parsing stops at the x, and the error check a number too
    // large for 32 bits. Leading zeros pass: "007" is 7.
    if (error != std::errc() || rest != end || value < 1 || value > 200) {
        return false;
    }
    n = value;
    return true;
}

bool ReadSumName(std::string_view text, TSumKind& sum) {
    for (const TSumKindRow& row : kSumKinds) {
        if (text == row.word) {
            sum = row.kind;
            return true;
        }
    }
    return false;
}

const char* SumOptionName(TSumKind sum) {
    return SumKindRow(sum).word;
}

std::string SumNames(std::string_view between, std::string_view last) {
    std::string names;
    for (std::size_t k = 0; k < kSumKinds.size(); ++k) {
        if (k > 0) {
            // With four words, `between` goes before k = 1 and 2 and `last` before k = 3; a table
            // of one word would use neither.
            names += k + 1 == kSumKinds.size() ? last : between;
        }
        names += kSumKinds[k].word;
    }
    return names;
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

bool ReadColorsName(std::string_view text, TColorProfile& colors) {
    for (const TColorProfileRow& row : kColorProfiles) {
        if (text == row.word) {
            colors = row.profile;
            return true;
        }
    }
    return false;
}

std::string ColorsNames(std::string_view between, std::string_view last) {
    std::string names;
    for (std::size_t k = 0; k < kColorProfiles.size(); ++k) {
        if (k > 0) {
            names += k + 1 == kColorProfiles.size() ? last : between;
        }
        names += kColorProfiles[k].word;
    }
    return names;
}

std::string SumOptionHelp() {
    std::string help = "what each slice shows: ";
    for (std::size_t k = 0; k < kSumKinds.size(); ++k) {
        if (k > 0) {
            help += k + 1 == kSumKinds.size() ? ", or " : ", ";
        }
        help += kSumKinds[k].usage;
    }
    return help;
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
                   : "--sum takes " + SumNames(", ", " or ") + ", not " + quoted;
    }
    if (option == "--window") {
        return ReadWindowName(value, state.window) ? ""
                                                   : "--window takes main or second, not " + quoted;
    }
    if (option == "--colors") {
        return ReadColorsName(value, state.colors)
                   ? ""
                   : "--colors takes " + ColorsNames(", ", " or ") + ", not " + quoted;
    }
    return "unknown argument '" + std::string(option) + "'";
}

const std::vector<TOption>& StartOptionTable() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. An empty third field marks a flag: ReadStartOptions takes no value for it.
    static const std::vector<TOption> options{
        {"--window", "", "main|second",
         "start in the main window (motion from rest) or open the second (non-zero initial "
         "velocity) over it"},
        {"--steps", "", "N", "that window's number of steps, 1 to 200"},
        {"--sum", "", SumNames("|", "|"), SumOptionHelp()},
        {"--formula", "", "", "write the distance formula into the picture"},
        {"--presentation", "", "", "show the picture alone on the whole screen (F11)"},
        {"--colors", "", ColorsNames("|", "|"),
         "the pictures' colours: as designed (the default), high contrast, or dark"},
        {"--task", "", "LIST",
         "pose these questions in this order, each with its picture, e.g. "
         "area:6:right,exercise:5:2:8,predict:20:midpoint"},
        {"--lock", "", "", "keep the picture's menu to the task alone while it runs"},
        {"--help", "-h", "", "print this text and exit"},
        {"--version", "", "", "print the version and exit"},
    };
    return options;
}

StartOptions ReadStartOptions(const std::vector<std::string>& args) {
    StartOptions read;
    // Help is looked for in a pass of its own, so it wins even after a faulty option or in the
    // place of a value, as in "--steps --help".
    read.help = std::any_of(args.begin(), args.end(),
                            [](const std::string& arg) { return arg == "--help" || arg == "-h"; });
    if (read.help) {
        return read;
    }
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string option = args[k];
        std::optional<std::string> joined;
        // Cut at the first '=': "--steps=5" becomes "--steps" and "5". "--steps=" yields an empty
        // value, which is not the same as none and is refused by the reader.
        if (const std::size_t equals = option.find('=');
            option.starts_with("--") && equals != option.npos) {
            joined = option.substr(equals + 1);
            option.erase(equals);
        }
        const TOption* known = FindOption(StartOptionTable(), option);
        if (!known) {
            // The argument goes on as it was typed, since `option` may have lost its "=value" by
            // now.
            read.rest.push_back(args[k]);
            continue;
        }
        if (known->argument.empty()) {
            if (joined) {
                read.error = option + " takes no value";
                return read;
            }
            if (option == "--version") {
                read.version = true;
                continue;
            }
            if (option == "--lock") {
                read.lock = true;
                continue;
            }
            // Of the flags only --formula and --presentation come this far. A new flag in the
            // table needs its own branch above, or it would switch the presentation on.
            read.given = true;
            (option == "--formula" ? read.state.formula : read.state.presentation) = true;
            continue;
        }
        // The next argument counts as the value whatever it looks like: "--steps --sum" fails on
        // the value '--sum'.
        if (!joined && k + 1 >= args.size()) {
            read.error = option + " needs a value";
            return read;
        }
        if (option == "--task") {
            read.task = joined ? *joined : args[++k];
            // The list is parsed here just for its errors; what is kept is the text.
            read.error = TaskOptionError(ReadTask(read.task));
            if (!read.error.empty()) {
                return read;
            }
            continue;
        }
        read.given = true;
        read.error = ReadPictureOption(option, joined ? *joined : args[++k], read.state);
        if (!read.error.empty()) {
            return read;
        }
    }
    return read;
}

} // namespace velmora
