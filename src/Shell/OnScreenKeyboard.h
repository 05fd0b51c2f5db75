#pragma once

#include <QString>
#include <QStringList>

/// Whether the program asks Qt for its on-screen keyboard. Qt picks its input method when the application
/// object is made, so this runs before, with what is known then.
namespace OnScreenKeyboard {

/// Chosen or not, and when it comes in: with the application object, or at the first entry where the
/// platform allows that, so that a start costs nothing for it.
enum class Choice { None, AtStart, AtFirstEntry };

/// The parts of Qt's keyboard that are not installed under these folders, by name.
QStringList missingParts(const QString& pluginFolder, const QString& qmlFolder);
QStringList missingParts();

/// Whether Qt will start on X11, as the application object will decide from the environment.
bool startsOnX11();

/// A panel (`--fullscreen`, or a host container) types with Qt's keyboard unless `setting` ("auto", "on",
/// "off") says otherwise or `QT_IM_MODULE` has chosen already. Logs the choice; one at start goes into the
/// environment.
Choice choose(bool onPanel, const QString& setting, const QStringList& missing, bool onX11);
/// The same with this installation's setting and parts, on the platform Qt will start.
Choice choose(bool onPanel);

/// Once the application object is made: a keyboard chosen for the first entry comes in with it.
void start(Choice choice);

/// Qt's keyboard takes its windows down as the event loop ends, but a later change of focus still reaches
/// them. So the focus goes first. Call before any text entry opens, so that this runs before the keyboard's
/// own.
void letGoAtQuit();

} // namespace OnScreenKeyboard
