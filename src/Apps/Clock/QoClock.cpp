/*
 * Shows the stored time on a dial, and a tap slides in a panel for changing it. A timer redraws
 * the dial from the settings once a second until that tap stops it; from then on the panel's steps
 * move the dial. Confirming writes the new time to the settings and to the manager, and both ways
 * out restart the timer and slide the panel away.
 */
#include "Apps/Clock/QoClock.h"

#include "Apps/Clock/ClockFace.h"
#include "Apps/Clock/ClockPanel.h"
#include "Connection/QoManager.h"
#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Stage/TextField.h"
#include "Platform/Stage/Tween.h"

namespace {
constexpr qreal offsetSezione = -60;
constexpr qreal yScomparsaContorno = -700;
// The fixed terms add up to 26, so the centre lies at y = radius + 26.
constexpr QPointF faceCentre(512, offsetSezione + 50 + ClockFace::radius + 36);
constexpr Milliseconds slideTime = 500ms;
} // namespace

void QoClock::startApp()
{
    qoApp().header()->setText({});
    m_clock = add<ClockFace>(texts().versione + qoSettings().version);
    m_clock->setPos(faceCentre);
    m_clock->onTap(this, &QoClock::onModifica);
    m_clock->showTime(qoSettings().curDate);
    startClock();

    m_contorno = add<ClockPanel>();
    m_contorno->setY(yScomparsaContorno);
    m_contorno->setVisible(false);
    // The panel's date has seconds 0, so the resting second is added back to hold the hand still:
    // 10:15 with 42 resting shows as 10:15:42.
    connect(m_contorno, &ClockPanel::timeStepped, this,
            [this] { m_clock->showTime(m_contorno->date().plusSeconds(m_restingSecond)); });
    connect(m_contorno, &ClockPanel::confirmed, this, &QoClock::onConferma);
    connect(m_contorno, &ClockPanel::cancelled, this, &QoClock::closePanel);
}

void QoClock::onRemovedFromStage()
{
    drop(m_clock);
    drop(m_contorno);
}

void QoClock::startClock()
{
    m_ticking = Clock::every(m_clock, 1000ms, [this] { m_clock->showTime(qoSettings().curDate); });
}

void QoClock::onModifica()
{
    // Stopped first, as a tick would put the stored time back over the one being set.
    m_ticking.stop();
    m_restingSecond = qoSettings().curDate.second();
    m_contorno->setDate(qoSettings().curDate);
    m_contorno->setVisible(true);
    m_contorno->setTouchable(true);
    Tween::to(m_contorno, slideTime, {.y = offsetSezione});
}

void QoClock::onConferma()
{
    qoSettings().curDate = m_contorno->date();
    if (QoManager* manager = qoApp().qoManager())
        manager->setDateTime(qoSettings().curDate);
    closePanel();
}

void QoClock::closePanel()
{
    startClock();
    m_contorno->setTouchable(false);
    Tween::to(m_contorno, slideTime, {.y = yScomparsaContorno}).then(m_contorno, [this] {
        m_contorno->setVisible(false);
    });
}
