#pragma once

#include "Apps/QoSection.h"
#include "Apps/Utili/ScheduleCycle.h"
#include "Apps/Utili/ScheduleFilter.h"

class QoDoubleStateButton;
class QoScheduleFilters;
class ScheduleScroller;

/// The overview of all scheduled actions. Every change sends a device's whole list and asks for all again.
class Utili : public QoSection {
    Q_OBJECT

public:
    int functionID() const override { return 7; }

    void redrawApp() override;

    // These do nothing for a row whose list has been replaced since it was drawn.
    void elimina(const QoScheduleGrid& row);
    /// Suspends or enables the row's whole list.
    void toggle(const QoScheduleGrid& row);

protected:
    void startApp() override;
    void onRemovedFromStage() override;

private:
    enum Filter { FILTER_ALL, FILTER_ATTIVI, FILTER_INATTIVI };

    void clear();
    QoDoubleStateButton* addTab(const QString& label, qreal x);
    void addFilterTabs();
    void addOrderTabs();
    void chooseTab(Filter filter);
    void addFilterPanel(const ScheduleFilter& choice);

    void redrawGrid();
    void ask(const std::set<int>& devices);
    void askOutstanding();
    void scheduleArrived(const QoScheduleConfig& list);
    void drawSchedule();
    void sendAndRefresh(const std::vector<QoScheduleConfig>& lists);

    QPointer<DisplayObject> m_leftGroup;
    QPointer<QoScheduleFilters> m_scheduleFilters;
    /// A new one for each cycle.
    QPointer<ScheduleScroller> m_scroller;
    std::array<QoDoubleStateButton*, 3> m_tabs{};
    QoDoubleStateButton* m_tabDispositivi = nullptr;

    ScheduleCycle m_cycle;
    /// A burst of answers is drawn once.
    Timer m_drawing;
    Filter m_actualFilter = FILTER_ALL;
    /// As of the last complete cycle.
    bool m_allScheduleDisabled = true;
};
