#pragma once

#include <QString>
#include <QUrl>

/// Reads the unit text of a camera, web-page, door-phone or media device.
namespace ViewerText {

enum class Mode { JPG, MJPG, VLC, DoorPhone, WebPage };

Mode modeOf(const QString& uom);
/// What follows "jpg:" or "mjpg:".
QString cameraSource(Mode mode, const QString& uom);
/// With "http://" in front unless it names http or https itself.
QUrl webAddress(const QString& uom);
/// Fit to be shown: without the logins and queries of its addresses.
QString withoutLogin(QString uom);

} // namespace ViewerText
