// A page's link: the input's first part as the address's query, the second
// as its fragment; and all its parts as velmora's arguments.
#include "fuzz_fields.h"

#include <algorithm>
#include <picture_link.h>

namespace {

using velmora::fuzz::Require;

void CheckState(const velmora::PictureState& state) {
    Require(state.n >= 1 && state.n <= 200);
    Require(state.sum >= velmora::skRight && state.sum <= velmora::skTrapezoid);
    Require(state.window == velmora::gkFromRest || state.window == velmora::gkInitialVelocity);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parts = velmora::fuzz::SplitOnNul(data, size);
    parts.resize(std::max<std::size_t>(parts.size(), 2));
    const velmora::PictureLink link = velmora::ReadPictureLink(parts[0], parts[1]);
    CheckState(link.state);
    Require(link.given || link.state == velmora::PictureState());
    for (const std::string& part : link.ignored) {
        Require(!part.empty());
    }
    // The notice is one line of a bounded length.
    const std::string line = velmora::IgnoredParts(link.ignored);
    for (const char c : line) {
        Require(c != '\n' && c != '\r');
    }
    Require(line.size() <= link.ignored.size() * (40 + 2 + 3));
    // What a link shows, linked again, shows the same and ignores nothing.
    const velmora::PictureLink again =
        velmora::ReadPictureLink(velmora::PictureLinkQuery(link.state), "");
    Require(again.state == link.state && again.ignored.empty());

    const velmora::StartOptions options = velmora::ReadStartOptions(parts);
    if (options.error.empty()) {
        CheckState(options.state);
        Require(options.rest.size() <= parts.size());
    }
    return 0;
}
