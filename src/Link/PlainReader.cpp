/*
 * Reads a document in one forward pass and hands its elements and text to a `TreeBuilder`. After
 * checks on the whole text, `read` looks at the next characters and calls `startTag`, `endTag` or
 * `text`, which share the position and the stack of open names. Anything outside the plain forms
 * ends the pass as `Unsure`, and a refusal by the tree as `PassesALimit`.
 */
#include "Link/PlainReader.h"

#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using PlainReader::Result;

// Serves one document: the position and the stack are never reset. Names are views into the text,
// which must outlive the reader.
class Reader {
public:
    Reader(std::string_view text, TreeBuilder& tree) : m_text(text), m_tree(tree) {}

    Result read();

private:
    static bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }
    // Setting bit 0x20 turns 'A' (0x41) into 'a' (0x61), so one range covers both cases. Bytes
    // from 0x80 fall outside it whether `char` is signed or not.
    static bool isNameStart(char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
    static bool isNamePart(char c)
    {
        return isNameStart(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    }

    bool at(char c) const { return m_pos < m_text.size() && m_text[m_pos] == c; }
    void skipBlanks();

    /// Qt's reader tells the characters that XML forbids; the two noncharacters are the only ones in UTF-8.
    bool hasOnlyPlainCharacters() const;

    /// Only the forms that a server writes: version 1.0, maybe an encoding (which is ignored), nothing else.
    bool skipDeclaration();

    // Gives an empty view, without moving, when no name starts here.
    std::string_view name();

    /// Appends UTF-8 as UTF-16; the document is valid UTF-8, and pieces end before ASCII.
    static void widen(std::string_view bytes, QVarLengthArray<QChar, 256>& into);

    Result startTag();
    Result endTag();
    Result text();

    std::string_view m_text;
    TreeBuilder& m_tree;
    std::size_t m_pos = 0;
    std::vector<std::string_view> m_open;
    bool m_hadRoot = false;
    std::vector<std::string_view> m_attributeNames;
    // Holds the values of one tag end to end, with `m_ends` marking where each stops: a="xy" b="z"
    // gives "xyz" and the ends 2 and 3.
    QVarLengthArray<QChar, 256> m_values;
    std::vector<qsizetype> m_ends;
    QVarLengthArray<QChar, 256> m_characters;
};

Result Reader::read()
{
    // These checks cover the whole text before the tree receives anything, so the steps below need
    // not repeat them.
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
        // The tree may already hold the elements read up to here, so `Unsure` does not mean that
        // it is untouched.
        if (result != Result::Read)
            return result;
        // The root has closed. Only blanks may follow; even a comment there makes the result
        // `Unsure`.
        if (m_open.empty()) {
            skipBlanks();
            return m_pos == m_text.size() ? Result::Read : Result::Unsure;
        }
    }
    // The text ran out with elements still open.
    return Result::Unsure;
}

void Reader::skipBlanks()
{
    while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
        ++m_pos;
}

bool Reader::hasOnlyPlainCharacters() const
{
    for (const char c : m_text) {
        // The cast keeps the bytes of longer UTF-8 characters, negative where `char` is signed,
        // from passing for control characters.
        if (static_cast<unsigned char>(c) < 0x20 && !isBlank(c))
            return false;
    }
    // The first two are U+FFFE and U+FFFF in UTF-8. XML does not allow "]]>" in character data,
    // and finding it anywhere is enough to give up.
    return m_text.find("\xEF\xBF\xBE") == m_text.npos && m_text.find("\xEF\xBF\xBF") == m_text.npos &&
           m_text.find("]]>") == m_text.npos;
}

bool Reader::skipDeclaration()
{
    if (!m_text.starts_with("<?"))
        return true;
    const std::size_t end = m_text.find("?>");
    if (end == m_text.npos)
        return false;
    // The references \1 and \3 require each closing quote to match its opening one. A `standalone`
    // part does not fit the pattern.
    static const QRegularExpression declaration(
        R"(^<\?xml[ \t\r\n]+version[ \t\r\n]*=[ \t\r\n]*(["'])1\.0\1)"
        R"(([ \t\r\n]+encoding[ \t\r\n]*=[ \t\r\n]*(["'])[A-Za-z][A-Za-z0-9._-]*\3)?[ \t\r\n]*$)");
    // Latin-1 maps each byte to one character, so a stray byte cannot fail the conversion, only
    // the match.
    const std::string_view head = m_text.substr(0, end);
    if (!declaration.match(QString::fromLatin1(head.data(), std::ssize(head))).hasMatch())
        return false;
    m_pos = end + 2;
    return true;
}

std::string_view Reader::name()
{
    const std::size_t start = m_pos;
    if (m_pos < m_text.size() && isNameStart(m_text[m_pos])) {
        while (m_pos < m_text.size() && isNamePart(m_text[m_pos]))
            ++m_pos;
    }
    return m_text.substr(start, m_pos - start);
}

void Reader::widen(std::string_view bytes, QVarLengthArray<QChar, 256>& into)
{
    // Most markup is ASCII, where each byte is one UTF-16 unit and no decoder is needed.
    const bool isAscii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (isAscii) {
        for (const char c : bytes)
            into.append(QChar(static_cast<char16_t>(c)));
    } else {
        // Qt's decoder drops a byte-order mark at the start, and here it is a character like any other.
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        // A loop, because after one mark is removed the next would stand at the start and be
        // dropped in its turn.
        for (; bytes.starts_with(byteOrderMark); bytes.remove_prefix(byteOrderMark.size()))
            into.append(QChar(u'\uFEFF'));
        const QString wide = QString::fromUtf8(bytes.data(), std::ssize(bytes));
        into.append(wide.constData(), wide.size());
    }
}

Result Reader::startTag()
{
    ++m_pos;
    const std::string_view element = name();
    // Comments, CDATA sections and processing instructions end here too, since "!" and "?" start
    // no name.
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
        // Attributes need a blank between them: a="1"b="2" is refused, though both names and
        // values are readable.
        const bool isApart = m_pos > before;
        const std::string_view attribute = name();
        if (!isApart || attribute.empty() ||
            std::find(m_attributeNames.begin(), m_attributeNames.end(), attribute) != m_attributeNames.end())
            return Result::Unsure;
        skipBlanks();
        if (!at('='))
            return Result::Unsure;
        ++m_pos;
        skipBlanks();
        if (!at('"') && !at('\''))
            return Result::Unsure;
        const char quote = m_text[m_pos++];
        // Only the same kind of quote closes the value, so the other kind may stand inside it.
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
    // The comma steps over the slash first, then asks for the bracket, so "/ >" is refused.
    if (isEmpty && (++m_pos, !at('>')))
        return Result::Unsure;
    ++m_pos;
    if (!m_tree.open(element, m_attributeNames, QStringView(m_values.constData(), m_values.size()), m_ends))
        return Result::PassesALimit;
    m_hadRoot = true;
    // An empty element never enters the stack. If it is the root, the stack stays empty and `read`
    // finishes after it.
    if (isEmpty)
        m_tree.close();
    else
        m_open.push_back(element);
    return Result::Read;
}

Result Reader::endTag()
{
    m_pos += 2;
    const std::string_view element = name();
    skipBlanks();
    // The end tag must name the innermost open element; the empty test comes first because
    // `back()` needs an entry.
    if (m_open.empty() || element != m_open.back() || !at('>'))
        return Result::Unsure;
    ++m_pos;
    m_open.pop_back();
    m_tree.close();
    return Result::Read;
}

Result Reader::text()
{
    const std::size_t end = m_text.find('<', m_pos);
    if (end == m_text.npos || m_open.empty())
        return Result::Unsure;
    m_characters.clear();
    // Each round copies a plain stretch, then handles one special character. "a&lt;b" passes as
    // "a", "<" and "b", and `m_characters` ends as "a<b".
    for (std::string_view rest = m_text.substr(m_pos, end - m_pos); !rest.empty();) {
        const std::size_t special = rest.find_first_of("&\r");
        widen(rest.substr(0, special), m_characters);
        if (special == rest.npos)
            break;
        rest.remove_prefix(special);
        if (rest.front() == '\r') {
            // A line ends in one line feed, whatever the file's habit.
            m_characters.append(u'\n');
            // A carriage return and line feed together count as one line end, and a lone carriage
            // return counts as one too.
            rest.remove_prefix(rest.starts_with("\r\n") ? 2 : 1);
            continue;
        }
        static constexpr std::pair<std::string_view, char16_t> entities[] = {
            {"&amp;", u'&'}, {"&lt;", u'<'}, {"&gt;", u'>'}, {"&quot;", u'"'}, {"&apos;", u'\''}};
        const auto* entity = std::find_if(std::begin(entities), std::end(entities),
                                          [&](const auto& known) { return rest.starts_with(known.first); });
        // Numeric references such as "&#10;" are not in the table and land here.
        if (entity == std::end(entities))
            return Result::Unsure;
        m_characters.append(QChar(entity->second));
        rest.remove_prefix(entity->first.size());
    }
    // The run goes over in one call, blanks between elements included.
    m_tree.addText(QStringView(m_characters.constData(), m_characters.size()));
    m_pos = end;
    return Result::Read;
}

} // namespace

Result PlainReader::read(std::string_view text, TreeBuilder& tree)
{
    return Reader(text, tree).read();
}
