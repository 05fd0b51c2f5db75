/*
 * Turns a message or a downloaded body into an event. The root's name gives the type,
 * `fillPayload` runs the matching decoder, and `decode` then keeps the master PIN up to date. An
 * unknown name, an unexpected type or an abandoned document gives no event. Some decoders write
 * into `qoSettings()` directly, so calls can have effects beyond the event returned.
 */
#include "Link/QoParser.h"

#include "Info/QoSettings.h"
#include "Link/Documents.h"
#include "Link/eventPacketArrived.h"

#include <unordered_map>

namespace {

using Event = eventOnPacket;

std::optional<Event::Type> typeOf(const std::optional<XmlNode>& root)
{
    // Two names share `DVSTATE`; `fillPayload` looks at the name again to pick the decoder.
    static const std::unordered_map<std::string_view, Event::Type> types{
        {"qodv-state", Event::DVSTATE},
        {"iot-activity", Event::DVSTATE},
        {"qodv-config-list", Event::DVCFGLST},
        {"qodv-schedule-list", Event::DVSCHEDLST},
        {"qoscene-config-list", Event::SCNCFGLST},
        {"qoscene-iot-manage", Event::SCNIOTSTATE},
        {"qodv-iot-manage", Event::DVIOTSTATE},
        {"services-iot-manage", Event::IOTSERVICES},
        {"idrequest", Event::LCS},
        {"qogeo-map", Event::GEOMAP},
        {"qofunction-map", Event::FUNCMAP},
        {"qoclient-settings", Event::SETTINGS},
        {"qoui-settings", Event::UI_SETTINGS},
        {"pw", Event::PW},
        {"pw-ko", Event::PWREFUSED},
        {"pw-ok", Event::PWCONF},
        {"ssl128", Event::REBOOT},
        {"qomsg", Event::MSG},
        {"qo-preferiti", Event::PRFT},
        {"kx-state-ask", Event::KXSTATS},
    };
    const auto entry = root ? types.find(root->name) : types.end();
    return entry == types.end() ? std::nullopt : std::optional(entry->second);
}

template <typename Field, typename T>
bool fill(Field& field, std::optional<T> decoded)
{
    // A failed decode leaves the field as it was.
    if (!decoded)
        return false;
    // Fields held by shared pointer get a new object of their own; the others take the value by
    // move.
    if constexpr (std::is_same_v<Field, std::shared_ptr<T>>)
        field = std::make_shared<T>(std::move(*decoded));
    else
        field = std::move(*decoded);
    return true;
}

/// False when the document is abandoned.
bool fillPayload(Event& event, const XmlNode& root)
{
    using namespace Documents;
    switch (event.type) {
    case Event::DVSTATE:
        if (root.name == "iot-activity"sv)
            return fill(event.qoDvConfig, QoDvIotStateParse(root));
        return fill(event.qoDvState, QoDvStateParse(root));
    case Event::DVCFGLST: return fill(event.dvConfigList, QoDvConfigParse(root));
    case Event::DVSCHEDLST: return fill(event.qoDvSchedConfig, qoDvScheduleParse(root));
    case Event::DVIOTSTATE: return fill(event.qoDvConfig, QoDvIotStateParse(root));
    case Event::SCNCFGLST: return fill(event.sceneConfigList, QoScnConfigListParse(root));
    case Event::SCNIOTSTATE: return fill(event.qoScn, QoScnIotStateParse(root));
    case Event::FUNCMAP: return fill(event.funcZones, QoFunctionMapParse(root));
    case Event::PRFT: return fill(event.preferitiList, QoPreferitiParse(root));
    case Event::KXSTATS: return fill(event.qoKXStats, QoKXStatsParse(root));
    // The settings go straight into `qoSettings()`, so the event carries only its type.
    case Event::SETTINGS: return QoSettingsParse(root);
    case Event::UI_SETTINGS: return QoUiSettingsParse(root);
    case Event::IOTSERVICES:
        event.string = "IOT-SERVICES";
        // The services are stored in the settings too, and the event only names what changed.
        return fill(qoSettings().iotServices, qoIoTServices(root));
    case Event::PW:
        // An empty list is one whose every field is empty: it lets only an empty PIN pass.
        event.string = root.text();
        // An element with children but no text is not a PIN list and is abandoned.
        return root.hasText() || root.children.empty();
    case Event::LCS: event.string = root.text(); return root.hasText();
    // The geographic map and the message below have no failing result, so their events are always
    // produced.
    case Event::GEOMAP: event.geoZones = QoGeoMapParse(root); break;
    case Event::MSG: event.qoMsg = QoMsgParse(root); break;
    case Event::PWCONF: event.string = "OK"; break;
    case Event::PWREFUSED:
    case Event::REBOOT: break;
    }
    return true;
}

void takeMasterPin(const QString& list)
{
    // The master PIN is the first entry: "a;b;c" gives "a". Without a semicolon `indexOf` gives
    // -1, and `left` then returns the whole list.
    qoSettings().kxMasterPin = list.left(list.indexOf(';'));
}

} // namespace

std::optional<eventOnPacket> QoParser::onPacketArrived(const QByteArray& message)
{
    const eventPacketArrived packet(message);
    const auto type = typeOf(packet.xData);
    // Client settings are accepted only through `onDownloadArrived`; as a message they are ignored
    // before anything is written.
    if (!type || type == Event::SETTINGS)
        return std::nullopt;
    return decode(*type, *packet.xData);
}

std::optional<eventOnPacket> QoParser::onDownloadArrived(const QByteArray& body, eventOnPacket::Type expected)
{
    const eventPacketArrived packet(body);
    // An unreadable body or unknown root has no type, which also differs from `expected`, so
    // `xData` holds a root below.
    if (typeOf(packet.xData) != expected)
        return std::nullopt;
    return decode(expected, *packet.xData);
}

void QoParser::pinListWritten(const QString& list)
{
    // The list waits here until the server answers; a second call before that replaces the first.
    m_writtenPinList = list;
}

std::optional<eventOnPacket> QoParser::decode(eventOnPacket::Type type, const XmlNode& root)
{
    Event event{.type = type};
    // Returns before the PIN steps, so an abandoned document changes neither the PIN nor the
    // waiting list.
    if (!fillPayload(event, root))
        return std::nullopt;

    if (type == Event::PW)
        takeMasterPin(event.string);
    // The confirmation does not repeat the list, so the PIN comes from the one that was kept.
    if (type == Event::PWCONF && m_writtenPinList)
        takeMasterPin(*m_writtenPinList);
    // Either answer ends the wait. This must follow the step above, which still reads the list; a
    // refused list is dropped and the old PIN stays.
    if (type == Event::PWCONF || type == Event::PWREFUSED)
        m_writtenPinList.reset();
    return event;
}
