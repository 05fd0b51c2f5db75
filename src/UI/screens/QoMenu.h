#pragma once

#include "Platform/Stage/DisplayObject.h"

#include <array>

class QoMenuButton;
class Tween;

/// The section chooser with the server's clock: tiles at home, a bar beneath a section.
class QoMenu : public DisplayObject {
    Q_OBJECT

public:
    static constexpr int home = 0;
    static constexpr int clockSection = 8;
    static constexpr Milliseconds flightTime = 300ms;

    QoMenu();

    /// As a tap on that button. A number that has no button is ignored.
    void zoneSelected(int section);
    /// Flies back to the tiles, and requests nothing.
    void reset();
    /// Marks the section on show in the bar.
    void showCurrent(int section);

    bool menuUpState() const { return m_menuUpState; }
    QoMenuButton* button(int section) const { return m_buttons.at(section); }

signals:
    void funcChangeRequested(int proposedZone);

protected:
    explicit QoMenu(qreal width);

    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void onTapped(int section);
    void flyDown();
    void goHome();
    Tween& flyTo(qreal end);
    void showFlight(qreal flight);
    void animEnded();
    void setDataEOre();

    DisplayObject* m_wordmark;
    DisplayObject* m_bar;
    std::array<QoMenuButton*, clockSection + 1> m_buttons{};
    bool m_menuUpState = true;
    bool m_flyingDown = false;
    /// 0 at home, 1 in the bar.
    qreal m_flight = 0;
    int m_selection = home;
    Timer m_clock;
};

/// The same menu, spread for wide screens.
class QoMenuW : public QoMenu {
    Q_OBJECT

public:
    QoMenuW();
};
