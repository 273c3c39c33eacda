// Playing the steps on the real windows: the picture menu's "Přehrát" and
// the presentation view's P, Space and round button grow the count to 200
// at the schedule's pace, pause and resume it, and any other input ends the
// run where it stands. The play timer's QTimer is run by a clock the test
// moves on, never by waiting.
#include "app_fixture.h"
#include "menu_item.h"
#include "open_companion.h"

#include <QApplication>
#include <QFile>
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QToolButton>
#include <extras/companion.h>
#include <extras/companion_form.h>
#include <memory>
#include <presentation.h>
#include <vector>

using namespace velmora;
using namespace velmora::testing;
using velmora::Unit2::Form2;
using velmora::Unit3::Form3;

namespace {

// The test's time: the play timer runs once it has waited its interval,
// counted in milliseconds the test moves on. The program starts the timer
// anew at each step it takes; a start by the user's request is told with
// Restarted.
class TestClock {
public:
    void Restarted() { waited_ = 0; }
    // Moves on by `milliseconds`, a millisecond at a time.
    void Advance(int milliseconds) {
        for (int k = 0; k < milliseconds; ++k) {
            ++now_;
            QTimer* timer = Timer();
            if (timer == nullptr || !timer->isActive()) {
                waited_ = 0;
                continue;
            }
            if (++waited_ >= timer->interval()) {
                waited_ = 0;
                QTimerEvent due(timer->timerId());
                QCoreApplication::sendEvent(timer, &due);
            }
        }
    }
    long long Now() const { return now_; }
    static QTimer* Timer() { return qApp->findChild<QTimer*>("PlayTimer"); }

private:
    long long now_ = 0;
    int waited_ = 0;
};

void Choose(TGraphKind graph, const std::string& caption) {
    TPopupMenu& menu = Extras->PictureMenuOf(graph).Menu();
    menu.Click(ItemIndex(menu, caption));
}

QWidget* PresentationWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "presentation" && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// What a screen reader is told of the main window's picture.
QString Described() {
    return QtWidget(*Form2->Image1)->accessibleDescription();
}

// The picture's description, then the line on how its menu opens.
QString Description(int n) {
    return QString::fromStdString(DescribePicture(gkFromRest, n, skRight, sfNone)) +
           "\nNabídka: pravé tlačítko myši nebo Shift+F10";
}

// The desktop's settings files in a folder of the test's own.
class DesktopSettings {
public:
    DesktopSettings() { qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8()); }
    ~DesktopSettings() { qunsetenv("XDG_CONFIG_HOME"); }
    DesktopSettings(const DesktopSettings&) = delete;
    DesktopSettings& operator=(const DesktopSettings&) = delete;
    void Write(const QString& name, const QByteArray& text) {
        const QString path = folder_.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

private:
    QTemporaryDir folder_;
};

// Starts with `steps` steps in the main window, the companion shown.
bool StartAt(int steps) {
    if (!Start()) {
        return false;
    }
    Form2->ScrollBar1->SetPosition(steps);
    return true;
}

} // namespace

class PlayTest : public QObject {
    Q_OBJECT

private slots:
    // A Qt warning fails; the desktop's settings are the test's own.
    void init() {
        QTest::failOnWarning(QRegularExpression("."));
        settings_ = std::make_unique<DesktopSettings>();
    }
    // A row that failed leaves no run and no view to the next.
    void cleanup() {
        Extras->Player().Stop();
        TPresentation::Close();
        QTRY_VERIFY(PresentationWindow() == nullptr);
        settings_.reset();
    }

    void eachWindowsMenuOffersPlayAfterThePresentation() {
        for (const TGraphKind graph : {gkFromRest, gkInitialVelocity}) {
            PictureMenu& menu = Extras->PictureMenuOf(graph);
            const int play = menu.PlayItem();
            QCOMPARE(menu.Menu().Item(play).Caption, std::string("Přeh&rát"));
            QCOMPARE(menu.Menu().Item(play - 1).Caption, std::string("&Prezentace"));
        }
    }

    // From 1 the count grows a step at a time, the first ten at least 0.4 s
    // each, reaches 200 within 10 to 20 s and stops there; the companion
    // follows it, and a screen reader is told the count once, at the end.
    void aRunFromOneReachesTheEndAtTheSchedulesPaceAndStops() {
        QVERIFY(StartAt(1));
        OpenCompanion();
        TestClock clock;
        Choose(gkFromRest, "Přehrát");
        clock.Restarted();
        std::vector<long long> reached(201, -1);
        reached[1] = 0;
        while (Unit2::n < 200 && clock.Now() < 30'000) {
            const int before = Unit2::n;
            clock.Advance(1);
            QVERIFY2(Unit2::n == before || Unit2::n == before + 1, "a step skipped");
            if (Unit2::n != before) {
                reached[static_cast<std::size_t>(Unit2::n)] = clock.Now();
                QCOMPARE(CompanionWindow()->Steps(), Unit2::n);
                QCOMPARE(Form2->ScrollBar1->Position(), Unit2::n);
                if (Unit2::n < 200) {
                    QCOMPARE(Described(), Description(1));
                }
            }
        }
        QCOMPARE(Unit2::n, 200);
        for (int n = 2; n <= 11; ++n) {
            QVERIFY2(reached[n] - reached[n - 1] >= 400, qPrintable(QString("step %1").arg(n)));
        }
        QVERIFY2(reached[200] >= 10'000 && reached[200] <= 20'000,
                 qPrintable(QString("%1 ms").arg(reached[200])));
        QVERIFY(!Extras->Player().Running());
        QVERIFY(!TestClock::Timer()->isActive());
        clock.Advance(5000);
        QCOMPARE(Unit2::n, 200);
        QCOMPARE(Described(), Description(200));
        ShowCompanion(false, *Form2, gkFromRest, 200, skRight);
    }

    void atTheEndARunStartsAgainFromOne() {
        QVERIFY(StartAt(200));
        TestClock clock;
        Choose(gkFromRest, "Přehrát");
        clock.Restarted();
        QCOMPARE(Unit2::n, 1);
        clock.Advance(450);
        QCOMPARE(Unit2::n, 2);
        Extras->Player().Stop();
    }

    void theSameItemPausesAndResumes() {
        QVERIFY(StartAt(5));
        TestClock clock;
        Choose(gkFromRest, "Přehrát");
        clock.Restarted();
        clock.Advance(900);
        QCOMPARE(Unit2::n, 7);
        Choose(gkFromRest, "Přehrát");
        QVERIFY(Extras->Player().Paused());
        clock.Advance(10'000);
        QCOMPARE(Unit2::n, 7);
        // A screen reader hears where the count stands still.
        QCOMPARE(Described(), Description(7));
        Choose(gkFromRest, "Přehrát");
        clock.Restarted();
        clock.Advance(449);
        QCOMPARE(Unit2::n, 7);
        clock.Advance(1);
        QCOMPARE(Unit2::n, 8);
        Extras->Player().Stop();
    }

    // A resumed run pauses again on the same request, however often: the
    // menu's item, and P or Space in the presentation view. Below eleven
    // every count stands 450 ms.
    void aResumedRunPausesAgain_data() {
        QTest::addColumn<QString>("request");
        QTest::newRow("Přehrát") << "Přehrát";
        QTest::newRow("P") << "P";
        QTest::newRow("Space") << "Space";
    }
    void aResumedRunPausesAgain() {
        QFETCH(QString, request);
        QVERIFY(StartAt(3));
        TestClock clock;
        QWidget* shown = nullptr;
        if (request != "Přehrát") {
            QTRY_VERIFY(QApplication::activeWindow() == QtWindow(*Form2));
            UserKey(Form2, Qt::Key_F11);
            shown = PresentationWindow();
            QVERIFY(shown != nullptr);
        }
        const auto ask = [&] {
            if (request == "Přehrát") {
                Choose(gkFromRest, "Přehrát");
            } else {
                QTest::keyClick(shown->windowHandle(), request == "P" ? Qt::Key_P : Qt::Key_Space);
            }
        };
        ask(); // plays
        for (const int paused : {4, 5}) {
            clock.Restarted();
            clock.Advance(450);
            QCOMPARE(Unit2::n, paused);
            ask();
            QVERIFY(Extras->Player().Paused());
            clock.Advance(5000);
            QCOMPARE(Unit2::n, paused);
            QVERIFY(!TestClock::Timer()->isActive());
            ask();
            QVERIFY(Extras->Player().Running());
            QVERIFY(!Extras->Player().Paused());
        }
        clock.Restarted();
        clock.Advance(450);
        QCOMPARE(Unit2::n, 6);
    }

    void anyOtherInputEndsTheRunWhereItStands_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("n"); // where the count stands after it
        QTest::newRow("scroll bar key") << "key" << 6;
        QTest::newRow("formula button") << "formula" << 5;
        QTest::newRow("another menu item") << "sum" << 5;
        QTest::newRow("presentation key") << "presentation key" << 6;
        QTest::newRow("presentation tap") << "tap" << 4;
        QTest::newRow("presentation leave") << "escape" << 5;
    }
    void anyOtherInputEndsTheRunWhereItStands() {
        QFETCH(QString, input);
        QFETCH(int, n);
        QVERIFY(StartAt(3));
        TestClock clock;
        if (input != "key" && input != "formula" && input != "sum") {
            QTRY_VERIFY(QApplication::activeWindow() == QtWindow(*Form2));
            UserKey(Form2, Qt::Key_F11);
            QVERIFY(PresentationWindow() != nullptr);
            QTest::keyClick(PresentationWindow()->windowHandle(), Qt::Key_P);
        } else {
            Choose(gkFromRest, "Přehrát");
        }
        clock.Restarted();
        clock.Advance(900);
        QCOMPARE(Unit2::n, 5);
        if (input == "key") {
            Form2->ScrollBar1->SetFocus();
            UserKey(Form2, Qt::Key_Right);
        } else if (input == "formula") {
            UserClick(Form2->Button1);
        } else if (input == "sum") {
            Choose(gkFromRest, "Dolní součet");
        } else if (input == "presentation key") {
            QTest::keyClick(PresentationWindow()->windowHandle(), Qt::Key_Right);
        } else if (input == "tap") {
            QTest::mouseClick(PresentationWindow()->windowHandle(), Qt::LeftButton, {}, {300, 500});
        } else {
            QTest::keyClick(PresentationWindow()->windowHandle(), Qt::Key_Escape);
        }
        QCOMPARE(Unit2::n, n);
        QVERIFY(!Extras->Player().Running());
        clock.Advance(10'000);
        QCOMPARE(Unit2::n, n);
        QCOMPARE(Form2->ScrollBar1->Position(), n);
        TPresentation::Close();
        QTRY_VERIFY(PresentationWindow() == nullptr);
        Unit2::sum = skRight;
    }

    // In the presentation view P and Space play and pause; on a touch screen
    // the round button in the top left corner does, showing which it does.
    void thePresentationViewPlaysByKeyAndByItsButton() {
        const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
        QVERIFY(StartAt(10));
        TestClock clock;
        UserKey(Form2, Qt::Key_F11);
        QWidget* shown = PresentationWindow();
        QVERIFY(shown != nullptr);
        auto* play = shown->findChild<QToolButton*>("play");
        QVERIFY(play != nullptr && play->isVisible());
        QCOMPARE(play->geometry(), QRect(8, 8, 44, 44));
        QCOMPARE(play->text(), QString::fromUtf8("\u25B6"));
        QCOMPARE(play->accessibleName(), QString("Přehrát"));

        QTest::keyClick(shown->windowHandle(), Qt::Key_Space);
        clock.Restarted();
        QCOMPARE(play->text(), QString::fromUtf8("\u275A\u275A"));
        QCOMPARE(play->accessibleName(), QString("Pozastavit"));
        clock.Advance(450);
        QCOMPARE(Unit2::n, 11);
        const QPoint at = play->geometry().center();
        QTest::touchEvent(shown, finger.get()).press(0, at);
        QTest::touchEvent(shown, finger.get()).release(0, at);
        QTRY_COMPARE(play->text(), QString::fromUtf8("\u25B6"));
        QVERIFY(Extras->Player().Paused());
        clock.Advance(5000);
        QCOMPARE(Unit2::n, 11); // the button's tap is no step
        QTest::keyClick(shown->windowHandle(), Qt::Key_P);
        clock.Restarted();
        clock.Advance(400);
        QCOMPARE(Unit2::n, 12);
        QTest::keyClick(shown->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(PresentationWindow() == nullptr);
        QVERIFY(!Extras->Player().Running());
    }

    // Where the desktop's animations are off, the count goes in a few jumps.
    void reducedMotionJumpsThroughThePowersOfTwo_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("reduced");
        QTest::newRow("KDE instant")
            << "kdeglobals" << QByteArray("[KDE]\nAnimationDurationFactor=0\n") << true;
        QTest::newRow("KDE animated")
            << "kdeglobals" << QByteArray("[KDE]\nAnimationDurationFactor=0.5\n") << false;
        QTest::newRow("GTK off") << "gtk-3.0/settings.ini"
                                 << QByteArray("[Settings]\ngtk-enable-animations=false\n") << true;
        QTest::newRow("GTK on") << "gtk-3.0/settings.ini"
                                << QByteArray("[Settings]\ngtk-enable-animations=true\n") << false;
    }
    void reducedMotionJumpsThroughThePowersOfTwo() {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(bool, reduced);
        settings_->Write(file, text);
        QVERIFY(StartAt(1));
        TestClock clock;
        Choose(gkFromRest, "Přehrát");
        clock.Restarted();
        std::vector<int> counts{1};
        while (Unit2::n < 200 && clock.Now() < 30'000) {
            clock.Advance(1);
            if (Unit2::n != counts.back()) {
                counts.push_back(Unit2::n);
            }
        }
        if (reduced) {
            QCOMPARE(counts, (std::vector<int>{1, 2, 4, 8, 16, 32, 64, 128, 200}));
        } else {
            QCOMPARE(counts.size(), std::size_t(200));
        }
    }

private:
    std::unique_ptr<DesktopSettings> settings_;
};

int main(int argc, char** argv) {
    PlayTest tests;
    return RunTests(&tests, argc, argv);
}

#include "play_test.moc"
