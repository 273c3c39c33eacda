// The command line of velmora-render.
#pragma once

#include <color_profiles.h>
#include <graph.h>
#include <option_table.h>
#include <string>
#include <vector>

namespace velmora {

enum class FileType { Png, Ppm, Svg, Wav };

struct RenderOptions {
    enum class Window { Main, Second };
    Window window = Window::Main;
    enum class Graph { Velocity, Distance };
    Graph graph = Graph::Velocity;
    int steps = 1;
    TSumKind sum = skRight;
    bool formula = false;
    TColorProfile colors = cpDefault;
    double scale = 1;
    std::string output;            // "-" is standard output, as PNG, or as WAV with --sound
    FileType type = FileType::Png; // Wav: the sound, written instead of a picture
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    RenderOptions options;
    std::string error; // not empty: a usage error, one line
};

// Parses the arguments after the program name.
ParsedOptions ParseRenderOptions(const std::vector<std::string>& args);

// velmora-render's options, which ParseRenderOptions reads and its usage
// lists.
const std::vector<TOption>& RenderOptionTable();

// The usage text, its options' lines from RenderOptionTable.
std::string RenderUsage();

} // namespace velmora
