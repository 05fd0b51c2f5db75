/*
 * Shows three neighbouring presets on a plate, with the present one larger in the middle.
 * refresh() takes all three texts from one DeviceRules::presetWheel() result, so they always
 * belong to the same value.
 */
#include "QoDevices/visual/PresetSelector.h"

#include "Art/Shapes.h"
#include "Info/DeviceRules.h"
#include "QoDevices/QoDeviceArt.h"

namespace {

constexpr TextFormat tfmPreset{.size = 10,
                               .weight = QFont::DemiBold,
                               .color = Theme::text,
                               .align = Qt::AlignHCenter,
                               .letterSpacing = -0.5};
// Size 6 in a muted colour, against 10 for the present preset, keeps the neighbours in the
// background.
constexpr TextFormat tfmSmallPreset{
    .size = 6, .color = Theme::mutedText, .align = Qt::AlignHCenter, .letterSpacing = -0.5};
constexpr int smallestPreset = 8;

} // namespace

PresetSelector::PresetSelector(const Setup& setup)
    : QoDevice(setup, {}), m_above(add<TextField>(QRectF(8, 5, 24, 8), tfmSmallPreset)),
      m_current(add<TextField>(QRectF(3, 14, 34, 12), tfmPreset)),
      m_below(add<TextField>(QRectF(8, 27, 24, 8), tfmSmallPreset))
{
    setArt(face(), [this](QPainter& painter) { QoDeviceArt::drawPlate(painter, face(), false, accent()); });
    setLook("icon plate");
    m_current->setSmallestSize(smallestPreset);
    // Done before addNameLabel(), so the name's own touch setting is left alone.
    for (DisplayObject* part : displayChildren())
        part->setTouchable(false);
    addNameLabel();
}

void PresetSelector::refresh()
{
    const DeviceRules::PresetWheel wheel = DeviceRules::presetWheel(qoDvConfig(), shownValue());
    m_above->setText(wheel.above);
    m_current->setText(wheel.current);
    m_below->setText(wheel.below);
}
