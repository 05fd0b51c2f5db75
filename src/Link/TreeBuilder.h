/*
 * Turns a sequence of open, addText and close calls into a tree of XmlNode whose names, texts and
 * child lists lie in one memory resource. Unfinished elements wait in m_nodes, with m_open holding
 * the positions of those not yet closed; close copies the finished children into the resource and
 * leaves only their parent. Calls must nest, with one close for each successful open, and root is
 * complete once the outermost element is closed. The tree stays valid as long as the resource, not
 * the builder.
 */
#pragma once

#include "Link/eventPacketArrived.h"

#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <memory>
#include <memory_resource>
#include <span>
#include <string_view>

/// Builds the tree without recursion, in memory that is given back all at once.
class TreeBuilder {
public:
    explicit TreeBuilder(std::pmr::memory_resource& memory) : m_allocator(&memory) {}

    /// False when a limit is passed.
    bool open(const QXmlStreamReader& reader)
    {
        return isWithinLimits() && start(keepName(reader.qualifiedName()), keep(reader.attributes()));
    }
    /// The same for an ASCII name, and attributes whose values are `values` cut at `ends`.
    bool open(std::string_view name, std::span<const std::string_view> attributeNames, QStringView values,
              std::span<const qsizetype> ends)
    {
        if (!isWithinLimits())
            return false;
        const auto keptName = keepEach<char>(name);
        qsizetype from = 0;
        std::size_t index = 0;
        const auto attributes =
            keepEach<XmlNode::Attribute>(attributeNames, [&](std::string_view attributeName) {
                const auto keptAttributeName = keepEach<char>(attributeName);
                // Each entry of ends is where a value stops in the joined text: "7on" with ends 1
                // and 3 gives "7" and "on". There must be one entry per attribute name.
                const qsizetype to = ends[index++];
                const QStringView value = keep(values.sliced(from, to - from));
                from = to;
                return XmlNode::Attribute{{keptAttributeName.data(), keptAttributeName.size()}, value};
            });
        return start({keptName.data(), keptName.size()}, attributes);
    }

    void addText(QStringView text)
    {
        // Only text ahead of the first child is kept. With x, then a child holding y, then z, the
        // parent keeps x and the child y; z is dropped, because closing the child cleared
        // m_takesText.
        if (m_takesText)
            m_text.append(text.data(), text.size());
    }

    void close()
    {
        finishText();
        const qsizetype node = m_open.back();
        m_open.removeLast();
        // Whatever follows the closing node is its direct children, as deeper ones were folded
        // away by their own close. With a, b and c in m_nodes and a closing, b and c are copied
        // out and a alone stays.
        m_nodes[node].children = keepEach<XmlNode>(std::span(m_nodes.begin() + node + 1, m_nodes.end()));
        m_nodes.resize(node + 1);
    }

    std::optional<XmlNode> root() const
    {
        return m_nodes.isEmpty() ? std::nullopt : std::optional(m_nodes.front());
    }

private:
    bool isWithinLimits() const
    {
        return static_cast<std::size_t>(m_open.size()) < eventPacketArrived::maxDepth &&
               m_elements < eventPacketArrived::maxElements;
    }
    bool start(std::string_view name, std::span<const XmlNode::Attribute> attributes)
    {
        ++m_elements;
        finishText();
        m_open.append(m_nodes.size());
        m_nodes.append({.name = name, .attributes = attributes});
        m_takesText = true;
        return true;
    }

    /// The converted items, in the tree's memory. Nothing destroys them.
    template <typename T, typename Items, typename Convert = std::identity>
    std::span<const T> keepEach(const Items& items, Convert convert = {})
    {
        static_assert(std::is_trivially_destructible_v<T>);
        if (items.empty())
            return {};
        const auto count = static_cast<std::size_t>(items.size());
        T* const first = m_allocator.allocate_object<T>(count);
        T* place = first;
        for (const auto& item : items)
            std::construct_at(place++, convert(item));
        return {first, count};
    }

    QStringView keep(QStringView text) { return keepEach<QChar>(text); }

    /// Every name that a decoder knows is ASCII, so other characters need not be told apart.
    std::string_view keepName(QStringView name)
    {
        const auto ascii = keepEach<char>(name, [](QChar character) {
            return static_cast<char>(character.unicode() < 0x80 ? character.unicode() : u'?');
        });
        return {ascii.data(), ascii.size()};
    }

    std::span<const XmlNode::Attribute> keep(const QXmlStreamAttributes& attributes)
    {
        return keepEach<XmlNode::Attribute>(attributes, [this](const QXmlStreamAttribute& attribute) {
            return XmlNode::Attribute{keepName(attribute.qualifiedName()), keep(attribute.value())};
        });
    }

    void finishText()
    {
        // The last node owns the text, because start calls this before it appends a child, and no
        // text gathers for a parent after that. Text made only of spaces and control characters is
        // discarded.
        if (std::any_of(m_text.cbegin(), m_text.cend(), [](QChar character) { return character > u' '; }))
            m_nodes.back().characters = keep(QStringView(m_text));
        m_text.clear();
        m_takesText = false;
    }

    std::pmr::polymorphic_allocator<> m_allocator;
    /// The open elements, each followed by its finished children.
    QVarLengthArray<XmlNode> m_nodes;
    QVarLengthArray<qsizetype> m_open;
    QVarLengthArray<QChar> m_text;
    bool m_takesText = false;
    int m_elements = 0;
};
