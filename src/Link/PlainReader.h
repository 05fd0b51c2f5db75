#pragma once

#include "Link/TreeBuilder.h"

#include <QVarLengthArray>

#include <string_view>
#include <vector>

/// Reads the plain XML that servers write, several times faster than Qt's reader, which reads the rest:
/// whatever this one is not sure of, it leaves to that one, malformed documents included.
class PlainReader {
public:
    enum class Result { Read, PassesALimit, Unsure };

    /// `text` must outlive the reading.
    PlainReader(std::string_view text, TreeBuilder& tree) : m_text(text), m_tree(tree) {}

    Result read();

private:
    static bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }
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
    QVarLengthArray<QChar, 256> m_values;
    std::vector<qsizetype> m_ends;
    QVarLengthArray<QChar, 256> m_characters;
};
