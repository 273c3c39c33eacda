// The kinds of sum as written out by hand in sum_kinds.tsv, for the tests'
// oracles: never read from the program's own table, which they check.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sum_kinds.h>
#include <vector>

namespace velmora::testing {

// A point of a slice, as the fraction num/den of it from its left end.
struct SlicePoint {
    std::int64_t num = 0;
    std::int64_t den = 1;
};

struct SumKindOracle {
    TSumKind kind;
    std::string word;
    std::string menuItem;
    std::string printed;
    std::string described; // empty: the description adds nothing
    SlicePoint left;       // the top's velocity at the slice's left side
    SlicePoint right;      // and at its right side
};

// The slice's mean height's point, halfway between its top's two sides:
// for a step its one point, for a trapezoid its middle. Not reduced.
inline SlicePoint MeanPoint(const SumKindOracle& kind) {
    return {kind.left.num * kind.right.den + kind.right.num * kind.left.den,
            2 * kind.left.den * kind.right.den};
}

inline SlicePoint ReadSlicePoint(const std::string& text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        return {std::stoll(text), 1};
    }
    return {std::stoll(text.substr(0, slash)), std::stoll(text.substr(slash + 1))};
}

// The rows of sum_kinds.tsv, in TSumKind's order. A file that cannot be read
// or a row that is not whole ends the test program at once.
inline const std::vector<SumKindOracle>& SumKindOracles() {
    static const std::vector<SumKindOracle> rows = [] {
        std::vector<SumKindOracle> read;
        std::ifstream file(std::string(VELMORA_SOURCE_DIR) + "/tests/shared/sum_kinds.tsv");
        for (std::string line; std::getline(file, line);) {
            if (line.empty() || line.front() == '#') {
                continue;
            }
            std::vector<std::string> fields;
            std::istringstream columns(line);
            for (std::string field; std::getline(columns, field, '\t');) {
                fields.push_back(field);
            }
            if (fields.size() != 6) {
                std::fprintf(stderr, "sum_kinds.tsv: not six columns: %s\n", line.c_str());
                std::abort();
            }
            read.push_back({static_cast<TSumKind>(read.size()), fields[0], fields[1], fields[2],
                            fields[3] == "-" ? "" : fields[3], ReadSlicePoint(fields[4]),
                            ReadSlicePoint(fields[5])});
        }
        if (read.empty()) {
            std::fprintf(stderr, "sum_kinds.tsv: no rows read from %s\n", VELMORA_SOURCE_DIR);
            std::abort();
        }
        return read;
    }();
    return rows;
}

inline const SumKindOracle& SumKindOracleOf(TSumKind kind) {
    return SumKindOracles().at(static_cast<std::size_t>(kind));
}

// The kinds' words as a usage error lists them: "right, left, midpoint or
// trapezoid".
inline std::string SumWordsListed() {
    std::string listed;
    const std::vector<SumKindOracle>& rows = SumKindOracles();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        listed += (k == 0 ? "" : k + 1 == rows.size() ? " or " : ", ") + rows[k].word;
    }
    return listed;
}

} // namespace velmora::testing
