// A timer on the desktop: a QTimer of the application, named as the timer.
#include "backend.h"
#include "timer.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace velmora {
namespace {

class QtTimerPeer final : public backend::TimerPeer {
public:
    explicit QtTimerPeer(TTimer& timer) : timer_(timer), qtimer_(new QTimer(qApp)) {
        QObject::connect(qtimer_, &QTimer::timeout, [this] { timer_.Tick(); });
    }
    ~QtTimerPeer() override { delete qtimer_.data(); }
    QtTimerPeer(const QtTimerPeer&) = delete;
    QtTimerPeer& operator=(const QtTimerPeer&) = delete;

    void Start(int interval) override {
        qtimer_->setObjectName(QString::fromStdString(timer_.Name));
        qtimer_->start(interval);
    }
    void Stop() override { qtimer_->stop(); }

private:
    TTimer& timer_;
    QPointer<QTimer> qtimer_; // gone with the application
};

} // namespace

std::unique_ptr<backend::TimerPeer> backend::MakeTimerPeer(TTimer& timer) {
    return std::make_unique<QtTimerPeer>(timer);
}

} // namespace velmora
