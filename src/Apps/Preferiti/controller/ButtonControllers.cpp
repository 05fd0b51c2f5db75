/*
 * Puts a pair of buttons on a tile, one for up and one for down, that send an analog command when
 * released. PrefButtonPair does the layout and the sending, and asks its subclass through
 * valueFor() which value to send. One subclass steps the live value, while the other sends what
 * DeviceValues::driven() gives and lights the button whose direction matches the live state.
 */
#include "Apps/Preferiti/controller/ButtonControllers.h"

#include "Apps/PrefTheme.h"
#include "Apps/Preferiti/QoPrefDevice.h"
#include "Apps/Preferiti/visual/PrefVisual.h"
#include "Art/IconCatalogue.h"

using DeviceValues::Direction;

namespace {
constexpr qreal buttonHeight = 67;
}

PrefButton::PrefButton(const QRectF& rect, Glyph glyph) : QoSimpleButton(rect, QString())
{
    setGlyph(glyph, 46);
    setCorner(14);
    PrefButton::updateView();
}

void PrefButton::setHeld(bool held)
{
    // Redraws only on a change, as state refreshes can repeat the same value.
    if (std::exchange(m_held, held) != held)
        updateView();
}

void PrefButton::updateView()
{
    const PrefTheme& theme = prefTheme();
    if (isDown() || m_held)
        showFace({theme.lightColor, theme.mainColor, theme.darkColor});
    else
        showFace({theme.mainColor, {}, Theme::textOn(theme.mainColor)});
}

PrefButtonPair::PrefButtonPair(QoPrefDevice& tile, Glyph up, Glyph down)
    : QoPrefUserInteraction(tile), buttons(add()), btnUp(addButton(-zone.height() / 2, up, Direction::Up)),
      btnDown(addButton(zone.height() / 2 - buttonHeight, down, Direction::Down))
{
    // The buttons are laid out around this origin, so a rotation turns them about the zone's
    // middle.
    buttons->setPos(zone.center());
}

PrefButton* PrefButtonPair::addButton(qreal top, Glyph glyph, Direction direction)
{
    auto* button =
        buttons->add<PrefButton>(QRectF(-zone.width() / 2, top, zone.width(), buttonHeight), glyph);
    // valueFor() is left to the subclass, so it is called at the release, when that subclass is
    // fully built, and not while the pair is being constructed.
    button->on(Pointer::Release, this, [this, direction] {
        sendDvState(DeviceValues::command(DeviceValues::workingState(config()), QoDvState::stateTypeAnalog,
                                          valueFor(direction)));
    });
    return button;
}

qodPrefAnalogNumber::qodPrefAnalogNumber(QoPrefDevice& tile) : PrefButtonPair(tile, Glyph::Add, Glyph::Remove)
{
}

double qodPrefAnalogNumber::valueFor(Direction direction) const
{
    return DeviceValues::cleaned(config(),
                                 DeviceValues::stepped(config(), liveState().stateValue, direction));
}

qodPrefAnalogButtons::qodPrefAnalogButtons(QoPrefDevice& tile)
    : PrefButtonPair(tile, Glyph::ExpandLess, Glyph::ExpandMore)
{
    // A quarter turn lays the pair side by side for a horizontal picture.
    if (tile.visual() && tile.visual()->kind().horizontal)
        buttons->setRotation(90);
}

void qodPrefAnalogButtons::valueRefreshed()
{
    btnUp->setHeld(liveState().stateValue == static_cast<int>(Direction::Up));
    btnDown->setHeld(liveState().stateValue == static_cast<int>(Direction::Down));
}

double qodPrefAnalogButtons::valueFor(Direction direction) const
{
    return DeviceValues::driven(liveState().stateValue, direction);
}
