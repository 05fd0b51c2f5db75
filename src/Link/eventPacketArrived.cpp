#include "Link/eventPacketArrived.h"

#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>

namespace {

constexpr std::size_t largestSmallMessage = 1024;

/// Without the byte-order mark, leading blanks and trailing zero bytes that files come with.
std::string_view withoutPadding(const QByteArray& bytes)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    return text.substr(0, text.find_last_not_of('\0') + 1);
}

/// Qt expands entities and default attributes before it reports the DTD, so look ahead of it.
bool declaresExpansions(std::string_view text)
{
    const std::size_t start = text.find("<!DOCTYPE");
    return start != text.npos &&
           (text.find("<!ENTITY", start) != text.npos || text.find("<!ATTLIST", start) != text.npos);
}

/// `text` follows a "<".
int quotedValuesOfTag(std::string_view text)
{
    char openQuote = 0;
    int values = 0;
    for (const char character : text) {
        if (openQuote) {
            if (character == openQuote)
                openQuote = 0;
        } else if (character == '"' || character == '\'') {
            openQuote = character;
            ++values;
        } else if (character == '>' || character == '!') {
            break;
        }
    }
    return values;
}

/// Qt compares each attribute of a tag with every other: one huge tag would take hours.
bool hasCrowdedTag(std::string_view text)
{
    constexpr std::size_t roomForTheQuotes = std::size_t{2} * eventPacketArrived::maxAttributes;
    for (std::size_t start = text.find('<'); start != text.npos;) {
        const std::size_t next = text.find('<', ++start);
        const std::string_view tag = text.substr(start, next - start);
        if (tag.size() > roomForTheQuotes && quotedValuesOfTag(tag) > eventPacketArrived::maxAttributes)
            return true;
        start = next;
    }
    return false;
}

/// Builds the tree without recursion, in memory that is given back all at once.
class TreeBuilder {
public:
    explicit TreeBuilder(std::pmr::memory_resource& memory) : m_allocator(&memory) {}

    /// False when a limit is passed.
    bool open(const QXmlStreamReader& reader)
    {
        if (m_open.size() == eventPacketArrived::maxDepth || ++m_elements > eventPacketArrived::maxElements)
            return false;
        finishText();
        m_open.append(m_nodes.size());
        m_nodes.append({.name = keepName(reader.qualifiedName()), .attributes = keep(reader.attributes())});
        m_takesText = true;
        return true;
    }

    void addText(QStringView text)
    {
        if (m_takesText)
            m_text.append(text.data(), text.size());
    }

    void close()
    {
        finishText();
        const qsizetype node = m_open.back();
        m_open.removeLast();
        m_nodes[node].children = keepEach<XmlNode>(std::span(m_nodes.begin() + node + 1, m_nodes.end()));
        m_nodes.resize(node + 1);
    }

    std::optional<XmlNode> root() const
    {
        return m_nodes.isEmpty() ? std::nullopt : std::optional(m_nodes.front());
    }

private:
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

/// `bytes` must outlive the reading.
void addAsUtf8(QXmlStreamReader& reader, QByteArrayView bytes)
{
    if (!bytes.isValidUtf8()) {
        // Decoded here, a stray Latin-1 byte spoils one character instead of the whole document.
        reader.addData(QString::fromUtf8(bytes));
        return;
    }
    // After any QString the reader stays with UTF-8, whatever the document declares.
    reader.addData(QString());
    reader.addData(QByteArray::fromRawData(bytes.data(), bytes.size()));
}

std::optional<XmlNode> buildTree(QXmlStreamReader& reader, std::pmr::memory_resource& memory)
{
    TreeBuilder tree(memory);
    for (;;) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!tree.open(reader))
                return std::nullopt;
            break;
        case QXmlStreamReader::Characters: tree.addText(reader.text()); break;
        case QXmlStreamReader::EndElement: tree.close(); break;
        case QXmlStreamReader::EndDocument: return tree.root();
        case QXmlStreamReader::Invalid: return std::nullopt;
        default: break;
        }
    }
}

} // namespace

eventPacketArrived::eventPacketArrived(const QByteArray& bytes)
{
    const std::string_view text = withoutPadding(bytes);
    if (declaresExpansions(text) || hasCrowdedTag(text))
        return;

    // Setting a reader up costs a fifth of reading a state, so one that ended cleanly is kept.
    static std::unique_ptr<QXmlStreamReader> spare;
    auto reader = spare ? std::move(spare) : std::make_unique<QXmlStreamReader>();
    addAsUtf8(*reader, QByteArrayView(text.data(), std::ssize(text)));
    reader->setNamespaceProcessing(false);
    xData = buildTree(*reader, m_memory);
    // A reader never gives back the room that a large text or a DTD took.
    if (xData && text.size() <= largestSmallMessage && text.find("<!") == text.npos) {
        reader->clear();
        spare = std::move(reader);
    }
}
