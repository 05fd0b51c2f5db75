#include "Link/Documents.h"
#include "Link/Markup.h"
#include "Link/Messages.h"

QoMessage Documents::QoMsgParse(const XmlNode& root)
{
    QoMessage message{.msgId = root.id()};
    for (const XmlNode& field : root.children) {
        // An alarm with an empty title is still an alarm.
        if (!field.hasText())
            continue;
        if (field.name == "msg"sv)
            message.msgText = field.text();
        else if (field.name == "title"sv)
            message.msgTitle = field.text();
        else if (field.name == "time"sv)
            message.msgTime = field.text();
        else if (field.name == "date"sv)
            message.msgDate = field.text();
        else if (field.name == "type"sv)
            message.msgType = Numbers::toNumber(field.characters);
    }
    return message;
}

std::optional<QoKXStats> Documents::QoKXStatsParse(const XmlNode& root)
{
    Required required;
    QoKXStats stats;
    for (const XmlNode& field : root.children) {
        if (field.name == "serial"sv)
            stats.serial = required.text(field);
        else if (field.name == "model"sv)
            stats.model = required.number(field);
        else if (field.name == "version"sv)
            stats.version = required.number(field);
    }
    return required.complete(stats);
}

QString Messages::retAskQoPwd()
{
    return "<pw-ask />";
}

QString Messages::retSetQoPwd(const QString& list)
{
    return Markup::textElement("pw", list);
}

QString Messages::retAskPhyID()
{
    return "<idrequest>3.255.1</idrequest>";
}

QString Messages::retRequestKxStats()
{
    return "<kx-state-ask></kx-state-ask>";
}
