/*
 * Reads and writes the cloud service flags, with elementName giving the element that stands for a
 * service in both directions. The parsers prepare a record, with its id where it has one, and let
 * withFlags fill it from the children. The switch messages share switchMessage, which adds the
 * master PIN held in the settings at that moment.
 */
#include "Link/documents/CloudServices.h"

#include "Info/QoSettings.h"
#include "Link/Documents.h"
#include "Link/Markup.h"
#include "Link/Messages.h"

namespace {

// Children that are no flag are passed over, while a flag without text discards the whole record.
// A record without any flag element is still returned.
template <typename Record>
std::optional<Record> withFlags(Record record, const XmlNode& root)
{
    Required required;
    for (const XmlNode& field : root.children)
        CloudServices::readFlag(record, field, required);
    return required.complete(std::move(record));
}

QString switchMessage(const QString& root, const QString& attributes, CloudService service, bool enabled)
{
    return Markup::element(
        root, Markup::flagElement(QString::fromUtf8(CloudServices::elementName(service)), enabled),
        attributes + Markup::attribute("pin", qoSettings().kxMasterPin));
}

} // namespace

std::string_view CloudServices::elementName(CloudService service)
{
    switch (service) {
    case CloudService::GoogleHome: return "isghome";
    case CloudService::AmazonAlexa: return "isalexa";
    case CloudService::Telegram: return "istelegram";
    case CloudService::Ifttt: return "isifttt";
    }
    // Reaching this is undefined behaviour, so a new enumerator needs its case above.
    Q_UNREACHABLE();
}

std::optional<QoSceneConfig> Documents::QoScnIotStateParse(const XmlNode& root)
{
    QoSceneConfig scene;
    scene.idScene = root.id();
    return withFlags(scene, root);
}

std::optional<QoDvConfig> Documents::QoDvIotStateParse(const XmlNode& root)
{
    QoDvConfig device;
    device.idDv = root.id();
    return withFlags(device, root);
}

std::optional<QoIoTServices> Documents::qoIoTServices(const XmlNode& root)
{
    return withFlags(QoIoTServices(), root);
}

QString Messages::retSendIOTSceneEnabled(CloudService service, bool enabled, double idScene)
{
    return switchMessage("qoscene-iot-manage", Markup::attribute("id", Numbers::toText(idScene)), service,
                         enabled);
}

QString Messages::retSendIotServiceManage(CloudService service, bool enabled)
{
    return switchMessage("services-iot-manage", {}, service, enabled);
}

QString Messages::retIoTBinding()
{
    return "<iotbinding>180</iotbinding>";
}
