#pragma once

#include <QString>
#include <QStringList>

/// Whether the program asks Qt for its on-screen keyboard. Qt picks its input method when the application
/// object is made, so this runs before, with what is known then.
namespace OnScreenKeyboard {

/// The parts of Qt's keyboard that are not installed under these folders, by name.
QStringList missingParts(const QString& pluginFolder, const QString& qmlFolder);
QStringList missingParts();

/// A panel (`--fullscreen`, or a host container) types with Qt's keyboard unless `setting` ("auto", "on",
/// "off") says otherwise or `QT_IM_MODULE` has chosen already. Sets the environment and logs the choice.
/// Returns whether the keyboard is now the input method.
bool choose(bool onPanel, const QString& setting, const QStringList& missing);
/// The same with this installation's setting and parts.
bool choose(bool onPanel);

/// Qt's keyboard takes its windows down as the event loop ends, but a later change of focus still reaches
/// them. So the focus goes first. Call before any text entry opens, so that this runs before the keyboard's
/// own.
void letGoAtQuit();

} // namespace OnScreenKeyboard
