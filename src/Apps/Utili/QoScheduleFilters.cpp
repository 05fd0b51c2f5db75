/*
 * Builds the filter panel from top to bottom and turns taps into changes of a ScheduleFilter.
 * m_nextY is the running cursor: the add functions for headings, order, kind and weekdays draw at
 * it and move it on, so the order of calls is the layout. Each box has a function that reads its
 * tick from m_choice, and a tap on one brings them all into line with it. The panel reports
 * through changed() and switchConfirmed() and switches no schedule itself.
 */
#include "Apps/Utili/QoScheduleFilters.h"

#include "Info/language.h"
#include "Toolkit/QoPopup.h"
#include "Toolkit/QoSimpleButton.h"
#include "Toolkit/checkBox.h"

namespace {
constexpr QSizeF panelSize(192, 599);
constexpr qreal padding = 12;
constexpr qreal innerWidth = panelSize.width() - 2 * padding;
constexpr qreal boxPitch = 44;
constexpr qreal letterHeight = 22;
} // namespace

QoScheduleFilters::QoScheduleFilters(const QColor& color, const ScheduleFilter& choice)
    : m_color(color), m_choice(choice)
{
    Art::addCard(this, {{}, panelSize});
    addHeading(texts().mostra_per);
    addOrderBox(texts().zone_lower, false);
    addOrderBox(texts().data_e_ora, true);
    addHeading(texts().filtra_per);
    addKindBox(texts().singola_azione, ScheduleFilter::Kind::OneShot);
    addKindBox(texts().settimanale_lower, ScheduleFilter::Kind::Weekly);
    addKindBox(texts().tutti_i_giorni_lower, ScheduleFilter::Kind::EveryDay);
    addHeading(texts().giorno + ':');
    addWeekdayBoxes();
    addHeading(texts().schedulazioni);

    // Glyph, label and look come from refreshScheduleIcon(), which is not called here, so the
    // owner has to call it.
    m_toggleSched = add<QoSimpleButton>(QRectF(padding, m_nextY, innerWidth, 52), QString());
    m_toggleSched->setColor(color);
    m_toggleSched->onTap(this, &QoScheduleFilters::toggleAllSchedule);
}

void QoScheduleFilters::addHeading(const QString& text)
{
    Art::addGroupHeading(this, {padding, m_nextY + 4, innerWidth, 34}, text, m_color);
    m_nextY += 49;
}

checkBox* QoScheduleFilters::addBox(QPointF pos, const std::function<bool()>& isTicked,
                                    const std::function<void()>& change)
{
    auto* box = add<checkBox>(pos, m_color);
    box->setValore(isTicked());
    m_boxes.push_back({box, isTicked});
    // One change can move several ticks, as when choosing one order unticks the other, so all
    // boxes are compared after it. changed() is sent once, and not at all if no tick differs.
    box->onTap(this, [this, change] {
        change();
        bool hasChanged = false;
        for (const Box& each : m_boxes) {
            if (each.box->valore() != each.isTicked()) {
                each.box->setValore(each.isTicked());
                hasChanged = true;
            }
        }
        if (hasChanged)
            emit changed();
    });
    return box;
}

void QoScheduleFilters::addOrderBox(const QString& text, bool byDate)
{
    checkBox* box = addBox(
        {padding, m_nextY}, [=, this] { return m_choice.byDate == byDate; },
        [=, this] { m_choice.byDate = byDate; });
    // The label gets what the box leaves of the inner width: 168 - 44 = 124.
    box->addLabel(text, innerWidth - boxPitch);
    m_nextY += boxPitch;
}

void QoScheduleFilters::addKindBox(const QString& text, ScheduleFilter::Kind kind)
{
    checkBox* box = addBox(
        {padding, m_nextY}, [=, this] { return m_choice.kind == kind; },
        [=, this] { m_choice.toggleKind(kind); });
    box->addLabel(text, innerWidth - boxPitch);
    m_nextY += boxPitch;
}

void QoScheduleFilters::addWeekdayBoxes()
{
    constexpr int columns = 4;
    constexpr qreal margin = (boxPitch - checkBox::boxSize) / 2;
    // In the box's own coordinates: it takes in the letter above and a margin at the sides and
    // below, so a tap on the letter counts too.
    constexpr QRectF cell(-margin, -letterHeight, boxPitch, letterHeight + checkBox::boxSize + margin);
    for (int place = 0; place < daysPerWeek; ++place) {
        // The row of days starts at entry 1 and ends with entry 0. Place 5 is weekday 6, second in
        // the second row, at x 12 + 46 = 58.
        const int weekday = (place + 1) % daysPerWeek;
        const int row = place / columns;
        const QPointF pos(padding + place % columns * (boxPitch + 2),
                          m_nextY - 6 + letterHeight + row * cell.height());
        checkBox* box = addBox(
            pos, [=, this] { return m_choice.weekdays[weekday]; },
            [=, this] { m_choice.toggleWeekday(weekday); });
        box->setName(texts().array_giorni[weekday]);
        box->setHitArea(cell);
        box->add<TextField>(QRectF(0, -letterHeight, checkBox::boxSize, letterHeight),
                            Theme::caption.centered(), texts().array_giorni[weekday].left(1));
    }
    // Seven boxes, four to a row, take two rows.
    m_nextY += 2 * cell.height();
}

void QoScheduleFilters::refreshScheduleIcon(bool allSuspended)
{
    // Kept for toggleAllSchedule(), so that the button does what it shows.
    m_allSuspended = allSuspended;
    m_toggleSched->setGlyph(allSuspended ? Glyph::PlayArrow : Glyph::Pause);
    m_toggleSched->setLabel(allSuspended ? texts().attiva : texts().sospendi_lower);
    m_toggleSched->setButtonLook(allSuspended ? ButtonLook::Round : ButtonLook::Primary);
}

void QoScheduleFilters::toggleAllSchedule()
{
    // The answer stands for the question as it was put, whatever arrives meanwhile.
    const bool enables = m_allSuspended;
    // m_allSuspended is left alone here; the button changes when refreshScheduleIcon() is next
    // called.
    QoPopup::instance().show((enables ? texts().abilita_tutte_sched : texts().sospendi_tutte_sched) + '?',
                             QoPopup::OK_CANCEL, this, [this, enables] { emit switchConfirmed(enables); });
}
