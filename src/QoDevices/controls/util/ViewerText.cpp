/*
 * Sorts a unit text into a viewing mode by its prefix, and derives from it a camera source, a web
 * address or a text fit for display.
 */
#include "QoDevices/controls/util/ViewerText.h"

#include <QRegularExpression>

namespace ViewerText {

Mode modeOf(const QString& uom)
{
    if (uom.startsWith("jpg"))
        return Mode::JPG;
    if (uom.startsWith("mjp"))
        return Mode::MJPG;
    if (uom.startsWith("vlc"))
        return Mode::VLC;
    return uom == "videocitofono" ? Mode::DoorPhone : Mode::WebPage;
}

QString cameraSource(Mode mode, const QString& uom)
{
    return uom.mid(mode == Mode::MJPG ? 5 : 4);
}

QUrl webAddress(const QString& uom)
{
    const bool hasScheme =
        uom.startsWith("http://", Qt::CaseInsensitive) || uom.startsWith("https://", Qt::CaseInsensitive);
    return {hasScheme ? uom : "http://" + uom};
}

QString withoutLogin(QString uom)
{
    static const QRegularExpression login(R"((^|/|\[)[^/\[]*@)");
    // A query ends before the next "]", so text after a bracketed address stays.
    static const QRegularExpression query(R"(\?[^\]]*)");
    return uom.replace(login, R"(\1)").remove(query);
}

} // namespace ViewerText
