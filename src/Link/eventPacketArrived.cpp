#include "Link/eventPacketArrived.h"

#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <algorithm>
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

/// Qt compares each attribute of a tag with every other: one huge tag would take hours.
bool hasCrowdedTag(std::string_view text)
{
    if (std::count(text.begin(), text.end(), '=') <= eventPacketArrived::maxAttributes)
        return false;
    bool inTag = false;
    char openQuote = 0;
    int values = 0;
    for (const char character : text) {
        if (character == '<') {
            inTag = true;
            openQuote = 0;
            values = 0;
        } else if (!inTag) {
            continue;
        } else if (openQuote) {
            if (character == openQuote)
                openQuote = 0;
        } else if (character == '"' || character == '\'') {
            openQuote = character;
            if (++values > eventPacketArrived::maxAttributes)
                return true;
        } else if (character == '>' || character == '!') {
            inTag = false;
        }
    }
    return false;
}

/// Every name that a decoder knows is ASCII, so other characters need not be told apart.
std::string asciiName(QStringView name)
{
    std::string result(static_cast<std::size_t>(name.size()), '?');
    std::transform(name.begin(), name.end(), result.begin(), [](QChar character) {
        return static_cast<char>(character.unicode() < 0x80 ? character.unicode() : u'?');
    });
    return result;
}

/// Builds the tree without recursion, and allocates each text and each list of children once.
class TreeBuilder {
public:
    TreeBuilder()
    {
        constexpr std::size_t enoughForAState = 8;
        m_nodes.reserve(enoughForAState);
        m_open.reserve(enoughForAState);
    }

    /// False when a limit is passed.
    bool open(const QXmlStreamReader& reader)
    {
        if (m_open.size() == eventPacketArrived::maxDepth || ++m_elements > eventPacketArrived::maxElements)
            return false;
        finishText();
        m_open.push_back(m_nodes.size());
        XmlNode& node = m_nodes.emplace_back();
        node.name = asciiName(reader.qualifiedName());
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute& attribute : attributes)
            node.attributes.emplace_back(asciiName(attribute.qualifiedName()), attribute.value().toString());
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
        const auto node = m_nodes.begin() + static_cast<std::ptrdiff_t>(m_open.back());
        m_open.pop_back();
        node->children.assign(std::move_iterator(node + 1), std::move_iterator(m_nodes.end()));
        m_nodes.erase(node + 1, m_nodes.end());
    }

    std::optional<XmlNode> takeRoot()
    {
        return m_nodes.empty() ? std::nullopt : std::optional(std::move(m_nodes.front()));
    }

private:
    void finishText()
    {
        if (std::any_of(m_text.cbegin(), m_text.cend(), [](QChar character) { return character > u' '; }))
            m_nodes.back().text = QString(m_text.constData(), m_text.size());
        m_text.clear();
        m_takesText = false;
    }

    /// The open elements, each followed by its finished children.
    std::vector<XmlNode> m_nodes;
    std::vector<std::size_t> m_open;
    QVarLengthArray<QChar> m_text;
    bool m_takesText = false;
    int m_elements = 0;
};

std::optional<XmlNode> buildTree(QXmlStreamReader& reader)
{
    TreeBuilder tree;
    for (;;) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!tree.open(reader))
                return std::nullopt;
            break;
        case QXmlStreamReader::Characters: tree.addText(reader.text()); break;
        case QXmlStreamReader::EndElement: tree.close(); break;
        case QXmlStreamReader::EndDocument: return tree.takeRoot();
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
    // Decoded here, a stray Latin-1 byte spoils one character instead of the whole document.
    reader->addData(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    reader->setNamespaceProcessing(false);
    xData = buildTree(*reader);
    // A reader never gives back the room that a large text or a DTD took.
    if (xData && text.size() <= largestSmallMessage && text.find("<!") == text.npos) {
        reader->clear();
        spare = std::move(reader);
    }
}
