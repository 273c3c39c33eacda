// The backend's modules (velmora-sound.so, velmora-print.so): parts of the
// backend built as libraries of their own and loaded the first time they are
// needed, so that a start loads none of the Qt libraries they bring. The
// program finds them at one place relative to its own folder, the same in
// the installed tree and in the build tree.
#pragma once

#include <QString>

namespace velmora::modules {

// The entry `entry` of the module `fileName`, loaded and kept loaded; null
// where the module cannot be found or loaded.
QFunctionPointer Entry(const char* fileName, const char* entry);

// From now on modules are looked for in `folder` instead of beside the
// program: for the tree's test programs, which are not where the program is.
void LookIn(const QString& folder);

} // namespace velmora::modules
