#include "Link/eventPacketArrived.h"

#include "Link/PlainReader.h"
#include "Link/TreeBuilder.h"

#include <QXmlStreamReader>

#include <algorithm>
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

eventPacketArrived::eventPacketArrived(const QByteArray& bytes, Reader reader)
{
    const std::string_view text = withoutPadding(bytes);
    if (declaresExpansions(text) || hasCrowdedTag(text))
        return;

    if (reader == Reader::Fastest && QByteArrayView(text.data(), std::ssize(text)).isValidUtf8()) {
        TreeBuilder tree(m_memory);
        switch (PlainReader::read(text, tree)) {
        case PlainReader::Result::Read: xData = tree.root(); return;
        case PlainReader::Result::PassesALimit: return;
        case PlainReader::Result::Unsure: break;
        }
    }

    // Setting a reader up costs a fifth of reading a state, so one that ended cleanly is kept.
    static std::unique_ptr<QXmlStreamReader> spare;
    auto qtReader = spare ? std::move(spare) : std::make_unique<QXmlStreamReader>();
    addAsUtf8(*qtReader, QByteArrayView(text.data(), std::ssize(text)));
    qtReader->setNamespaceProcessing(false);
    xData = buildTree(*qtReader, m_memory);
    // A reader never gives back the room that a large text or a DTD took.
    if (xData && text.size() <= largestSmallMessage && text.find("<!") == text.npos) {
        qtReader->clear();
        spare = std::move(qtReader);
    }
}
