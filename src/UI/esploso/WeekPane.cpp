/*
 * Stacks one toggle per weekday and translates between their states and a Weekdays array, index
 * for index. The toggles themselves hold the choice, with no copy beside them, so what is read is
 * what is on screen. A tap on one of them is passed on as the pane's own signal.
 */
#include "UI/esploso/WeekPane.h"

#include "Info/language.h"
#include "UI/esploso/Widgets.h"

namespace {

constexpr qreal dayHeight = 78;
constexpr qreal dayPitch = dayHeight + 3;

/// One weekday, ticked while it is chosen.
class QoEsplosoGiornoSettimana : public QoDoubleStateButton {
public:
    QoEsplosoGiornoSettimana(const QRectF& rect, const QString& name)
        : QoDoubleStateButton(rect, name, ToggleLook::Filled, Theme::funcColor())
    {
        setLabelFormat({.size = 20, .weight = QFont::Medium});
    }

protected:
    void updateView() override
    {
        setGlyph(selected() ? Glyph::CheckCircle : Glyph::RadioButtonUnchecked, 30);
        QoDoubleStateButton::updateView();
    }
};

} // namespace

WeekPane::WeekPane(QPointF pos, qreal width)
{
    setPos(pos);
    // Seven pitches of 81 make the area 567 high, so the gaps of 3 between the days, and the one
    // after the last, take taps as well.
    keepTaps(this, {0, 0, width, daysPerWeek * dayPitch});
    for (int weekday = 0; weekday < daysPerWeek; ++weekday) {
        m_days[weekday] = add<QoEsplosoGiornoSettimana>(QRectF(0, weekday * dayPitch, width, dayHeight),
                                                        texts().array_giorni[weekday]);
        m_days[weekday]->onTap(this, &WeekPane::tapped);
    }
}

Weekdays WeekPane::weekdays() const
{
    Weekdays chosen{};
    for (int weekday = 0; weekday < daysPerWeek; ++weekday)
        chosen[weekday] = m_days[weekday]->selected();
    return chosen;
}

void WeekPane::setWeekdays(const Weekdays& chosen)
{
    for (int weekday = 0; weekday < daysPerWeek; ++weekday)
        m_days[weekday]->setSelected(chosen[weekday]);
}
