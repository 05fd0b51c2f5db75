/*
 * Spreads state changes to a section's icons and can carry one icon over to a new layer. Icons are
 * filed by device id, several to an id, through pointers that turn null when an icon is deleted;
 * lookups pass over those and the disposed ones. For the carrying, `keep` comes first, then
 * `placementFor`, then `rehomeKept` for a placement that fits or `endKeeping` if there is none.
 */
#include "Apps/QoSection.h"

#include "Context/QoApp.h"
#include "Info/QoUiPosition.h"
#include "Platform/Stage/Stage.h"
#include "Platform/Stage/TextField.h"
#include "Platform/Stage/Tween.h"
#include "QoDevices/QoDevice.h"

namespace {
constexpr Milliseconds entranceTime = 900ms;
} // namespace

int QoSection::deviceToGlow = 0;

QPointF QoSection::stagePos() const
{
    return QoUiPosition::getAppCoord();
}

void QoSection::dvStateChanged(double idDv)
{
    for (QoDevice* icon : iconsOf(idDv))
        icon->setDvState();
}

void QoSection::funcZoneChanged(double tabId)
{
    m_curSubFunction = tabId;
    redrawApp();
}

void QoSection::slideIn()
{
    slideIn(this, -Stage::rect.width(), stagePos().x());
}

void QoSection::slideIn(DisplayObject* part, qreal fromX, qreal toX)
{
    // An earlier tween would go on moving the part against the new one.
    Tween::kill(part);
    part->setX(fromX);
    part->setAlpha(0);
    Tween::to(part, entranceTime, {.x = toX, .alpha = 1}, {.ease = QEasingCurve::OutCubic});
}

void QoSection::setHeader(const QString& text, const QColor& color)
{
    qoApp().header()->setTextColor(color);
    qoApp().header()->setText(text);
}

void QoSection::fileIcon(QoDevice* icon)
{
    if (auto* icons = m_devices.slot(icon->qoDvConfig().idDv))
        icons->append(icon);
}

QList<QoDevice*> QoSection::iconsOf(double idDv) const
{
    QList<QoDevice*> icons;
    for (const QPointer<QoDevice>& icon : m_devices.value(idDv)) {
        if (icon && !icon->isDisposed())
            icons.append(icon);
    }
    return icons;
}

QoDevice* QoSection::openIcon() const
{
    for (const auto& entry : m_devices) {
        for (const QPointer<QoDevice>& icon : entry.second) {
            if (icon && !icon->isDisposed() && icon->isEsploso())
                return icon;
        }
    }
    return nullptr;
}

void QoSection::keep(QoDevice* icon)
{
    m_kept = icon;
    // As a child of the section, the icon outlives the layer it lay in.
    if (icon)
        icon->setParent(this);
}

std::shared_ptr<QoDvConfig>
QoSection::placementFor(const std::vector<std::shared_ptr<QoDvConfig>>& placements) const
{
    if (!m_kept)
        return nullptr;
    std::shared_ptr<QoDvConfig> found;
    for (const auto& placement : placements) {
        if (!m_kept->fits(*placement))
            continue;
        // A fitting placement at the icon's old position wins wherever it stands in the list;
        // failing that, the first that fits is taken.
        if (placement->dvGeoZone.xPos == m_kept->mapPos().x() &&
            placement->dvGeoZone.yPos == m_kept->mapPos().y())
            return placement;
        if (!found)
            found = placement;
    }
    return found;
}

// Needs a kept icon. It is filed after the move, because `fileIcon` reads the device id from the
// icon's config.
void QoSection::rehomeKept(DisplayObject* layer, std::shared_ptr<QoDvConfig> placement)
{
    m_kept->rehome(layer, std::move(placement));
    fileIcon(m_kept);
    m_kept = nullptr;
}

void QoSection::endKeeping()
{
    // Its device has left, or has changed into another kind.
    if (QoDevice* icon = std::exchange(m_kept, nullptr))
        icon->dispose();
}
