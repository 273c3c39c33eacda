// Compiled into the tree's test programs alone (velmora_platform_qt_testing):
// they are not where the program is, so they look for the backend's modules
// where this tree built them.
#include "modules.h"

namespace {

[[maybe_unused]] const bool kLooking =
    (velmora::modules::LookIn(QStringLiteral(VELMORA_BUILT_MODULES)), true);

} // namespace
