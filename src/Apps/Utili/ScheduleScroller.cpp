/*
 * Lays the rows out as lines of fixed height and builds display objects just for those that the
 * viewport touches. `setRows` computes each line's top and bottom, and `showVisibleLines` runs
 * then and again on each scroll. The lines are stored from top to bottom without gaps, which is
 * what lets a binary search find the visible range.
 */
#include "Apps/Utili/ScheduleScroller.h"

#include "Apps/Utili/QoScheduleDisplay.h"
#include "Apps/Utili/Utili.h"
#include "Art/Shapes.h"
#include "Info/language.h"
#include "Toolkit/EmptyNotice.h"

#include <algorithm>

namespace {
constexpr int rowGap = 6;
constexpr int rowPitch = static_cast<int>(QoScheduleDisplay::card.height()) + rowGap;
constexpr int headingPitch = 46;
constexpr int bottomMargin = 18;
} // namespace

ScheduleScroller::ScheduleScroller(Utili& grid, const QRect& viewport) : ScrollView(viewport), m_grid(grid)
{
    bounceVertical = bounceHorizontal = false;
    connect(this, &ScrollView::scrolled, this, &ScheduleScroller::showVisibleLines);
}

void ScheduleScroller::setRows(ScheduleGrid rows, bool isComplete)
{
    // `m_shown` holds plain pointers to these children, keyed by index into the old lines, so it
    // has to be emptied along with them.
    disposeChildren();
    m_shown.clear();
    m_lines.clear();
    m_rows = std::move(rows);

    int height = 0;
    for (size_t row = 0; row < m_rows.size(); ++row) {
        // A heading goes in where the zone differs from the row before, so rows of one zone must
        // be adjacent or their heading would repeat.
        if (m_rows[row].zone != (row > 0 ? m_rows[row - 1].zone : QString())) {
            m_lines.push_back({height, height + headingPitch, row, true});
            height += headingPitch;
        }
        m_lines.push_back({height, height + rowPitch, row, false});
        height += rowPitch;
    }
    setContentSizeWithAdjustment({viewportSize().width(), height + bottomMargin}, false);
    showVisibleLines();
    if (m_rows.empty() && isComplete)
        Toolkit::addEmptyNotice(this, QRectF({}, viewportSize()).center(), Glyph::EventBusy,
                                texts().nessuna_azione);
}

void ScheduleScroller::showVisibleLines()
{
    const int top = -contentOffset().y();
    // The offset is negative when scrolled down. Scrolled by 46, a first heading from 0 to 46 is
    // already out, because its bottom must lie beyond `top`. `end` is the first line that starts
    // at or below the viewport's lower edge.
    const auto first = std::ranges::upper_bound(m_lines, top, {}, &Line::bottom) - m_lines.begin();
    const auto end =
        std::ranges::lower_bound(m_lines, top + viewportSize().height(), {}, &Line::top) - m_lines.begin();
    std::erase_if(m_shown, [=](const auto& shown) {
        const bool isOutside = shown.first < first || shown.first >= end;
        if (isOutside)
            shown.second->dispose();
        return isOutside;
    });
    for (auto index = first; index < end; ++index) {
        if (!m_shown.contains(index))
            m_shown[index] = addLine(m_lines[index]);
    }
}

DisplayObject* ScheduleScroller::addLine(const Line& line)
{
    const QoScheduleGrid& row = m_rows[line.row];
    DisplayObject* object = line.isHeading ? add() : add<QoScheduleDisplay>(m_grid, row);
    object->setY(line.top);
    if (line.isHeading) {
        Art::addGroupHeading(object, {0, 4, QoScheduleDisplay::card.width(), headingPitch - 12}, row.zone,
                             Theme::sectionColor(m_grid.functionID()));
    }
    return object;
}
