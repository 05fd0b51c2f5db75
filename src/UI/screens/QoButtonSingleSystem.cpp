/*
 * Shows a system's icon, where the current frame is the icon's number, from 1 to 12. As a
 * selector, it has two arrows that step the frame, and `showFrame` hides the one that has nowhere
 * to go. As a tile, it adds the system's name, address and edit button, and is highlighted while
 * pressed. Two flags let the tile's owner hold back presses and taps, for instance during a drag.
 */
#include "UI/screens/QoButtonSingleSystem.h"

#include "Info/QoAddress.h"
#include "Toolkit/QoSimpleButton.h"

namespace {

/// The store holds their numbers, so the order is fixed.
constexpr std::array systemIcons{Glyph::House,    Glyph::Apartment,   Glyph::Villa,     Glyph::Cottage,
                                 Glyph::Cabin,    Glyph::BeachAccess, Glyph::Landscape, Glyph::DirectionsBoat,
                                 Glyph::Business, Glyph::Storefront,  Glyph::Factory,   Glyph::Hotel};
constexpr int iconCount = systemIcons.size();
constexpr qreal iconSize = 112;

constexpr QPointF tileIconCentre(180, 128);
constexpr QRectF nameBox(32, 190, 296, 42);
constexpr QRectF addressBox(32, 234, 296, 28);
constexpr QRectF editButton(288, 24, 48, 48);
constexpr qreal arrowHeight = 52;

} // namespace

QoButtonSingleSystem::QoButtonSingleSystem() : Clip(Timeline{.totalFrames = iconCount})
{
    const QRectF area({}, selectorSize);
    setArt(area, [this, area](QPainter& painter) { drawIcon(painter, area.center()); });

    const QRectF arrow(0, 0, area.width(), arrowHeight);
    btnUp = add<QoSimpleButton>(arrow, Glyph::ExpandLess);
    btnDown = add<QoSimpleButton>(arrow.translated(0, area.height() - arrowHeight), Glyph::ExpandMore);
    btnUp->onTap(this, [this] { gotoAndStop(currentFrame() + 1); });
    btnDown->onTap(this, [this] { gotoAndStop(currentFrame() - 1); });
    // Called by hand: `showFrame` does nothing until the arrows exist, and the selector must start
    // without the down arrow on frame 1.
    showFrame();
}

QoButtonSingleSystem::QoButtonSingleSystem(const QoAddress& system) : Clip(Timeline{.totalFrames = iconCount})
{
    setArt(QRectF({}, tileSize), [this](QPainter& painter) {
        const Art::Card resting{.corner = Theme::largeCorner};
        const Art::Card frameSelect{Theme::wash(Theme::accent), Theme::accent, Theme::largeCorner};
        Art::drawCard(painter, tileCard, m_pressed ? frameSelect : resting);
        drawIcon(painter, tileIconCentre);
    });
    setIcon(system.icon);

    lblNome = add<TextField>(nameBox, Theme::title.sized(28).centered(), system.descrizione);
    lblIP = add<TextField>(addressBox, Theme::caption.sized(16).centered(), system.ipIn);
    btnModifica = add<QoSimpleButton>(editButton, Glyph::Edit);

    // A press on the edit button has another target and does not highlight the tile.
    on(Pointer::Press, this,
       [this](PointerEvent& event) { setPressed(m_takesPresses && event.target == this); });
    // Registered first, in the constructor, so that it can stop a click before listeners added
    // later get it.
    on(Pointer::Click, this, [this](PointerEvent& event) {
        if (!m_takesTaps)
            event.stopImmediatePropagation();
    });
    for (const Pointer end : {Pointer::Release, Pointer::Out})
        on(end, this, [this] { setPressed(false); });
}

void QoButtonSingleSystem::setIcon(int icon)
{
    // Both 0 and 13 give frame 1, so `drawIcon` stays within the array.
    gotoAndStop(icon >= 1 && icon <= iconCount ? icon : 1);
}

void QoButtonSingleSystem::isDragging()
{
    // Clears both flags, while `removeClick` clears just the one for taps and so leaves the press
    // highlight working.
    m_takesPresses = m_takesTaps = false;
    setPressed(false);
}

void QoButtonSingleSystem::showFrame()
{
    // A tile has no arrows, so its frame changes end here.
    if (!btnUp)
        return;
    btnUp->setVisible(currentFrame() < iconCount);
    btnDown->setVisible(currentFrame() > 1);
}

void QoButtonSingleSystem::drawIcon(QPainter& painter, QPointF centre) const
{
    // Frames count from 1, the array from 0.
    Art::drawGlyph(painter, systemIcons[currentFrame() - 1], Art::squareAt(centre, iconSize), Theme::accent);
}

void QoButtonSingleSystem::setPressed(bool pressed)
{
    if (std::exchange(m_pressed, pressed) != pressed)
        redraw();
}
