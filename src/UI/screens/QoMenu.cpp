/*
 * Runs the choice of a section and the flight between tiles and bar. A tap or `zoneSelected`
 * stores `m_selection`; from the tiles the menu flies down first and `animEnded` then emits the
 * request, while with the bar already down the request goes out at once. One number, `m_flight`,
 * places the wordmark, the bar and the buttons through `showFlight`. While the menu is on the
 * stage, a timer also moves the shared `curDate` on and writes it to the clock button.
 */
#include "UI/screens/QoMenu.h"

#include "Art/Shapes.h"
#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Stage/Stage.h"
#include "Platform/Stage/Tween.h"
#include "UI/screens/QoMenuButton.h"

#include <cmath>

namespace {

constexpr Milliseconds clockTick = 1015ms;
constexpr Milliseconds entranceTime = 200ms;
constexpr qreal wideWidth = 1082;
constexpr qreal barTop = 685;
constexpr qreal barHeight = Stage::rect.height() - barTop;

/// `spread` is the menu's width over the stage's.
QoMenuButton::Places placesOf(int section, qreal spread)
{
    constexpr int perRow = 4;
    constexpr qreal tilePitch = 236;
    constexpr qreal barPitch = 104;
    constexpr qreal barMiddle = 727;
    // Home has no tile place on the screen: it waits one bar height below its place in the bar.
    if (section == QoMenu::home)
        return {.tile = {50 * spread, barMiddle + barHeight}, .bar = {50 * spread, barMiddle}};

    // Section 6 falls in column 1, row 1: its tile is at (394, 546) and its bar place at x = 146 +
    // 104 * 5 = 666, before the spread, which stretches x alone.
    const int column = (section - 1) % perRow;
    const int row = (section - 1) / perRow;
    const qreal barX = section == QoMenu::clockSection ? 920 : 146 + barPitch * (section - 1);
    return {.tile = {(158 + tilePitch * column) * spread, 310 + tilePitch * row},
            .bar = {barX * spread, barMiddle}};
}

QString dateLine(CivilDateTime date)
{
    return QString("%1 %2 %3. %4")
        .arg(texts().array_giorni.value(date.weekday()), QString::number(date.day()),
             texts().array_mesi.value(date.month() - 1).left(3), QString::number(date.year()));
}

} // namespace

QoMenu::QoMenu() : QoMenu(Stage::rect.width()) {}

QoMenuW::QoMenuW() : QoMenu(wideWidth) {}

QoMenu::QoMenu(qreal width) : m_wordmark(Art::addWordmark(this, {width / 2, 106})), m_bar(add())
{
    Art::addCard(m_bar, {0, 0, width, barHeight}, {Theme::backdropTop, {}, 0});
    Art::addCard(m_bar, {0, 0, width, 1}, {Theme::outline, {}, 0});

    for (int section = home; section <= clockSection; ++section) {
        m_buttons.at(section) = add<QoMenuButton>(section, placesOf(section, width / Stage::rect.width()));
        button(section)->onTap(this, [this, section] { onTapped(section); });
    }
    onTap(this, [this] { onTapped(home); });
    showFlight(0);
}

void QoMenu::onAddedToStage()
{
    m_clock = Clock::every(this, clockTick, [this] { setDataEOre(); });
    for (int section = 1; section <= clockSection; ++section)
        Tween::from(button(section), entranceTime, {.alpha = 0});
}

void QoMenu::onRemovedFromStage()
{
    m_clock.stop();
}

void QoMenu::onTapped(int section)
{
    if (!m_flyingDown)
        zoneSelected(section);
}

void QoMenu::zoneSelected(int section)
{
    if (section < home || section > clockSection)
        return;
    m_selection = section;
    // The last branch serves both home chosen at home and a change from one section to another,
    // which need no flight.
    if (m_menuUpState && section != home)
        flyDown();
    else if (!m_menuUpState && section == home)
        goHome();
    else
        animEnded();
}

void QoMenu::flyDown()
{
    m_menuUpState = false;
    m_flyingDown = true;
    flyTo(1).then(this, [this] {
        m_flyingDown = false;
        animEnded();
    });
}

void QoMenu::reset()
{
    m_menuUpState = true;
    // `flyTo` kills a flight under way, so the flag is cleared here as well; left set, it would
    // block taps.
    m_flyingDown = false;
    flyTo(0);
}

void QoMenu::goHome()
{
    reset();
    qoApp().header()->setText({});
    // The request comes first: whoever takes the section down still needs its number.
    animEnded();
    qoSettings().currentFuncZoneNum = home;
}

Tween& QoMenu::flyTo(qreal end)
{
    Tween::kill(this);
    // Starts from the present `m_flight`, so a menu sent home at 0.4 turns back without a jump.
    return Tween::run(
        this, flightTime,
        [this, start = m_flight, end](qreal progress) { showFlight(std::lerp(start, end, progress)); },
        {.ease = QEasingCurve::InOutCubic});
}

void QoMenu::showFlight(qreal flight)
{
    m_flight = flight;
    // The wordmark is gone halfway through: at 0.25 its alpha is 0.5, and from 0.5 on it is 0.
    m_wordmark->setAlpha(std::max(0.0, 1 - 2 * flight));
    m_bar->setY(barTop + barHeight * (1 - flight));
    m_bar->setVisible(flight > 0);
    for (QoMenuButton* button : m_buttons)
        button->showFlight(flight);
}

void QoMenu::showCurrent(int section)
{
    // Starts at 1, so passing `home` clears the marks.
    for (int other = 1; other <= clockSection; ++other)
        button(other)->setCurrent(other == section);
}

void QoMenu::animEnded()
{
    qoApp().pushPersistent();
    emit funcChangeRequested(m_selection);
}

void QoMenu::setDataEOre()
{
    const CivilDateTime now = qoSettings().curDate = qoSettings().curDate.plusSeconds(1);
    button(clockSection)
        ->showClock(Numbers::twoDigits(now.hour()) + ':' + Numbers::twoDigits(now.minute()), dateLine(now));
}
