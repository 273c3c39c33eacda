#include "modules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace velmora::modules {
namespace {

QString& Folder() {
    static QString folder;
    return folder;
}

} // namespace

void LookIn(const QString& folder) {
    Folder() = folder;
}

QFunctionPointer Entry(const char* fileName, const char* entry) {
    // Relative to the program's own folder, so that the installed program
    // holds no path of the tree it was built in.
    const QString folder = Folder().isEmpty() ? QCoreApplication::applicationDirPath() +
                                                    QStringLiteral("/" VELMORA_MODULES_BESIDE)
                                              : Folder();
    const QString path = folder + QLatin1Char('/') + QLatin1String(fileName);
    if (!QFileInfo::exists(path)) {
        return nullptr;
    }
    // A module stays loaded: what it made lives on in the application.
    return QLibrary(path).resolve(entry);
}

} // namespace velmora::modules
