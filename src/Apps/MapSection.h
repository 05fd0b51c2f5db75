#pragma once

#include "Apps/QoSection.h"

#include <optional>

class MapViewport;
struct QoDvConfig;

/// A section that shows the current zone's plan, with an icon for each device of its current tab.
class MapSection : public QoSection {
    Q_OBJECT

public:
    MapSection();

    bool needSubFunction() const override { return true; }
    bool needGeoZoneMenu() const override { return true; }

    void _init() override;
    void redrawApp() override { draw(nullptr); }
    /// An open detail view stays, with its icon.
    void reloadApp() override { draw(openIcon()); }
    void refreshIcoSize() override;
    qreal zoom() const override;

    /// Makes the device's icons glow and pulse until the next press.
    void glowIt(double idDv);

protected:
    void startApp() override;
    void onRemovedFromStage() override;

private:
    /// The tab to open so that the device is seen: the current one when it holds the device here, else the
    /// first that does.
    std::optional<double> tabShowing(double idDv) const;
    void draw(QoDevice* kept);
    void fadeLayerOut();
    void addPlan(const QString& mapFile);
    void addIcons();
    /// The plans of the zones beside this one in the zone list, which are a tap away.
    void prepareNeighbours() const;
    void addIcon(const std::shared_ptr<QoDvConfig>& placement);
    QList<QoDevice*> layerIcons() const;

    MapViewport* m_viewport;
    /// Owns the plan and the icons, wherever they are shown.
    QPointer<DisplayObject> m_deviceLayer;
};
