// A program's options as one table, which both its parser and its usage
// text read, so that the usage lists what the parser takes and nothing else.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct TOption {
    std::string name;     // "--steps"
    std::string alias;    // another name the parser takes ("-h"), or empty
    std::string argument; // what its value is ("N", "main|second"); empty for a flag
    std::string help;     // one sentence, wrapped by OptionLines
};

// The row named `name` or aliased so, or null.
const TOption* FindOption(const std::vector<TOption>& options, std::string_view name);

// The options as a usage text lists them: each at two spaces with its alias
// and its argument, its help from column 24 (on the next line where the option
// reaches that far), wrapped to lines of at most 79 characters.
std::string OptionLines(const std::vector<TOption>& options);

} // namespace velmora
