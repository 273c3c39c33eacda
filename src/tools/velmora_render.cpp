// velmora-render: a picture of Velmora's window as a PNG, PPM or SVG file, or
// its sound as a WAV file.
#include "render.h"
#include "render_options.h"

#include <Unit2.h>
#include <Unit3.h>
#include <application.h>
#include <color_profiles.h>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <image_file.h>
#include <scaled.h>
#include <staircase_sound.h>
#include <string>
#include <svg.h>
#include <text.h>
#include <vector>
#include <wav_file.h>

namespace {

// The picture in the file type asked for.
std::string Encoded(const velmora::RenderedPicture& rendered,
                    const velmora::RenderOptions& options) {
    using namespace velmora;
    // SVG is written from the recorded shapes alone, with the scale passed on; the raster is not
    // used.
    if (options.type == FileType::Svg) {
        return SvgDocument(rendered.recording, options.scale);
    }
    // At scale 1 the picture goes out pixel for pixel as drawn; at any other it is made again from
    // the recording and the raster together.
    const Raster scaled = options.scale == 1 ? rendered.picture
                                             : ScaledPicture(rendered.recording, rendered.picture,
                                                             options.scale, EmbeddedFace());
    // WAV never gets here, as main makes the sound itself, so whatever is not PPM is PNG.
    return options.type == FileType::Ppm ? EncodePpm(scaled) : EncodePng(scaled);
}

} // namespace

// Returns 2 for a usage error, 1 if drawing or writing fails, and 0 otherwise, help and version
// included. All the bytes are made in memory before the output is written, so a failed drawing
// leaves an existing file alone.
int main(int argc, char** argv) {
    using namespace velmora;
    // A reader that has gone away is a write error to report, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
    const ParsedOptions parsed =
        ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "velmora-render: %s; see velmora-render --help\n",
                     parsed.error.c_str());
        return 2;
    }
    const RenderOptions& options = parsed.options;
    if (options.help) {
        std::fputs(RenderUsage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("velmora-render %s\n", VELMORA_VERSION);
        return 0;
    }
    // Has to come before any drawing: the profile is program-wide state, and ScaledPicture, for
    // one, is not handed it.
    SetPictureProfile(options.colors);
    try {
        std::string bytes;
        if (options.type == FileType::Wav) { // from the step arithmetic alone, no window
            const std::vector<std::uint8_t> wav = WavFile(StaircaseSound(
                options.window == RenderOptions::Window::Second ? gkInitialVelocity : gkFromRest,
                options.steps, options.sum));
            bytes.assign(wav.begin(), wav.end());
        } else if (options.graph == RenderOptions::Graph::Distance) { // drawn alone, no window
            bytes = Encoded(RenderDistanceGraph(options), options);
        } else {
            int programArgc = 1; // the tool's own options are not the windows'
            TApplication application(programArgc, argv);
            Application->Initialize();
            Application->SetTitle("Velmora");
            bool failed = false;
            // Errors that arrive through this handler do not reach the catch below, so they are
            // printed here and noted in `failed` for the check after the drawing.
            Application->OnException = [&failed](const std::string& message) {
                std::fprintf(stderr, "velmora-render: %s\n", message.c_str());
                failed = true;
            };
            // Both windows are created whichever one is asked for, as RenderWindow requires.
            Application->CreateForm(Unit2::Form2);
            Application->CreateForm(Unit3::Form3);
            const RenderedPicture rendered = RenderWindow(options);
            // RenderWindow may return a picture even after a reported error; it is dropped rather
            // than written.
            if (failed) {
                return 1;
            }
            bytes = Encoded(rendered, options);
        }
        std::string error;
        // Only "-" goes to standard output here; a path such as /dev/stdout is written by name.
        const bool written = options.output == "-" ? WriteStandardOutput(bytes, error)
                                                   : WriteOutputFile(options.output, bytes, error);
        if (!written) {
            std::fprintf(stderr, "velmora-render: cannot write %s: %s\n", options.output.c_str(),
                         error.c_str());
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora-render: %s\n", error.what());
        return 1;
    }
    return 0;
}
