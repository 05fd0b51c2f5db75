/*
 * Lets the user set a date and a time with minus and plus buttons, on one card for day, month and
 * year and another for hour and minute. The owner fills the fields with setDate, reads them back
 * with date(), and learns of the outcome through the confirmed and cancelled signals. The fields
 * hold the values in between, and each button steps its own.
 */
#include "Apps/Clock/ClockPanel.h"

#include "Info/language.h"
#include "Toolkit/QoSimpleButton.h"

namespace {

constexpr QRectF dateCard(16, 120, 236, 420);
constexpr QRectF timeCard(772, 120, 236, 420);
constexpr qreal padding = 16;
constexpr qreal innerWidth = dateCard.width() - 2 * padding;
constexpr qreal key = 56;

/// Returns where the card's first field goes.
QPointF addGroup(DisplayObject* panel, const QRectF& card, const QString& heading)
{
    Art::addCard(panel, card, {.corner = Theme::largeCorner});
    Art::addGroupHeading(panel, {card.left() + padding, card.top() + 12, innerWidth, 38}, heading,
                         Theme::accent);
    return card.topLeft() + QPointF(padding, 66);
}

} // namespace

ClockPanel::ClockPanel()
{
    const QPointF dateRow(0, 118);
    const QPointF dates = addGroup(this, dateCard, texts().data);
    addField(m_fldGiorno, "fldGiorno", dates, texts().giorno);
    addField(m_fldMese, "fldMese", dates + dateRow, texts().mese);
    addField(m_fldAnno, "fldAnno", dates + 2 * dateRow, texts().anno);

    const QPointF times = addGroup(this, timeCard, texts().orario);
    addField(m_fldOra, "fldOra", times, texts().ore_first_up);
    addField(m_fldMin, "fldMin", times + QPointF(0, 100), texts().minuti);

    // Confirm sits at the card's bottom, from y 468, and cancel 64 higher, from 404. The minute
    // row ends at 370, so it stays clear of both.
    const QRectF lowest(times.x(), timeCard.bottom() - padding - key, innerWidth, key);
    add<QoSimpleButton>(lowest, texts().conferma_upper, ButtonLook::Primary, Glyph::Check)
        ->onTap(this, &ClockPanel::confirmed);
    add<QoSimpleButton>(lowest.translated(0, -key - 8), texts().annulla_upper)
        ->onTap(this, &ClockPanel::cancelled);
}

void ClockPanel::addField(Field& field, const QString& name, QPointF pos, const QString& caption)
{
    constexpr qreal captionHeight = 28;
    auto* row = add();
    row->setName(name);
    row->setPos(pos);
    row->add<TextField>(QRectF(0, 0, innerWidth, captionHeight), Theme::caption.centered(), caption);
    field.label_tf =
        row->add<TextField>(QRectF(key, captionHeight, innerWidth - 2 * key, key), Theme::title.centered());

    // The field's address tells whether it belongs to the time; only those two emit timeStepped,
    // and only from their buttons, so setDate does not trigger it.
    const bool isTime = &field == &m_fldOra || &field == &m_fldMin;
    for (const int step : {-1, 1}) {
        const QRectF rect(step < 0 ? 0 : innerWidth - key, captionHeight, key, key);
        auto* button = row->add<QoSimpleButton>(rect, step < 0 ? Glyph::Remove : Glyph::Add);
        button->setName(step < 0 ? "botDwn" : "botUp");
        // The field is captured by reference, so it must be a member that lives as long as the
        // panel, not a temporary.
        button->onTap(this, [this, &field, step, isTime] {
            field.set(field.value + step);
            if (isTime)
                emit timeStepped();
        });
    }
}

// Needs label_tf, so addField has to come first. A wrapping field goes to its opposite end: with a
// range of 0 to 59, 60 becomes 0 and -1 becomes 59. Others stop at their limits.
void ClockPanel::Field::set(int wanted)
{
    if (wraps && (wanted < lowest || wanted > highest))
        wanted = wanted < lowest ? highest : lowest;
    value = std::clamp(wanted, lowest, highest);
    label_tf->setText(QString::number(value));
}

void ClockPanel::setDate(CivilDateTime date)
{
    m_fldGiorno.set(date.day());
    m_fldMese.set(date.month());
    m_fldAnno.set(date.year());
    m_fldOra.set(date.hour());
    m_fldMin.set(date.minute());
}

// The fields are independent: a minute that wraps does not carry into the hour.
CivilDateTime ClockPanel::date() const
{
    return {m_fldAnno.value, m_fldMese.value, m_fldGiorno.value, m_fldOra.value, m_fldMin.value};
}
