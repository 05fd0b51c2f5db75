#pragma once

#include "Core/Numbers.h"

#include <string>
#include <vector>

using std::string_view_literals::operator""sv;

/// One element of a received document.
struct XmlNode {
    /// Names are short and only compared, so as std::string they cost no allocation.
    std::string name;
    std::vector<std::pair<std::string, QString>> attributes;
    /// The text ahead of the first child, blanks around it kept. Empty when there are only blanks.
    QString text;
    std::vector<XmlNode> children;

    bool hasText() const { return !text.isEmpty(); }
    /// The text as a number, or `fallback` without a text.
    double numberOr(double fallback) const { return hasText() ? Numbers::toNumber(text) : fallback; }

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
    const QString& text(const XmlNode& node);
    double number(const XmlNode& node) { return Numbers::toNumber(text(node)); }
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
