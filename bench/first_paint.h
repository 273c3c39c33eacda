// The baselines' painted area: one colour, Velmora's cream, and with
// VELMORA_TRACE_STARTUP set the time of its first paint on standard error,
// as Velmora reports its own.
#pragma once

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

class CreamArea : public QWidget {
public:
    using QWidget::QWidget;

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
