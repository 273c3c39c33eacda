/*
 * Finds a row in a table of options and sets the same table out as usage text, wrapping each help
 * sentence word by word in a column of its own.
 */
#include "option_table.h"

namespace velmora {

namespace {

constexpr std::size_t kHelpColumn = 24;
constexpr std::size_t kLineLength = 79;

} // namespace

const TOption* FindOption(const std::vector<TOption>& options, std::string_view name) {
    for (const TOption& option : options) {
        // Without the check an empty `name` would match the first row that has no alias.
        if (name == option.name || (!option.alias.empty() && name == option.alias)) {
            return &option;
        }
    }
    return nullptr;
}

std::string OptionLines(const std::vector<TOption>& options) {
    std::string text;
    for (const TOption& option : options) {
        std::string line = "  " + option.name;
        if (!option.alias.empty()) {
            line += ", " + option.alias;
        }
        if (!option.argument.empty()) {
            line += " " + option.argument;
        }
        // 22 characters still leave two spaces before the help; from 23 on the option keeps its
        // line and the help starts on the next.
        if (line.size() + 1 >= kHelpColumn) {
            text += line + "\n";
            line.clear();
        }
        line.resize(kHelpColumn, ' ');
        std::size_t at = 0;
        bool first = true; // a word longer than a line stays whole
        while (at < option.help.size()) {
            std::size_t end = option.help.find(' ', at);
            if (end == std::string::npos) {
                end = option.help.size();
            }
            const std::string_view word(option.help.data() + at, end - at);
            // The 1 is the space before the word, so a line may be exactly 79 long.
            if (!first && line.size() + 1 + word.size() > kLineLength) {
                text += line + "\n";
                line.assign(kHelpColumn, ' ');
                first = true;
            }
            line += (first ? "" : " ") + std::string(word);
            first = false;
            at = end + 1;
        }
        text += line + "\n";
    }
    return text;
}

} // namespace velmora
