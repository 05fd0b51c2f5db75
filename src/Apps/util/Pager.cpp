/*
 * Leads arrow taps and swipes alike into `turn`, which updates the page and its number before it
 * emits `turned`. A swipe is measured from press to release through `m_mousePoint`.
 */
#include "Apps/util/Pager.h"

#include "Platform/Stage/PointerRouter.h"
#include "Platform/Stage/Stage.h"
#include "Toolkit/QoSimpleButton.h"

#include <cmath>

namespace {
constexpr qreal swipeOffset = 30;
constexpr qreal arrow = Pager::size.height();
} // namespace

// A count of at least 1 keeps the remainder in `pageAt` from dividing by zero.
Pager::Pager(int count, int page, const QColor& color)
    : butSX(add<QoSimpleButton>(QRectF(0, 0, arrow, arrow), Glyph::ChevronLeft)),
      butDX(add<QoSimpleButton>(QRectF(size.width() - arrow, 0, arrow, arrow), Glyph::ChevronRight)),
      m_number(add<TextField>(QRectF(arrow, 0, size.width() - 2 * arrow, arrow),
                              Theme::button.colored(Theme::mutedText))),
      m_count(std::max(count, 1)), m_page(page < count ? page : 0)
{
    butSX->setColor(color);
    butDX->setColor(color);
    addTarget(butSX, -1);
    addTarget(butDX, 1);
    showNumber();

    Stage::instance()->on(Pointer::Press, this,
                          [this](PointerEvent& event) { m_mousePoint = event.stagePos.x(); });
    Stage::instance()->on(Pointer::Release, this, &Pager::onUp);
}

int Pager::pageAt(int step) const
{
    // Adding the count keeps the sum from going negative on a step back: with 5 pages, -1 from
    // page 0 gives 4.
    return (m_page + step + m_count) % m_count;
}

void Pager::addTarget(DisplayObject* area, int step)
{
    area->onTap(this, [this, step] { turn(step); });
}

void Pager::onUp(PointerEvent& event)
{
    // Taking the press point out uses it up, so a release without a press of its own has a travel
    // of 0 and turns nothing.
    const qreal travel = event.stagePos.x() - std::exchange(m_mousePoint, {}).value_or(event.stagePos.x());
    if (std::abs(travel) <= swipeOffset || !isOnStage() || (isSwipeTaken && isSwipeTaken()))
        return;
    // A swipe that stays on a scene or a button would operate it as well.
    Stage::instance()->pointer().forgoClick();
    // A swipe to the left has negative travel and goes forward.
    turn(travel < 0 ? 1 : -1);
}

void Pager::turn(int step)
{
    m_page = pageAt(step);
    showNumber();
    emit turned(step);
}

void Pager::showNumber()
{
    m_number->setText(QString("%1 / %2").arg(m_page + 1).arg(m_count));
}
