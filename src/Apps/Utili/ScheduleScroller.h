#pragma once

#include "Apps/Utili/QoScheduleGrid.h"
#include "Toolkit/ScrollView.h"

class Utili;

/// The overview's rows under their headings. Only what lies in the viewport has a display object.
class ScheduleScroller : public ScrollView {
    Q_OBJECT

public:
    ScheduleScroller(Utili& grid, const QRect& viewport);

    /// Only a list that is complete says so when it is empty.
    void setRows(ScheduleGrid rows, bool isComplete);

private:
    struct Line {
        int top;
        int bottom;
        size_t row;
        /// The heading above that row, instead of the row itself.
        bool isHeading;
    };

    void showVisibleLines();
    DisplayObject* addLine(const Line& line);

    Utili& m_grid;
    ScheduleGrid m_rows;
    std::vector<Line> m_lines;
    /// By index in `m_lines`.
    std::map<std::ptrdiff_t, DisplayObject*> m_shown;
};
