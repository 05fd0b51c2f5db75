#pragma once

#include "Apps/Utili/ScheduleFilter.h"
#include "Platform/Stage/DisplayObject.h"

class checkBox;
class QoSimpleButton;

/// The overview's side panel: the order, the filters, and the switch for all lists at once.
class QoScheduleFilters : public DisplayObject {
    Q_OBJECT

public:
    explicit QoScheduleFilters(const QColor& color, const ScheduleFilter& choice = {});

    const ScheduleFilter& choice() const { return m_choice; }
    void refreshScheduleIcon(bool allSuspended);

signals:
    void changed();
    /// The user has confirmed that all lists are to be enabled, or suspended.
    void switchConfirmed(bool enabled);

private:
    struct Box {
        checkBox* box;
        std::function<bool()> isTicked;
    };

    void addHeading(const QString& text);
    checkBox* addBox(QPointF pos, const std::function<bool()>& isTicked, const std::function<void()>& change);
    void addOrderBox(const QString& text, bool byDate);
    void addKindBox(const QString& text, ScheduleFilter::Kind kind);
    void addWeekdayBoxes();
    void toggleAllSchedule();

    QColor m_color;
    ScheduleFilter m_choice;
    std::vector<Box> m_boxes;
    QoSimpleButton* m_toggleSched;
    bool m_allSuspended = true;
    /// Where the next part goes while the panel is built.
    qreal m_nextY = 0;
};
