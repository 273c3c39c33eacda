// The harnesses' one way to take several texts from one fuzz input: the
// parts between NUL bytes, which no argument or typed field can hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::fuzz {

inline std::vector<std::string> SplitOnNul(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parts(1);
    for (std::size_t k = 0; k < size; ++k) {
        if (data[k] == 0) {
            parts.emplace_back();
        } else {
            parts.back() += static_cast<char>(data[k]);
        }
    }
    return parts;
}

// A broken promise of the code under test: abort, so that libFuzzer keeps
// the input that showed it.
inline void Require(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

} // namespace velmora::fuzz
