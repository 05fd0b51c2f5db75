/*
 * Draws a titled card over a shade and works out where content, footer buttons and the close
 * button go. All positions derive from `m_card`, so contentRect() and footerSlot() need no stored
 * layout.
 */
#include "Toolkit/Panel.h"

#include "Platform/Stage/Stage.h"
#include "Toolkit/QoSimpleButton.h"

namespace {

constexpr qreal headerHeight = 84;
constexpr qreal closeSize = 48;
constexpr qreal buttonGap = 12;

} // namespace

Panel::Panel(const QRectF& card, const QString& title) : m_card(card)
{
    Art::addShade(this);
    // Darker than the cards and buttons that lie on it.
    Art::addCard(this, card, {Theme::backdropTop, Theme::outline, Theme::largeCorner});
    m_title =
        add<TextField>(QRectF(card.left() + padding, card.top(), card.width() - 2 * padding, headerHeight),
                       Theme::heading.sized(26), title);
    setCoversWidgets(true);
    onTap(this, [] {});
}

QRectF Panel::centred(QSizeF size)
{
    QRectF card({}, size);
    card.moveCenter(Stage::rect.center());
    return card;
}

QRectF Panel::contentRect() const
{
    return m_card.adjusted(padding, headerHeight, -padding, -padding);
}

QRectF Panel::footerSlot(int slot, qreal width) const
{
    const QRectF content = contentRect();
    // Slots count from the right, and a negative one means the left edge. With the content ending
    // at 600 and a width of 150, slot 0 starts at 450 and slot 1 at 288, which leaves 12 between
    // them.
    const qreal left = slot < 0 ? content.left() : content.right() - width - slot * (width + buttonGap);
    return {left, content.bottom() - buttonHeight, width, buttonHeight};
}

QoSimpleButton* Panel::addCloseButton()
{
    // Makes room beside the title. Each call takes another 48 px, so call this once per panel.
    m_title->setBoxSize(m_title->boxSize() - QSizeF(closeSize, 0));
    const QPointF centre = m_card.topRight() + QPointF(-headerHeight / 2, headerHeight / 2);
    return add<QoSimpleButton>(Art::squareAt(centre, closeSize), Glyph::Close);
}
