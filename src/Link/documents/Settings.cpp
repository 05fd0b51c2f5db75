#include "Info/QoSettings.h"
#include "Link/Documents.h"

#include <cmath>
#include <set>

namespace {

void applyClientSetting(QoSettings& settings, std::string_view key, const QString& text)
{
    if (key == "defaultfunczone"sv)
        settings.defaultFuncZone = Numbers::toNumber(text);
    else if (key == "defaultfuncsubzone"sv)
        settings.defaultFuncSubZone = Numbers::toNumber(text);
    else if (key == "defaultgeozone"sv)
        settings.defaultGeoZone = Numbers::toNumber(text);
    else if (key == "kxip"sv && settings.kxIp.isEmpty())
        settings.kxIp = text;
    else if (key == "kxport"sv && settings.kxPort == 0)
        settings.kxPort = Numbers::toNumber(text);
    else if (key == "handcursorvisible"sv)
        settings.cursorVisible = text == u"true";
    else if (key == "offline"sv)
        settings.workOffLine = text == u"true";
    else if (key == "security"sv)
        settings.secBut = text;
}

bool isClientSetting(std::string_view key)
{
    static const std::set<std::string_view> keys{
        "defaultfunczone", "defaultfuncsubzone", "defaultgeozone", "kxip",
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
    return {.SIPServer = account.attribute("sipserver"),
            .SIPInt = account.attribute("sipint"),
            .SIPPwd = account.attribute("psw"),
            .lot = identity.attribute("lot"),
            .building = identity.attribute("building"),
            .apartment = identity.attribute("apartment"),
            .name = identity.attribute("name"),
            .desc = identity.attribute("desc")};
}

QoDoorCamera readCamera(const XmlNode& camera)
{
    return {.id = Numbers::toInt32(camera.id()),
            .desc = camera.attribute("desc"),
            .url = camera.attribute("url"),
            .urlSmall = camera.attribute("urlSmall"),
            .openCode = camera.attribute("opencode")};
}

QoDoorDevice readLock(const XmlNode& lock)
{
    return {.id = Numbers::toInt32(lock.id()),
            .idDv = lock.numberAttribute("idDv"),
            .desc = lock.attribute("desc")};
}

/// The children count by position, not by name. A server without locks omits the last one and relies
/// on the earlier ones being applied.
bool applyDoorPhone(DoorPhoneConfig& config, std::span<const XmlNode> parts)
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
            applyClientSetting(qoSettings(), field.name, field.text());
        else if (isClientSetting(field.name))
            return false;
    }
    return true;
}

bool Documents::QoUiSettingsParse(const XmlNode& root)
{
    for (const XmlNode& field : root.children) {
        if (field.name == "icosize"sv)
            qoSettings().icosize = iconScale(field);
        else if (field.name == "doorscom"sv && !applyDoorPhone(qoSettings().doorPhone, field.children))
            return false;
    }
    return true;
}
