#pragma once

#include "Apps/QoSection.h"

class ClockFace;
class ClockPanel;

/// The clock section: the server's time on a dial. A tap opens the panel that sets it.
class QoClock : public QoSection {
    Q_OBJECT

public:
    int functionID() const override { return 8; }

protected:
    void startApp() override;
    void onRemovedFromStage() override;

private:
    void startClock();
    void onModifica();
    void onConferma();
    void closePanel();

    QPointer<ClockFace> m_clock;
    QPointer<ClockPanel> m_contorno;
    Timer m_ticking;
    /// Where the seconds hand rests while the panel is open.
    int m_restingSecond = 0;
};
