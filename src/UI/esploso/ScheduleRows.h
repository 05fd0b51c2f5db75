#pragma once

#include "UI/esploso/Widgets.h"

struct DetailLayout;

/// One scheduled action in the list: its value and time, and beneath them how it repeats.
class QoScheduleItem : public ChoiceButton {
public:
    explicit QoScheduleItem(QSizeF size);

    /// Two lines.
    void setCaption(const QString& caption);
    /// While the device's list is switched off its rows say so.
    void showSuspended(bool suspended);

    /// The action's place in the device's list; nothing until a new one is confirmed.
    std::optional<int> scheduleId;

protected:
    void updateView() override;

private:
    TextField* m_head;
    TextField* m_tail;
    DisplayObject* m_paused;
    bool m_isSuspended = false;
};

/// Switches the whole list on or off. Its pad is the colour faintly seen in both states; the switch's
/// position and the caption's colour tell them apart, and a press shows the switch thrown.
class QoScheduleEnabler : public ChoiceButton {
public:
    explicit QoScheduleEnabler(const QRectF& rect);

protected:
    void updateView() override;
    void showAsSelected(PointerEvent& event) override;
};

/// At rest it stands under the rows and holds the list's switch. While an action is edited it is the
/// rule above the confirm and cancel buttons, and has no switch.
class ScheduleBar : public DisplayObject {
public:
    explicit ScheduleBar(const DetailLayout& layout);

    void showEnabled(bool enabled);
    void moveToFooter();
    /// Without a place it goes out of sight.
    void moveToRest(std::optional<qreal> y);

    QoScheduleEnabler* const schEn;

private:
    void showRule(bool shown);

    DisplayObject* m_rule;
};
