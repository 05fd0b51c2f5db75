/*
 * Fills a scrolling column with one button per zone from the settings and announces a tap on a
 * zone that is not the current one. draw() makes the rows and then calls changeColor(), which can
 * tint only rows that already exist. A tap moves the highlight at once, while the settings keep
 * the old zone as the signal goes out.
 */
#include "UI/screens/QoMenuZone.h"

#include "Info/QoSettings.h"
#include "Info/language.h"
#include "UI/screens/DragStrip.h"

#include <cmath>

namespace {

struct RowLayout {
    QPointF first;
    qreal itemHeight;
    qreal itemYGap;
};

constexpr RowLayout plainLayout{{0, 0}, 67, 0};
constexpr RowLayout iosLayout{{2, 1}, 60, 5};
constexpr QSizeF window{220.4, 532};
/// A list that is longer than its window by no more than this stands still.
constexpr qreal slack = 4;
constexpr qreal margin = 6;
constexpr qreal rowWidth = 208;

} // namespace

QoMenuZoneItem::QoMenuZoneItem(const QRectF& rect, const QoGeoZone& zone)
    : QoDoubleStateButton(rect, zone.geoLabel, ToggleLook::Row)
{
    idItem = zone.idGeoZone;
}

QoMenuZone::QoMenuZone() : buttonsContainer(add<DragStrip>(window, Qt::Vertical)), m_barretta(add())
{
    buttonsContainer->setX(margin);
}

void QoMenuZone::draw()
{
    QoSettings& settings = qoSettings();
    const RowLayout& layout = settings.isIOS ? iosLayout : plainLayout;
    const qreal pitch = layout.itemHeight + layout.itemYGap;
    QRectF pad(layout.first, QSizeF(rowWidth, pitch - margin));
    buttonsContainer->clear();
    for (const auto& entry : settings.geoZones) {
        const QoGeoZone& zone = entry.second;
        // NaN stands for no current zone and equals nothing, itself included, so a plain
        // comparison would not find it.
        if (std::isnan(settings.currentGeoZone))
            settings.currentGeoZone = zone.idGeoZone;
        auto* row = buttonsContainer->append<QoMenuZoneItem>(pad, zone);
        row->onTap(this, [this, row] { zoneSelected(row->geoZoneId()); });
        pad.translate(0, pitch);
    }
    buttonsContainer->select(settings.currentGeoZone);
    changeColor(Theme::funcColor());

    // The last row's gap does not count. Eight plain rows make 536 against 532, an overflow of 4
    // that stays still; nine overflow by 71 and scroll.
    const qreal overflow = settings.geoZones.count() * pitch - layout.itemYGap - window.height();
    buttonsContainer->setOverflow(overflow > slack ? overflow : 0);
}

void QoMenuZone::changeColor(const QColor& color)
{
    m_barretta->disposeChildren();
    Art::addGroupHeading(m_barretta, {margin, -40, rowWidth, 32}, texts().zone, color);
    for (QoDoubleStateButton* row : buttonsContainer->buttons())
        row->setColor(color);
}

void QoMenuZone::zoneSelected(double geoZoneId)
{
    buttonsContainer->select(geoZoneId);
    if (geoZoneId != qoSettings().currentGeoZone)
        emit geoChangeRequested(geoZoneId);
}
