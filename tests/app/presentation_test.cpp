// The presentation view on the desktop: F11 shows the window's picture alone
// on the whole screen, a presenter's keys change it, Esc leaves. Two screens:
// 1938 x 1010, where the picture is enlarged exactly twice above the
// caption's band, and 1920 x 1080, where it is drawn again at 1.98.
#include "app_fixture.h"

#include <QApplication>
#include <QPointingDevice>
#include <QRegularExpression>
#include <QScreen>
#include <QToolButton>
#include <QWheelEvent>
#include <memory>
#include <presentation.h>
#include <set>

using namespace velmora;
using namespace velmora::testing;
using velmora::Unit2::Form2;
using velmora::Unit3::Form3;

namespace {

// Reads the main window's image even while the view is open. The text names both the count and the
// formula, so one comparison checks both.
QString Described() {
    return QtWidget(*Form2->Image1)->accessibleDescription();
}

// The picture's description, then the line on how its menu opens.
QString Description(TShownFormula formula, int n = 12) {
    // The graph and the kind of sum are fixed here, so a test comparing with this text must leave
    // the main window at gkFromRest and skRight.
    return QString::fromStdString(DescribePicture(gkFromRest, n, skRight, formula)) +
           "\nNabídka: pravé tlačítko myši nebo Shift+F10";
}

// Null means no visible view: a window that is hidden but not yet destroyed can still be among the
// top-level widgets, so the name alone would not tell that the view has closed.
QWidget* PresentationWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "presentation" && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

QScreen* Screen(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

// Starts on the named screen with `steps` steps and opens the view by F11.
QWidget* Present(const QString& screen, int steps) {
    // QVERIFY returns without a value and cannot stand in a function that returns a pointer, so a
    // failure here is passed on as null and each caller verifies the result.
    if (!Start()) {
        return nullptr;
    }
    QWidget* window = QtWindow(*Form2);
    QScreen* chosen = Screen(screen);
    // The main window goes to the chosen screen before F11, because the tests expect the view to
    // cover the screen that window is on.
    window->windowHandle()->setScreen(chosen);
    window->move(chosen->geometry().topLeft() + QPoint(20, 20));
    Form2->ScrollBar1->SetPosition(steps);
    UserKey(Form2, Qt::Key_F11);
    QWidget* shown = PresentationWindow();
    // The pixels are grabbed and keys sent right after this, so the view must be exposed first; a
    // view that is not exposed in time counts as not shown.
    if (shown == nullptr || !QTest::qWaitForWindowExposed(shown)) {
        return nullptr;
    }
    return shown;
}

void PresenterKey(QWidget* shown, Qt::Key key) {
    // The key goes to the native window's handle, so Qt itself finds the widget that receives it,
    // as with a real key press.
    QTest::keyClick(shown->windowHandle(), key);
}

// The box of non-black pixels: where the picture is.
QRect PictureBox(const QImage& screen, int captionTop) {
    // Starts as a null rectangle, which a union ignores, so an all-black screen gives a null box.
    // Rows from captionTop down are not read, or the caption's text would stretch the box.
    QRect box;
    for (int y = 0; y < captionTop; ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            // The mask drops the alpha byte, so opaque black counts as background.
            if ((screen.pixel(x, y) & 0xFFFFFF) != 0) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

} // namespace

class PresentationTest : public QObject {
    Q_OBJECT

private slots:
    // Qt forgets the pattern at the end of each test function, so it is set anew before each one.
    // The dot matches any message that is not empty.
    void init() { QTest::failOnWarning(QRegularExpression(".")); } // a Qt warning fails

    void atATwofoldScreenThePictureIsTheRasterEnlargedExactly() {
        QWidget* shown = Present("twofold", 12);
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->geometry(), QRect(0, 0, 1938, 1010));
        const QImage screen = shown->grab().toImage();
        const Raster& picture = *Form2->Image1->Picture();
        // Centred above the caption's band of 1010 / 14 = 72 pixels.
        const int top = (1010 - 72 - 930) / 2;
        // Here top is (1010 - 72 - 930) / 2 = 4, so the picture fills rows 4 to 933 and ends above
        // the caption's band, which starts at 938.
        QCOMPARE(PictureBox(screen, 1010 - 72), QRect(0, top, 1938, 930));
        for (int y = 0; y < 930; ++y) {
            for (int x = 0; x < 1938; ++x) {
                // Halving the coordinates maps each 2 x 2 block of the screen to one raster pixel:
                // screen columns 4 and 5 both read column 2. Any smoothing would mix neighbours
                // and fail here.
                if ((screen.pixel(x, y + top) & 0xFFFFFF) !=
                    (picture.At(x / 2, y / 2) & 0xFFFFFF)) {
                    QFAIL(qPrintable(QString("differs at %1, %2").arg(x).arg(y)));
                }
            }
        }
    }

    void fillsTheScreenAndTheKeysChangeThePicture() {
        QWidget* shown = Present("full-hd", 12);
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->geometry(), Screen("full-hd")->geometry());
        // 1080 / 14 is 77 in whole numbers, so rows 0 to 1002 are searched.
        const QRect box = PictureBox(shown->grab().toImage(), 1080 - 1080 / 14);
        // One side is enough, since a picture that keeps its proportions can fill only the tighter
        // one: at least 1728 pixels across or 972 down.
        QVERIFY2(box.width() >= 0.9 * 1920 || box.height() >= 0.9 * 1080,
                 qPrintable(QString("picture %1 x %2").arg(box.width()).arg(box.height())));

        // Each row starts from the count the row before left: three keys go up from 12 to 15,
        // three others come back to 12, so the order matters.
        const struct {
            Qt::Key key;
            int n;
        } keys[] = {{Qt::Key_Right, 13}, {Qt::Key_Plus, 14},  {Qt::Key_PageDown, 15},
                    {Qt::Key_Left, 14},  {Qt::Key_Minus, 13}, {Qt::Key_PageUp, 12}};
        for (const auto& [key, n] : keys) {
            PresenterKey(shown, key);
            QCOMPARE(Unit2::n, n);
            QCOMPARE(Form2->ScrollBar1->Position(), n);
        }
        QCOMPARE(Described(), Description(sfNone));
        PresenterKey(shown, Qt::Key_F);
        QCOMPARE(Described(), Description(sfArea));
        PresenterKey(shown, Qt::Key_Return);
        QCOMPARE(Described(), Description(sfNone));
        // Holds only while no touch device exists; the touch test creates its own and destroys it
        // when it ends.
        QVERIFY2(shown->findChild<QToolButton*>("leave") == nullptr,
                 "a leave button where no screen takes touch");

        PresenterKey(shown, Qt::Key_Escape);
        // Polled with the event loop running, as the window need not be gone when the key press
        // returns.
        QTRY_VERIFY(PresentationWindow() == nullptr);
        QVERIFY(!TPresentation::Shown());
        QVERIFY(Form2->Visible());
        QCOMPARE(QtWindow(*Form2)->size(), QSize(971, 529));
        QCOMPARE(Unit2::n, 12);
    }

    // A class watching the steps grow keeps the formula F turned on, until F
    // again; the window itself still hides it at a new count.
    void fKeepsTheFormulaWhileTheStepsChangeUntilFAgain() {
        QWidget* shown = Present("full-hd", 12);
        QVERIFY(shown != nullptr);
        // The rows build on each other. F at 12 turns the formula on and it stays through 13, 14
        // and 13; the second F turns it off, and at 14 it is still off after Right; Enter then
        // turns it on again.
        const struct {
            Qt::Key key;
            int n;
            TShownFormula formula;
        } keys[] = {{Qt::Key_F, 12, sfArea},        {Qt::Key_Right, 13, sfArea},
                    {Qt::Key_PageDown, 14, sfArea}, {Qt::Key_Minus, 13, sfArea},
                    {Qt::Key_F, 13, sfNone},        {Qt::Key_Right, 14, sfNone},
                    {Qt::Key_Enter, 14, sfArea},    {Qt::Key_Left, 13, sfArea}};
        for (const auto& [key, n, formula] : keys) {
            PresenterKey(shown, key);
            QCOMPARE(Described(), Description(formula, n));
        }
        PresenterKey(shown, Qt::Key_Escape);
        QTRY_VERIFY(PresentationWindow() == nullptr);
        // The table ended at 13 with the formula shown, so 12 is a real change of count, made this
        // time without the view.
        Form2->ScrollBar1->SetPosition(12);
        QCOMPARE(Described(), Description(sfNone));
        // Shown again, the view starts without the formula kept.
        shown = Present("full-hd", 12);
        QVERIFY(shown != nullptr);
        PresenterKey(shown, Qt::Key_Right);
        QCOMPARE(Described(), Description(sfNone, 13));
        PresenterKey(shown, Qt::Key_Escape);
        QTRY_VERIFY(PresentationWindow() == nullptr);
    }

    void atAnotherScaleTheStepsHoldOnlyThePicturesColours() {
        QWidget* shown = Present("full-hd", 7);
        QVERIFY(shown != nullptr);
        const QImage screen = shown->grab().toImage();
        const QRect box = PictureBox(screen, 1080 - 1080 / 14);
        const Raster& picture = *Form2->Image1->Picture();
        // Every colour of the raster at seven steps. A pixel drawn at the other scale may lie
        // elsewhere but must not have a colour outside this set, as a blended edge would.
        std::set<QRgb> own;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                own.insert(picture.At(x, y) & 0xFFFFFF);
            }
        }
        // Rows through the steps, under the formula's place and above the
        // time axis's letter.
        for (const double at : {0.5, 0.7, 0.9}) {
            const int y = box.top() + static_cast<int>(at * box.height());
            // QRect::right() is the last column inside the box, hence <= and not <.
            for (int x = box.left(); x <= box.right(); ++x) {
                QVERIFY2(own.contains(screen.pixel(x, y) & 0xFFFFFF),
                         qPrintable(QString("a colour of its own at %1, %2").arg(x).arg(y)));
            }
        }
    }

    void f11LeavesAsItCameAndTheMenuOffersTheView() {
        QWidget* shown = Present("twofold", 5);
        QVERIFY(shown != nullptr);
        PresenterKey(shown, Qt::Key_F11);
        QTRY_VERIFY(PresentationWindow() == nullptr);
        QTRY_VERIFY(QApplication::activeWindow() == QtWindow(*Form2));
        const TPopupMenu& menu = Extras->PictureMenuOf(gkFromRest).Menu();
        bool offered = false;
        for (int k = 0; k < menu.Count(); ++k) {
            // Caption and shortcut must belong to the same item; two items with one each would not
            // do.
            offered = offered ||
                      (menu.Item(k).Caption == "&Prezentace" && menu.Item(k).ShortCut == "F11");
        }
        QVERIFY(offered);
    }

    // Shown from the modal second window, the view is on top and takes
    // keys and clicks; Esc goes back to the second window, still modal.
    void fromTheSecondWindowTheViewTakesTheInputAndLeavesBackToIt() {
        QVERIFY(Start());
        // The steps are handed over before the click on Form2->BitBtn2 below, because that click
        // returns only once the second window has closed. A failed check inside returns from the
        // lambda alone, not from the test.
        InsideModal(Form3, [] {
            QTRY_VERIFY(QApplication::activeWindow() == QtWindow(*Form3));
            UserKey(Form3, Qt::Key_F11);
            QWidget* shown = PresentationWindow();
            QVERIFY(shown != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(shown));
            PresenterKey(shown, Qt::Key_Right);
            QCOMPARE(Unit3::n, 2);
            // 1500 lies right of the middle at 960, so the click is a step forward. It must change
            // Unit3::n, while the main window's count stays at 1.
            QTest::mouseClick(shown->windowHandle(), Qt::LeftButton, {}, {1500, 500});
            QCOMPARE(Unit3::n, 3);
            QCOMPARE(Unit2::n, 1);
            PresenterKey(shown, Qt::Key_Escape);
            QTRY_VERIFY(PresentationWindow() == nullptr);
            QTRY_VERIFY(QApplication::activeWindow() == QtWindow(*Form3));
            QVERIFY(Form3->Modal());
            UserKey(Form3, Qt::Key_F11);
            QVERIFY(PresentationWindow() != nullptr);
            PresenterKey(PresentationWindow(), Qt::Key_F11);
            QTRY_VERIFY(PresentationWindow() == nullptr);
            // Closes the second window, which ends its modal loop and lets the click that opened
            // it return.
            UserClick(Form3->BitBtn2);
        });
        UserClick(Form2->BitBtn2);
        QVERIFY(!Form3->Visible());
    }

    void aFingerStepsByTheHalvesOfTheScreenAndLeavesByItsButton() {
        // The system has a touch screen while it exists.
        const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
        QWidget* shown = Present("full-hd", 12);
        QVERIFY(shown != nullptr);
        // Each touch sequence is sent when its temporary object is destroyed at the end of the
        // statement, so the press arrives before the release.
        const auto tap = [&](QPoint at) {
            QTest::touchEvent(shown, finger.get()).press(0, at);
            QTest::touchEvent(shown, finger.get()).release(0, at);
        };
        // The screen is 1920 wide, so 959 is the last column of the left half and steps back. The
        // tap at (1900, 60) falls just below the leave button, which ends at row 51, and still
        // steps forward.
        const struct {
            QPoint at;
            int n;
        } taps[] = {{{1500, 500}, 13}, {{1900, 60}, 14}, {{300, 900}, 13}, {{959, 500}, 12}};
        for (const auto& [at, n] : taps) {
            tap(at);
            QCOMPARE(Unit2::n, n);
        }
        // A slide is no tap.
        QTest::touchEvent(shown, finger.get()).press(0, {600, 500});
        QTest::touchEvent(shown, finger.get()).move(0, {640, 500});
        QTest::touchEvent(shown, finger.get()).release(0, {640, 500});
        QCOMPARE(Unit2::n, 12);

        auto* leave = shown->findChild<QToolButton*>("leave");
        QVERIFY(leave != nullptr && leave->isVisible());
        QCOMPARE(leave->accessibleName(), QString("Zavřít"));
        QCOMPARE(leave->geometry(), QRect(1920 - 8 - 44, 8, 44, 44));
        tap(leave->geometry().center());
        QTRY_VERIFY(PresentationWindow() == nullptr);
        QVERIFY(!TPresentation::Shown());
        // The leave button lies in the right half, so a tap that also reached the view would have
        // made this 13.
        QCOMPARE(Unit2::n, 12);
    }

    // A board that acts as a mouse: clicks step by the halves as taps do; the
    // wheel steps once a notch, towards the user the next step, and a finer
    // wheel's parts of a notch gather into one.
    void aMouseStepsByAClickOnEitherHalfAndByItsWheel() {
        QWidget* shown = Present("full-hd", 12);
        QVERIFY(shown != nullptr);
        QWindow* window = shown->windowHandle();
        // The right button on the right half leaves the count at 11: only the left button steps.
        const struct {
            QPoint at;
            Qt::MouseButton button;
            int n;
        } clicks[] = {{{1500, 500}, Qt::LeftButton, 13},
                      {{300, 100}, Qt::LeftButton, 12},
                      {{959, 500}, Qt::LeftButton, 11},
                      {{1500, 500}, Qt::RightButton, 11}};
        for (const auto& [at, button, n] : clicks) {
            QTest::mouseClick(window, button, {}, at);
            QCOMPARE(Unit2::n, n);
        }
        // A drag is no click.
        QTest::mousePress(window, Qt::LeftButton, {}, {1500, 500});
        QTest::mouseMove(window, {1540, 500});
        QTest::mouseRelease(window, Qt::LeftButton, {}, {1540, 500});
        QCOMPARE(Unit2::n, 11);

        // The event is sent straight to the widget and handled before the call returns, so the
        // count can be compared at once.
        const auto turn = [&](int angle, Qt::KeyboardModifiers modifiers) {
            const QPointF at(960, 540);
            QWheelEvent event(at, shown->mapToGlobal(at), {}, {0, angle}, Qt::NoButton, modifiers,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(shown, &event);
        };
        // A notch is 120, and negative is towards the user. From 11, -120 gives 12, 120 gives 11
        // and -240 gives 13. Three turns of -30 add up to -90 and change nothing; the fourth
        // completes the notch and gives 14. With Ctrl held, a whole notch does not step.
        const struct {
            int angle;
            Qt::KeyboardModifiers modifiers;
            int n;
        } turns[] = {{-120, Qt::NoModifier, 12}, {120, Qt::NoModifier, 11},
                     {-240, Qt::NoModifier, 13}, {-30, Qt::NoModifier, 13},
                     {-30, Qt::NoModifier, 13},  {-30, Qt::NoModifier, 13},
                     {-30, Qt::NoModifier, 14},  {-120, Qt::ControlModifier, 14}};
        for (const auto& [angle, modifiers, n] : turns) {
            turn(angle, modifiers);
            QCOMPARE(Unit2::n, n);
        }
        PresenterKey(shown, Qt::Key_Escape);
        QTRY_VERIFY(PresentationWindow() == nullptr);
        QCOMPARE(Unit2::n, 14);
    }
};

int main(int argc, char** argv) {
    PresentationTest tests;
    return RunTests(&tests, argc, argv);
}

#include "presentation_test.moc"
