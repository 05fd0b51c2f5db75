#pragma once

#include "Link/eventOnPacket.h"

#include <QByteArray>

struct XmlNode;

/// Turns received texts into events. A text that is malformed,
/// incomplete, unknown or not allowed from its source gives no event.
class QoParser {
public:
    /// One message of the socket, without its zero byte. Client settings are never taken from here.
    std::optional<eventOnPacket> onPacketArrived(const QByteArray& message);
    /// A downloaded or local document, taken only when it is of the kind that was asked for.
    /// Ask for SETTINGS only with the local file.
    std::optional<eventOnPacket> onDownloadArrived(const QByteArray& body, eventOnPacket::Type expected);

    /// To be called when a new PIN list is sent: its field 0 becomes the master PIN on "pw-ok".
    void pinListWritten(const QString& list);

private:
    std::optional<eventOnPacket> decode(eventOnPacket::Type type, const XmlNode& root);

    std::optional<QString> m_writtenPinList;
};
