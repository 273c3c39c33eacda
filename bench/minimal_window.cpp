// The baseline: a minimal Qt 6 Widgets window of Velmora's size that paints
// one colour. With VELMORA_TRACE_STARTUP set it reports its first paint as
// Velmora does.
#include "first_paint.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    CreamArea window;
    window.setFixedSize(971, 529);
    window.setWindowTitle("Velmora");
    window.move(29, 116);
    window.show();
    return application.exec();
}
