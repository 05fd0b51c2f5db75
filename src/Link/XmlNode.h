#pragma once

#include "Core/Numbers.h"

#include <span>
#include <string_view>

using std::string_view_literals::operator""sv;

/// One element of a received document. It owns nothing: all it points to ends with its document.
struct XmlNode {
    struct Attribute {
        std::string_view name;
        QStringView value;
    };

    std::string_view name;
    std::span<const Attribute> attributes;
    /// The text ahead of the first child, blanks around it kept. Empty when there are only blanks.
    QStringView characters;
    std::span<const XmlNode> children;

    bool hasText() const { return !characters.isEmpty(); }
    QString text() const { return characters.toString(); }
    /// The text as a number, or `fallback` without a text.
    double numberOr(double fallback) const { return hasText() ? Numbers::toNumber(characters) : fallback; }

    /// Empty when absent.
    QString attribute(std::string_view key) const;
    /// NaN when absent, but 0 when empty.
    double numberAttribute(std::string_view key) const;
    double id() const { return numberAttribute("id"); }
};

/// Reads the texts that a document cannot do without, and remembers when one was missing: such a
/// document is abandoned.
class Required {
public:
    QStringView characters(const XmlNode& node);
    QString text(const XmlNode& node) { return characters(node).toString(); }
    double number(const XmlNode& node) { return Numbers::toNumber(characters(node)); }
    int integer(const XmlNode& node) { return Numbers::toInt32(number(node)); }
    /// Null when `node` has no child there.
    const XmlNode* child(const XmlNode& node, std::size_t index);

    bool isMissing() const { return m_missing; }
    /// `result`, unless something was missing.
    template <typename T>
    std::optional<T> complete(T result) const
    {
        return m_missing ? std::nullopt : std::optional<T>(std::move(result));
    }

private:
    bool m_missing = false;
};
