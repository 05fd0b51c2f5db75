#pragma once

#include <QByteArray>
#include <QStringView>

#include <functional>

/// Qt reads its input method once, as its platform starts. A heavy one, such as its on-screen keyboard with
/// Qt Quick behind it, then costs every start, also of a panel that is never typed on. This brings it in
/// when it is first needed.
namespace InputMethod {

/// Whether the platform of this name can take another input method while the program runs. Only X11's
/// start does nothing but make its input method, so only it is started again for one.
bool canChangeLater(QStringView platformName);

/// From the first focus on anything that takes typing, `module` is Qt's input method. `done` runs then,
/// with whether the module took over; if not, the platform's own stays. Call after the application object.
void useAtFirstEntry(const QByteArray& module, std::function<void(bool)> done);

/// The input method awaited, if any, comes in now, for an entry that is about to take focus and ask for it.
void bringInNow();

} // namespace InputMethod
