/*
 * Builds the schedule widgets of a detail view, hidden at their rest places, and moves them in
 * groups as the view goes from list to editor to pane and back. Each Element holds its widget and
 * the rest place it had when built, which is where comeBack() returns it. No method records what
 * is on show, so the caller must keep the order: showEditor() before openPane(), and closePane()
 * before hideEditor(), since closePane() brings editor parts back into view.
 */
#include "UI/esploso/DetailParts.h"

#include "Info/language.h"
#include "Toolkit/QoSimpleButton.h"
#include "UI/esploso/QoCalendar.h"
#include "UI/esploso/QoSchedules.h"
#include "UI/esploso/QoTimePanel.h"
#include "UI/esploso/ScheduleRows.h"
#include "UI/esploso/WeekPane.h"

namespace {

using Layout = DetailLayout;

constexpr Milliseconds tweenSpeed = Movable::tweenSpeed;
constexpr Milliseconds leaveTime = 300ms;

constexpr QRectF addButtonRect = Layout::inList(180, 50);
constexpr qreal weekPaneX = 370;
constexpr qreal weekPaneStartX = 1700;
// 934.5 - 659.5 = 275, so the calendar travels exactly as far as the parts that make room for it.
constexpr qreal calendarX = Layout::paneParking - Layout::paneTravel;
constexpr qreal footerButton = 184;
constexpr qreal footerGap = 12;

QoSimpleButton* addButton(DisplayObject* parent, const QRectF& rect, const QString& label, ButtonLook look,
                          Glyph glyph = Glyph::None)
{
    auto* button = parent->add<QoSimpleButton>(rect, label, look, glyph);
    button->setColor(Theme::funcColor());
    return button;
}

ChoiceButton* addDateButton(DisplayObject* parent, const Layout& layout, int row, const QString& label)
{
    return parent->add<ChoiceButton>(layout.inEditor(376 + row * 62, 54), label, Theme::funcColor());
}

/// From the footer's right end: slot 0 is the last.
QRectF footerSlots(const Layout& layout, int first, int last)
{
    // With right() at 1000, slot 0 spans 816 to 1000 and slot 1 spans 620 to 804; first 1 and last
    // 0 give one button from 620 to 1000.
    const auto rightOf = [&](int slot) { return layout.right() - slot * (footerButton + footerGap); };
    return Layout::inFooter(rightOf(first) - footerButton, rightOf(last));
}

} // namespace

// bar5 must stay declared before schedules, which receives it while the members are built in
// declaration order. The week pane's width leaves 40 on both sides between the list's left edge
// and right(): 370 to 960 when right() is 1000.
DetailParts::DetailParts(DisplayObject* parent, const DetailLayout& layout, const QoDevice& device,
                         std::function<bool()> mayStepTime)
    : barStato(parent->add<HeadingBar>(Layout::inList(Layout::top, Layout::headingHeight), texts().stato)),
      bar2(parent->add<HeadingBar>(Layout::inList(128, Layout::headingHeight), texts().azioni_programmate)),
      bmcAggiungiLungo(
          addButton(parent, addButtonRect, texts().aggiungi_azione, ButtonLook::Primary, Glyph::Add)),
      bmcAggiungiCorto(
          addButton(parent, addButtonRect, texts().aggiungi_azione, ButtonLook::Plain, Glyph::Add)),
      bar5(parent->add<ScheduleBar>(layout)), schedules(parent->add<QoSchedules>(device, bar5)),
      barOrario(parent->add<QoTimePanel>(layout.inEditor(Layout::top, 226), std::move(mayStepTime))),
      bar4(parent->add<HeadingBar>(layout.inEditor(324, Layout::headingHeight), texts().data)),
      btnTuttiGiorni(addDateButton(parent, layout, 0, texts().tutti_i_giorni_upper)),
      btnSettimanale(addDateButton(parent, layout, 1, texts().settimanale)),
      btnCalendario(addDateButton(parent, layout, 2, texts().calendario_upper)),
      bElimina(addButton(parent, Layout::inFooter(Layout::listLeft, Layout::listLeft + footerButton),
                         texts().elimina_upper_case, ButtonLook::Danger, Glyph::Delete)),
      bAnnullaLungo(addButton(parent, footerSlots(layout, 1, 0), texts().torna_allo_stato_attuale,
                              ButtonLook::Plain, Glyph::Undo)),
      bAnnulla(addButton(parent, footerSlots(layout, 1, 1), texts().annulla_upper, ButtonLook::Plain)),
      bConfermaProg(addButton(parent, footerSlots(layout, 0, 0), texts().conferma_upper, ButtonLook::Primary,
                              Glyph::Check)),
      paneWeek(parent->add<WeekPane>(QPointF(weekPaneX, Layout::top),
                                     layout.right() + Layout::listLeft - 2 * weekPaneX)),
      calendar(parent->add<QoCalendar>(QPointF(calendarX, Layout::top), layout.right() - calendarX))
{
    // The Elements have already noted their rest places, so these moves only set where the first
    // arrival starts. closePane() parks either pane at paneParking, so later the week pane comes
    // from there too.
    paneWeek->setX(weekPaneStartX);
    calendar->setX(Layout::paneParking);
}

void DetailParts::showStateBar() const
{
    barStato->setValue(texts().attuale);
    barStato.dropIn(100ms);
}

void DetailParts::showList() const
{
    bar2.dropIn(100ms);
    bmcAggiungiLungo.dropIn(200ms);
    schedules.show();
}

void DetailParts::showEditor() const
{
    Tween::kill(barStato.get());
    // The caption changes while the bar is transparent.
    Tween::to(barStato.get(), tweenSpeed, {.alpha = 0}).then(barStato.get(), [bar = barStato] {
        bar->setValue(texts().futuro);
        bar.comeBack(tweenSpeed);
    });
    barOrario.slideIn();
    bar4.slideIn();
    for (const Movable& button : dateButtons())
        button.slideIn();
    // Both add buttons share one rectangle, so one must go as the other appears.
    bmcAggiungiLungo.show(false);
    bmcAggiungiCorto.show();
    bElimina.show();
}

void DetailParts::hideEditor() const
{
    barStato->setValue(texts().attuale);
    barStato.comeBack(leaveTime);
    bmcAggiungiLungo.comeBack(leaveTime);
    barOrario.slideOut(tweenSpeed);
    bar4.slideOut(tweenSpeed);
    for (const Movable& button : dateButtons())
        button.slideOut(2 * tweenSpeed);
    for (const auto& button : {bmcAggiungiCorto, bElimina, bAnnullaLungo, bAnnulla, bConfermaProg})
        button.fadeOut(leaveTime);
}

void DetailParts::viewAsModifiedSchedule(bool modified) const
{
    // The long button covers the slots of the other two, so it shows only when they do not.
    bAnnullaLungo.show(!modified);
    bAnnulla.show(modified);
    bConfermaProg.show(modified);
}

void DetailParts::showDateMode(ScheduleDraft::DateMode mode) const
{
    using enum ScheduleDraft::DateMode;
    btnTuttiGiorni->setSelected(mode == EveryDay);
    btnSettimanale->setSelected(mode == Weekly);
    btnCalendario->setSelected(mode == Calendar);
}

void DetailParts::hideAllForWeekOrCalendar() const
{
    for (const Movable& part : underPanes())
        part.makeRoom();
}

const Movable& DetailParts::partOf(Pane pane) const
{
    // The cast gives both branches one type, so the result refers to the member itself and not to
    // a temporary.
    return pane == Pane::Week ? static_cast<const Movable&>(paneWeek) : calendar;
}

void DetailParts::openPane(Pane pane) const
{
    hideAllForWeekOrCalendar();
    partOf(pane).comeBack(1000ms, {.ease = Movable::easingMode});
}

void DetailParts::closePane(Pane pane) const
{
    partOf(pane).leaveTo(Layout::paneParking, leaveTime);
    // After a full makeRoom() the list is 659.5 left of its rest; this shortens its way back to
    // 459.5.
    schedules->setX(schedules->x() + 200);
    for (const Movable& part : underPanes())
        part.comeBack(tweenSpeed, {.delay = tweenSpeed});
}

void DetailParts::blinkButtons() const
{
    for (const auto& button : {bConfermaProg, bAnnulla, bElimina})
        blink(button.get());
}

std::vector<Movable> DetailParts::dateButtons() const
{
    return {btnTuttiGiorni, btnSettimanale, btnCalendario};
}

std::vector<Movable> DetailParts::underPanes() const
{
    // The undo and confirm buttons are left out, so they stay in the footer while a pane is open.
    // Storing an Element as a Movable drops only its type: the copy still moves the same object.
    std::vector<Movable> parts = dateButtons();
    parts.insert(parts.end(), {barStato, bar2, bmcAggiungiCorto, schedules, barOrario, bar4, bElimina});
    return parts;
}
