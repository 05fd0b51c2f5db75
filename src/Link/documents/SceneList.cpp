#include "Info/QoSettings.h"
#include "Link/Documents.h"
#include "Link/Markup.h"
#include "Link/Messages.h"
#include "Link/documents/CloudServices.h"
#include "Link/documents/DeviceState.h"
#include "Link/documents/Presets.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace {

constexpr int scenesSection = 3;

/// Nothing for a bare "%" or for escapes that are not UTF-8, both of which Qt would garble silently.
std::optional<QString> percentDecoded(const QString& text)
{
    static const QRegularExpression barePercent("%(?![0-9A-Fa-f]{2})");
    if (text.contains(barePercent))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(QByteArray::fromPercentEncoding(text.toUtf8()));
    return decoder.hasError() ? std::nullopt : std::optional(decoded);
}

QString sceneLabel(const QString& text)
{
    return percentDecoded(text).value_or(text).replace('+', ' ');
}

/// The scene list numbers the clients differently from the PIN list.
QString sceneClientId(const QString& cliNum)
{
    if (cliNum == u"Web")
        return "18";
    return cliNum == u"Mobile" ? "17" : cliNum;
}

bool checkIfVisibleToClient(const XmlNode& clients)
{
    constexpr QStringView everyClient = u"255";
    const QString self = sceneClientId(qoSettings().cliNum);
    return std::any_of(clients.children.begin(), clients.children.end(), [&](const XmlNode& client) {
        const QString id = client.attribute("id");
        return client.name == "client"sv && !id.isEmpty() && (id == everyClient || id == self);
    });
}

QoSceneAction readAction(const XmlNode& element, Required& required)
{
    QoSceneAction action;
    for (const XmlNode& field : element.children) {
        if (field.name == "timer"sv)
            action.timer = required.number(field);
        else if (field.name == "qodv-state"sv)
            action.qoDvState = DeviceState::read(field, required);
    }
    return action;
}

void readField(QoSceneConfig& scene, const XmlNode& field, Required& required)
{
    if (field.name == "id_device"sv) {
        scene.idDv = required.number(field);
    } else if (field.name == "id_event"sv) {
        scene.idEvt = required.number(field);
    } else if (field.name == "scenelabel"sv) {
        scene.shortLabel = sceneLabel(field.text());
    } else if (field.name == "description"sv) {
        scene.description = field.text();
    } else if (field.name == "type"sv) {
        scene.dvType = required.text(field);
    } else if (field.name == "readonly"sv) {
        scene.isReadOnly = required.characters(field) == u"1";
    } else if (field.name == "presets"sv) {
        scene.presets = Presets::read(field, required);
        for (QoPreset& preset : scene.presets)
            preset = Presets::numeric(preset.label, preset.number);
    } else if (field.name == "geozone"sv) {
        for (const XmlNode& position : field.children) {
            if (position.name == "posz"sv)
                scene.zOrder = required.number(position);
        }
    } else if (field.name == "actions"sv) {
        scene.actions.clear();
        for (const XmlNode& action : field.children) {
            if (action.name == "action"sv)
                scene.actions.push_back(readAction(action, required));
        }
    } else {
        CloudServices::readFlag(scene, field, required);
    }
}

/// Null for a scene that is hidden from this client.
std::shared_ptr<QoSceneConfig> readScene(const XmlNode& entry, Required& required)
{
    auto scene = std::make_shared<QoSceneConfig>();
    scene->idScene = entry.id();
    bool visible = true;
    for (const XmlNode& field : entry.children) {
        if (field.name == "clients"sv)
            visible = checkIfVisibleToClient(field);
        else
            readField(*scene, field, required);
    }
    *scene->qoDvState = {.stateType = QoDvState::stateTypeDigital, .idDv = scene->idDv};
    scene->dvFuncZones.push_back({.nIdFuncZone = scenesSection});
    return visible ? scene : nullptr;
}

} // namespace

std::optional<SceneTable> Documents::QoScnConfigListParse(const XmlNode& root)
{
    Required required;
    SceneTable scenes;
    for (const XmlNode& entry : root.children) {
        const auto scene = readScene(entry, required);
        if (auto* slot = scene ? scenes.slot(scene->idDv) : nullptr)
            slot->push_back(scene);
    }
    return required.complete(std::move(scenes));
}

QString Messages::retAskQoScnCfgXML(double idScene)
{
    return Markup::element("qoscene-ask",
                           "<scene" + Markup::attribute("id", Numbers::toText(idScene)) + "/>");
}
