#pragma once

#include "Platform/Stage/DisplayObject.h"

class QoSimpleButton;
class TimeSelector;

/// Sets an hour and a minute with plus and minus, carrying over into the day.
class QoTimePanel : public DisplayObject {
    Q_OBJECT

public:
    /// Each step first asks `mayStep`.
    QoTimePanel(const QRectF& rect, std::function<bool()> mayStep);

    void setDate(CivilDateTime date);
    CivilDateTime getDate() const { return m_date; }
    /// With neither field selected, the buttons step the minutes.
    void deselect();

signals:
    /// After every step.
    void eventNewTime();

private:
    void select(const TimeSelector* field);
    void wireStep(QoSimpleButton* button, int direction);
    void step(int direction);

    std::function<bool()> m_mayStep;
    TimeSelector* m_btnOra;
    TimeSelector* m_btnMin;
    CivilDateTime m_date;
    Timer m_repeat;
};
