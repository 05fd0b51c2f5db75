#pragma once

#include "Info/CalendarModel.h"
#include "Platform/Stage/DisplayObject.h"

class ChoiceButton;
class TextField;

/// One month, in which the user picks a day, weekdays, every day, or a monthly or yearly repeat.
class QoCalendar : public DisplayObject {
    Q_OBJECT

public:
    QoCalendar(QPointF pos, qreal width);

    void load(const QoSchedule& action);
    const CalendarModel& model() const { return m_model; }
    /// Blinks what can be tapped in the present mode.
    void viewBlinkingOptions();

private:
    using Mode = CalendarModel::Mode;
    struct Option {
        Mode mode;
        ChoiceButton* button;
    };

    void addTitle();
    void addGrid();
    void addOptions(qreal width);
    void showAnswer(bool accepted);
    void updateView();

    CalendarModel m_model;
    QColor m_color;
    TextField* m_title = nullptr;
    std::vector<DisplayObject*> m_weekdays;
    std::vector<ChoiceButton*> m_cells;
    std::vector<Option> m_options;
    ChoiceButton* m_bDeselectAll = nullptr;
};
