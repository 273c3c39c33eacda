// The second baseline: a bare Qt 6 Widgets window of Velmora's size with
// the main window's controls (two labels, three buttons, the scroll bar) in
// their places, and a picture area that paints one colour. With
// VELMORA_TRACE_STARTUP set it reports the picture's first paint as Velmora
// does.
#include "first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(971, 529);
    window.setWindowTitle("Velmora");
    window.move(29, 116);
    (new CreamArea(&window))->setGeometry(0, 24, 969, 465);
    auto* count = new QLabel("1", &window);
    count->setGeometry(936, 496, 48, 16);
    count->setStyleSheet("color: blue; font-weight: bold");
    (new QLabel("Orvendal 2008", &window))->setGeometry(840, 8, 104, 13);
    (new QPushButton("Nenulová počáteční rychlost", &window))->setGeometry(16, 496, 177, 25);
    (new QPushButton("Konec", &window))->setGeometry(208, 496, 75, 25);
    (new QPushButton("Zobrazit vzorec", &window))->setGeometry(296, 496, 97, 25);
    auto* steps = new QScrollBar(Qt::Horizontal, &window);
    steps->setRange(1, 200);
    steps->setGeometry(408, 496, 521, 17);
    window.show();
    return application.exec();
}
