#include "Info/QoSettings.h"
#include "Link/Documents.h"

#include <cmath>

namespace {

void applyClientSetting(QoSettings& settings, const QString& key, const QString& text)
{
    if (key == u"defaultfunczone")
        settings.defaultFuncZone = Numbers::toNumber(text);
    else if (key == u"defaultfuncsubzone")
        settings.defaultFuncSubZone = Numbers::toNumber(text);
    else if (key == u"defaultgeozone")
        settings.defaultGeoZone = Numbers::toNumber(text);
    else if (key == u"kxip" && settings.kxIp.isEmpty())
        settings.kxIp = text;
    else if (key == u"kxport" && settings.kxPort == 0)
        settings.kxPort = Numbers::toNumber(text);
    else if (key == u"handcursorvisible")
        settings.cursorVisible = text == u"true";
    else if (key == u"offline")
        settings.workOffLine = text == u"true";
    else if (key == u"security")
        settings.secBut = text;
}

bool isClientSetting(const QString& key)
{
    static const QStringList keys{"defaultfunczone", "defaultfuncsubzone", "defaultgeozone", "kxip",
                                  "kxport",          "handcursorvisible",  "offline",        "security"};
    return keys.contains(key);
}

/// Only whole tens of percent count.
double iconScale(const XmlNode& icosize)
{
    const double percent = icosize.numberOr(Numbers::NaN);
    return std::isfinite(percent) ? std::floor(percent / 10) / 10 : 1;
}

QoSIPConf readSipConf(const XmlNode& account, const XmlNode& identity)
{
    return {.SIPServer = account.attribute(u"sipserver"),
            .SIPInt = account.attribute(u"sipint"),
            .SIPPwd = account.attribute(u"psw"),
            .lot = identity.attribute(u"lot"),
            .building = identity.attribute(u"building"),
            .apartment = identity.attribute(u"apartment"),
            .name = identity.attribute(u"name"),
            .desc = identity.attribute(u"desc")};
}

QoDoorCamera readCamera(const XmlNode& camera)
{
    return {.id = Numbers::toInt32(camera.id()),
            .desc = camera.attribute(u"desc"),
            .url = camera.attribute(u"url"),
            .urlSmall = camera.attribute(u"urlSmall"),
            .openCode = camera.attribute(u"opencode")};
}

QoDoorDevice readLock(const XmlNode& lock)
{
    return {.id = Numbers::toInt32(lock.id()),
            .idDv = lock.numberAttribute(u"idDv"),
            .desc = lock.attribute(u"desc")};
}

/// The children count by position, not by name. A server without locks omits the last one and relies
/// on the earlier ones being applied.
bool applyDoorPhone(DoorPhoneConfig& config, const std::vector<XmlNode>& parts)
{
    enum Part : std::size_t { Account, Identity, Cameras, Locks };

    if (parts.size() <= Identity)
        return false;
    config.sipConf = readSipConf(parts[Account], parts[Identity]);

    config.video.clear();
    if (parts.size() <= Cameras)
        return false;
    for (const XmlNode& camera : parts[Cameras].children)
        config.video.push_back(readCamera(camera));

    config.devices.clear();
    if (parts.size() <= Locks)
        return false;
    for (const XmlNode& lock : parts[Locks].children)
        config.devices.push_back(readLock(lock));
    return true;
}

} // namespace

bool Documents::QoSettingsParse(const XmlNode& root)
{
    for (const XmlNode& field : root.children) {
        if (field.hasText())
            applyClientSetting(qoSettings(), field.name, field.text);
        else if (isClientSetting(field.name))
            return false;
    }
    return true;
}

bool Documents::QoUiSettingsParse(const XmlNode& root)
{
    for (const XmlNode& field : root.children) {
        if (field.name == u"icosize")
            qoSettings().icosize = iconScale(field);
        else if (field.name == u"doorscom" && !applyDoorPhone(qoSettings().doorPhone, field.children))
            return false;
    }
    return true;
}
