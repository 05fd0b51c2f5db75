#include "Link/eventPacketArrived.h"

#include <QRegularExpression>
#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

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
                const qsizetype to = ends[index++];
                const QStringView value = keep(values.sliced(from, to - from));
                from = to;
                return XmlNode::Attribute{{keptAttributeName.data(), keptAttributeName.size()}, value};
            });
        return start({keptName.data(), keptName.size()}, attributes);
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
/// Reads the plain XML that servers write, several times faster than Qt's reader, which reads the rest:
/// whatever this one is not sure of, it leaves to that one, malformed documents included.
class PlainReader {
public:
    enum class Result { Read, PassesALimit, Unsure };

    PlainReader(std::string_view text, TreeBuilder& tree) : m_text(text), m_tree(tree) {}

    Result read()
    {
        if (!hasOnlyPlainCharacters() || !skipDeclaration())
            return Result::Unsure;
        skipBlanks();
        if (!at('<'))
            return Result::Unsure;
        while (m_pos < m_text.size()) {
            Result result = Result::Read;
            if (!at('<'))
                result = text();
            else if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '/')
                result = endTag();
            else
                result = startTag();
            if (result != Result::Read)
                return result;
            if (m_open.empty()) {
                skipBlanks();
                return m_pos == m_text.size() ? Result::Read : Result::Unsure;
            }
        }
        return Result::Unsure;
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }
    static bool isNameStart(char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
    static bool isNamePart(char c)
    {
        return isNameStart(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    }

    bool at(char c) const { return m_pos < m_text.size() && m_text[m_pos] == c; }
    void skipBlanks()
    {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
            ++m_pos;
    }

    /// Qt's reader tells the characters that XML forbids; the two noncharacters are the only ones in UTF-8.
    bool hasOnlyPlainCharacters() const
    {
        for (const char c : m_text) {
            if (static_cast<unsigned char>(c) < 0x20 && !isBlank(c))
                return false;
        }
        return m_text.find("\xEF\xBF\xBE") == m_text.npos && m_text.find("\xEF\xBF\xBF") == m_text.npos &&
               m_text.find("]]>") == m_text.npos;
    }

    /// Only the forms that a server writes: version 1.0, maybe an encoding (which is ignored), nothing else.
    bool skipDeclaration()
    {
        if (!m_text.starts_with("<?"))
            return true;
        const std::size_t end = m_text.find("?>");
        if (end == m_text.npos)
            return false;
        static const QRegularExpression declaration(
            R"(^<\?xml[ \t\r\n]+version[ \t\r\n]*=[ \t\r\n]*(["'])1\.0\1)"
            R"(([ \t\r\n]+encoding[ \t\r\n]*=[ \t\r\n]*(["'])[A-Za-z][A-Za-z0-9._-]*\3)?[ \t\r\n]*$)");
        const std::string_view head = m_text.substr(0, end);
        if (!declaration.match(QString::fromLatin1(head.data(), std::ssize(head))).hasMatch())
            return false;
        m_pos = end + 2;
        return true;
    }

    std::string_view name()
    {
        const std::size_t start = m_pos;
        if (m_pos < m_text.size() && isNameStart(m_text[m_pos])) {
            while (m_pos < m_text.size() && isNamePart(m_text[m_pos]))
                ++m_pos;
        }
        return m_text.substr(start, m_pos - start);
    }

    /// Appends UTF-8 as UTF-16; the document is valid UTF-8, and pieces end before ASCII.
    static void widen(std::string_view bytes, QVarLengthArray<QChar, 256>& into)
    {
        const bool isAscii = std::all_of(bytes.begin(), bytes.end(),
                                         [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (isAscii) {
            for (const char c : bytes)
                into.append(QChar(static_cast<char16_t>(c)));
        } else {
            // Qt's decoder drops a byte-order mark at the start, and here it is a character like any other.
            constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
            for (; bytes.starts_with(byteOrderMark); bytes.remove_prefix(byteOrderMark.size()))
                into.append(QChar(u'\uFEFF'));
            const QString wide = QString::fromUtf8(bytes.data(), std::ssize(bytes));
            into.append(wide.constData(), wide.size());
        }
    }

    Result startTag()
    {
        ++m_pos;
        const std::string_view element = name();
        if (element.empty() || (m_open.empty() && m_hadRoot))
            return Result::Unsure;
        m_attributeNames.clear();
        m_values.clear();
        m_ends.clear();
        for (;;) {
            const std::size_t before = m_pos;
            skipBlanks();
            if (at('>') || at('/'))
                break;
            const bool isApart = m_pos > before;
            const std::string_view attribute = name();
            if (!isApart || attribute.empty() ||
                std::find(m_attributeNames.begin(), m_attributeNames.end(), attribute) !=
                    m_attributeNames.end())
                return Result::Unsure;
            skipBlanks();
            if (!at('='))
                return Result::Unsure;
            ++m_pos;
            skipBlanks();
            if (!at('"') && !at('\''))
                return Result::Unsure;
            const char quote = m_text[m_pos++];
            const std::size_t end = m_text.find(quote, m_pos);
            if (end == m_text.npos)
                return Result::Unsure;
            // Entities and line ends are normalised in values: Qt's reader knows how.
            const std::string_view value = m_text.substr(m_pos, end - m_pos);
            if (value.find_first_of("<&\t\n\r") != value.npos)
                return Result::Unsure;
            widen(value, m_values);
            m_attributeNames.push_back(attribute);
            m_ends.push_back(m_values.size());
            m_pos = end + 1;
        }
        const bool isEmpty = at('/');
        if (isEmpty && (++m_pos, !at('>')))
            return Result::Unsure;
        ++m_pos;
        if (!m_tree.open(element, m_attributeNames, QStringView(m_values.constData(), m_values.size()),
                         m_ends))
            return Result::PassesALimit;
        m_hadRoot = true;
        if (isEmpty)
            m_tree.close();
        else
            m_open.push_back(element);
        return Result::Read;
    }

    Result endTag()
    {
        m_pos += 2;
        const std::string_view element = name();
        skipBlanks();
        if (m_open.empty() || element != m_open.back() || !at('>'))
            return Result::Unsure;
        ++m_pos;
        m_open.pop_back();
        m_tree.close();
        return Result::Read;
    }

    Result text()
    {
        const std::size_t end = m_text.find('<', m_pos);
        if (end == m_text.npos || m_open.empty())
            return Result::Unsure;
        m_characters.clear();
        for (std::string_view rest = m_text.substr(m_pos, end - m_pos); !rest.empty();) {
            const std::size_t special = rest.find_first_of("&\r");
            widen(rest.substr(0, special), m_characters);
            if (special == rest.npos)
                break;
            rest.remove_prefix(special);
            if (rest.front() == '\r') {
                // A line ends in one line feed, whatever the file's habit.
                m_characters.append(u'\n');
                rest.remove_prefix(rest.starts_with("\r\n") ? 2 : 1);
                continue;
            }
            static constexpr std::pair<std::string_view, char16_t> entities[] = {
                {"&amp;", u'&'}, {"&lt;", u'<'}, {"&gt;", u'>'}, {"&quot;", u'"'}, {"&apos;", u'\''}};
            const auto* entity =
                std::find_if(std::begin(entities), std::end(entities),
                             [&](const auto& known) { return rest.starts_with(known.first); });
            if (entity == std::end(entities))
                return Result::Unsure;
            m_characters.append(QChar(entity->second));
            rest.remove_prefix(entity->first.size());
        }
        m_tree.addText(QStringView(m_characters.constData(), m_characters.size()));
        m_pos = end;
        return Result::Read;
    }

    std::string_view m_text;
    TreeBuilder& m_tree;
    std::size_t m_pos = 0;
    std::vector<std::string_view> m_open;
    bool m_hadRoot = false;
    std::vector<std::string_view> m_attributeNames;
    QVarLengthArray<QChar, 256> m_values;
    std::vector<qsizetype> m_ends;
    QVarLengthArray<QChar, 256> m_characters;
};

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
        switch (PlainReader(text, tree).read()) {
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
