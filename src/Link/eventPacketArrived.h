#pragma once

#include "Link/XmlNode.h"

#include <memory_resource>

/// One received text, parsed as XML.
struct eventPacketArrived {
    static constexpr std::size_t maxDepth = 64;
    static constexpr int maxElements = 1'000'000;
    static constexpr int maxAttributes = 64;

    /// Plain documents have a reader of their own; Qt's reads the rest.
    enum class Reader { Fastest, QtOnly };

    /// `bytes` is UTF-8, whatever it declares. The two readers make the same tree, which the fuzzer checks.
    explicit eventPacketArrived(const QByteArray& bytes, Reader reader = Reader::Fastest);

    /// The root; nothing when the text is not well-formed, passes a limit or declares entities.
    std::optional<XmlNode> xData;

private:
    /// Holds the whole tree, so that a long list costs a few allocations instead of some for each element.
    std::pmr::monotonic_buffer_resource m_memory;
};
