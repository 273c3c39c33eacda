#include "desktop_motion.h"

#include <QSettings>
#include <QStandardPaths>
#include <QString>

namespace velmora::backend {
namespace {

// The value of `key` in the INI file `file` of the user's configuration
// folder; empty where there is none.
QString Setting(const QString& file, const QString& key) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QSettings settings(folder + "/" + file, QSettings::IniFormat);
    return settings.value(key).toString().trimmed().toLower();
}

} // namespace

bool DesktopAnimationsOff() {
    const QString kde = Setting("kdeglobals", "KDE/AnimationDurationFactor");
    bool number = false;
    if (kde.toDouble(&number) == 0 && number) {
        return true;
    }
    const QString gtk = Setting("gtk-3.0/settings.ini", "Settings/gtk-enable-animations");
    return gtk == "false" || gtk == "0";
}

} // namespace velmora::backend
