/*
 * Parses the same bytes with the default reader and with the one restricted to Qt, and requires
 * both to accept or refuse them alike and to build equal trees.
 */
#include "Fuzz.h"
#include "Link/eventPacketArrived.h"

namespace {

// Compares depth first. The order of attributes and children counts, and the sizes are checked
// first so that the loops can index both sides.
bool same(const XmlNode& one, const XmlNode& other)
{
    if (one.name != other.name || one.characters != other.characters ||
        one.attributes.size() != other.attributes.size() || one.children.size() != other.children.size())
        return false;
    for (std::size_t i = 0; i < one.attributes.size(); ++i) {
        if (one.attributes[i].name != other.attributes[i].name ||
            one.attributes[i].value != other.attributes[i].value)
            return false;
    }
    for (std::size_t i = 0; i < one.children.size(); ++i) {
        if (!same(one.children[i], other.children[i]))
            return false;
    }
    return true;
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    const eventPacketArrived fastest(bytes);
    const eventPacketArrived byQt(bytes, eventPacketArrived::Reader::QtOnly);
    Fuzz::require(fastest.xData.has_value() == byQt.xData.has_value(),
                  "both readers take the same documents");
    // One check is enough for both, since the rule above ends the run when only one reader has a
    // tree.
    if (fastest.xData)
        Fuzz::require(same(*fastest.xData, *byQt.xData), "both readers make the same tree");
    return 0;
}
