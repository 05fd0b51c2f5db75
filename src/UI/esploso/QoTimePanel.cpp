/*
 * Shows an hour and a minute and steps them with two buttons. m_date holds the full date and time,
 * and the figures are written from it in setDate(), which emits nothing. A press starts a
 * repeating timer that calls step(); step() asks m_mayStep, picks the field, moves the date and
 * then emits eventNewTime, whose listeners read the result with getDate().
 */
#include "UI/esploso/QoTimePanel.h"

#include "Core/Numbers.h"
#include "Info/language.h"
#include "Toolkit/QoSimpleButton.h"
#include "UI/esploso/DetailLayout.h"
#include "UI/esploso/Widgets.h"

namespace {

constexpr Milliseconds pressSpeed = 90ms;
constexpr qreal gap = 8;
constexpr qreal stepHeight = 56;

} // namespace

/// The hour or the minute in large figures, with its name beneath.
class TimeSelector : public ChoiceButton {
public:
    TimeSelector(const QRectF& rect, const QString& name)
        : ChoiceButton(rect, {}, Theme::funcColor()),
          m_figures(add<TextField>(QRectF(0, 6, rect.width(), rect.height() - 30), Theme::figures)),
          m_name(add<TextField>(QRectF(0, rect.height() - 30, rect.width(), 20),
                                Theme::overline.sized(12).centered(), name))
    {
    }

    void setValue(int value) { m_figures->setText(Numbers::twoDigits(value)); }

protected:
    void updateView() override
    {
        // The base class goes first, because the figures and the name copy the colour of its
        // label.
        ChoiceButton::updateView();
        m_figures->setTextColor(label_tf->textColor());
        m_name->setTextColor(label_tf->textColor());
    }

private:
    TextField* m_figures;
    TextField* m_name;
};

QoTimePanel::QoTimePanel(const QRectF& rect, std::function<bool()> mayStep) : m_mayStep(std::move(mayStep))
{
    setPos(rect.topLeft());
    add<HeadingBar>(QRectF(0, 0, rect.width(), DetailLayout::headingHeight), texts().orario);
    keepTaps(this, {{}, rect.size()});

    const qreal half = (rect.width() - gap) / 2;
    const QRectF minus(0, rect.height() - stepHeight, half, stepHeight);
    const QRectF hours(QPointF(0, DetailLayout::headingHeight + 12), QPointF(half, minus.top() - gap));
    m_btnOra = add<TimeSelector>(hours, texts().ore);
    m_btnMin = add<TimeSelector>(hours.translated(half + gap, 0), texts().min);
    for (TimeSelector* field : {m_btnOra, m_btnMin})
        field->onTap(this, [this, field] { select(field); });

    wireStep(add<QoSimpleButton>(minus, Glyph::Remove, ButtonLook::Plain), -1);
    wireStep(add<QoSimpleButton>(minus.translated(half + gap, 0), Glyph::Add, ButtonLook::Plain), 1);
    setDate(Clock::now());
}

void QoTimePanel::setDate(CivilDateTime date)
{
    m_date = date;
    m_btnOra->setValue(date.hour());
    m_btnMin->setValue(date.minute());
}

void QoTimePanel::deselect()
{
    // Null matches neither field, so both are deselected.
    select(nullptr);
}

void QoTimePanel::select(const TimeSelector* field)
{
    m_btnOra->setSelected(field == m_btnOra);
    m_btnMin->setSelected(field == m_btnMin);
}

void QoTimePanel::wireStep(QoSimpleButton* button, int direction)
{
    button->setColor(Theme::funcColor());
    button->on(Pointer::Press, this, [this, direction] {
        m_repeat = Clock::every(this, pressSpeed, [this, direction] { step(direction); });
    });
    // The release makes a step of its own, so a tap too short for the 90 ms repeat still counts.
    // Letting go outside the button just stops the repeat.
    button->on(Pointer::Release, this, [this, direction] {
        m_repeat.stop();
        step(direction);
    });
    button->on(Pointer::ReleaseOutside, this, [this] { m_repeat.stop(); });
}

void QoTimePanel::step(int direction)
{
    if (!m_mayStep())
        return;
    // Without a selected hour the minutes are stepped, and their field is selected to show it.
    if (!m_btnOra->selected())
        select(m_btnMin);
    // An hour is 60 minutes on the whole date, so the day follows: 23:30 plus an hour is 00:30 on
    // the next day, and 00:00 minus a minute is 23:59 on the day before.
    setDate(m_date.plusMinutes(m_btnOra->selected() ? 60 * direction : direction));
    emit eventNewTime();
}
