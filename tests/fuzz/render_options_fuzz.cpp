// velmora-render's command line: the parts of the input as its arguments.
#include "fuzz_fields.h"

#include <render_options.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using velmora::fuzz::Require;
    const std::vector<std::string> args = velmora::fuzz::SplitOnNul(data, size);
    const velmora::ParsedOptions parsed = velmora::ParseRenderOptions(args);
    if (!parsed.error.empty()) {
        return 0;
    }
    const velmora::RenderOptions& o = parsed.options;
    Require(o.steps >= 1 && o.steps <= 200);
    Require(o.scale >= 0.25 && o.scale <= 8);
    Require(o.help || o.version || !o.output.empty());
    // A sound is written instead of a picture, with none of a picture's options.
    Require(o.type != velmora::FileType::Wav ||
            (!o.formula && o.graph == velmora::RenderOptions::Graph::Velocity && o.scale == 1));
    return 0;
}
