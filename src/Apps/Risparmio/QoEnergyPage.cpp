/*
 * Spreads the counters of a section's tabs over two-column pages. layOutCounters() collects and
 * sorts one tab's records, then asks nextPlace() where each goes, measured from the last counter
 * of the newest page; a refusal opens another page under the same label. The records are shared
 * with the device table, not copied.
 */
#include "Apps/Risparmio/QoEnergyPage.h"

#include <algorithm>

namespace {

constexpr QPointF firstPlace(126, -20);
constexpr qreal plainStep = 42;
constexpr qreal describedStep = 80;
constexpr qreal columnStep = 448;
constexpr qreal lowestY = 440;
constexpr qreal farthestX = 610;

std::vector<std::shared_ptr<QoDvConfig>> countersOf(int functionID, int tab, const DeviceTable& devices)
{
    std::vector<std::shared_ptr<QoDvConfig>> counters;
    for (const auto& device : devices) {
        for (const auto& config : device.second) {
            for (const QoDvFuncZone& membership : config->dvFuncZones) {
                if (membership.nIdFuncZone == functionID && membership.hasTab(tab))
                    counters.push_back(config);
            }
        }
    }
    std::ranges::stable_sort(counters, Numbers::comesBefore,
                             [](const auto& config) { return config->dvGeoZone.zPos; });
    return counters;
}

/// Nothing when the page is full.
std::optional<QPointF> nextPlace(const QoEnergyPage& page, const QoDvConfig& config)
{
    if (page.counters.empty())
        return firstPlace + QPointF(0, 1);
    // The gap above a counter depends on its own description, not its predecessor's. Plain
    // counters on a tab's first page stand at y -19, 23 and so on to 401; the twelfth would be at
    // 443, past 440, so it starts the second column at (574, -20).
    QPointF place =
        page.counters.back().pos + QPointF(0, config.description.isEmpty() ? plainStep : describedStep);
    if (place.y() > lowestY)
        place = {place.x() + columnStep, firstPlace.y()};
    // A third column would start at x 1022, past 610, so the page is full.
    return place.x() > farthestX ? std::nullopt : std::optional(place);
}

} // namespace

std::vector<QoEnergyPage> layOutCounters(const QoFuncZone& section, int functionID,
                                         const DeviceTable& devices)
{
    std::vector<QoEnergyPage> pages;
    for (const auto& [tab, subZone] : section.subZones) {
        // A tab without counters still gets its page, which stays empty.
        pages.push_back({subZone.subZoneLabel});
        for (const auto& config : countersOf(functionID, tab, devices)) {
            const std::optional<QPointF> place = nextPlace(pages.back(), *config);
            if (!place)
                pages.push_back({subZone.subZoneLabel});
            pages.back().counters.push_back({config, place.value_or(firstPlace)});
        }
    }
    return pages;
}
