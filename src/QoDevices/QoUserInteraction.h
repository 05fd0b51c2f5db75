#pragma once

#include "Info/QoDvState.h"
#include "Platform/Stage/DisplayObject.h"

class PressEffect;
class QoDevice;
struct DetailOptions;
struct QoDvConfig;

/// The touch layer of a device icon: it tells a tap from a long press and turns a tap into a command.
class QoUserInteraction : public DisplayObject {
    Q_OBJECT

public:
    explicit QoUserInteraction(QoDevice& icon);

    /// The state type of its commands, and so of a new scheduled action.
    virtual int getDefaultStateType() const { return QoDvState::stateTypeDigital; }
    /// How a scheduled action's state reads in a row.
    virtual QString getValueForScheduleElement(const QoDvState& state) const;

    /// After every state update, and when the detail view leaves edit mode.
    virtual void valueRefreshed() { showValue(); }
    /// Redraws its own parts from the icon's shown value, which in edit mode is the future one.
    virtual void showValue() {}
    /// The icon has arrived: in its detail view, or back on its map.
    void isEsploded() { m_leaving = false; }
    /// The icon is leaving for its detail view.
    virtual void disableExtraForEsploso() {}
    /// The icon is starting back.
    virtual void enableExtra() {}

protected:
    QoDevice& qoDv() const { return m_icon; }
    const QoDvConfig& config() const;
    /// The icon's face, widened to a fingertip.
    QRectF faceTarget() const;

    virtual void pressBegan(PointerEvent& /*event*/) {}
    /// At every release, before the tap if it is one.
    virtual void pressEnded(bool /*overControl*/) {}
    /// A click that counts as a tap. By default it toggles the device.
    virtual void tapped(PointerEvent& event);
    /// By default it opens the detail view: only its presets, to be read, for a locked device.
    virtual void longPressed();
    /// A drag that began on the icon, on its way to the map.
    virtual void panned(PointerEvent& event);

    /// Into the scheduled action being edited; otherwise to the server, with the feedback label.
    void sendDvState(const QoDvState& state);
    void startEsploso(const DetailOptions& options);
    bool isPressed() const { return m_pressed; }
    bool isFlyingToDetail() const;
    /// The press has become something else: no tap and no long press follow. False if it had already.
    bool claimPress();
    /// Presses then show nothing, and none is long.
    void dropPressEffect() { m_hasPressEffect = false; }

    void onRemovedFromStage() override;

private:
    void mouseDown(PointerEvent& event);
    void mouseUP();
    void mouseOut();
    void mouseClick(PointerEvent& event);
    void pressEffectEnd();
    void hidePressEffect();
    void endPress();
    QPointF layerOrigin() const;

    QoDevice& m_icon;
    PressEffect* m_pressEffect = nullptr;
    Timer m_flash;
    QPointF m_layerOriginAtPress;
    bool m_hasPressEffect = true;
    bool m_pressed = false;
    bool m_canISend = true;
    bool m_leaving = false;
};
