// A Qt generic plugin that drives the real velmora from inside, since a
// headless compositor takes no input from outside: once the window in use
// is on the screen, it checks the platform Qt chose and the first picture,
// then clicks Konec as a user would. How the program ends is left to the program.
//
// QT_QPA_GENERIC_PLUGINS=velmorakonec:PLATFORM:PICTURE loads it, with
// PLATFORM the platform Qt must have chosen and PICTURE the picture the
// window must show; QT_PLUGIN_PATH names the folder above generic/.
#include <QApplication>
#include <QGenericPlugin>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <cstdio>
#include <cstdlib>

namespace {

// Status 3, which velmora itself never uses, with the reason on stderr.
[[noreturn]] void Fail(const QString& reason) {
    std::fprintf(stderr, "konec-driver: %s\n", qPrintable(reason));
    std::fflush(stderr);
    std::_Exit(3);
}

// The shown window in use: the one with a Konec button, the modal one first
// (the second window, opened over the main one at the start).
QPushButton* KonecOnScreen() {
    QList<QWidget*> windows = QApplication::topLevelWidgets();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        windows.prepend(modal);
    }
    for (QWidget* window : windows) {
        if (!window->isVisible() || window->windowHandle() == nullptr ||
            !window->windowHandle()->isExposed()) {
            continue;
        }
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String("Konec")) {
                return button;
            }
        }
    }
    return nullptr;
}

// The picture as the window paints it: the one child of the picture's size.
QImage Shown(QWidget* window, QSize size) {
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->size() == size) {
            return child->grab().toImage().convertToFormat(QImage::Format_RGB32);
        }
    }
    return {};
}

QString FirstDifference(const QImage& shown, const QImage& want) {
    if (shown.size() != want.size()) {
        return QStringLiteral("no %1 x %2 picture in the window")
            .arg(want.width())
            .arg(want.height());
    }
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            if (shown.pixel(x, y) != want.pixel(x, y)) {
                return QStringLiteral("the first picture differs at (%1, %2): %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y), 8, 16)
                    .arg(want.pixel(x, y), 8, 16);
            }
        }
    }
    return {};
}

class Driver : public QObject {
public:
    Driver(const QString& platform, const QString& picture)
        : platform_(platform), picture_(picture) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    // Every exposure is a chance that the main window is now on the screen;
    // it is looked at once the exposure has been handled and painted.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, &Driver::Act);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Act() {
        pending_ = false;
        QPushButton* konec = KonecOnScreen();
        if (konec == nullptr) {
            return;
        }
        QCoreApplication::instance()->removeEventFilter(this);
        const QString platform = QGuiApplication::platformName();
        if (platform != platform_) {
            Fail(QStringLiteral("Qt chose the platform '%1'").arg(platform));
        }
        const QImage want(picture_);
        if (want.isNull()) {
            Fail(QStringLiteral("cannot read %1").arg(picture_));
        }
        const QImage rgb = want.convertToFormat(QImage::Format_RGB32);
        if (const QString wrong = FirstDifference(Shown(konec->window(), rgb.size()), rgb);
            !wrong.isEmpty()) {
            Fail(wrong);
        }
        std::printf("konec-driver: on %s, the first picture shown, Konec clicked\n",
                    qPrintable(platform));
        std::fflush(stdout);
        QTest::mouseClick(konec->window()->windowHandle(), Qt::LeftButton, {},
                          konec->mapTo(konec->window(), konec->rect().center()));
    }

    QString platform_;
    QString picture_;
    bool pending_ = false;
};

} // namespace

class KonecDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "konec_driver.json")

public:
    QObject* create(const QString& key, const QString& parameters) override {
        if (key != QLatin1String("velmorakonec")) {
            return nullptr;
        }
        return new Driver(parameters.section(':', 0, 0), parameters.section(':', 1));
    }
};

#include "konec_driver.moc"
