#include "Link/documents/DeviceState.h"

#include "Info/QoSettings.h"
#include "Link/Documents.h"
#include "Link/Markup.h"
#include "Link/Messages.h"
#include "Link/documents/DateFields.h"

QoDvState DeviceState::read(const XmlNode& stateElement, Required& required)
{
    const XmlNode* device = required.child(stateElement, 0);
    if (!device)
        return {};

    QoDvState state{.idDv = device->id()};
    for (const XmlNode& field : device->children) {
        if (field.name == "statetype"sv) {
            state.stateType = field.numberOr(state.stateType);
        } else if (field.name == "statevalue"sv && field.hasText()) {
            state.stateValue = valueOf(field.characters);
            state.stateValueStr = field.text();
        } else if (field.name == "timefleeting"sv) {
            state.timeFleeting = field.numberOr(state.timeFleeting);
        } else if (field.name == "endvalue"sv) {
            state.endValue = field.numberOr(state.endValue);
        } else if (field.name == "speed"sv) {
            state.speed = field.numberOr(state.speed);
        }
    }
    return state;
}

double DeviceState::valueOf(QStringView text)
{
    const double value = Numbers::toNumber(text);
    return value == noCareVal ? 0 : value;
}

QString DeviceState::valueText(const QoDvState& state)
{
    return state.travelsAsText() ? state.stateValueStr : Numbers::toText(state.stateValue);
}

QString DeviceState::write(const QoDvState& state, const QString& value)
{
    using namespace Markup;
    const QString fields = numberElement("statetype", state.stateType) + textElement("statevalue", value) +
                           numberElement("timefleeting", state.timeFleeting) +
                           numberElement("endvalue", state.endValue) + numberElement("speed", state.speed);
    return element("qodv-state", element("device", fields, attribute("id", Numbers::toText(state.idDv))));
}

std::optional<QoDvState> Documents::QoDvStateParse(const XmlNode& root)
{
    Required required;
    return required.complete(DeviceState::read(root, required));
}

QString Messages::retQoDvStateXML(const QoDvState& state)
{
    return DeviceState::write(state, DeviceState::valueText(state));
}

std::array<QString, 2> Messages::retSetDateTime(CivilDateTime date)
{
    return {retQoDvStateXML({.stateType = QoDvState::stateTypeDate,
                             .idDv = qoSettings().idDate,
                             .stateValueStr = DateFields::dateText(date)}),
            retQoDvStateXML({.stateType = QoDvState::stateTypeTime,
                             .idDv = qoSettings().idTime,
                             .stateValueStr = DateFields::timeText(date)})};
}

QString Messages::retAskQoDvSync()
{
    return "<qosynch-ask></qosynch-ask>";
}

QString Messages::retRequestFreeze(double idScene)
{
    return Markup::numberElement("freezescene", idScene);
}
