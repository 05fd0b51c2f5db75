/*
 * Turns a tap into the viewer that the control's mode calls for. The mode is fixed at
 * construction, while the unit text that gives the address is read again at each tap.
 */
#include "QoDevices/controls/ViewerControls.h"

#include "Context/QoApp.h"
#include "Info/DeviceRules.h"
#include "QoDevices/QoDevice.h"
#include "QoDevices/controls/util/QoWebBrowser.h"

qodPopup::qodPopup(QoDevice& icon) : qodPopup(icon, ViewerText::modeOf(icon.liveState().uom)) {}

void qodPopup::tapped(PointerEvent& event)
{
    using Mode = ViewerText::Mode;
    // Comes before the guard, so that a tap the guard refuses is not passed on either.
    event.stopPropagation();
    if (!m_guard.accept())
        return;
    const QString uom = qoDv().liveState().uom;
    switch (m_mode) {
    case Mode::JPG:
    case Mode::MJPG:
        // Only a snapshot camera can be steered; a stream never gets the camera account.
        qoApp().showCamera(m_mode == Mode::JPG ? CameraKind::JPG : CameraKind::MJPG,
                           ViewerText::cameraSource(m_mode, uom),
                           m_mode == Mode::JPG && config().idIcon == "ico15001");
        break;
    case Mode::VLC: break;
    case Mode::DoorPhone: qoApp().openDoorPhone(); break;
    case Mode::WebPage: QoWebBrowser::open(this, ViewerText::webAddress(uom)); break;
    }
}

QString qodMediaCat::getValueForScheduleElement(const QoDvState& state) const
{
    // A schedule gets only what DeviceRules::fileName makes of the state's text, not the text
    // itself.
    return DeviceRules::fileName(state.stateValueStr);
}
