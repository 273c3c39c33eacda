// Writes which of each language's plural forms Qt gives each count from 0 to
// 200, as JSON: {"<language>": [the form for 0, for 1, …, for 200], …}. The
// tests that check a language's plural forms read it: the translations test
// for how many forms each translation gives, and the browser tests for the
// page's choice, which the browser makes without Qt. Qt's rule for a language
// is the one lrelease writes into a .qm file for it, asked here of a probe
// translation whose forms are their own numbers.
//
// Usage: qt_plural_forms LRELEASE OUTPUT LANGUAGE...
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <cstdio>

namespace {

constexpr int kLastCount = 200;
// More forms than any language of Qt's has (Arabic: six); lrelease drops
// those the language does not have.
constexpr int kProbeForms = 8;

QByteArray ProbeTs(const QString& language) {
    QByteArray forms;
    for (int form = 0; form < kProbeForms; ++form) {
        forms += "<numerusform>" + QByteArray::number(form) + "</numerusform>";
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
           "<TS version=\"2.1\" language=\"" +
           language.toUtf8() +
           "\" sourcelanguage=\"cs\">\n"
           "<context><name>Probe</name><message numerus=\"yes\"><source>%n</source>"
           "<translation>" +
           forms + "</translation></message></context>\n</TS>\n";
}

// The form Qt gives each count in `language`, or an empty list and `error`.
QJsonArray FormsOf(const QString& lrelease, const QString& language, QString& error) {
    QTemporaryDir folder;
    const QString ts = folder.filePath("probe.ts");
    const QString qm = folder.filePath("probe.qm");
    QFile file(ts);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(ProbeTs(language)) < 0) {
        error = "cannot write " + ts;
        return {};
    }
    file.close();
    QProcess process;
    process.start(lrelease, {"-silent", ts, "-qm", qm});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        error = lrelease + " failed on " + language + ": " +
                QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    QTranslator translator;
    if (!translator.load(qm)) {
        error = "cannot load the probe for " + language;
        return {};
    }
    QJsonArray forms;
    for (int n = 0; n <= kLastCount; ++n) {
        bool number = false;
        const int form = translator.translate("Probe", "%n", nullptr, n).toInt(&number);
        if (!number) {
            error = "no form for " + QString::number(n) + " in " + language;
            return {};
        }
        forms.append(form);
    }
    return forms;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        std::fputs("usage: qt_plural_forms LRELEASE OUTPUT LANGUAGE...\n", stderr);
        return 2;
    }
    QJsonObject table;
    for (const QString& language : arguments.mid(3)) {
        QString error;
        const QJsonArray forms = FormsOf(arguments[1], language, error);
        if (forms.isEmpty()) {
            std::fprintf(stderr, "qt_plural_forms: %s\n", qPrintable(error));
            return 1;
        }
        table[language] = forms;
    }
    QFile output(arguments[2]);
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(QJsonDocument(table).toJson(QJsonDocument::Compact) + "\n") < 0) {
        std::fprintf(stderr, "qt_plural_forms: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
