// Printing the picture as a module of its own (velmora-print.so), loaded the
// first time the user prints: Qt Print Support and Qt SVG, which draws the
// picture's SVG on the paper, are then loaded only by those who print, not
// at every start. The module and the program are built together, so the
// table below is their only contract.
#pragma once

class QByteArray;
class QString;
class QWidget;

namespace velmora::print_module {

enum class TPrinted { Cancelled, Printed, Failed };

struct TFunctions {
    // Asks in a print dialog titled `title` over `parent`, then prints
    // `caption` at the top of the page and the picture `svg` as large as
    // the page allows below it, its proportions kept.
    TPrinted (*print)(QWidget* parent, const QString& title, const QByteArray& svg,
                      const QString& caption);
};

// The module's file, and its one exported symbol: a function returning its
// table.
inline constexpr const char* kFile = "velmora-print.so";
inline constexpr const char* kEntry = "velmora_print_functions";
using TEntry = const TFunctions* (*)();

} // namespace velmora::print_module
