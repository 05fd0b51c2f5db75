/*
 * Opens, at a tap on the picture, the web page or camera that the device's unit text names, and
 * sends no command to the device.
 */
#include "Apps/Preferiti/controller/ViewerControllers.h"

#include "Apps/Preferiti/QoPrefDevice.h"
#include "Apps/Preferiti/visual/PrefVisual.h"
#include "Context/QoApp.h"
#include "QoDevices/controls/util/QoWebBrowser.h"

qodPrefMediaCat::qodPrefMediaCat(QoPrefDevice& tile) : QoPrefUserInteraction(tile)
{
    // The media icons have no visual, only plain artwork.
    takeTapsOn(tile.picture());
}

void qodPrefMediaCat::mouseClick()
{
    QoWebBrowser::open(this, ViewerText::webAddress(liveState().uom));
}

qodPrefPopup::qodPrefPopup(QoPrefDevice& tile)
    : QoPrefUserInteraction(tile), m_mode(ViewerText::modeOf(liveState().uom))
{
    takeTapsOn(tile.visual());
}

void qodPrefPopup::mouseClick()
{
    using ViewerText::Mode;
    // The text is read at each tap, but the mode stays as it was at the start: a changed address
    // is followed, a change from camera to web page is not.
    const QString& uom = liveState().uom;
    switch (m_mode) {
    case Mode::JPG:
    case Mode::MJPG:
        qoApp().showCamera(m_mode == Mode::JPG ? CameraKind::JPG : CameraKind::MJPG,
                           ViewerText::cameraSource(m_mode, uom), false);
        break;
    case Mode::DoorPhone:
    case Mode::WebPage: QoWebBrowser::open(this, ViewerText::webAddress(uom)); break;
    case Mode::VLC: break;
    }
}
