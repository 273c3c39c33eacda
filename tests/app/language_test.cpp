// The program in each language: the language the desktop's settings pick,
// every caption fitting its button, and counts in each language's grammar.
#include "app_fixture.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextStream>
#include <cstring>
#include <graph.h>
#include <memory>
#include <translations.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// The argument that makes this program the child of
// languageFollowsTheDesktop instead of running the tests.
constexpr const char* kPrintWindows = "--print-windows";

// Qt's common style puts an icon this many pixels before a button's text
// (QCommonStyle::drawControl, CE_PushButtonLabel).
constexpr int kIconSpacing = 4;

// What a button's label needs across, laid out as its style draws it (its
// text, and its glyph and the spacing before the text where it has one),
// and what the style leaves for it inside the frame.
struct Extent {
    // Width in pixels of the text as drawn, plus the icon and the gap after it when the button has
    // an icon.
    int needed;
    // Width in pixels of the style's contents rectangle at the button's current size.
    int available;
};

// Fills a style option by hand and asks the button's own style for the room inside its frame, so
// the window need not be shown. The result depends on the style, the font and the button's size at
// the time of the call.
Extent MeasureLabel(const QPushButton& button) {
    QStyleOptionButton option;
    // Copies what any widget has, such as its rectangle, state, palette and font metrics. What
    // only a push button has must be set separately, as the lines below do.
    option.initFrom(&button);
    // The two default flags matter to the measurement because a style may keep extra space around
    // such a button for its default frame, which leaves less for the label.
    if (button.autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    if (button.isDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // TextShowMnemonic leaves the mnemonic's ampersand out of the width, so "Pla&y" measures as
    // "Play". No word wrap flag is given, so a long caption stays on one line and its width can
    // exceed the rectangle, which is how a misfit shows.
    int needed = button.fontMetrics()
                     .boundingRect(contents, Qt::AlignVCenter | Qt::TextShowMnemonic, button.text())
                     .width();
    // actualSize can be smaller than the size asked for, so the icon counts with the width it is
    // really drawn at. An icon 16 pixels wide adds 16 + 4 = 20.
    if (!button.icon().isNull()) {
        needed += button.icon().actualSize(button.iconSize()).width() + kIconSpacing;
    }
    return {needed, contents.width()};
}

// The child's half of languageFollowsTheDesktop: starts as the program does,
// shows three steps in the main window, then prints what the windows say,
// one "Form.Control=text" a line.
int PrintWindows(int argc, char** argv) {
    // No language is set anywhere in this function, so the output shows what the start itself
    // picked from the environment.
    TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle("Velmora");
    application.CreateForm(Unit2::Form2);
    application.CreateForm(Unit3::Form3);
    Unit2::Form2->ShowAndActivate();
    // Three is a telling count: it needs the plural that Czech, Slovak, Polish and Ukrainian use
    // for a few things, as in "3 schody". Only Form2 is moved, so only its description is expected
    // with this count.
    Unit2::Form2->ScrollBar1->SetPosition(3);
    // The text is written out at the latest when the stream is destroyed on return. It is UTF-8,
    // which is how the parent decodes it.
    QTextStream out(stdout);
    // One of Qt's own texts, as its dialogs show them.
    out << "Qt.Cancel=" << QCoreApplication::translate("QPlatformTheme", "Cancel") << "\n";
    // The casts give both pointers one type, which the braced list needs.
    for (TForm* form : {static_cast<TForm*>(Unit2::Form2), static_cast<TForm*>(Unit3::Form3)}) {
        const QString name = form->ClassName();
        out << name << "=" << QtWindow(*form)->windowTitle() << "\n";
        // The search goes through all levels of children and includes widgets Qt makes for itself.
        // Their extra lines do no harm, since the parent looks only for the lines it expects.
        for (const QWidget* widget : QtWindow(*form)->findChildren<QWidget*>()) {
            const QString control = name + "." + widget->objectName();
            if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
                out << control << "=" << button->text() << "\n";
            } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                out << control << "=" << label->text() << "\n";
            } else {
                // Widgets that are neither push buttons nor labels are represented by the name a
                // screen reader gets, for example "TForm2.ScrollBar1=Počet schodů".
                out << control << "=" << widget->accessibleName() << "\n";
            }
            // A picture's description has a second line with the hint on opening its menu. The
            // parent splits the output at line breaks, so the expected entry ends with the count
            // and the hint arrives as a line of its own.
            if (!widget->accessibleDescription().isEmpty()) {
                out << control << ".description=" << widget->accessibleDescription() << "\n";
            }
        }
    }
    return 0;
}

// Expected both where Czech is asked for and where nothing usable is. Each entry must equal a
// whole printed line. The Qt.Cancel entry shows that Qt's own texts follow the language too, not
// just the program's.
const QStringList kCzech{
    "TForm2=Velmora",
    "TForm2.BitBtn1=Konec",
    "TForm2.BitBtn2=Nenulová počáteční rychlost",
    "TForm2.Button1=Zobrazit vzorec",
    "TForm2.ScrollBar1=Počet schodů",
    "TForm2.Image1=Graf rychlosti",
    "TForm2.Image1.description=Graf rychlosti: 3 schody",
    "TForm2.Label2=Orvendal 2008",
    "TForm3=Velmora",
    "TForm3.BitBtn1=Konec",
    "TForm3.BitBtn2=Nulová počáteční rychlost",
    "TForm3.Button1=Zobrazit vzorec",
    "TForm3.ScrollBar1=Počet schodů",
    "TForm3.Image1=Graf rychlosti s nenulovou počáteční rychlostí",
    "Qt.Cancel=Zrušit",
};

// The same controls as in kCzech, in the same order. The window titles and Label2 read the same in
// both languages, so they cannot tell which one is shown.
const QStringList kEnglish{
    "TForm2=Velmora",
    "TForm2.BitBtn1=Quit",
    "TForm2.BitBtn2=Non-zero initial velocity",
    "TForm2.Button1=Show formula",
    "TForm2.ScrollBar1=Number of steps",
    "TForm2.Image1=Velocity graph",
    "TForm2.Image1.description=Velocity graph: 3 steps",
    "TForm2.Label2=Orvendal 2008",
    "TForm3=Velmora",
    "TForm3.BitBtn1=Quit",
    "TForm3.BitBtn2=Zero initial velocity",
    "TForm3.Button1=Show formula",
    "TForm3.ScrollBar1=Number of steps",
    "TForm3.Image1=Velocity graph with non-zero initial velocity",
    "Qt.Cancel=Cancel",
};

} // namespace

// The language in use is shared by the whole process. Tests that build texts in another language
// therefore return to Czech before they compare, and the language picked at the start is tested in
// a new process for each row.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest forgets this setting after each test function, so it belongs in init, which runs
    // before every test and every data row, and not in initTestCase.
    void init() { QTest::failOnWarning(QRegularExpression(".")); } // a Qt warning fails

    // Rows: QLocale::uiLanguages as Qt reads them from the environment.
    void chooseLanguage_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        // The C locale and an empty list both give Czech, the language the program falls back to.
        QTest::newRow("C locale") << QStringList{"C"} << "cs";
        QTest::newRow("none") << QStringList{} << "cs";
        QTest::newRow("English") << QStringList{"en", "en-Latn-US", "en-US"} << "en";
        // A region is no obstacle: "en-GB" is enough to find "en" even when the list has no plain
        // "en".
        QTest::newRow("British English, no plain en") << QStringList{"en-GB", "en-Latn-GB"} << "en";
        QTest::newRow("Austrian German") << QStringList{"de-AT", "de-Latn-AT"} << "de";
        QTest::newRow("German before English")
            << QStringList{"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US"} << "de";
        // The list is read in order of preference. All three Japanese entries match nothing
        // offered, so the search goes on to "en".
        QTest::newRow("Japanese, then English")
            << QStringList{"ja", "ja-Jpan-JP", "ja-JP", "en", "en-Latn-US", "en-US"} << "en";
        QTest::newRow("Japanese alone") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << "cs";
        // Czech is not among the translations passed in, yet it ends the search; otherwise the
        // "en" after it would win.
        QTest::newRow("Czech before English") << QStringList{"cs-CZ", "en"} << "cs";
        // "C" counts as a choice of Czech and not as an unknown language to be skipped, so "en" is
        // not reached.
        QTest::newRow("C before English") << QStringList{"C", "en"} << "cs";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << "cs";
        QTest::newRow("Slovak, by underscore") << QStringList{"sk_SK"} << "sk";
        QTest::newRow("Serbian, Latin script") << QStringList{"sr-latin", "sr-RS", "sr"} << "cs";
    }
    void chooseLanguage() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        // A fixed list of translations keeps these rows independent of the files in translations/.
        // Czech is left out of it because it needs no translation.
        QCOMPARE(ChooseLanguage(uiLanguages, {"de", "en", "pl", "sk"}), chosen);
    }

    // Each translation in translations/ is in the program, English among them.
    void everyTranslationIsEmbedded() {
        // The codes come from the source tree, so a file added there but not built into the
        // program makes the comparison below fail. QDir::Name sorts them, since that comparison
        // also checks the order.
        QStringList sources;
        for (const QString& file : QDir(QStringLiteral(VELMORA_SOURCE_DIR "/translations"))
                                       .entryList({"velmora_*.ts"}, QDir::Files, QDir::Name)) {
            // Takes what follows the first underscore, up to the first dot: "velmora_en.ts" gives
            // "en.ts", then "en".
            sources << file.section('_', 1).section('.', 0, 0);
        }
        // A wrong or empty directory gives an empty list, for which the loop below would check
        // nothing. This line rules that out.
        QVERIFY(sources.contains("en"));
        QCOMPARE(TranslatedLanguages(), sources);
        for (const QString& language : sources) {
            QVERIFY2(UseLanguage(language), qPrintable(language));
        }
        // After the loop the last translation is still in use. Refusing an unknown language must
        // bring back Czech, not keep that translation, and the Czech picture name on the next line
        // proves it.
        QVERIFY(!UseLanguage("ja"));
        QCOMPARE(QString::fromStdString(PictureName(gkFromRest)), QString("Graf rychlosti"));
    }

    // The program started with the variables of each row set and LANGUAGE,
    // LC_ALL, LC_MESSAGES and LANG otherwise unset; `shown` are lines its
    // windows must print.
    void languageFollowsTheDesktop_data() {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("LANGUAGE=en") << QStringList{"LANGUAGE=en"} << kEnglish;
        // LANGUAGE is followed even when LC_ALL names the C locale. One line that differs from
        // Czech is enough to tell.
        QTest::newRow("LANGUAGE=en under LC_ALL=C")
            << QStringList{"LC_ALL=C", "LANGUAGE=en"} << QStringList{"TForm2.BitBtn1=Quit"};
        QTest::newRow("LANG=en_GB") << QStringList{"LANG=en_GB.UTF-8"}
                                    << QStringList{"TForm3.BitBtn2=Zero initial velocity"};
        QTest::newRow("LANG=C") << QStringList{"LANG=C"} << kCzech;
        QTest::newRow("LANG=POSIX") << QStringList{"LANG=POSIX"} << kCzech;
        QTest::newRow("nothing set") << QStringList{} << kCzech;
        QTest::newRow("LANG=ja_JP") << QStringList{"LANG=ja_JP.UTF-8"} << kCzech;
        // The reverse of the rows above: an explicit wish for Czech beats an English locale.
        QTest::newRow("LANGUAGE=cs over LANG=en_US")
            << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=cs"} << kCzech;
        // LANGUAGE holds a list separated by colons, and its first entry with a translation wins,
        // here German. The next row starts with Japanese, which has none, so English is used.
        QTest::newRow("LANGUAGE=de:en")
            << QStringList{"LANG=C", "LANGUAGE=de:en"}
            << QStringList{"TForm2.BitBtn2=Mit Anfangsgeschwindigkeit",
                           "TForm2.Image1.description=Geschwindigkeitsdiagramm: 3 Stufen",
                           "Qt.Cancel=Abbrechen"};
        QTest::newRow("LANGUAGE=ja:en") << QStringList{"LANGUAGE=ja:en"}
                                        << QStringList{"TForm2.BitBtn2=Non-zero initial velocity"};
        QTest::newRow("LANG=uk_UA")
            << QStringList{"LANG=uk_UA.UTF-8"}
            << QStringList{"TForm3.BitBtn2=Без початкової швидкості",
                           "TForm2.Image1.description=Графік швидкості: 3 сходинки"};
        QTest::newRow("LANGUAGE=fr:en")
            << QStringList{"LANGUAGE=fr:en"}
            << QStringList{"TForm2.BitBtn2=Vitesse initiale non nulle",
                           "TForm2.Image1.description=Graphique de la vitesse: 3 marches"};
        // LC_ALL outranks LANG, and in the row below LC_MESSAGES does so as well.
        QTest::newRow("LC_ALL=sk_SK over LANG=en_US")
            << QStringList{"LANG=en_US.UTF-8", "LC_ALL=sk_SK.UTF-8"}
            << QStringList{"TForm3.BitBtn2=Nulová počiatočná rýchlosť",
                           "TForm2.Image1.description=Graf rýchlosti: 3 schody"};
        QTest::newRow("LC_MESSAGES=pl_PL over LANG=C")
            << QStringList{"LANG=C", "LC_MESSAGES=pl_PL.UTF-8"}
            << QStringList{"TForm3.BitBtn2=Bez prędkości początkowej",
                           "TForm2.Image1.description=Wykres prędkości: 3 schodki",
                           "Qt.Cancel=Anuluj"};
    }
    // Runs this same executable again with kPrintWindows, so that main goes to PrintWindows, and
    // compares what the child printed.
    void languageFollowsTheDesktop() {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, shown);
        // The rest of the environment is kept because the child may need it to reach the display
        // and its libraries. Only the four language variables are removed, so the tester's own
        // locale cannot change the result.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            environment.remove(name);
        }
        for (const QString& variable : variables) {
            // Splits at the first equals sign: "LANG=en_GB.UTF-8" gives the name LANG and the
            // value en_GB.UTF-8.
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        }
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {kPrintWindows});
        // Fails if the child could not start or runs longer than 20 seconds. The exit status comes
        // before the exit code, since the code means nothing after a crash.
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QStringList lines =
            QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // Each expected line must match a printed line in full, but other lines may be there too,
        // so a row can list as few as it needs.
        for (const QString& line : shown) {
            QVERIFY2(lines.contains(line),
                     qPrintable("missing: " + line + "\nshown:\n" + lines.join('\n')));
        }
    }

    // Fresh windows in each language, each button measured as its style
    // lays it out at the designed size.
    void captionsFitTheirButtons_data() {
        QTest::addColumn<QString>("language");
        // Czech gets a row of its own because TranslatedLanguages lists only the translations.
        QTest::newRow("cs") << "cs";
        for (const QString& language : TranslatedLanguages()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void captionsFitTheirButtons() {
        QFETCH(QString, language);
        QVERIFY(UseLanguage(language));
        // New windows are built while the row's language is in use, apart from the program's Form2
        // and Form3, and are destroyed when the test ends.
        const std::unique_ptr<TForm> forms[] = {std::make_unique<TForm2>(),
                                                std::make_unique<TForm3>()};
        // Put back before the first check that could leave the function early, so a failure here
        // does not pass this language on to later tests.
        UseLanguage("cs");
        int buttons = 0;
        // Collected over both windows, so one run names every caption that is too wide instead of
        // stopping at the first.
        QStringList misfits;
        for (const auto& form : forms) {
            for (const QPushButton* button : QtWindow(*form)->findChildren<QPushButton*>()) {
                ++buttons;
                const Extent extent = MeasureLabel(*button);
                // An exact fit passes: 90 needed of 90 available is fine, 91 is a misfit.
                if (extent.needed > extent.available) {
                    misfits << QString("%1: %2.%3 \"%4\" needs %5 px, has %6")
                                   .arg(language, form->ClassName(), button->objectName(),
                                        button->text())
                                   .arg(extent.needed)
                                   .arg(extent.available);
                }
            }
        }
        // Three buttons in each of two windows. Without this count the test would also pass if no
        // button were found at all. A button added to either window means a new number here.
        QCOMPARE(buttons, 6);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
    }

    // Rows: the picture in words in each language; the counts follow each
    // language's own grammar (Polish: 2 to 4 schodki, also 22 to 24 but not
    // 12 to 14, else schodków).
    void picturesInWords_data() {
        QTest::addColumn<QString>("language");
        // The graph, sum and formula kinds travel as int, a type QtTest can store in a column as
        // it is. The test casts them back.
        QTest::addColumn<int>("graph");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("sum");
        QTest::addColumn<int>("formula");
        QTest::addColumn<QString>("expected");
        // Lets each row below read as one call. The expected text is decoded as UTF-8 because it
        // holds accents, subscripts and fractions.
        auto row = [](const char* name, const char* language, TGraphKind graph, int n, TSumKind sum,
                      TShownFormula formula, const char* expected) {
            QTest::newRow(name) << QString(language) << int(graph) << n << int(sum) << int(formula)
                                << QString::fromUtf8(expected);
        };
        // The right-end sum and the absence of a formula add no words, so rows with skRight and
        // sfNone show the graph's name and the count alone.
        row("cs 3", "cs", gkFromRest, 3, skRight, sfNone, "Graf rychlosti: 3 schody");
        row("en 1", "en", gkFromRest, 1, skRight, sfNone, "Velocity graph: 1 step");
        row("en 2", "en", gkFromRest, 2, skRight, sfNone, "Velocity graph: 2 steps");
        row("en 21, midpoints", "en", gkFromRest, 21, skMidpoint, sfNone,
            "Velocity graph: 21 steps, midpoints");
        // Fixes the order of the parts: name, colon, count, then the sum after a comma and the
        // formula after a semicolon.
        row("en 1, left ends, formula", "en", gkFromRest, 1, skLeft, sfOneStep,
            "Velocity graph: 1 step, lower sum; formula s = v t");
        row("en second, trapezoids, formula", "en", gkInitialVelocity, 8, skTrapezoid, sfArea,
            "Velocity graph with non-zero initial velocity: 8 steps, trapezoids; "
            "formula s = ½ (v₂ − v₁) t + v₁ t");
        row("de 1", "de", gkFromRest, 1, skRight, sfNone, "Geschwindigkeitsdiagramm: 1 Stufe");
        row("de 12, formula", "de", gkFromRest, 12, skRight, sfArea,
            "Geschwindigkeitsdiagramm: 12 Stufen; Formel s = ½ v_max t");
        row("sk 1", "sk", gkFromRest, 1, skRight, sfNone, "Graf rýchlosti: 1 schod");
        row("sk 4", "sk", gkFromRest, 4, skRight, sfNone, "Graf rýchlosti: 4 schody");
        row("sk 5", "sk", gkFromRest, 5, skRight, sfNone, "Graf rýchlosti: 5 schodov");
        // Slovak uses "schody" for 2 to 4 only, so 22 takes "schodov", where Polish goes back to
        // the form for a few: "22 schodki".
        row("sk 22, left ends", "sk", gkFromRest, 22, skLeft, sfNone,
            "Graf rýchlosti: 22 schodov, dolný súčet");
        row("sk second", "sk", gkInitialVelocity, 2, skTrapezoid, sfNone,
            "Graf rýchlosti s nenulovou počiatočnou rýchlosťou: 2 schody, lichobežníky");
        row("pl 1", "pl", gkFromRest, 1, skRight, sfNone, "Wykres prędkości: 1 schodek");
        row("pl 2", "pl", gkFromRest, 2, skRight, sfNone, "Wykres prędkości: 2 schodki");
        row("pl 5", "pl", gkFromRest, 5, skRight, sfNone, "Wykres prędkości: 5 schodków");
        row("pl 12", "pl", gkFromRest, 12, skRight, sfNone, "Wykres prędkości: 12 schodków");
        row("pl 14", "pl", gkFromRest, 14, skRight, sfNone, "Wykres prędkości: 14 schodków");
        // Only 1 itself is singular in Polish; 21 takes the form for many although it ends in 1.
        row("pl 21", "pl", gkFromRest, 21, skRight, sfNone, "Wykres prędkości: 21 schodków");
        row("pl 22", "pl", gkFromRest, 22, skRight, sfNone, "Wykres prędkości: 22 schodki");
        // The last two digits decide: 112 ends in 12 and takes "schodków", while 124 in the next
        // row ends in 24 and takes "schodki".
        row("pl 112", "pl", gkFromRest, 112, skRight, sfNone, "Wykres prędkości: 112 schodków");
        row("pl 124, midpoints", "pl", gkFromRest, 124, skMidpoint, sfNone,
            "Wykres prędkości: 124 schodki, punkty środkowe");
        row("pl 200", "pl", gkFromRest, 200, skRight, sfNone, "Wykres prędkości: 200 schodków");
        // Italian and Portuguese: one form for 1 (Portuguese also for 0),
        // another for the rest.
        row("it 1", "it", gkFromRest, 1, skRight, sfNone, "Grafico velocità-tempo: 1 gradino");
        row("it 2, lower sum", "it", gkFromRest, 2, skLeft, sfNone,
            "Grafico velocità-tempo: 2 gradini, somma inferiore");
        row("pt 1", "pt", gkFromRest, 1, skRight, sfNone, "Gráfico da velocidade: 1 degrau");
        row("pt 12, formula", "pt", gkFromRest, 12, skRight, sfArea,
            "Gráfico da velocidade: 12 degraus; fórmula s = ½ v_max t");
        // Romanian: 1; 2 to 19 and 101 to 119; 20 and more "de" the noun.
        row("ro 1", "ro", gkFromRest, 1, skRight, sfNone, "Graficul vitezei: 1 treaptă");
        // 19 and 20 lie on either side of the limit where "de" comes in. The same limit returns
        // after a hundred: 101 goes without "de", 120 with it.
        row("ro 19", "ro", gkFromRest, 19, skRight, sfNone, "Graficul vitezei: 19 trepte");
        row("ro 20", "ro", gkFromRest, 20, skRight, sfNone, "Graficul vitezei: 20 de trepte");
        row("ro 101", "ro", gkFromRest, 101, skRight, sfNone, "Graficul vitezei: 101 trepte");
        row("ro 120, trapezoids", "ro", gkFromRest, 120, skTrapezoid, sfNone,
            "Graficul vitezei: 120 de trepte, trapeze");
        // Slovenian: by the last two digits, 1; 2; 3 and 4; the rest.
        row("sl 1", "sl", gkFromRest, 1, skRight, sfNone, "Graf hitrosti: 1 stopnica");
        row("sl 2", "sl", gkFromRest, 2, skRight, sfNone, "Graf hitrosti: 2 stopnici");
        row("sl 4", "sl", gkFromRest, 4, skRight, sfNone, "Graf hitrosti: 4 stopnice");
        row("sl 5", "sl", gkFromRest, 5, skRight, sfNone, "Graf hitrosti: 5 stopnic");
        // 101, 102 and 103 repeat the forms of 1, 2 and 3, since only the last two digits count.
        // 111 ends in 11, not 1, and so takes the form for the rest.
        row("sl 101", "sl", gkFromRest, 101, skRight, sfNone, "Graf hitrosti: 101 stopnica");
        row("sl 102", "sl", gkFromRest, 102, skRight, sfNone, "Graf hitrosti: 102 stopnici");
        row("sl 103", "sl", gkFromRest, 103, skRight, sfNone, "Graf hitrosti: 103 stopnice");
        row("sl 111", "sl", gkFromRest, 111, skRight, sfNone, "Graf hitrosti: 111 stopnic");
        // Croatian: 1, 21, … but not 11; 2 to 4, 22 to 24, … but not 12 to 14.
        row("hr 1", "hr", gkFromRest, 1, skRight, sfNone, "Graf brzine: 1 stepenica");
        row("hr 3", "hr", gkFromRest, 3, skRight, sfNone, "Graf brzine: 3 stepenice");
        // The noun is spelt the same for 1 and for 11, so it is 13 that shows the exception for
        // the teens: it does not take the "stepenice" of 3, while 22 does.
        row("hr 11", "hr", gkFromRest, 11, skRight, sfNone, "Graf brzine: 11 stepenica");
        row("hr 13", "hr", gkFromRest, 13, skRight, sfNone, "Graf brzine: 13 stepenica");
        row("hr 22, second, midpoints", "hr", gkInitialVelocity, 22, skMidpoint, sfNone,
            "Graf brzine s početnom brzinom: 22 stepenice, polovišta");
    }
    void picturesInWords() {
        QFETCH(QString, language);
        QFETCH(int, graph);
        QFETCH(int, n);
        QFETCH(int, sum);
        QFETCH(int, formula);
        QFETCH(QString, expected);
        // Stops the row here if the language is not built in; otherwise the comparison would
        // report a wrong text instead of the missing translation.
        QVERIFY(UseLanguage(language));
        const std::string text =
            DescribePicture(static_cast<TGraphKind>(graph), n, static_cast<TSumKind>(sum),
                            static_cast<TShownFormula>(formula));
        // The description is already held as a string of its own, so going back to Czech does not
        // change it, and a failed comparison leaves Czech in use.
        UseLanguage("cs");
        QCOMPARE(QString::fromStdString(text), expected);
    }
};

int main(int argc, char** argv) {
    // Decided before any test object exists, because PrintWindows creates its own TApplication.
    // Any other arguments go on to the test runner.
    if (argc == 2 && std::strcmp(argv[1], kPrintWindows) == 0) {
        return PrintWindows(argc, argv);
    }
    LanguageTest tests;
    return RunTests(&tests, argc, argv);
}

#include "language_test.moc"
