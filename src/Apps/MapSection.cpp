/*
 * Draws the current zone's plan with an icon for each device placed in that zone and tab. Each
 * draw fades the old layer out while a new one is built in the viewport's container, so for a
 * moment both exist and only m_deviceLayer tells which is current. The plan comes from the shared
 * picture store and may arrive after the icons. A device waiting in deviceToGlow decides the tab
 * at the start, and the draw then uses it up.
 */
#include "Apps/MapSection.h"

#include "Apps/MapPictures.h"
#include "Apps/MapViewport.h"
#include "Art/Shapes.h"
#include "Info/QoSettings.h"
#include "Platform/Stage/Picture.h"
#include "Platform/Stage/Tween.h"
#include "QoDevices/IconFactory.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcSection, "tesmora.section", QtWarningMsg)

constexpr Milliseconds layerFadeTime = 300ms;
constexpr Milliseconds iconFadeTime = 1000ms;
constexpr QColor highlight{0xFF, 0xFF, 0x00};
constexpr qreal highlightBlur = 25;
constexpr double highlightSpeed = 1.2;

} // namespace

MapSection::MapSection() : m_viewport(add<MapViewport>()) {}

void MapSection::_init()
{
    MapPictures::instance().queueMaps();
}

void MapSection::startApp()
{
    slideIn();
    // deviceToGlow is only read here and stays set, because draw() takes it once the icons exist.
    // When the device has no tab in this zone, the current tab is drawn as usual.
    if (const auto tab = tabShowing(deviceToGlow); tab && *tab != curSubFunction())
        funcZoneChanged(*tab);
    else
        redrawApp();
}

std::optional<double> MapSection::tabShowing(double idDv) const
{
    const auto* placements = idDv != 0 ? qoSettings().dvConfigList.find(idDv) : nullptr;
    if (!placements)
        return std::nullopt;
    std::optional<double> first;
    for (const auto& placement : *placements) {
        if (placement->dvGeoZone.idGeoZone != qoSettings().currentGeoZone)
            continue;
        for (const QoDvFuncZone& membership : placement->dvFuncZones) {
            if (membership.nIdFuncZone != functionID())
                continue;
            // The current tab wins as soon as a placement in this zone holds the device there.
            // Otherwise the lowest tab with a non-empty flag is taken: with 5 current and 7 and 3
            // flagged, the result is 3.
            if (membership.hasTab(curSubFunction()))
                return curSubFunction();
            for (const auto& [tab, flag] : membership.subZones) {
                if (!flag.isEmpty() && (!first || tab < *first))
                    first = tab;
            }
        }
    }
    return first;
}

void MapSection::onRemovedFromStage()
{
    // The next showing draws anew, and nothing may go on moving meanwhile.
    Tween::kill(this);
    m_viewport->resetZoom();
    forgetIcons();
    drop(m_deviceLayer);
    // Layers still fading out from earlier draws are no longer in m_deviceLayer, so the container
    // is emptied as well.
    m_viewport->container()->disposeChildren();
}

qreal MapSection::zoom() const
{
    return m_viewport->zoom();
}

void MapSection::draw(QoDevice* kept)
{
    // The kept icon is announced before the old layer goes, addIcons() moves it to the new layer,
    // and endKeeping() closes the exchange. That order has to hold around the whole rebuild.
    keep(kept);
    fadeLayerOut();
    m_viewport->resetZoom();
    m_deviceLayer = m_viewport->container()->add();

    const QoGeoZone* zone = qoSettings().geoZones.find(qoSettings().currentGeoZone);
    setHeader(zone ? zone->geoLabel : QString(), Theme::sectionColor(functionID()));
    if (zone) {
        addPlan(zone->mapFile);
        addIcons();
        prepareNeighbours();
    }
    endKeeping();
    // Comes after addIcons(), since the glow goes to icons that exist by then. Resetting to 0
    // keeps the next redraw from making the device glow again.
    if (const int idDv = std::exchange(deviceToGlow, 0))
        glowIt(idDv);
}

void MapSection::fadeLayerOut()
{
    forgetIcons();
    if (!m_deviceLayer)
        return;
    DisplayObject* layer = m_deviceLayer;
    // An icon can belong to the layer yet be displayed elsewhere. It would not fade with the
    // layer, so it is disposed of at once.
    for (QoDevice* icon : layerIcons()) {
        if (icon->displayParent() != layer)
            icon->dispose();
    }
    // The old layer lies in the container for another 300 ms and must not take presses meant for
    // the new one.
    layer->setTouchable(false);
    Tween::to(layer, layerFadeTime, {.alpha = 0}).then(layer, [layer] { layer->dispose(); });
}

void MapSection::addPlan(const QString& mapFile)
{
    MapPictures* pictures = &MapPictures::instance();
    // The spinner appears only before the first set of plans is through; after that a plan that is
    // still absent just leaves its place empty.
    if (!pictures->hasLoadedMaps()) {
        DisplayObject* symbol = Art::addSpinner(m_deviceLayer, MapViewport::frame.center(), 52,
                                                Theme::sectionColor(functionID()));
        symbol->setName("ico_loading");
        connect(pictures, &MapPictures::completed, symbol, &DisplayObject::dispose);
    }

    auto* plan = m_deviceLayer->add<Picture>();
    // Runs for each plan that arrives, so it filters by name. The parent check stops a plan in a
    // fading layer from setting the content size that now belongs to its successor.
    const auto show = [this, plan, pictures, mapFile](const QString& arrived) {
        if (arrived != mapFile || plan->displayParent() != m_deviceLayer)
            return;
        plan->setImage(pictures->picture(mapFile));
        m_viewport->setContentSize(plan->image().isNull() ? MapViewport::frame.size() : plan->image().size());
    };
    // The plan may be in the store already, in which case no signal would follow. If it is not,
    // this call sets the content size to the frame's 799 by 563 until it arrives.
    show(mapFile);
    connect(pictures, &MapPictures::arrived, plan, show);
}

void MapSection::prepareNeighbours() const
{
    const double current = qoSettings().currentGeoZone;
    QString before;
    QString after;
    bool isPast = false;
    // The name before is overwritten until the current zone is met, and the first one after it is
    // then kept. With zones 1, 2, 3, 4 and 3 current, that gives the plans of 2 and 4. At either
    // end of the list one name stays null, which the store skips.
    for (const auto& [id, zone] : qoSettings().geoZones) {
        if (id == current)
            isPast = true;
        else if (!isPast)
            before = zone.mapFile;
        else if (after.isNull())
            after = zone.mapFile;
    }
    MapPictures::instance().prepare({before, after});
}

void MapSection::addIcons()
{
    const double zone = qoSettings().currentGeoZone;
    std::vector<std::shared_ptr<QoDvConfig>> placements;
    for (const auto& device : qoSettings().dvConfigList) {
        for (const auto& placement : device.second) {
            if (placement->dvGeoZone.idGeoZone != zone)
                continue;
            for (const QoDvFuncZone& membership : placement->dvFuncZones) {
                if (membership.nIdFuncZone == functionID() && membership.hasTab(curSubFunction()))
                    placements.push_back(placement);
            }
        }
    }
    // All placements are gathered first, as the kept icon is matched against the full list before
    // any icon is made.
    std::shared_ptr<QoDvConfig> kept = placementFor(placements);
    for (const auto& placement : placements) {
        if (placement == kept)
            rehomeKept(m_deviceLayer, std::exchange(kept, nullptr));
        else
            addIcon(placement);
    }
}

void MapSection::addIcon(const std::shared_ptr<QoDvConfig>& placement)
{
    QoDevice* icon = makeIcon(m_deviceLayer, placement, functionID());
    if (!icon) {
        qCInfo(lcSection) << "Device" << placement->idDv << "has no usable icon id";
        return;
    }
    // Transparent before it joins the layer, so that it fades in and does not flash up first.
    icon->setAlpha(0);
    fileIcon(icon);
    m_deviceLayer->addChild(icon);
    Tween::to(icon, iconFadeTime, {.alpha = 1});
}

QList<QoDevice*> MapSection::layerIcons() const
{
    return m_deviceLayer ? m_deviceLayer->findChildren<QoDevice*>(Qt::FindDirectChildrenOnly)
                         : QList<QoDevice*>();
}

void MapSection::refreshIcoSize()
{
    for (QoDevice* icon : layerIcons()) {
        // An icon displayed outside the layer keeps its size there.
        if (icon->displayParent() == m_deviceLayer) {
            icon->setScale(qoSettings().icosize);
            icon->fitCaptions();
            icon->placeToolTip();
        }
    }
}

void MapSection::glowIt(double idDv)
{
    for (QoDevice* icon : iconsOf(idDv)) {
        icon->setGlow(highlight, highlightBlur);
        icon->startPulse(highlightSpeed);
    }
}
