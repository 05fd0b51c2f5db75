#pragma once

#include "Link/XmlNode.h"

/// One received text, parsed as XML.
struct eventPacketArrived {
    static constexpr std::size_t maxDepth = 64;
    static constexpr int maxElements = 1'000'000;
    static constexpr int maxAttributes = 64;

    /// `bytes` is UTF-8, whatever it declares.
    explicit eventPacketArrived(const QByteArray& bytes);

    /// The root; nothing when the text is not well-formed, passes a limit or declares entities.
    std::optional<XmlNode> xData;
};
