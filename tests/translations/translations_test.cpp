// The translations against the texts the program shows: every caption of a
// form definition, every text passed to Translate or marked Translatable in
// the sources (the core's tables among them) and every
// text the browser page marks as its own has a finished translation in each
// translations/velmora_<language>.ts, in that language's plural forms where
// it has a count (as many as Qt's rule for the language has); the desktop
// entry and the metadata speak whole each language they speak, and the
// documents name every language.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <form_definition.h>
#include <optional>

namespace {

const QString kSource = QStringLiteral(VELMORA_SOURCE_DIR);

// Names and placeholders, the same in every language: the program's name,
// the author's mark and a counter's text until the program sets it.
const QSet<QString> kUntranslated{"Velmora", "Orvendal 2008", "Label1",
                                  "t [s]",   "v1 [m/s]",      "v2 [m/s]"};

struct Text {
    QString context;
    QString source;
    bool count = false; // a text with %n, the Czech forms split by '|'
    QString where;
};

struct Message {
    QString context;
    QString source;
    bool numerus = false;
    QString type; // "unfinished", "vanished", "obsolete" or empty
    QStringList forms;
};

QString Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

QStringList Languages() {
    QStringList languages;
    for (const QString& file :
         QDir(kSource + "/translations").entryList({"velmora_*.ts"}, QDir::Files, QDir::Name)) {
        languages << file.section('_', 1).section('.', 0, 0);
    }
    return languages;
}

// The plural form Qt gives each count from 0 to 200, by language, as
// qt_plural_forms wrote them at build time.
QJsonObject QtPluralForms() {
    return QJsonDocument::fromJson(Read(VELMORA_PLURAL_FORMS).toUtf8()).object();
}

// How many plural forms Qt's rule for `language` has; 0 where it is unknown.
int PluralFormsOf(const QString& language) {
    int forms = 0;
    for (const QJsonValue form : QtPluralForms()[language].toArray()) {
        forms = std::max(forms, form.toInt() + 1);
    }
    return forms;
}

// A language's name in English ("German"), or its code where Qt knows
// none.
QString EnglishName(const QString& language) {
    const QLocale::Language known = QLocale(language).language();
    return known == QLocale::C || known == QLocale::AnyLanguage ? language
                                                                : QLocale::languageToString(known);
}

// The text with every run of white space one space, as a reader sees it.
QString Simplified(const QString& text) {
    return QString(text).replace(QRegularExpression(R"(\s+)"), " ");
}

void AddCaptions(const velmora::ObjectDefinition& object, const QString& context,
                 const QString& where, QList<Text>& texts) {
    for (const velmora::PropertyDefinition& property : object.properties) {
        const QString text = QString::fromStdString(property.value.text);
        if (property.name == "Caption" &&
            property.value.kind == velmora::DefinitionValue::Kind::Text && !text.isEmpty() &&
            !kUntranslated.contains(text)) {
            texts.append({context, text, false, where + ":" + QString::number(property.line)});
        }
    }
    for (const velmora::ObjectDefinition& child : object.children) {
        AddCaptions(child, context, where, texts);
    }
}

// Adjacent C++ string literals from `at` on, joined, and `at` moved past
// them; nothing where there is none.
std::optional<QString> ReadLiterals(const QString& code, qsizetype& at) {
    static const QRegularExpression literal(R"re(\G\s*"((?:[^"\\\n]|\\.)*)")re");
    std::optional<QString> text;
    for (QRegularExpressionMatch match = literal.match(code, at); match.hasMatch();
         match = literal.match(code, at)) {
        text = text.value_or("") + match.captured(1).replace("\\\"", "\"").replace("\\\\", "\\");
        at = match.capturedEnd();
    }
    return text;
}

// The ',' or ')' after `at`, and `at` moved past it; a null character where
// there is another character.
QChar ReadSeparator(const QString& code, qsizetype& at) {
    static const QRegularExpression separator(R"re(\G\s*([,)]))re");
    const QRegularExpressionMatch match = separator.match(code, at);
    if (!match.hasMatch()) {
        return {};
    }
    at = match.capturedEnd();
    return match.captured(1).front();
}

// The context and text of the Translate call whose arguments start at `at`.
std::optional<Text> ReadCall(const QString& code, qsizetype at) {
    const std::optional<QString> context = ReadLiterals(code, at);
    if (!context || ReadSeparator(code, at) != u',') {
        return std::nullopt;
    }
    const std::optional<QString> source = ReadLiterals(code, at);
    const QChar next = source ? ReadSeparator(code, at) : QChar();
    if (next.isNull()) {
        return std::nullopt;
    }
    return Text{*context, *source, next == u',', {}};
}

// Where Translate is not called with texts of its own: the functions
// themselves, the marker of a text kept for later, and the form loader,
// which passes on the captions of the form definitions.
const QSet<QString> kNotCalls{"src/platform/translate.h",      "src/platform/translate.cpp",
                              "src/lesson/lesson_translate.h", "src/lesson/lesson_translate.cpp",
                              "src/core/shown_text.h",         "src/platform/form.cpp"};

// The texts passed to Translate, or marked Translatable where they are kept
// for it, in the core's, the program's, the lesson's and the framework's
// sources. A call whose context and text are not string literals is an
// error, since no translation can be checked for it.
QList<Text> TextsInSources(QStringList& errors) {
    QList<Text> texts;
    static const QRegularExpression call(R"re(\b(?:Translate|Translatable)\s*\()re");
    for (const QString folder : {"src/core", "src/app", "src/app/extras", "src/lesson",
                                 "src/platform", "src/platform/qt", "src/platform/web"}) {
        const QDir dir(kSource + "/" + folder);
        for (const QString& file : dir.entryList({"*.cpp", "*.h"}, QDir::Files, QDir::Name)) {
            if (kNotCalls.contains(folder + "/" + file)) {
                continue;
            }
            const QString code = Read(dir.filePath(file));
            for (auto calls = call.globalMatch(code); calls.hasNext();) {
                const QRegularExpressionMatch found = calls.next();
                const QString where =
                    folder + "/" + file + ":" +
                    QString::number(code.left(found.capturedStart()).count('\n') + 1);
                std::optional<Text> text = ReadCall(code, found.capturedEnd());
                if (!text) {
                    errors << where + ": Translate without a literal context and text";
                    continue;
                }
                text->where = where;
                texts.append(*text);
            }
        }
    }
    return texts;
}

// The page's own texts, in the context "Page": each data-text element's text
// in its shell, and each pageText("...") in its scripts (in any folder under
// it) but the one that defines it and translates the data-text elements.
QList<Text> TextsOfPage(QStringList& errors) {
    QList<Text> texts;
    const QString folder = "src/platform/web/page";
    const QDir dir(kSource + "/" + folder);
    auto lineOf = [](const QString& code, qsizetype at) {
        return QString::number(code.left(at).count('\n') + 1);
    };
    const QString shell = Read(dir.filePath("shell.html"));
    static const QRegularExpression marked(R"re(<[a-z]+\b[^>]*\sdata-text\b[^>]*>([^<]*)<)re");
    for (auto found = marked.globalMatch(shell); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        texts.append({"Page", match.captured(1), false,
                      folder + "/shell.html:" + lineOf(shell, match.capturedStart())});
    }
    static const QRegularExpression call(R"re(\bpageText\s*\()re");
    QStringList scripts;
    for (QDirIterator found(dir.path(), {"*.js"}, QDir::Files, QDirIterator::Subdirectories);
         found.hasNext();) {
        scripts << dir.relativeFilePath(found.next());
    }
    scripts.sort();
    for (const QString& file : scripts) {
        if (file == "language.js") {
            continue;
        }
        const QString code = Read(dir.filePath(file));
        for (auto calls = call.globalMatch(code); calls.hasNext();) {
            const QRegularExpressionMatch found = calls.next();
            const QString where = folder + "/" + file + ":" + lineOf(code, found.capturedStart());
            qsizetype at = found.capturedEnd();
            const std::optional<QString> source = ReadLiterals(code, at);
            if (!source || ReadSeparator(code, at) != u')') {
                errors << where + ": pageText without a literal text";
                continue;
            }
            texts.append({"Page", *source, false, where});
        }
    }
    return texts;
}

QList<Text> UsedTexts(QStringList& errors) {
    QList<Text> texts;
    for (const QString folder : {"src/app", "src/app/extras"}) {
        const QDir dir(kSource + "/" + folder);
        for (const QString& file : dir.entryList({"*.form"}, QDir::Files, QDir::Name)) {
            const std::string definition = Read(dir.filePath(file)).toStdString();
            try {
                const velmora::ObjectDefinition root =
                    velmora::ParseFormDefinition(file.toStdString(), definition);
                AddCaptions(root, QString::fromStdString(root.className), folder + "/" + file,
                            texts);
            } catch (const velmora::FormDefinitionError& error) {
                errors << error.what();
            }
        }
    }
    texts += TextsInSources(errors);
    texts += TextsOfPage(errors);
    return texts;
}

// The messages of a .ts file, and its language attributes.
QList<Message> ReadTs(const QString& path, QString& language, QString& sourceLanguage,
                      QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot read " + path;
        return {};
    }
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto name = xml.name();
        if (name == u"TS") {
            language = xml.attributes().value("language").toString();
            sourceLanguage = xml.attributes().value("sourcelanguage").toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            messages.append({context, {}, xml.attributes().value("numerus") == u"yes", {}, {}});
        } else if (messages.isEmpty()) {
            continue;
        } else if (name == u"source") {
            messages.back().source = xml.readElementText();
        } else if (name == u"translation") {
            messages.back().type = xml.attributes().value("type").toString();
            if (!messages.back().numerus) {
                messages.back().forms << xml.readElementText();
            }
        } else if (name == u"numerusform") {
            messages.back().forms << xml.readElementText();
        }
    }
    if (xml.hasError()) {
        error = path + ": " + xml.errorString();
    }
    return messages;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    // The extraction finds the texts it must, a caption, a count, a text of
    // the framework and the page's among them; a miss here would let
    // everything pass.
    void theShownTextsAreFound() {
        QStringList errors;
        const QList<Text> texts = UsedTexts(errors);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        auto has = [&](const QString& context, const QString& source, bool count) {
            return std::any_of(texts.begin(), texts.end(), [&](const Text& text) {
                return text.context == context && text.source == source && text.count == count;
            });
        };
        QVERIFY(has("TForm2", "Nenulová počáteční rychlost", false));
        QVERIFY(has("TForm3", "Konec", false));
        QVERIFY(has("TForm3", "Počet schodů", false));
        QVERIFY(has("Graph", "%n schod|%n schody|%n schodů", true));
        QVERIFY(has("PictureMenu", "&Lichoběžníky", false));
        QVERIFY(has("Graph", "středy", false));
        QVERIFY(has("TApplication", "Došlo k neznámé chybě", false));
        QVERIFY(has("Page", "Velmora skončila.", false));
        QVERIFY(has("Page", "Zavřít", false));
        QVERIFY(!has("TForm2", "Orvendal 2008", false));
        QVERIFY(!has("TForm2", "Velmora", false));
    }

    // A count's Czech source gives the three forms, each with the count.
    void countsGiveTheCzechForms() {
        QStringList errors;
        for (const Text& text : UsedTexts(errors)) {
            const QStringList forms = text.source.split('|');
            if (text.count) {
                QVERIFY2(forms.size() == 3 &&
                             std::all_of(forms.begin(), forms.end(),
                                         [](const QString& form) { return form.contains("%n"); }),
                         qPrintable(text.where + ": " + text.source));
            } else {
                QVERIFY2(forms.size() == 1, qPrintable(text.where + ": '|' in " + text.source));
            }
        }
    }

    void everyTextIsTranslated_data() {
        QTest::addColumn<QString>("language");
        const QStringList languages = Languages();
        QVERIFY(languages.contains("en"));
        for (const QString& language : languages) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    // Each text shown has one finished translation (in the language's plural
    // forms for a count, each with the count), and each translation is of a
    // text shown, so none is left behind when a text changes.
    void everyTextIsTranslated() {
        QFETCH(QString, language);
        QString declared;
        QString sourceLanguage;
        QString error;
        const QList<Message> messages = ReadTs(
            kSource + "/translations/velmora_" + language + ".ts", declared, sourceLanguage, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(declared, language);
        QCOMPARE(sourceLanguage, QString("cs"));
        const int pluralForms = PluralFormsOf(language);
        QVERIFY2(pluralForms > 0, qPrintable("no plural forms from Qt for " + language));
        QStringList errors;
        const QList<Text> texts = UsedTexts(errors);
        for (const Text& text : texts) {
            const QString what =
                language + ": " + text.context + " \"" + text.source + "\" (" + text.where + ")";
            QList<const Message*> found;
            for (const Message& message : messages) {
                if (message.context == text.context && message.source == text.source) {
                    found << &message;
                }
            }
            if (found.size() != 1) {
                errors << what + ": " + QString::number(found.size()) + " translations";
                continue;
            }
            const Message& message = *found.front();
            const int forms = text.count ? pluralForms : 1;
            if (!message.type.isEmpty() || message.numerus != text.count ||
                message.forms.size() != forms) {
                errors << what + ": not a finished translation" +
                              (text.count ? " in " + QString::number(forms) + " forms" : "");
                continue;
            }
            for (const QString& form : message.forms) {
                if (form.isEmpty() || form.contains('|') || form.contains("%n") != text.count) {
                    errors << what + ": translated as \"" + form + "\"";
                }
            }
        }
        for (const Message& message : messages) {
            const bool used = std::any_of(texts.begin(), texts.end(), [&](const Text& text) {
                return text.context == message.context && text.source == message.source;
            });
            if (!used) {
                errors << language + ": " + message.context + " \"" + message.source +
                              "\" is shown nowhere";
            }
        }
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    }

    // The picture's menu is one list, so no two of its items in a language
    // share an access key, as the keyboard could reach only the first.
    void thePictureMenusAccessKeysDiffer_data() { everyTextIsTranslated_data(); }
    void thePictureMenusAccessKeysDiffer() {
        QFETCH(QString, language);
        QString declared;
        QString sourceLanguage;
        QString error;
        const QList<Message> messages = ReadTs(
            kSource + "/translations/velmora_" + language + ".ts", declared, sourceLanguage, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QHash<QChar, QString> czech;
        QHash<QChar, QString> translated;
        QStringList clashes;
        const auto note = [&clashes](QHash<QChar, QString>& seen, const QString& text) {
            const qsizetype at = text.indexOf('&');
            if (at < 0 || at + 1 >= text.size()) {
                return;
            }
            const QChar key = text[at + 1].toLower();
            if (seen.contains(key)) {
                clashes << "\"" + seen[key] + "\" and \"" + text + "\"";
            }
            seen[key] = text;
        };
        for (const Message& message : messages) {
            if (message.context == "PictureMenu" && message.source.contains('&') &&
                !message.forms.isEmpty()) {
                note(czech, message.source);
                note(translated, message.forms.first());
            }
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(language + ": " + clashes.join(", ")));
    }

    // Rows: the plural form Qt gives a count, worked out by hand from each
    // language's grammar, the forms numbered as a .ts file gives them.
    void qtsPluralFormsAreRead_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("form");
        struct Row {
            const char* name;
            const char* language;
            int n;
            int form;
        };
        for (const Row& row : std::initializer_list<Row>{{"en 0", "en", 0, 1},
                                                         {"en 1", "en", 1, 0},
                                                         {"en 21", "en", 21, 1},
                                                         {"de 1", "de", 1, 0},
                                                         {"de 200", "de", 200, 1},
                                                         {"sk 1", "sk", 1, 0},
                                                         {"sk 4", "sk", 4, 1},
                                                         {"sk 5", "sk", 5, 2},
                                                         {"sk 22", "sk", 22, 2},
                                                         {"pl 0", "pl", 0, 2},
                                                         {"pl 1", "pl", 1, 0},
                                                         {"pl 12", "pl", 12, 2},
                                                         {"pl 21", "pl", 21, 2},
                                                         {"pl 22", "pl", 22, 1},
                                                         {"pl 104", "pl", 104, 1},
                                                         {"pl 114", "pl", 114, 2}}) {
            QTest::newRow(row.name) << QString(row.language) << row.n << row.form;
        }
    }
    void qtsPluralFormsAreRead() {
        QFETCH(QString, language);
        QFETCH(int, n);
        QFETCH(int, form);
        const QJsonObject table = QtPluralForms();
        QCOMPARE(QStringList(table.keys()), Languages());
        if (!table.contains(language)) {
            QSKIP("no such translation");
        }
        const QJsonArray forms = table[language].toArray();
        QCOMPARE(forms.size(), 201);
        QCOMPARE(forms[n].toInt(), form);
    }

    // The desktop entry and the AppStream metadata need not speak every
    // language, but each one they speak is the program's, and whole: the
    // desktop entry's three keys; the metadata's summary, each paragraph of
    // its description, and its line among the languages, as complete, which
    // the test above ensures. English is the untagged text of both.
    void theMetadataSpeaksItsLanguagesWhole() {
        const QStringList languages = QStringList{"cs"} + Languages();
        const QString desktop = Read(kSource + "/data/org.velmora.Velmora.desktop");
        QVERIFY(!desktop.isEmpty());
        static const QRegularExpression localized(R"re(\n(\w+)\[([^\]]+)\]=)re");
        const QStringList keys{"GenericName", "Comment", "Keywords"};
        QSet<QString> inDesktop;
        for (auto found = localized.globalMatch(desktop); found.hasNext();) {
            const QRegularExpressionMatch match = found.next();
            QVERIFY2(keys.contains(match.captured(1)), qPrintable(match.captured(0)));
            inDesktop << match.captured(2);
        }
        for (const QString& language : inDesktop) {
            QVERIFY2(languages.contains(language), qPrintable(language + " in the desktop entry"));
            for (const QString& key : keys) {
                QVERIFY2(desktop.contains("\n" + key + "[" + language + "]="),
                         qPrintable(key + "[" + language + "]"));
            }
        }

        const QString metainfo = Read(kSource + "/data/org.velmora.Velmora.metainfo.xml.in");
        static const QRegularExpression tagged("xml:lang=\"([\\w-]+)\"");
        QSet<QString> inMetainfo{"en"};
        for (auto found = tagged.globalMatch(metainfo); found.hasNext();) {
            inMetainfo << found.next().captured(1);
        }
        const qsizetype paragraphs = metainfo.count("<p>");
        QVERIFY(paragraphs > 0);
        for (const QString& language : inMetainfo) {
            QVERIFY2(languages.contains(language), qPrintable(language + " in the metadata"));
            if (language == "en") {
                continue;
            }
            const QString attribute = " xml:lang=\"" + language + "\">";
            QCOMPARE(metainfo.count("<summary" + attribute), 1);
            QCOMPARE(metainfo.count("<p" + attribute), paragraphs);
        }
        static const QRegularExpression listed(R"re(<lang percentage="(\d+)">([a-z]+)</lang>)re");
        QSet<QString> complete;
        for (auto found = listed.globalMatch(metainfo); found.hasNext();) {
            const QRegularExpressionMatch match = found.next();
            QCOMPARE(match.captured(1), QString("100"));
            complete << match.captured(2);
        }
        QCOMPARE(complete, inMetainfo);
    }

    // The README and velmora(1) name every language the program speaks, and
    // no other, as one list: Czech, then the others by their English names.
    void theDocumentsNameEveryLanguage() {
        QStringList names;
        for (const QString& language : Languages()) {
            names << EnglishName(language);
        }
        names.sort();
        names.prepend(EnglishName("cs"));
        const QString last = names.takeLast();
        const QString list = names.join(", ") + " and " + last;
        for (const QString document : {"README.md", "data/velmora.1"}) {
            QVERIFY2(Simplified(Read(kSource + "/" + document)).contains(list),
                     qPrintable(document + " does not name \"" + list + "\""));
        }
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)

#include "translations_test.moc"
