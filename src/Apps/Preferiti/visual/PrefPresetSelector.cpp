/*
 * Shows three preset names like a wheel, the current one on a plate and its neighbours smaller
 * above and below. The constructor places the rows, and `refresh` then changes just their texts.
 * All three names come from one lookup, so they belong to the same live value.
 */
#include "Apps/Preferiti/visual/PrefPresetSelector.h"

#include "Apps/PrefTheme.h"
#include "Info/DeviceRules.h"
#include "Platform/Stage/TextField.h"

PrefPresetSelector::PrefPresetSelector(const QoDvConfig& preferito, const IconKind& kind)
    : PrefVisual(preferito, kind)
{
    // Two rows of 56 and the plate of 84 make 196, which fits the artwork's height of 220.
    constexpr qreal rowHeight = 56;
    const TextFormat current{.size = 32,
                             .weight = QFont::DemiBold,
                             .color = prefTheme().mainColor,
                             .align = Qt::AlignHCenter,
                             .letterSpacing = -0.5};
    const TextFormat neighbour = current.sized(22).colored(prefTheme().lightColor);

    const QRectF room = addPlate(84);
    m_presetU =
        add<TextField>(QRectF(room.left(), room.top() - rowHeight, room.width(), rowHeight), neighbour);
    m_preset = add<TextField>(room, current);
    m_presetD = add<TextField>(QRectF(room.left(), room.bottom(), room.width(), rowHeight), neighbour);
    PrefPresetSelector::refresh();
}

void PrefPresetSelector::refresh()
{
    const DeviceRules::PresetWheel wheel = DeviceRules::presetWheel(preferito(), liveValue());
    m_presetU->setText(wheel.above);
    m_preset->setText(wheel.current);
    m_presetD->setText(wheel.below);
}
