// Velmora: start-up and shutdown.
#include "Unit2.h"
#include "Unit3.h"
#include "extras/lesson_extras.h"

#include <application.h>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <picture_state.h>
#include <string>
#include <translate.h>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Usage: velmora [--window main|second] [--steps N] [--sum KIND] [--formula]\n"
    "               [--presentation]\n"
    "Shows the velocity-time graph of uniformly accelerated motion and fills the\n"
    "area under it with 1 to 200 steps; velmora-render makes the same pictures as\n"
    "files. Without options it starts with the main window at one step.\n"
    "\n"
    "  --window main|second  start in the main window (motion from rest) or open\n"
    "                        the second (non-zero initial velocity) over it\n"
    "  --steps N             that window's number of steps, 1 to 200\n"
    "  --sum right|left|midpoint|trapezoid\n"
    "                        what each slice shows: a step as high as the velocity\n"
    "                        at its right end (the default), its left end or its\n"
    "                        middle, or the trapezoid under the velocity line\n"
    "  --formula             write the distance formula into the picture\n"
    "  --presentation        show the picture alone on the whole screen (F11)\n"
    "  --help, --version\n"
    "An option's value may also follow it after =, as in --steps=12.\n"
    "\n";

constexpr const char* kKeys =
    "\n"
    "Keys, in both windows:\n"
    "  Tab, Shift+Tab          move between the four controls\n"
    "  Enter, Space            click the focused button\n"
    "  Left, Up, Page Up       one step fewer on the focused scroll bar\n"
    "  Right, Down, Page Down  one step more on the focused scroll bar\n"
    "  Home, End               1 or 200 steps on the focused scroll bar\n"
    "  Esc                     does nothing\n"
    "  Alt+F4, close button    close the window: the main window ends the program,\n"
    "                          the second returns to the main window\n"
    "  Menu, Shift+F10         the picture's menu (also a right click on it): the\n"
    "                          kind of sum, the numbers and the distance graph\n"
    "  Ctrl+C                  copy the picture (as an image and as SVG)\n"
    "  Ctrl+S                  save the picture as PNG, SVG or PPM\n"
    "  Ctrl+P                  print the picture\n";

// The paragraph on the language, with the languages of the build.
void PrintLanguages() {
    std::string languages;
    for (const std::string& language : velmora::AvailableLanguages()) {
        languages += (languages.empty() ? "" : ", ") + language;
    }
    std::printf("The captions follow the desktop's language: LANGUAGE (a list such as de:en)\n"
                "if it is set, else the first of LC_ALL, LC_MESSAGES and LANG that is. The\n"
                "first of Velmora's languages asked for is shown; Czech for any other\n"
                "language and for the C or POSIX locale. Its languages: %s.\n",
                languages.c_str());
}

} // namespace

int main(int argc, char** argv) {
    using namespace velmora;
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        PrintLanguages();
        std::fputs(kKeys, stdout);
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("velmora %s\n", VELMORA_VERSION);
        return 0;
    }
    // The picture's options are the program's; the rest is the toolkit's.
    StartOptions start = ReadStartOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!start.error.empty()) {
        std::fprintf(stderr, "velmora: %s; see velmora --help\n", start.error.c_str());
        return 2;
    }
    start.rest.insert(start.rest.begin(), argv[0]);
    std::vector<char*> toolkitArgv;
    for (std::string& argument : start.rest) {
        toolkitArgv.push_back(argument.data());
    }
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = static_cast<int>(start.rest.size());
    try {
        TApplication application(toolkitArgc, toolkitArgv.data());
        // The answer to a wrong argument must not depend on the display.
        if (const auto unexpected = Application->UnexpectedArgument()) {
            std::fprintf(stderr, "velmora: unexpected argument '%s'; see velmora --help\n",
                         unexpected->c_str());
            return 2;
        }
        Application->SetApplicationId(VELMORA_APP_ID);
        Application->Initialize();
        Application->SetTitle("Velmora");
        Application->CreateForm(Unit2::Form2);
        // The main window is shown without waiting for the second one and
        // the extras: nothing of them is on the screen at start.
        std::optional<LessonExtras> extras;
        Application->OnLink = [&extras](const std::string& query, const std::string& fragment) {
            return extras ? extras->OpenLink(query, fragment) : std::string();
        };
        Application->Run([&extras, &start] {
            Application->CreateForm(Unit3::Form3);
            extras.emplace(*Unit2::Form2, *Unit3::Form3);
            if (start.given) {
                extras->ShowPicture(start.state);
            }
        });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora: %s\n", error.what());
        return 1;
    }
    return 0;
}
