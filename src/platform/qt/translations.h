// The program's translations on Qt: one per language, embedded as the
// resources :/translations/velmora_<language>.qm, and the one the desktop's
// language asks for.
#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The languages the program is translated into, as their ISO 639 codes,
// sorted; Czech, the source language, needs no translation.
QStringList TranslatedLanguages();

// The language to show for `uiLanguages` (QLocale::uiLanguages, the most
// wanted first, such as "de-AT" or "en"): that of the first entry that is
// Czech or in `translated`, whatever its territory. Czech when there is no
// such entry, or when the C locale ("C", "POSIX") comes before one.
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& translated);

// Texts looked up from now on are in `language`; those already shown stay.
// Any earlier translation is removed, and Czech installs none. False, and
// Czech, if `language` has no translation. backend::TranslationLanguage
// says which it is.
bool UseLanguage(const QString& language);

} // namespace velmora
