/*
 * Looks up attributes by linear search, and reads the texts a document must have, noting a gap in
 * Required instead of stopping.
 */
#include "Link/XmlNode.h"

namespace {

const QStringView* findAttribute(const XmlNode& node, std::string_view key)
{
    // Bound by reference, so the pointer returned leads to the node's own attribute and not to a
    // copy that ends with the loop.
    for (const auto& [name, value] : node.attributes) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

} // namespace

QString XmlNode::attribute(std::string_view key) const
{
    const QStringView* value = findAttribute(*this, key);
    return value ? value->toString() : QString();
}

double XmlNode::numberAttribute(std::string_view key) const
{
    const QStringView* value = findAttribute(*this, key);
    return value ? Numbers::toNumber(*value) : Numbers::NaN;
}

QStringView Required::characters(const XmlNode& node)
{
    // Only ever set, so one gap marks the whole read even when later texts are present.
    m_missing |= !node.hasText();
    return node.characters;
}

const XmlNode* Required::child(const XmlNode& node, std::size_t index)
{
    if (index < node.children.size())
        return &node.children[index];
    m_missing = true;
    return nullptr;
}
