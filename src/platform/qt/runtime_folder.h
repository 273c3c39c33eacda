// Qt's runtime folder (XDG_RUNTIME_DIR), made private to the program where
// the session gives none it can use, so that Qt has nothing to complain
// about to the user.
#pragma once

namespace velmora {

// Before the application object is made: leaves a usable XDG_RUNTIME_DIR as
// it is, else points it at a folder of the user's own under the temporary
// folder, made with mode 0700.
void EnsureRuntimeFolder();

} // namespace velmora
