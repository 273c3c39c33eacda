// Velmora: start-up and shutdown.
#include "Unit2.h"
#include "Unit3.h"
#include "extras/lesson_extras.h"

#include <application.h>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>

namespace {

constexpr const char* kUsage =
    "Usage: velmora\n"
    "Shows the velocity-time graph of uniformly accelerated motion and fills the\n"
    "area under it with 1 to 200 steps. It takes no arguments; velmora-render\n"
    "makes the same pictures as files.\n"
    "\n"
    "The captions follow the desktop's language: LANGUAGE (a list such as de:en)\n"
    "if it is set, else the first of LC_ALL, LC_MESSAGES and LANG that is. The\n"
    "first of Czech, English, German, Polish and Slovak asked for is shown; Czech\n"
    "for any other language and for the C or POSIX locale.\n"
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

} // namespace

int main(int argc, char** argv) {
    using namespace velmora;
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("velmora %s\n", VELMORA_VERSION);
        return 0;
    }
    try {
        TApplication application(argc, argv);
        // The answer to a wrong argument must not depend on the display.
        if (const auto unexpected = Application->UnexpectedArgument()) {
            std::fprintf(stderr,
                         "velmora: unexpected argument '%s' (velmora takes none; see --help)\n",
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
        Application->Run([&extras] {
            Application->CreateForm(Unit3::Form3);
            extras.emplace(*Unit2::Form2, *Unit3::Form3);
        });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora: %s\n", error.what());
        return 1;
    }
    return 0;
}
