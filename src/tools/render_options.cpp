/*
 * Turns the command line into RenderOptions or a one-line error. One table of options serves both
 * the usage text and the parser, which looks each argument up there to learn whether it takes a
 * value. The parser reads the arguments from left to right, a repeated option overwriting the
 * earlier one, and leaves rules that join several options until all are read. Last it settles the
 * file type: WAV for a sound, otherwise by the output's ending or, failing that, by what the path
 * is.
 */
#include "render_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <picture_state.h>
#include <scaled.h>
#include <sys/stat.h>
#include <utility>

namespace velmora {

namespace {

// A pipe or a device (/dev/stdout, /proc/self/fd/1) has no file name to tell
// a type by; like "-", it gets PNG.
bool IsStream(const std::string& path) {
    struct stat status {};
    // stat follows symbolic links, so /dev/stdout is judged by what it leads to: a pipe or
    // terminal counts, a regular file it was redirected to does not. A path that does not exist
    // yet fails stat and is no stream.
    return ::stat(path.c_str(), &status) == 0 &&
           (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode) || S_ISSOCK(status.st_mode));
}

bool IsDirectory(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The whole text must be the number: from_chars skips no leading space, and the fixed format
// leaves the exponent of "1e1" unread, so `rest` falls short of `end`. A NaN fails both
// comparisons. `value` may already be overwritten when the range check fails, as with "9", so a
// caller must not use it after false.
bool ParseScale(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    return error == std::errc() && rest == end && value >= kMinPictureScale &&
           value <= kMaxPictureScale;
}

// Only `text` is lowered, in its own copy, so `suffix` must be given in lower case. The strict
// size comparison refuses a bare ".png", while "a.PNG" passes.
bool EndsWith(std::string text, const std::string& suffix) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.size() > suffix.size() && text.ends_with(suffix);
}

} // namespace

// An entry with an empty argument is a flag to ParseRenderOptions, any other takes a value. A new
// entry also needs its branch there, or it is reported as unknown.
const std::vector<TOption>& RenderOptionTable() {
    static const std::vector<TOption> options{
        {"--window", "", "main|second",
         "the main window (motion from rest, the default) or the second window (non-zero "
         "initial velocity)"},
        {"--graph", "", "velocity|distance",
         "the window's velocity graph (the default), or the distance-time graph: the exact "
         "curve and the distance of the stepped motion, 465 x 300 pixels"},
        {"--steps", "", "N", "the number of steps, 1 to 200 (default 1)"},
        {"--sum", "", SumNames("|", "|"), SumOptionHelp()},
        {"--formula", "", "", "write the distance formula into the velocity graph"},
        {"--colors", "", ColorsNames("|", "|"),
         "the picture's colours: as designed (the default), high contrast, or dark; the "
         "shapes stay the same"},
        {"--scale", "", "K",
         "the picture K times as large, 0.25 to 8 (default 1): at a whole K each pixel a K x K "
         "square, at any other drawn again from its shapes, never blurred"},
        {"-o", "--output", "FILE",
         "FILE.png, FILE.ppm or FILE.svg; - or a pipe or device without an ending (/dev/stdout) "
         "gets PNG"},
        {"--sound", "", "FILE",
         "instead of a picture, the picture's sound as a WAV file (- for standard output): each "
         "slice a tone at the pitch of its height, 220 Hz at rest to 880 Hz at the top, then the "
         "velocity line as one glide"},
        {"--help", "-h", "", "print this text and exit"},
        {"--version", "", "", "print the version and exit"},
    };
    return options;
}

// The synopsis and the examples are written by hand, so a new option has to be added to them as
// well as to the table.
std::string RenderUsage() {
    return "Usage: velmora-render [--window main|second] [--graph velocity|distance] [--steps N]\n"
           "                      [--sum KIND] [--formula] [--colors PROFILE] [--scale K] -o FILE\n"
           "       velmora-render [--window main|second] [--steps N] [--sum KIND] --sound FILE\n"
           "Draws a picture of Velmora's window as the program shows it, or the distance-time\n"
           "graph of the same motion, without a display.\n"
           "\n" +
           OptionLines(RenderOptionTable()) +
           "An option's value may also follow it after =, as in --steps=12 or --output=FILE.\n"
           "\n"
           "Example: velmora-render --steps 12 --formula --scale 2 -o steps12.png\n"
           "         velmora-render --graph distance --steps 4 --sum left -o distance4.png\n"
           "         velmora-render --steps 4 --sound four.wav\n";
}

ParsedOptions ParseRenderOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    RenderOptions& o = parsed.options;
    // Returns a copy of `parsed`, which still holds the options read so far; callers have to look
    // at `error` first.
    auto fail = [&](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };
    // Optional, to tell a missing --sound from "--sound=", whose value is empty and gets its own
    // message below.
    std::optional<std::string> sound;
    std::string pictureOnly; // the first option that only a picture takes
    // Keeps the first such option only, to name it if --sound turns up anywhere on the line.
    auto forPictureOnly = [&](const std::string& option) {
        if (pictureOnly.empty()) {
            pictureOnly = option;
        }
    };
    for (std::size_t k = 0; k < args.size(); ++k) {
        // "--name=value" is "--name value", as GNU programs take it.
        std::string arg = args[k];
        std::optional<std::string> joined;
        // Splits at the first "=", so --output=a=b.png keeps "a=b.png" as its value. Short options
        // are not split. The value is copied before `arg` is cut down to the name.
        if (const std::size_t equals = arg.find('='); arg.starts_with("--") && equals != arg.npos) {
            joined = arg.substr(equals + 1);
            arg.erase(equals);
        }
        const TOption* known = FindOption(RenderOptionTable(), arg);
        const bool takesValue = known && !known->argument.empty();
        const bool isFlag = known && known->argument.empty();
        if (joined && isFlag) {
            return fail(arg + " takes no value");
        }
        if (takesValue && !joined && k + 1 >= args.size()) {
            return fail(arg + " needs a value");
        }
        // Taking the next argument moves k past it; the check above has made sure there is one. It
        // is taken even if it begins with a dash, which lets "-o -" work.
        const std::string value = !takesValue ? std::string() : joined ? *joined : args[++k];
        // Parsing goes on after --help and --version, so a wrong argument later on the line is
        // still an error.
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--formula") {
            o.formula = true;
            forPictureOnly(arg);
        } else if (arg == "--window" || arg == "--steps" || arg == "--sum") {
            // The window, steps and sum read so far go in, and all three are copied back: in
            // "--steps 4 --sum left" the second option starts from 4 steps, not from the default.
            // On an error nothing is copied back.
            PictureState picture{o.window == RenderOptions::Window::Second ? gkInitialVelocity
                                                                           : gkFromRest,
                                 o.steps, o.sum};
            if (std::string error = ReadPictureOption(arg, value, picture); !error.empty()) {
                return fail(std::move(error));
            }
            o.window = picture.window == gkInitialVelocity ? RenderOptions::Window::Second
                                                           : RenderOptions::Window::Main;
            o.steps = picture.n;
            o.sum = picture.sum;
        } else if (arg == "--colors") {
            PictureState picture;
            if (std::string error = ReadPictureOption(arg, value, picture); !error.empty()) {
                return fail(std::move(error));
            }
            o.colors = picture.colors;
            forPictureOnly(arg);
        } else if (arg == "--graph") {
            if (value == "velocity") {
                o.graph = RenderOptions::Graph::Velocity;
            } else if (value == "distance") {
                o.graph = RenderOptions::Graph::Distance;
            } else {
                return fail("--graph takes velocity or distance, not '" + value + "'");
            }
            // "--graph velocity" is what a sound may be given with, being the default. A "--graph
            // distance" before it still counts against --sound, as the mark is not taken back.
            if (o.graph == RenderOptions::Graph::Distance) {
                forPictureOnly("--graph distance");
            }
        } else if (arg == "--scale") {
            if (!ParseScale(value, o.scale)) {
                return fail("--scale takes a number from 0.25 to 8, not '" + value + "'");
            }
            forPictureOnly(arg);
        } else if (arg == "-o" || arg == "--output") {
            o.output = value;
            forPictureOnly(arg);
        } else if (arg == "--sound") {
            sound = value;
        } else {
            // Shows args[k], not `arg`, so that a joined "=value" is in the message too.
            return fail("unknown argument '" + args[k] + "'");
        }
    }
    // Comes before the checks below, so that neither option needs an output file.
    if (o.help || o.version) {
        return parsed;
    }
    // An -o would have been refused here as picture-only, so `output` is free to take the sound's
    // path. The type is WAV whatever the ending.
    if (sound) {
        if (!pictureOnly.empty()) {
            return fail(pictureOnly + " is for a picture: --sound writes a sound instead");
        }
        if (sound->empty()) {
            return fail("--sound needs a file name");
        }
        if (*sound != "-" && IsDirectory(*sound)) {
            return fail("'" + *sound + "' is a directory: --sound takes a file such as sound.wav");
        }
        o.output = *sound;
        o.type = FileType::Wav;
        return parsed;
    }
    if (o.output.empty()) {
        return fail("-o FILE is required");
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (o.formula && o.graph == RenderOptions::Graph::Distance) {
        return fail("--formula is written into the velocity graph only");
    }
    // The ending goes before the kind of path: a named pipe called out.svg gets SVG, and only one
    // without a known ending falls back to PNG.
    if (EndsWith(o.output, ".png")) {
        o.type = FileType::Png;
    } else if (EndsWith(o.output, ".ppm")) {
        o.type = FileType::Ppm;
    } else if (EndsWith(o.output, ".svg")) {
        o.type = FileType::Svg;
    } else if (o.output == "-" || IsStream(o.output)) {
        o.type = FileType::Png;
    } else if (IsDirectory(o.output)) {
        return fail("'" + o.output + "' is a directory: -o takes a file such as picture.png");
    } else {
        return fail("cannot tell the file type of '" + o.output + "': use .png, .ppm or .svg");
    }
    return parsed;
}

} // namespace velmora
