// The baseline: a minimal Qt 6 Widgets window of Velmora's size that paints
// one colour. With VELMORA_TRACE_STARTUP set it reports its first paint as
// Velmora does.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(255, 251, 240));
        if (!reported_ && std::getenv("VELMORA_TRACE_STARTUP") != nullptr) {
            reported_ = true;
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::fprintf(stderr, "first-paint %lld\n",
                         static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        }
    }

private:
    bool reported_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Window window;
    window.setFixedSize(971, 529);
    window.setWindowTitle("Velmora");
    window.move(29, 116);
    window.show();
    return application.exec();
}
