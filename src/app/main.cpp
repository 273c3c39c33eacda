// Velmora: start-up and shutdown.
#include "startup.h"

#include <application.h>
#include <cstdio>
#include <exception>
#include <picture_state.h>
#include <string>
#include <task_question.h>
#include <translate.h>
#include <vector>

namespace {

constexpr const char* kSynopsis =
    "Usage: velmora [--window main|second] [--steps N] [--sum KIND] [--formula]\n"
    "               [--presentation] [--colors PROFILE]\n"
    "Shows the velocity-time graph of uniformly accelerated motion and fills the\n"
    "area under it with 1 to 200 steps; velmora-render makes the same pictures as\n"
    "files. Without options it starts with the main window at one step.\n"
    "\n";

constexpr const char* kJoinedValues = "An option's value may also follow it after =, as in "
                                      "--steps=12.\n"
                                      "\n";

constexpr const char* kKeys =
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
std::string Languages() {
    std::string languages;
    for (const std::string& language : velmora::AvailableLanguages()) {
        languages += (languages.empty() ? "" : ", ") + language;
    }
    return "The captions follow the desktop's language: LANGUAGE (a list such as de:en)\n"
           "if it is set, else the first of LC_ALL, LC_MESSAGES and LANG that is. The\n"
           "first of Velmora's languages asked for is shown; Czech for any other\n"
           "language and for the C or POSIX locale. Its languages: " +
           languages + ".\n\n";
}

// The options' lines come from the table the parser reads.
std::string Usage() {
    return kSynopsis + velmora::OptionLines(velmora::StartOptionTable()) + kJoinedValues +
           Languages() + kKeys;
}

} // namespace

int main(int argc, char** argv) {
    using namespace velmora;
    // The picture's options are the program's; the rest is the toolkit's.
    StartOptions start = ReadStartOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (start.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (!start.error.empty()) {
        std::fprintf(stderr, "velmora: %s; see velmora --help\n", start.error.c_str());
        return 2;
    }
    if (start.version) {
        std::printf("velmora %s\n", VELMORA_VERSION);
        return 0;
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
        Startup startup;
        // The main window is shown without waiting for the second one and
        // the extras: nothing of them is on the screen at start.
        Application->Run([&startup, &start] {
            LessonExtras& extras = startup.CreateTheRest();
            // A task shows its questions' pictures in place of the one asked for.
            if (!start.task.empty()) {
                extras.StartTask(ReadTask(start.task).questions, start.lock);
            } else if (start.given) {
                extras.ShowPicture(start.state);
            }
        });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora: %s\n", error.what());
        return 1;
    }
    return 0;
}
