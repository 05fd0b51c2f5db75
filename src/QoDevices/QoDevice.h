#pragma once

#include "Art/IconCatalogue.h"
#include "Info/QoDvConfig.h"
#include "Platform/Stage/Clip.h"
#include "QoDevices/DetailView.h"

#include <QPointer>

class QoUserInteraction;
class TextField;
class ToolTipUp;

/// The icon of one placed device: all that does not depend on its look. Make one with `makeIcon`.
/// It builds itself when it first comes on the stage.
class QoDevice : public Clip {
    Q_OBJECT

public:
    struct Setup {
        std::shared_ptr<QoDvConfig> config;
        int functionID = 0;
        const IconKind& kind;
    };

    QoDvConfig& qoDvConfig() const { return *m_config; }
    std::shared_ptr<QoDvConfig> sharedConfig() const { return m_config; }
    QoDvState& liveState() const { return *m_config->qoDvState; }
    int functionID() const { return m_functionID; }
    const IconKind& kind() const { return m_kind; }
    /// The section's colour.
    QColor accent() const;
    /// The artwork without its name: 40 x 40, or 160 or 100 x 40 for a text label.
    QRectF face() const;
    /// The scale at which it stands on its map or wheel.
    qreal restingScale() const;
    /// Its place in `contenitore`.
    QPointF mapPos() const;
    /// The layer or wheel where the icon belongs; null for a counter.
    DisplayObject* contenitore() const { return m_contenitore; }
    /// Null when the device type has none.
    QoUserInteraction* controller() const { return m_controller; }
    /// The name beneath the artwork; null where the visual has none.
    TextField* nameLabel() const { return m_nameLabel; }
    /// Keeps the captions at their type size under an icon of any size.
    void fitCaptions();

    // State

    /// Shows the stored state: message, look, badge, controller, detail view.
    void setDvState();
    /// Redraws the look from the shown value.
    virtual void refresh() = 0;
    /// The live value, or the future one while the detail view edits a scheduled action.
    double shownValue() const;
    QString shownValueStr() const;
    /// Does nothing without a connection.
    void sendDvState(const QoDvState& state) const;
    QString verifyAndGetPreset(double value, const QString& valueStr = {}) const;
    QString getValueForScheduleElement(const QoDvState& state) const;

    void viewToolTip(const QString& text);
    /// Brings a tooltip back over the icon, after the icon has been moved.
    void placeToolTip();
    ToolTipUp* iconaToolTip() const { return m_toolTip; }
    DisplayObject* iconaErrore() const { return m_badge; }

    // Detail view

    /// Where the icon and its view stand while the view is open.
    struct DetailPlace {
        QPointF view;
        QPointF icon;
        qreal scale;
    };

    virtual DetailPlace detailPlace() const;
    /// Set from the start of the flight until the view has faded out.
    DetailView* esploso() const { return m_esploso; }
    bool isEsploso() const { return m_esploso != nullptr; }
    /// The view, while it edits a scheduled action.
    DetailView* editingView() const;
    void startEsploso(const DetailOptions& options = {});
    /// As a tap on the open view.
    void closeEsploso();
    void disableCloseListener() { m_closesOnTap = false; }
    void enableCloseListener() { m_closesOnTap = true; }

    /// A new drawing of its map while its view is open: the icon takes the reloaded record, and `layer`
    /// becomes its owner and where it returns to. The view stays, with what is being edited in it.
    void rehome(DisplayObject* layer, std::shared_ptr<QoDvConfig> config);
    /// The reloaded record is one this icon can stand for: the same device, look and control.
    bool fits(const QoDvConfig& config) const;
    /// Writes its record's texts again, in its captions and in the heading of its open view.
    virtual void relabel();

    /// Swells and shrinks until the first press on the stage after a second; that also ends any glow.
    void startPulse(double speed = 1.5);

protected:
    QoDevice(const Setup& setup, Timeline timeline);

    void onAddedToStage() override;
    /// The start of a visual: by default takes the map position, the scale and a controller.
    virtual void _initSubClass();
    /// Where the middle of the error badge lies.
    virtual QPointF badgePos() const;

    /// Puts the short label beneath the artwork.
    void addNameLabel();
    /// A line of text beneath the artwork, which hides while the detail view is open.
    TextField* addCaption(int line, const QString& text);

private:
    void showState(bool redrawsLook);
    void showMessage();
    void removeToolTip();
    void showBadge(bool shown);

    void showEsploso();
    void returnToMap();
    void arriveOnMap();
    void moveInto(DisplayObject* parent);
    void fadeCaptions(bool shown);

    void pulseOnce(Milliseconds swell);
    void stopPulse();

    std::shared_ptr<QoDvConfig> m_config;
    int m_functionID;
    const IconKind& m_kind;
    bool m_started = false;

    QPointer<DisplayObject> m_contenitore;
    QoUserInteraction* m_controller = nullptr;
    TextField* m_nameLabel = nullptr;
    std::vector<TextField*> m_captions;
    ToolTipUp* m_toolTip = nullptr;
    QPointer<DisplayObject> m_badge;
    Timer m_toolTipHiding;

    QPointer<DetailView> m_esploso;
    bool m_closesOnTap = true;
    bool m_closing = false;

    /// Owns the timers and the stage hook of a running pulse.
    QPointer<DisplayObject> m_pulse;
};
