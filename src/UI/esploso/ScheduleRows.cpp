/*
 * Draws the rows of the schedule list and the bar with the switch for the whole list. Rows and
 * switch build on ChoiceButton and redraw in updateView(), which takes its colours from the
 * button's state. The bar has two forms, the switch at rest under the rows and a rule in the
 * footer, and showRule() swaps them; moveToFooter() and moveToRest() animate between the two.
 */
#include "UI/esploso/ScheduleRows.h"

#include "Info/language.h"
#include "UI/esploso/DetailLayout.h"
#include "UI/esploso/Element.h"

namespace {

constexpr qreal padding = 18;
constexpr qreal markSize = 24;
constexpr Milliseconds barFade = 300ms;
constexpr qreal enablerPadAlpha = 0.4;
constexpr QColor enablerCaptionOn{0xDD, 0xDD, 0xDD};

} // namespace

QoScheduleItem::QoScheduleItem(QSizeF size)
    : ChoiceButton({{}, size}, {}, Theme::funcColor(), ToggleLook::Row),
      m_head(add<TextField>(QRectF(padding, 8, size.width() - 3 * padding - markSize, 24), Theme::strong)),
      m_tail(add<TextField>(QRectF(padding, 31, size.width() - 3 * padding - markSize, 21), Theme::caption)),
      m_paused(Art::addGlyph(
          this, Glyph::Pause,
          {size.width() - padding - markSize, (size.height() - markSize) / 2, markSize, markSize},
          Theme::mutedText))
{
    m_paused->setVisible(false);
}

void QoScheduleItem::showSuspended(bool suspended)
{
    m_paused->setVisible(suspended);
    // Must be set before updateView(), which picks the first line's colour by it.
    m_isSuspended = suspended;
    updateView();
}

void QoScheduleItem::setCaption(const QString& caption)
{
    // The last break: a preset's label may hold one too.
    const qsizetype lineBreak = caption.lastIndexOf('\n');
    // Earlier breaks become spaces in the first line: "A\nB\nC" shows "A B" above "C".
    m_head->setText(caption.left(lineBreak).simplified());
    m_tail->setText(caption.mid(lineBreak + 1));
}

void QoScheduleItem::updateView()
{
    ChoiceButton::updateView();
    const QColor caption = label_tf->textColor();
    // A suspended row mutes its first line alone, and gets the normal colour back while pressed.
    m_head->setTextColor(m_isSuspended && !pressed ? Theme::mutedText : caption);
    m_tail->setTextColor(caption);
}

QoScheduleEnabler::QoScheduleEnabler(const QRectF& rect)
    : ChoiceButton(rect, {}, Theme::funcColor(), ToggleLook::Switch)
{
    // A virtual call made while the base class is being constructed cannot reach this override, so
    // the first look is drawn here.
    QoScheduleEnabler::updateView();
}

void QoScheduleEnabler::updateView()
{
    showSwitch(selected());
    showFace({Theme::withAlpha(color(), enablerPadAlpha), {}, selected() ? enablerCaptionOn : color()});
}

void QoScheduleEnabler::showAsSelected(PointerEvent&)
{
    pressed = true;
    // Shows the switch as on during the press, whatever selected() says; the next updateView()
    // puts the real state back.
    showSwitch(true);
}

ScheduleBar::ScheduleBar(const DetailLayout& layout)
    : schEn(add<QoScheduleEnabler>(QRectF(0, 8, DetailLayout::listWidth, 56))), m_rule(add())
{
    const qreal width = layout.right() - DetailLayout::listLeft;
    Art::addCard(m_rule, {0, 0, width, 1}, {Theme::outline, {}, 0});
    keepTaps(m_rule, {0, 0, width, DetailLayout::inFooter(0, 0).bottom() - DetailLayout::footerTop});
    showRule(false);
    setPos(DetailLayout::listLeft, DetailLayout::listTop);
    setAlpha(0);
    setVisible(false);
}

void ScheduleBar::showEnabled(bool enabled)
{
    schEn->setSelected(enabled);
    schEn->setLabel(enabled ? texts().programmazione_attiva : texts().programmazione_disattivata);
}

void ScheduleBar::moveToFooter()
{
    // Ends a move still under way, which would otherwise work on the same y and alpha.
    Tween::kill(this);
    showRule(true);
    setVisible(true);
    Tween::to(this, Movable::tweenSpeed, {.y = DetailLayout::footerTop, .alpha = 1});
}

void ScheduleBar::moveToRest(std::optional<qreal> y)
{
    // Captures y by value, because it may run after moveToRest() has returned. Without a y the bar
    // is hidden.
    const auto settle = [this, y] {
        showRule(false);
        setVisible(y.has_value());
        Tween::to(this, barFade, {.y = y, .alpha = y ? 1 : 0}, {.ease = Movable::easingMode});
    };
    Tween::kill(this);
    // A visible rule means that the bar is in its footer form. It then fades out on its way, and
    // settle swaps the rule for the switch while nothing can be seen and fades it in.
    if (m_rule->isVisible())
        Tween::to(this, barFade, {.y = y, .alpha = 0}, {.ease = Movable::easingMode}).then(this, settle);
    else
        settle();
}

void ScheduleBar::showRule(bool shown)
{
    // Rule and switch are never shown together, and moveToRest() reads the rule's visibility to
    // tell which form the bar has.
    m_rule->setVisible(shown);
    schEn->setVisible(!shown);
}
