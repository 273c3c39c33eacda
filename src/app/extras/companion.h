// The companion window: the numbers behind the picture of the window in use
// and the distance-time graph of the same motion. It is made the first time
// it is shown and placed beside the main window.
#pragma once

#include "graph.h"

#include <cstdint>
#include <form.h>

namespace velmora {

// Shows the companion for a window's graph, n and kind of sum, or hides it;
// `from` keeps the focus. Shown, it follows each picture a window shows.
void ShowCompanion(bool show, TForm& from, TGraphKind graph, std::int32_t n, TSumKind sum);
bool CompanionShown();

} // namespace velmora
