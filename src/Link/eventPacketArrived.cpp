#include "Link/eventPacketArrived.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <string_view>

namespace {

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

void dropBlankText(XmlNode& node)
{
    const auto isBlank = [](QChar character) { return character.unicode() <= u' '; };
    if (std::all_of(node.text.cbegin(), node.text.cend(), isBlank))
        node.text.clear();
}

XmlNode startElement(const QXmlStreamReader& reader)
{
    XmlNode node{.name = reader.qualifiedName().toString()};
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute& attribute : attributes)
        node.attributes.emplace_back(attribute.qualifiedName().toString(), attribute.value().toString());
    return node;
}

std::optional<XmlNode> buildTree(QXmlStreamReader& reader)
{
    std::optional<XmlNode> root;
    std::vector<XmlNode> open;
    int elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (open.size() == eventPacketArrived::maxDepth || ++elements > eventPacketArrived::maxElements)
                return std::nullopt;
            open.push_back(startElement(reader));
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty() && open.back().children.empty())
                open.back().text += reader.text();
            break;
        case QXmlStreamReader::EndElement: {
            XmlNode node = std::move(open.back());
            open.pop_back();
            dropBlankText(node);
            if (open.empty())
                root = std::move(node);
            else
                open.back().children.push_back(std::move(node));
            break;
        }
        default: break;
        }
    }
    if (reader.hasError())
        return std::nullopt;
    return root;
}

} // namespace

eventPacketArrived::eventPacketArrived(const QByteArray& bytes)
{
    const std::string_view text = withoutPadding(bytes);
    if (declaresExpansions(text) || hasCrowdedTag(text))
        return;
    // Decoded here, a stray Latin-1 byte spoils one character instead of the whole document.
    QXmlStreamReader reader(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    reader.setNamespaceProcessing(false);
    xData = buildTree(reader);
}
