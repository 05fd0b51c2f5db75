#pragma once

#include "Info/ScheduleDraft.h"
#include "UI/esploso/DetailLayout.h"
#include "UI/esploso/Element.h"

class ChoiceButton;
class HeadingBar;
class QoCalendar;
class QoDevice;
class QoSchedules;
class QoSimpleButton;
class QoTimePanel;
class ScheduleBar;
class WeekPane;

/// The schedule half of a detail view: its bars, buttons and panes, and how they come and go.
/// What their taps mean is the view's business.
struct DetailParts {
    enum class Pane { Week, Calendar };

    /// Builds them, hidden, as children of `parent`.
    DetailParts(DisplayObject* parent, const DetailLayout& layout, const QoDevice& device,
                std::function<bool()> mayStepTime);

    void showStateBar() const;
    void showList() const;
    void showEditor() const;
    void hideEditor() const;
    /// Cancel and confirm, or else the way back to the present state.
    void viewAsModifiedSchedule(bool modified) const;
    void showDateMode(ScheduleDraft::DateMode mode) const;
    void openPane(Pane pane) const;
    void closePane(Pane pane) const;
    void blinkButtons() const;

    Element<HeadingBar> barStato;
    Element<HeadingBar> bar2;
    Element<QoSimpleButton> bmcAggiungiLungo;
    Element<QoSimpleButton> bmcAggiungiCorto;
    ScheduleBar* bar5;
    Element<QoSchedules> schedules;

    Element<QoTimePanel> barOrario;
    Element<HeadingBar> bar4;
    Element<ChoiceButton> btnTuttiGiorni;
    Element<ChoiceButton> btnSettimanale;
    Element<ChoiceButton> btnCalendario;

    Element<QoSimpleButton> bElimina;
    Element<QoSimpleButton> bAnnullaLungo;
    Element<QoSimpleButton> bAnnulla;
    Element<QoSimpleButton> bConfermaProg;

    Element<WeekPane> paneWeek;
    Element<QoCalendar> calendar;

private:
    void hideAllForWeekOrCalendar() const;
    const Movable& partOf(Pane pane) const;
    std::vector<Movable> dateButtons() const;
    /// All that stands where a pane opens.
    std::vector<Movable> underPanes() const;
};
