/*
 * Flies a device icon between its map and the root, and makes it pulse. startEsploso() makes the
 * detail view and lifts the icon; showEsploso() puts the view beneath it after the flight.
 * closeEsploso() fades the view out, returnToMap() then drops it and sends the icon home, and
 * arriveOnMap() settles controller and tooltip. m_esploso is set from take-off to the end of the
 * fade, and m_closing marks the fade.
 */
#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/QoUiPosition.h"
#include "Platform/Stage/Stage.h"
#include "Platform/Stage/TextField.h"
#include "Platform/Stage/Tween.h"
#include "QoDevices/QoDevice.h"
#include "QoDevices/QoUserInteraction.h"
#include "QoDevices/ToolTipUp.h"

#include <QLineF>

namespace {

constexpr Milliseconds flightTime = 300ms;
constexpr Milliseconds viewFadeTime = 200ms;
constexpr Milliseconds pulsePause = 1000ms;
constexpr qreal pulseGrowth = 0.5;

qreal stageScaleOf(const DisplayObject* object)
{
    // The length of a unit step on the stage, which takes in the scales of all parents: an icon of
    // 1.5 on a map zoomed to 2 gives 3.
    return QLineF(object->localToGlobal({0, 0}), object->localToGlobal({1, 0})).length();
}

} // namespace

DetailView* QoDevice::editingView() const
{
    return m_esploso && m_esploso->editMode() ? m_esploso.get() : nullptr;
}

QoDevice::DetailPlace QoDevice::detailPlace() const
{
    return {{0, 0}, QoUiPosition::getEsplosoCoord(), QoSettings::esplosoScale};
}

void QoDevice::startEsploso(const DetailOptions& options)
{
    // Until its flight ends, no backdrop keeps a second view from being opened.
    const auto* lifted = qoApp().findOpen<QoDevice>();
    if (m_esploso || !m_contenitore || (lifted && lifted->isEsploso()))
        return;
    m_esploso = detailViews().make(this, QString::number(m_functionID), this);
    if (!m_esploso)
        return;
    // Not before a view is certain, so that an icon without one goes on pulsing. The pulse would
    // otherwise work on the same scale as the flight.
    stopPulse();

    const DetailPlace place = detailPlace();
    m_esploso->options = options;
    m_esploso->setPos(place.view);
    m_closesOnTap = true;
    m_esploso->on(Pointer::Click, this, [this] {
        if (m_closesOnTap)
            closeEsploso();
    });

    moveInto(&qoApp());
    Tween::to(this, flightTime, {.x = place.icon.x(), .y = place.icon.y(), .scale = place.scale})
        .then(this, [this] { showEsploso(); });
    fadeCaptions(false);
    if (m_controller)
        m_controller->disableExtraForEsploso();
}

void QoDevice::showEsploso()
{
    // On top again: something may have been opened or raised during the flight.
    qoApp().addChild(this);
    // The view takes the icon's index and pushes the icon one up, so it lies directly beneath.
    qoApp().addChildAt(m_esploso, qoApp().childIndex(this));
    if (m_controller)
        m_controller->isEsploded();
}

void QoDevice::closeEsploso()
{
    // Ignored during the flight, when the view is not yet on the stage, and during the fade.
    if (!m_esploso || !m_esploso->isOnStage() || m_closing)
        return;
    if (m_esploso->isScheduleModified()) {
        m_esploso->viewLampeggiaPannelloConferma();
    } else {
        // Set first, so that a state update during the steps below no longer reaches the view.
        m_closing = true;
        m_esploso->undoChanges();
        m_esploso->closeEsploso();
        m_esploso->setChildrenPointerEnabled(false);
        Tween::to(m_esploso, viewFadeTime, {.alpha = 0}).then(this, [this] { returnToMap(); });
    }
    if (m_controller)
        m_controller->setPointerEnabled(true);
}

void QoDevice::returnToMap()
{
    m_closing = false;
    drop(m_esploso);
    // The map may have gone while the view was open. With no place to return to, the icon ends
    // itself.
    if (!isAlive(m_contenitore)) {
        dispose();
        return;
    }
    moveInto(m_contenitore);
    Tween::to(this, flightTime, {.x = mapPos().x(), .y = mapPos().y(), .scale = restingScale()})
        .then(this, [this] { arriveOnMap(); });
    fadeCaptions(true);
    if (m_controller) {
        m_controller->setPointerEnabled(true);
        m_controller->enableExtra();
    }
}

void QoDevice::arriveOnMap()
{
    if (m_controller)
        m_controller->isEsploded();
    // A tooltip shown during the flight was aimed at a passing position, so it is aimed again.
    if (m_toolTip)
        m_toolTip->setScale(qoSettings().icosize);
    placeToolTip();
}

/// Keeps the icon's place and size on the screen, whatever the map's zoom.
void QoDevice::moveInto(DisplayObject* parent)
{
    // Measured before the move, while the old parent still counts. An icon seen at 3 gets scale 3
    // in a root of scale 1, and 1.5 back on a map zoomed to 2.
    setScale(stageScaleOf(this) / stageScaleOf(parent));
    parent->addChildInPlace(this);
}

void QoDevice::fadeCaptions(bool shown)
{
    const TweenValues end{.alpha = shown ? 1 : 0};
    // Grown with the icon, a caption would lie over the view's presets.
    for (TextField* caption : m_captions) {
        // A caption hidden by the last fade has to be visible before its alpha can be seen to
        // rise.
        caption->setVisible(true);
        Tween::to(caption, flightTime, end).then(caption, [caption, shown] { caption->setVisible(shown); });
    }
    if (m_toolTip)
        Tween::to(m_toolTip, flightTime, end);
}

void QoDevice::startPulse(double speed)
{
    const Milliseconds swell(qRound(speed * 1000));
    drop(m_pulse);
    // Timers and press hook belong to this object, so dropping it ends them together. The hook
    // comes a second late, so a press made as the pulse starts does not stop it.
    m_pulse = make();
    pulseOnce(swell);
    Clock::every(m_pulse, swell + pulsePause, [this, swell] { pulseOnce(swell); });
    Clock::after(m_pulse, pulsePause,
                 [this] { Stage::instance()->on(Pointer::Press, m_pulse.get(), [this] { stopPulse(); }); });
}

void QoDevice::pulseOnce(Milliseconds swell)
{
    const qreal size = qoSettings().icosize;
    Tween::to(this, swell, {.scale = size + pulseGrowth},
              {.delay = pulsePause, .ease = QEasingCurve::InCubic});
    // Both tweens are set up at once. At speed 1.5 this one waits 1000 + 1500 = 2500 ms and so
    // begins as the swelling ends.
    Tween::to(this, swell, {.scale = size}, {.delay = pulsePause + swell, .ease = QEasingCurve::OutCubic});
}

void QoDevice::stopPulse()
{
    // Without a pulse, the icon's scale and its other tweens must be left alone.
    if (!m_pulse)
        return;
    drop(m_pulse);
    // The tweens run on the icon and outlive m_pulse. Killed halfway they leave an in-between
    // scale, hence the reset.
    Tween::kill(this);
    setAlpha(1);
    setScale(qoSettings().icosize);
    clearGlow();
}
