// The lesson's additions on the real windows: the picture's context menu, the
// companion window, and copying, saving and printing the picture.
#include "app_fixture.h"
#include "menu_item.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <extras/companion_form.h>
#include <image_file.h>
#include <presentation.h>
#include <string>

using namespace velmora;
using namespace velmora::testing;
using velmora::Unit2::Form2;
using velmora::Unit3::Form3;

// Drives the application's real windows through Qt Test and checks what a user would end up with:
// label text, marked fields, clipboard contents, saved files and a printed page. Each test calls
// Start(), sets the number of steps or picks a menu item, and then reads the result back. Modal
// dialogs block the call that opens them, so the answer must be armed with AnswerDialog, or
// InsideModal for the second window, before the key or click that opens one. The companion window
// outlives a test, which is why PrepareRow empties its fields before every row.
Q_DECLARE_METATYPE(velmora::TSumKind)

namespace {

// Null both when no popup is open and when the popup is not a menu. Menus open and close through
// the event loop, so tests that send a key or click poll this with QTRY_VERIFY.
QMenu* OpenMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Chooses an item of the menu of the window that shows `graph`.
void Choose(TGraphKind graph, const std::string& caption) {
    // The caption need only be the start of the item's text, without its "&". ItemIndex throws
    // when nothing matches, so a renamed item fails the test instead of clicking a wrong one.
    TPopupMenu& menu = Extras->PictureMenuOf(graph).Menu();
    menu.Click(ItemIndex(menu, caption));
}

// The line as the label shows it, written out as plain text: subscript
// digits for a lowered number, "_" before a lowered word, and "a/b" for a
// raised a, a fraction slash and a lowered b.
QString Line(TLabel* label) {
    // The cast is unchecked: the label must be backed by a QLabel, whose text() returns the rich
    // text source and not the visible words.
    auto* widget = static_cast<QLabel*>(QtWidget(*label));
    QTextDocument document;
    document.setHtml(widget->text());
    QString line;
    // Walks the fragments of the first paragraph only, so a label must hold its formula in one
    // paragraph. A fragment is a run of one format, so lowered text arrives apart from its
    // neighbours.
    for (auto part = document.begin().begin(); !part.atEnd(); ++part) {
        const QString text = part.fragment().text();
        if (part.fragment().charFormat().verticalAlignment() != QTextCharFormat::AlignSubScript) {
            line += text;
        } else if (line.endsWith(QChar(0x2044))) {
            // Tested before the digits, or a denominator would turn into a subscript. Raised "1",
            // the fraction slash and lowered "2" first give "1⁄"; the slash is then cut off and
            // "/2" added, leaving "1/2".
            line.chop(1);
            line += '/' + text;
        } else if (text.contains(QRegularExpression("^[0-9]+$"))) {
            for (QChar digit : text) {
                // The subscript digits follow each other from U+2080, so a lowered 7 becomes
                // U+2087 and "S" with it reads "S₇". The pattern admits only 0 to 9, so
                // digitValue() cannot be -1 here.
                line += QChar(0x2080 + digit.digitValue());
            }
        } else {
            // A lowered word has no such characters to map to: "v" with a lowered "max" reads
            // "v_max".
            line += '_' + text;
        }
    }
    return line;
}

// The line breaks keep a searched text from matching across the end of one label and the start of
// the next.
QString AllLines(TCompanionForm* companion) {
    QStringList lines;
    for (TLabel* label : {companion->Line1, companion->Line2, companion->Line3, companion->Line4,
                          companion->Line5, companion->Line6}) {
        lines << Line(label);
    }
    return lines.join('\n');
}

// Replaces the field's content by key events, so the QLineEdit emits textEdited as it does for a
// user; setText would not. An empty text just clears the field.
void Type(TEdit* edit, const QString& text) {
    auto* field = static_cast<QLineEdit*>(QtWidget(*edit));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Puts the file's name into the dialog's name field, where typing leaves it.
// Not QFileDialog::selectFile: that leaves the field alone once the dialog
// has given it the keyboard (it takes the user to be typing there), and
// whether the dialog has done so by now depends on how busy the machine is.
void EnterFileName(QFileDialog* dialog, const QString& name) {
    // The object name belongs to Qt's own file dialog, which main() asks for. A failed QVERIFY
    // returns from this helper only; the calling answer goes on.
    auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(field != nullptr);
    field->setText(name);
}

// Runs `answer` on the modal dialog of type Dialog as soon as it is open,
// looking for it from the event loop (also from the dialog's own).
template <typename Dialog> void AnswerDialog(std::function<void(Dialog*)> answer) {
    // Opening a dialog blocks the test inside the dialog's own event loop, and a timer still ticks
    // there. Answers that capture a test's locals by reference need the dialog to open before that
    // test returns.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        // The cast gives null when there is no modal window and also when it is of another type,
        // so polling simply goes on.
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            // Stopped before the answer runs: the answer may process events itself, and another
            // tick would then answer the same dialog twice. deleteLater is needed because the
            // timer is still emitting its signal.
            poll->stop();
            poll->deleteLater();
            answer(dialog);
            // A failed check inside the answer returns before its accept() or reject(), which
            // would leave the dialog open and the test blocked.
            if (QTest::currentTestFailed() && dialog->isVisible()) {
                dialog->reject(); // the test fails at once instead of waiting
            }
        }
    });
    poll->start(10);
}

// A Qt warning fails, but for the offscreen platform's own about popups and
// dialogs (raise, keyboard grab, size hints); fields from an earlier row of
// the same test are emptied.
void PrepareRow() {
    // The negative lookahead matches any message that does not begin with the quoted words, so
    // only those messages are let through.
    QTest::failOnWarning(QRegularExpression("^(?!This plugin does not support )"));
    // Null until some test has opened the companion.
    if (TCompanionForm* companion = CompanionWindow()) {
        for (TEdit* edit :
             {companion->TimeEdit, companion->InitialVelocityEdit, companion->FinalVelocityEdit}) {
            // A leftover "10" would make the next row start with seconds and metres where it
            // expects the symbolic lines.
            edit->SetText("");
        }
    }
}

} // namespace

class LessonWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each data row, not just once per test function, and so before the
    // row's Start().
    void init() { PrepareRow(); }

    // Qt Test runs the slots in the order of declaration. This one expects that no companion
    // exists yet, so it has to stay ahead of the tests that open one.
    void startShowsNoCompanionAndTheStaircaseIsChecked() {
        QVERIFY(Start());
        QVERIFY(CompanionWindow() == nullptr);
        QCOMPARE(Unit2::sum, skRight);
        TPopupMenu& menu = Extras->PictureMenuOf(gkFromRest).Menu();
        // From rest the velocity only rises, so taking each step's right end gives the upper sum:
        // skRight and this caption are the same choice.
        QVERIFY(menu.Item(ItemIndex(menu, "Horní součet")).Checked);
        QVERIFY(!menu.Item(ItemIndex(menu, "Dolní součet")).Checked);
        QVERIFY(OpenMenu() == nullptr);
    }

    void menuIsReachedAndUsedByKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("downs");
        QTest::addColumn<TSumKind>("sum");
        // "downs" counts key presses. The first press reaches item 0, so two presses stand on item
        // 1, which is why the test looks at item downs - 1.
        QTest::newRow("Menu key, left ends") << int(Qt::Key_Menu) << 0 << 2 << skLeft;
        QTest::newRow("Shift+F10, midpoints")
            << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 3 << skMidpoint;
        QTest::newRow("Shift+F10, trapezoids")
            << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 4 << skTrapezoid;
    }
    void menuIsReachedAndUsedByKeyboard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, downs);
        QFETCH(TSumKind, sum);
        QVERIFY(Start());
        Form2->ScrollBar1->SetPosition(6);
        // A copy, not a reference: the picture is redrawn below, and the comparisons need the old
        // pixels.
        const Raster staircase = *Form2->Image1->Picture();
        // Sent to the window's handle and not to a widget, so Qt finds the receiver itself, as it
        // does for a real key.
        QTest::keyClick(QtWindow(*Form2)->windowHandle(), static_cast<Qt::Key>(key),
                        Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(OpenMenu() != nullptr);
        for (int k = 0; k < downs; ++k) {
            QTest::keyClick(OpenMenu(), Qt::Key_Down);
        }
        QTest::keyClick(OpenMenu(), Qt::Key_Return);
        QTRY_VERIFY(OpenMenu() == nullptr);
        QCOMPARE(Unit2::sum, sum);
        // Changing the kind of sum must keep the number of steps.
        QCOMPARE(Unit2::n, 6);
        QVERIFY(*Form2->Image1->Picture() != staircase);
        TPopupMenu& menu = Extras->PictureMenuOf(gkFromRest).Menu();
        QVERIFY(menu.Item(downs - 1).Checked);
        QVERIFY(!menu.Item(ItemIndex(menu, "Horní součet")).Checked);
        // Back to the staircase: the very same picture as before.
        Choose(gkFromRest, "Horní součet");
        QVERIFY(*Form2->Image1->Picture() == staircase);
    }

    void rightClickOnThePictureOpensTheMenu() {
        QVERIFY(Start());
        QWidget* image = QtWidget(*Form2->Image1);
        // geometry() is in the parent's coordinates while the click takes the window's, so this
        // fits only while the picture's parent starts at the window's corner.
        QTest::mouseClick(image->window()->windowHandle(), Qt::RightButton, {},
                          image->geometry().center());
        QTRY_VERIFY(OpenMenu() != nullptr);
        QTest::keyClick(OpenMenu(), Qt::Key_Escape);
        QTRY_VERIFY(OpenMenu() == nullptr);
        QCOMPARE(Unit2::sum, skRight);
    }

    void companionShowsTheNumbersAndFollowsTheSecondWindowWhileModal() {
        QVERIFY(Start());
        Form2->ScrollBar1->SetPosition(12);
        Choose(gkFromRest, "Čísla a graf dráhy");
        TCompanionForm* companion = CompanionWindow();
        QVERIFY(companion != nullptr);
        QVERIFY(companion->Visible());
        QVERIFY(QTest::qWaitForWindowExposed(QtWindow(*companion)));
        QCOMPARE(companion->Steps(), 12);
        QCOMPARE(companion->Graph(), gkFromRest);
        // With 12 steps the upper sum is (1 + 2 + ... + 12)/12² = 78/144 = 13/24 of v_max·t. The
        // 78 is the 12·13/2 looked for next.
        QVERIFY2(AllLines(companion).contains("13/24"), qPrintable(AllLines(companion)));
        QVERIFY(AllLines(companion).contains("12·13/2"));
        // The window in use keeps the focus.
        QTRY_VERIFY(QtWindow(*Form2)->isActiveWindow());

        // Set at the end of the action below. It stays false if the second window never opened or
        // if a check left the action early, since QVERIFY and QCOMPARE return only from the
        // lambda.
        bool checked = false;
        // Armed before the click on BitBtn2 that opens the window. Closing the window at the end
        // of the action lets that click return.
        InsideModal(Form3, [&] {
            QCOMPARE(companion->Graph(), gkInitialVelocity);
            QCOMPARE(companion->Steps(), 1);
            Form3->ScrollBar1->SetPosition(7);
            QCOMPARE(companion->Steps(), 7);
            Choose(gkInitialVelocity, "Středy");
            QCOMPARE(companion->Sum(), skMidpoint);
            QVERIFY2(AllLines(companion).contains("S₇"), qPrintable(AllLines(companion)));
            checked = true;
            Form3->Close();
        });
        UserClick(Form2->BitBtn2);
        QVERIFY(checked);
        // Back with the main window: one step again, its kind kept.
        QCOMPARE(companion->Graph(), gkFromRest);
        QCOMPARE(companion->Steps(), 1);
        QCOMPARE(companion->Sum(), skRight);
        QVERIFY(companion->Visible());

        // The same item also hides the companion. The window is hidden and not destroyed, so the
        // pointer stays usable.
        Choose(gkFromRest, "Čísla a graf dráhy");
        QVERIFY(!companion->Visible());
    }

    // A screen reader hears each line in words, the formatting's meaning
    // included; a bad t leaves the words of the lines that need no t.
    void companionLinesAreSaidInWords() {
        QVERIFY(Start());
        Form2->ScrollBar1->SetPosition(12);
        Choose(gkFromRest, "Čísla a graf dráhy");
        TCompanionForm* companion = CompanionWindow();
        // Asks for the accessible name, which is what a screen reader speaks. Qt keeps the
        // interface in its own cache, so it must not be deleted here.
        const auto heard = [](TLabel* label) {
            return QAccessible::queryAccessibleInterface(QtWidget(*label))->text(QAccessible::Name);
        };
        QCOMPARE(heard(companion->Line1), QString("delta t rovná se t lomeno 12"));
        QCOMPARE(heard(companion->Line3),
                 QString("s rovná se jedna polovina krát v max krát t rovná se 0,5 krát v max "
                         "krát t"));
        // The same label as it is seen, to set beside the spoken form: one half appears both as
        // 1/2 and as 0,5 with a decimal comma.
        QCOMPARE(Line(companion->Line3), QString("s = 1/2 · v_max·t = 0,5 · v_max·t"));
        Type(companion->TimeEdit, "deset");
        QCOMPARE(heard(companion->Line1), QString("delta t rovná se t lomeno 12"));
        QCOMPARE(heard(companion->Line3),
                 QString("s rovná se jedna polovina krát v max krát t rovná se 0,5 krát v max "
                         "krát t"));
    }

    void realValuesGiveMetresAndBadOnesMarkTheField_data() {
        QTest::addColumn<QString>("t");
        QTest::addColumn<QString>("v");
        QTest::addColumn<QString>("bad"); // the marked field, or "" for none
        // This row and the next one show that a decimal comma and a decimal point are both
        // accepted.
        QTest::newRow("good, comma") << "10"
                                     << "2,5"
                                     << "";
        QTest::newRow("good, point") << "4.5"
                                     << "3"
                                     << "";
        QTest::newRow("t not a number") << "deset"
                                        << "3"
                                        << "t";
        QTest::newRow("t negative") << "-2"
                                    << "3"
                                    << "t";
        // Zero is refused like a negative number: the time must be greater than 0.
        QTest::newRow("t zero") << "0"
                                << "3"
                                << "t";
        // Typed in and left blank; a field never typed in is not judged.
        QTest::newRow("v only spaces") << "10"
                                       << "  "
                                       << "v";
        QTest::newRow("v trailing text") << "10"
                                         << "3 m/s"
                                         << "v";
    }
    void realValuesGiveMetresAndBadOnesMarkTheField() {
        QFETCH(QString, t);
        QFETCH(QString, v);
        QFETCH(QString, bad);
        QVERIFY(Start());
        Form2->ScrollBar1->SetPosition(4);
        Choose(gkFromRest, "Čísla a graf dráhy");
        TCompanionForm* companion = CompanionWindow();
        // Taken while both fields are empty, which PrepareRow ensures, so it can serve as the
        // reference for the cleared fields at the end.
        const QString symbolic = AllLines(companion);
        Type(companion->TimeEdit, t);
        Type(companion->FinalVelocityEdit, v);
        // Both fields are compared in every row, so a bad t must not mark v, nor the other way
        // round. With an empty "bad" neither may be marked.
        QCOMPARE(companion->TimeEdit->Invalid(), bad == "t");
        QCOMPARE(companion->FinalVelocityEdit->Invalid(), bad == "v");
        // A screen reader hears the reason with the marked field only.
        QCOMPARE(QtWidget(*companion->TimeEdit)->accessibleDescription().isEmpty(), bad != "t");
        QCOMPARE(QtWidget(*companion->FinalVelocityEdit)->accessibleDescription().isEmpty(),
                 bad != "v");
        if (bad.isEmpty()) {
            QVERIFY(Caption(companion->ProblemLabel).isEmpty());
            // The no-break space before the unit tells a metre from the "m" in "v_max".
            QVERIFY2(AllLines(companion).contains("\u00a0m"), qPrintable(AllLines(companion)));
            QVERIFY(AllLines(companion) != symbolic);
        } else {
            QVERIFY(!Caption(companion->ProblemLabel).isEmpty());
            // No metres, but the numbers that need no bad field stay.
            QVERIFY2(!AllLines(companion).contains("\u00a0m"), qPrintable(AllLines(companion)));
            QVERIFY2(AllLines(companion).contains("s = 1/2 · v_max·t"),
                     qPrintable(AllLines(companion)));
        }
        // Emptied again, the numbers are in v·t once more.
        Type(companion->TimeEdit, "");
        Type(companion->FinalVelocityEdit, "");
        QCOMPARE(AllLines(companion), symbolic);
        QVERIFY(!companion->TimeEdit->Invalid());
    }

    void secondWindowsV1MustBeBelowV2() {
        QVERIFY(Start());
        Choose(gkFromRest, "Čísla a graf dráhy");
        TCompanionForm* companion = CompanionWindow();
        InsideModal(Form3, [&] {
            // isVisibleTo asks whether the field would show if the window did, so the result does
            // not depend on the window's own state. The field belongs to the second window's graph
            // only and must be gone after it closes.
            QVERIFY(QtWidget(*companion->InitialVelocityEdit)->isVisibleTo(QtWindow(*companion)));
            companion->TimeEdit->SetText("10");
            // Equal velocities are refused too: v1 = v2 = 5 marks the first field and leaves the
            // second alone.
            companion->InitialVelocityEdit->SetText("5");
            companion->FinalVelocityEdit->SetText("5");
            QVERIFY(companion->InitialVelocityEdit->Invalid());
            QVERIFY(!companion->FinalVelocityEdit->Invalid());
            QVERIFY2(!AllLines(companion).contains("\u00a0m"), qPrintable(AllLines(companion)));
            // The time is good by itself, so its seconds still appear although the metres cannot
            // be worked out.
            QVERIFY2(AllLines(companion).contains("10\u00a0s"), qPrintable(AllLines(companion)));
            companion->InitialVelocityEdit->SetText("1");
            QVERIFY(!companion->InitialVelocityEdit->Invalid());
            // 1 step, right end: S = v2·t = 50 m; s = (1 + 5)/2·10 = 30 m.
            QVERIFY2(AllLines(companion).contains("50\u00a0m"), qPrintable(AllLines(companion)));
            QVERIFY2(AllLines(companion).contains("30\u00a0m"), qPrintable(AllLines(companion)));
            Form3->Close();
        });
        UserClick(Form2->BitBtn2);
        QVERIFY(!QtWidget(*companion->InitialVelocityEdit)->isVisibleTo(QtWindow(*companion)));
    }

    void copyPutsThePictureOnTheClipboard() {
        QVERIFY(Start());
        Form2->ScrollBar1->SetPosition(9);
        QTest::keyClick(QtWindow(*Form2)->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr && data->hasImage());
        // Converted to a fixed format so that pixels compare as plain colours; the mask below
        // drops the top byte, which carries no colour.
        const QImage image =
            qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32);
        const Raster& picture = *Form2->Image1->Picture();
        // Must come before the loops: equal sizes keep every pixel(x, y) inside the image.
        QCOMPARE(image.size(), QSize(picture.Width(), picture.Height()));
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFF) != (picture.At(x, y) & 0xFFFFFF)) {
                    // Ends the test at the first wrong pixel, giving one position instead of a
                    // message for each.
                    QFAIL(qPrintable(QString("differs at %1, %2").arg(x).arg(y)));
                }
            }
        }
        const QString svg = QString::fromUtf8(data->data("image/svg+xml"));
        QVERIFY(svg.startsWith("<?xml"));
        // One filled rectangle for each of the 9 steps; "at least" leaves room for other shapes in
        // the same colour.
        QVERIFY(svg.count("fill=\"#a6caf0\"") >= 9);
    }

    void saveWritesTheChosenType_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filter"); // the type chosen in the dialog
        QTest::addColumn<QString>("written");
        // An ending in the typed name decides the format, whatever type is chosen, and keeps its
        // case, as "b.PPM" shows. The chosen type counts only when there is no ending: "d" with
        // type 1 becomes "d.svg".
        QTest::newRow("png by name") << "a.png" << 0 << "a.png";
        QTest::newRow("ppm by name, other type chosen") << "b.PPM" << 1 << "b.PPM";
        QTest::newRow("svg by name") << "c.svg" << 0 << "c.svg";
        QTest::newRow("no ending, svg chosen") << "d" << 1 << "d.svg";
        QTest::newRow("no ending, ppm chosen") << "e" << 2 << "e.ppm";
    }
    void saveWritesTheChosenType() {
        QFETCH(QString, name);
        QFETCH(int, filter);
        QFETCH(QString, written);
        QVERIFY(Start());
        Form2->ScrollBar1->SetPosition(5);
        QTemporaryDir folder;
        AnswerDialog<QFileDialog>([&](QFileDialog* dialog) {
            dialog->setDirectory(folder.path());
            // Chosen before the name is entered: in a save dialog Qt can replace the ending of the
            // name in the field when the filter changes, which would spoil the "b.PPM" row.
            dialog->selectNameFilter(dialog->nameFilters().at(filter));
            EnterFileName(dialog, name);
            // QFileDialog makes accept() protected while QDialog has it public. The call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        // Returns only once the dialog has been answered, so the file can be opened on the next
        // lines without waiting.
        QTest::keyClick(QtWindow(*Form2)->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QFile file(folder.filePath(written));
        QVERIFY2(file.open(QIODevice::ReadOnly),
                 qPrintable(folder.filePath(written) + " not written; the folder holds: " +
                            QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).join(", ")));
        const QByteArray bytes = file.readAll();
        const Raster& picture = *Form2->Image1->Picture();
        if (written.endsWith(".svg")) {
            QVERIFY(bytes.startsWith("<?xml"));
            QVERIFY(bytes.contains("viewBox=\"0 0 969 465\""));
        } else if (written.endsWith(".PPM") || written.endsWith(".ppm")) {
            // Compared byte for byte with a fresh encoding of the picture on screen, so the
            // encoder has to give the same bytes for the same picture.
            QCOMPARE(bytes.toStdString(), EncodePpm(picture));
        } else {
            QCOMPARE(bytes.toStdString(), EncodePng(picture));
        }
        // Exactly one file, hidden ones included: a leftover temporary file, or a "d" beside
        // "d.svg", would fail here.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void saveIntoAnUnwritablePlaceSaysWhere() {
        QVERIFY(Start());
        QString said;
        Application->OnException = [&said](const std::string& message) {
            said = QString::fromStdString(message);
        };
        AnswerDialog<QFileDialog>([](QFileDialog* dialog) {
            // On Linux no folder can be created under /proc, not even by root, so the write fails
            // whatever rights the tests run with.
            EnterFileName(dialog, "/proc/velmora-none/obrazek.png");
            static_cast<QDialog*>(dialog)->accept();
        });
        Choose(gkFromRest, "Uložit obrázek");
        QVERIFY2(said.contains("/proc/velmora-none/obrazek.png"), qPrintable(said));
        // A failed save is reported and must not end the application.
        QVERIFY(!Application->Terminated());
    }

    void cancellingTheSaveDialogWritesNothing() {
        QVERIFY(Start());
        QTemporaryDir folder;
        AnswerDialog<QFileDialog>([&](QFileDialog* dialog) {
            dialog->setDirectory(folder.path());
            dialog->reject();
        });
        Choose(gkFromRest, "Uložit obrázek");
        // "." and ".." have to be left out, or no folder would ever count as empty.
        QVERIFY(
            QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        QVERIFY(!Application->Terminated());
    }

    // A modal dialog takes the keyboard alone: the window's shortcuts sent
    // to it open no presentation view, no second dialog and no copy behind
    // it, as the page's dialog does.
    void theWindowsShortcutsStayBehindItsDialogs_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("keys");
        for (const char* item : {"Uložit obrázek", "Tisk"}) {
            for (const char* keys : {"F11", "Ctrl+S", "Ctrl+P", "Ctrl+C"}) {
                // Two dialogs times four keys give eight rows, named like "Tisk, F11".
                QTest::addRow("%s, %s", item, keys) << QString(item) << QKeySequence(keys);
            }
        }
    }
    void theWindowsShortcutsStayBehindItsDialogs() {
        QFETCH(QString, item);
        QFETCH(QKeySequence, keys);
        QVERIFY(Start());
        // Known text on the clipboard, so that an image found there later can only come from a
        // copy made during this row.
        QGuiApplication::clipboard()->setText("before");
        // Only tested against null afterwards, and never followed, as the dialog may be gone by
        // then.
        QWidget* answered = nullptr;
        bool alone = false;
        // The file dialog and the print dialog both derive from QDialog, so one answer serves both
        // items.
        AnswerDialog<QDialog>([&](QDialog* dialog) {
            answered = dialog;
            // A second dialog would hold the key's click in its own loop:
            // closed at once, it fails the row instead.
            bool second = false;
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (other != nullptr && other != dialog) {
                    second = true;
                    other->reject();
                }
            });
            watch.start(10);
            // A key sequence can hold several combinations; the ones listed have just one.
            const QKeyCombination key = keys[0];
            QTest::keyClick(dialog->windowHandle(), key.key(), key.keyboardModifiers());
            // Read before reject(), while the dialog is still open: no second dialog came up, the
            // key did not close this one, and no presentation started.
            alone =
                !second && QApplication::activeModalWidget() == dialog && !TPresentation::Shown();
            dialog->reject();
        });
        Choose(gkFromRest, item.toStdString());
        QVERIFY(answered != nullptr);
        QVERIFY(alone);
        // Asked again after the dialog has closed, in case the key took effect only then.
        QVERIFY(!TPresentation::Shown());
        // The dialog's own field may copy its text; the picture is not copied.
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(!copied->hasImage() && !copied->hasFormat("image/svg+xml"));
    }

    void printingIntoAPdfShowsThePictureUnderItsCaption() {
        QVERIFY(Start());
        Form2->ScrollBar1->SetPosition(3);
        QTemporaryDir folder;
        const QString pdf = folder.filePath("tisk.pdf");
        AnswerDialog<QPrintDialog>([&](QPrintDialog* dialog) {
            // The output file's field, found by its object name in Qt's own print dialog; QVERIFY
            // stops the answer if there is none.
            auto* name = dialog->findChild<QLineEdit*>("filename");
            QVERIFY(name != nullptr);
            name->setText(pdf);
            static_cast<QDialog*>(dialog)->accept();
        });
        Choose(gkFromRest, "Tisk");
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        // Read back: the page rendered at 40 dpi, and its text.
        QProcess render;
        // With -singlefile only the first page is written, as page.png without a page number.
        // pdftoppm and pdftotext must be installed, otherwise waitForFinished returns false and
        // the test fails.
        render.start("pdftoppm", {"-r", "40", "-png", "-singlefile", pdf, folder.filePath("page")});
        QVERIFY(render.waitForFinished(30000));
        QCOMPARE(render.exitCode(), 0);
        const QImage page(folder.filePath("page.png"));
        QVERIFY(!page.isNull());
        // The cream picture spans nearly the printable width, wider than tall.
        int cream = 0;
        // The bounds start inside out: with no cream pixel right - left is -1 minus the width,
        // which is negative and fails the check below.
        int left = page.width();
        int right = -1;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                // Allows for scaling and colour rounding, yet leaves white paper out: its blue is
                // 0xFF, 15 away from 0xF0, and the limit is 12.
                if (qAbs(c.red() - 0xFF) < 12 && qAbs(c.green() - 0xFB) < 12 &&
                    qAbs(c.blue() - 0xF0) < 12) {
                    ++cream;
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        }
        QVERIFY2(right - left > page.width() * 3 / 4, qPrintable(QString::number(right - left)));
        // The picture is about 0.48 times as high as it is wide (465/969), so at three quarters of
        // the page width it covers about 0.27 of the width squared. An eighth leaves room for the
        // steps, lines and letters that are not cream.
        QVERIFY(cream > page.width() * page.width() / 8);
        QProcess text;
        // The "-" sends the text to standard output, where it is read without another file.
        text.start("pdftotext", {pdf, "-"});
        QVERIFY(text.waitForFinished(30000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        // The caption must match this print: the 3 steps set above and the upper sum.
        QVERIFY2(words.contains("n = 3") && words.contains("horní součet"), qPrintable(words));
    }
};

int main(int argc, char** argv) {
    // The tests reach into dialogs for their QLineEdit children, which a platform's native file
    // dialog would not have. Set before any dialog can be created.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    return RunTests(new LessonWindowTest, argc, argv);
}

#include "lesson_window_test.moc"
