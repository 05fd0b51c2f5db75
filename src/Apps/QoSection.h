#pragma once

#include "Core/SparseTable.h"
#include "Platform/Stage/DisplayObject.h"

#include <QPointer>

class QoDevice;
struct QoDvConfig;

/// The base of the section modules. A section is made once per run and shown many times.
class QoSection : public DisplayObject {
    Q_OBJECT

public:
    /// The device that the next map drawn is to highlight; 0 for none.
    static int deviceToGlow;

    /// The section's number, 1 to 8.
    virtual int functionID() const = 0;
    virtual bool needSubFunction() const { return false; }
    virtual bool needGeoZoneMenu() const { return false; }
    /// Where the shell places the section.
    QPointF stagePos() const;

    /// After loading, and again whenever the configuration has been downloaded anew.
    virtual void _init() {}
    virtual void redrawApp() {}
    /// The configuration has been downloaded anew while the section is shown.
    virtual void reloadApp() { redrawApp(); }

    /// Reaches every filed icon of that device.
    virtual void dvStateChanged(double idDv);
    virtual void ioTStateChanged(int /*id*/) {}
    /// A new scene list has been stored, after the open detail view has taken it.
    virtual void sceneListReceived() {}
    virtual void geoZoneChanged() { redrawApp(); }
    virtual void funcZoneChanged(double tabId);
    virtual void refreshIcoSize() {}

    double curSubFunction() const { return m_curSubFunction; }
    virtual qreal zoom() const { return 1; }

protected:
    /// At every showing.
    virtual void startApp() {}
    void onAddedToStage() override { startApp(); }

    /// The entrance from the left.
    void slideIn();
    static void slideIn(DisplayObject* part, qreal fromX, qreal toX);
    static void setHeader(const QString& text, const QColor& color);

    /// From now on the icon follows its device's state.
    void fileIcon(QoDevice* icon);
    void forgetIcons() { m_devices.clear(); }
    /// The filed icon whose detail view is open.
    QoDevice* openIcon() const;
    QList<QoDevice*> iconsOf(double idDv) const;

    // An icon kept through a drawing outlives it, so its view and the edit in it stay.

    /// Before the old drawing is cleared; null keeps nothing.
    void keep(QoDevice* icon);
    /// Among the new drawing's records, the one the kept icon is to take: the same device at the same
    /// place, or else anywhere; null when none fits.
    std::shared_ptr<QoDvConfig>
    placementFor(const std::vector<std::shared_ptr<QoDvConfig>>& placements) const;
    /// The kept icon takes that record, `layer` becomes its owner, and it follows its device again.
    void rehomeKept(DisplayObject* layer, std::shared_ptr<QoDvConfig> placement);
    /// After the drawing: a kept icon that took no record goes, closing its view and sending nothing.
    void endKeeping();

private:
    SparseTable<QList<QPointer<QoDevice>>> m_devices;
    QPointer<QoDevice> m_kept;
    double m_curSubFunction = 0;
};
