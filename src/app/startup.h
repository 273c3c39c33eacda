// The program's start, as main() makes it and the tests of its windows
// repeat it: the application's title and the main window at once, then the
// second window and the lesson's extras, which nothing on the screen needs
// at start.
#pragma once

#include "extras/lesson_extras.h"

#include <optional>

namespace velmora {

class Startup {
public:
    // Initializes the application, titles it, creates the main window and
    // hands the links the page opens to the extras once they exist.
    // Precondition: the application object exists.
    Startup();
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    // The second window and the extras on both windows. main() calls it from
    // the event loop, once the main window is shown.
    LessonExtras& CreateTheRest();

private:
    std::optional<LessonExtras> extras_;
};

} // namespace velmora
