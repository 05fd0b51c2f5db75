/*
 * Draws one row of the schedule list and opens the menu over it. The constructor builds the
 * contents once from the row's own copy of the item; afterwards only the card behind them is
 * redrawn, by showPressed(), as presses come and go. A click adds a QoScheduleFM as a child. The
 * Utili passed in is held by reference and must outlive the row.
 */
#include "Apps/Utili/QoScheduleDisplay.h"

#include "Apps/Utili/QoScheduleFM.h"
#include "Apps/Utili/Utili.h"
#include "Art/IconArt.h"
#include "Art/Shapes.h"

namespace {
constexpr QRectF iconPlate(10, 10, 64, 44);
constexpr QRectF titleBox(88, 9, 600, 24);
constexpr QRectF labelBox(88, 33, 600, 22);
constexpr QRectF toggleBox(728, 12, 40, 40);
constexpr QRectF lockBox(698, 22, 20, 20);
constexpr qreal suspendedAlpha = 0.65;
} // namespace

QoScheduleDisplay::QoScheduleDisplay(Utili& grid, const QoScheduleGrid& gridItem)
    : m_grid(grid), m_gridItem(gridItem), m_color(Theme::sectionColor(grid.functionID()))
{
    showPressed(false);
    const bool enabled = gridItem.enabled();
    auto* content = add();
    // Presses go to the row itself rather than to its contents, which the target test below relies
    // on. The toggle glyph thus only shows the state; switching is done from the menu.
    content->setTouchable(false);
    content->setAlpha(enabled ? 1 : suspendedAlpha);
    addIcoSet(content);
    content->add<TextField>(titleBox, Theme::strong, gridItem.nome());
    content->add<TextField>(labelBox, Theme::caption, gridItem.valore() + ' ' + gridItem.descrizione());
    Art::addGlyph(content, enabled ? Glyph::ToggleOn : Glyph::ToggleOff, toggleBox,
                  enabled ? m_color : Theme::mutedText);
    if (gridItem.schedConfig->isLocked)
        Art::addGlyph(content, Glyph::Lock, lockBox, Theme::mutedText);

    // A press on a button of the open menu has another target, so the row does not light up
    // beneath it.
    on(Pointer::Press, this, [this](PointerEvent& event) { showPressed(event.target == this); });
    for (const Pointer end : {Pointer::Release, Pointer::Out})
        on(end, this, [this] { showPressed(false); });
    on(Pointer::Click, this, &QoScheduleDisplay::onScheduleClicked);
}

void QoScheduleDisplay::addIcoSet(DisplayObject* content)
{
    Art::addCard(content, iconPlate, {Theme::wash(m_color), {}});
    const QRectF symbol = Art::squareAt(iconPlate.center(), 26);
    const IconKind* kind = IconCatalogue::find(m_gridItem.dvConfig->idIcon, m_gridItem.dvConfig->dvType);
    // An icon that the catalogue does not know falls back to a general glyph, and a kind that
    // shows a value gets that value as text in place of a symbol.
    if (!kind) {
        Art::addGlyph(content, Glyph::Widgets, symbol, m_color);
    } else if (kind->showsValue()) {
        content
            ->add<TextField>(iconPlate.adjusted(3, 2, -3, -2), Theme::button.sized(14).colored(m_color),
                             m_gridItem.valore())
            ->setWordWrap(true);
    } else {
        content
            ->add<Shape>(
                symbol,
                [=, this](QPainter& painter) { Art::drawIcon(painter, *kind, true, symbol, m_color); })
            ->setLook(QString("overview ") + kind->id);
    }
}

void QoScheduleDisplay::showPressed(bool pressed)
{
    setArt(card, [pressed](QPainter& painter) {
        Art::drawCard(painter, card, {pressed ? Theme::raisedCard : Theme::card});
    });
    setLook(pressed ? "overview row pressed" : "overview row");
}

void QoScheduleDisplay::onScheduleClicked()
{
    // While the menu is still there, another click adds no second one.
    if (!isAlive(m_fm))
        m_fm = add<QoScheduleFM>(m_grid, m_gridItem);
}
