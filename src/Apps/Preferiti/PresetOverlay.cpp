/*
 * Borrows a tile from the grid, moves it to the middle of the stage and gives it back. The preset
 * buttons sit on a catcher that is a child of the tile, so they share its place and scale. Buttons
 * and tap handlers come only after the journey there, so a tap on the way neither chooses nor
 * closes. The overlay disposes of itself after the journey back.
 */
#include "Apps/Preferiti/PresetOverlay.h"

#include "Apps/Preferiti/QoPrefDevice.h"
#include "Apps/Preferiti/QoPrefPresetButton.h"
#include "Context/QoApp.h"
#include "Info/StateText.h"
#include "Platform/Stage/Stage.h"
#include "Platform/Stage/Tween.h"
#include "QoDevices/controls/util/DeviceValues.h"

namespace {

constexpr Milliseconds travelTime = 400ms;
constexpr QRectF catcherRect(-10, -10, 400, 400);

/// In the tile's units: four on its left, the rest on its right.
QRectF buttonRect(int index, int count)
{
    constexpr int leftCount = 4;
    constexpr qreal rowsOnStage = 6;
    constexpr qreal rowPitch = 98;
    const bool isLeft = index < leftCount;
    // A longer column closes up, or its last buttons would be out of reach.
    const qreal pitch = isLeft ? rowPitch : rowPitch * std::min(1.0, rowsOnStage / (count - leftCount));
    return {isLeft ? -306.0 : 415.0, 13 + pitch * (isLeft ? index : index - leftCount), 271, pitch * 0.86};
}

} // namespace

// The grid and the position are noted here because open() changes both.
PresetOverlay::PresetOverlay(QoPrefDevice& tile)
    : m_tile(tile), m_grid(tile.displayParent()), m_gridPos(tile.pos()), m_catcher(make())
{
    Tween::from(Art::addBackdrop(this), travelTime, {.alpha = 0});
    m_catcher->setHitArea(catcherRect);
    tile.addChild(m_catcher);
}

void PresetOverlay::open()
{
    qoApp().addChild(this);
    addChildInPlace(&m_tile);
    // Steps back from the centre by half the catcher's width as it appears on the stage: 200
    // units, or 100 pixels at a scale of 0.5.
    const QPointF place = Stage::rect.center() - QPointF(1, 1) * catcherRect.width() * m_tile.scaleX() / 2;
    Tween::to(&m_tile, travelTime, {.x = place.x(), .y = place.y()}).then(this, [this] {
        addButtons();
        m_catcher->onTap(this, &PresetOverlay::close);
        onTap(this, &PresetOverlay::close);
    });
}

void PresetOverlay::addButtons()
{
    const QoDvConfig& config = m_tile.qoDvConfig();
    const int count = static_cast<int>(config.presets.size());
    for (int index = 0; index < count; ++index) {
        const QoPreset& preset = config.presets[index];
        auto* button = m_catcher->add<QoPrefPresetButton>(buttonRect(index, count), preset.label);
        button->setSelected(
            StateText::matches(preset, config.qoDvState->stateValue, config.qoDvState->stateValueStr));
        button->onTap(this, [this, index] { presetSelected(index); });
        m_buttons.push_back(button);
    }
}

void PresetOverlay::presetSelected(size_t index)
{
    // Marks the choice at once, without waiting for the device. Buttons were added in the order of
    // the presets, so one index serves both.
    for (QoPrefPresetButton* button : m_buttons)
        button->setSelected(button == m_buttons[index]);

    QoDvState command = DeviceValues::workingState(m_tile.qoDvConfig());
    command.stateValueStr = m_tile.qoDvConfig().presets[index].value;
    // A value that begins with a number goes out as analog with that number; other text goes out
    // as a text preset, with noCareVal in the numeric field. The string is sent in both cases.
    const bool isNumber = !std::isnan(Numbers::leadingInteger(command.stateValueStr));
    command.stateType = isNumber ? QoDvState::stateTypeAnalog : QoDvState::stateTypeTextPreset;
    command.stateValue = isNumber ? Numbers::toNumber(command.stateValueStr) : noCareVal;
    m_tile.sendDvState(command);
}

void PresetOverlay::close()
{
    // The buttons go with the catcher, so no preset can be chosen on the way back.
    m_catcher->dispose();
    // The tile must be back in the grid before the overlay leaves the stage, or it would leave
    // with it. The overlay itself lives on until the tween ends, since the callback belongs to it.
    m_grid->addChildInPlace(&m_tile);
    removeFromParent();
    Tween::to(&m_tile, travelTime, {.x = m_gridPos.x(), .y = m_gridPos.y()}).then(this, [this] {
        dispose();
    });
}
