// Whether the desktop's animations are turned off. Qt 6.4 has no setting
// for it (QStyleHints has none, and the platform themes here leave
// QApplication::isEffectEnabled(Qt::UI_General) off whatever the desktop
// says), so the desktops' own settings files are read.
#pragma once

namespace velmora::backend {

// KDE's animation speed set to instant (AnimationDurationFactor=0 in
// kdeglobals), or GTK's animations off (gtk-enable-animations in
// gtk-3.0/settings.ini), in the user's configuration folder.
bool DesktopAnimationsOff();

} // namespace velmora::backend
