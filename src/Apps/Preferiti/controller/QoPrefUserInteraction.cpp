/*
 * Carries commands from a tile's controllers to the device and shows a text for each.
 * `sendDefaultState` builds a toggled state, the shorter `sendDvState` picks the text, and the
 * longer one sends and shows. The state and its limits come from the tile's config, which is asked
 * for anew at each use.
 */
#include "Apps/Preferiti/controller/QoPrefUserInteraction.h"

#include "Apps/Preferiti/PrefArt.h"
#include "Apps/Preferiti/QoPrefDevice.h"
#include "QoDevices/controls/util/DeviceValues.h"
#include "QoDevices/controls/util/FeedbackText.h"

QoPrefUserInteraction::QoPrefUserInteraction(QoPrefDevice& tile)
    : Clip(QStringList{"Off", "On"}), m_tile(tile)
{
    // Brings the middle of the zone, at y 36 + 72 = 108, level with the middle of the picture.
    setY(PrefArt::picture.center().y() - zone.center().y());
}

const QoDvConfig& QoPrefUserInteraction::config() const
{
    return m_tile.qoDvConfig();
}

void QoPrefUserInteraction::takeTapsOn(DisplayObject* picture)
{
    if (!picture)
        return;
    picture->onTap(this, &QoPrefUserInteraction::mouseClick);
    PrefArt::showPresses(picture, picture);
}

void QoPrefUserInteraction::sendDvState(const QoDvState& state) const
{
    const QString preset = m_tile.verifyAndGetPreset(state.stateValue);
    sendDvState(state, preset.isEmpty() ? Numbers::toText(state.stateValue) : preset);
}

void QoPrefUserInteraction::sendDvState(const QoDvState& state, const QString& shown) const
{
    m_tile.sendDvState(state);
    FeedbackText::show(shown, {-50, -80});
}

void QoPrefUserInteraction::sendDefaultState()
{
    QoDvState state = DeviceValues::workingState(config());
    state.stateType = QoDvState::stateTypeDigital;
    state.stateValue = DeviceValues::toggled(config(), state.stateValue);
    if (DeviceValues::isPulse(config())) {
        gotoAndStop("On");
        // The frame goes back after 200 ms without waiting for an answer from the device.
        m_pulse = Clock::after(this, 200ms, [this] { gotoAndStop("Off"); });
    }
    sendDvState(state);
}
