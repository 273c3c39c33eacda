/*
 * Two translators are kept installed, one for the program's own texts and one for Qt's, and both
 * are replaced when the language changes. UseLanguage makes the change and records the outcome in
 * `shown`; the backend functions wrap it and the lookups in std::string. Czech is the source text
 * itself, so showing it means installing no translator for the program's texts. TranslationIn
 * stands apart: it reads from translators of its own and leaves the shown language alone.
 */
#include "translations.h"

#include "backend.h"
#include "translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <map>
#include <memory>

namespace velmora {
namespace {

const QString kSourceLanguage = QStringLiteral("cs");

// Owned by the application object, so they go with it.
QPointer<QTranslator> installed;
QPointer<QTranslator> qtInstalled;
// Must stand after kSourceLanguage: globals of one file are initialised in their order.
QString shown = kSourceLanguage;

// Qt's own texts in the dialogs it makes (the file and print dialogs'
// buttons), where Qt's translations are installed (Debian:
// qt6-translations-l10n); without them those stay English.
void UseQtLanguage(const QString& language) {
    if (qtInstalled) {
        QCoreApplication::removeTranslator(qtInstalled);
        // The QPointer turns null on deletion, so a failed load below leaves nothing dangling.
        delete qtInstalled;
    }
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        // Installing takes no ownership; once released, the translator is deleted by its parent,
        // the application.
        qtInstalled = translator.release();
    }
}

} // namespace

QStringList TranslatedLanguages() {
    // Matched by hand: a name filter would load and compile a regular
    // expression engine at every start for it.
    QStringList languages;
    for (const QString& file :
         QDir(QStringLiteral(":/translations")).entryList(QDir::Files, QDir::Name)) {
        if (file.startsWith(u"velmora_") && file.endsWith(u".qm")) {
            // "velmora_de.qm" gives "de.qm" after the first underscore, then "de" before the dot.
            languages.append(file.section(u'_', 1).section(u'.', 0, 0));
        }
    }
    return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& translated) {
    for (const QString& entry : uiLanguages) {
        if (entry == u"C" || entry == u"POSIX") {
            break;
        }
        const QString language = entry.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (language == kSourceLanguage || translated.contains(language)) {
            return language;
        }
    }
    return kSourceLanguage;
}

bool UseLanguage(const QString& language) {
    UseQtLanguage(language);
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    // Set before loading, so that a failure reports Czech, which is what is then shown.
    shown = kSourceLanguage;
    if (language == kSourceLanguage) {
        return true;
    }
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/translations/velmora_%1.qm").arg(language))) {
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    installed = translator.release();
    shown = language;
    return true;
}

std::string backend::TranslationOf(const char* context, const char* source, int n) {
    return QCoreApplication::translate(context, source, nullptr, n).toStdString();
}

bool backend::UseTranslation(const std::string& language) {
    const QString code = QString::fromStdString(language);
    // Checked first, since UseLanguage removes the present translation before it tries the new
    // one; an unknown code thus changes nothing.
    if (code != kSourceLanguage && !velmora::TranslatedLanguages().contains(code)) {
        return false;
    }
    return UseLanguage(code);
}

std::string backend::TranslationLanguage() {
    return shown.toStdString();
}

std::string backend::TranslationIn(const std::string& language, const char* context,
                                   const char* source) {
    // Each language's translator is read once, when first asked, and kept
    // apart from the installed one.
    static std::map<std::string, std::unique_ptr<QTranslator>> translators;
    std::unique_ptr<QTranslator>& translator = translators[language];
    if (!translator) {
        translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral(":/translations/velmora_%1.qm")
                                  .arg(QString::fromStdString(language)))) {
            // The empty translator stays in the map: the file is not tried again, and later
            // lookups find an empty text and so return the source too.
            return source;
        }
    }
    const QString text = translator->translate(context, source);
    return text.isEmpty() ? std::string(source) : text.toStdString();
}

std::vector<std::string> backend::TranslatedLanguages() {
    std::vector<std::string> languages;
    for (const QString& language : velmora::TranslatedLanguages()) {
        languages.push_back(language.toStdString());
    }
    return languages;
}

} // namespace velmora
