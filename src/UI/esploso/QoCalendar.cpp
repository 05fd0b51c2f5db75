/*
 * Shows one month and the repeat options, and turns taps into changes of a CalendarModel. The
 * model alone holds the selection: handlers change it, then updateView() writes month, cells and
 * options anew from it. Where the model refuses a change, showAnswer() blinks the controls that
 * can be used instead. m_weekdays, m_cells and m_options are filled once by the constructor, and
 * m_cells follows the model's cell order.
 */
#include "UI/esploso/QoCalendar.h"

#include "Info/QoSettings.h"
#include "Info/ScheduleText.h"
#include "Info/language.h"
#include "Toolkit/QoSimpleButton.h"
#include "UI/esploso/Element.h"
#include "UI/esploso/Widgets.h"

namespace {

/// Keeps the open calendar clear of the icon and the presets.
constexpr qreal left = 55;
constexpr qreal cellSize = 60;
constexpr qreal cellPitch = 63;
// Seven cells with gaps of 3 between them: 6 * 63 + 60 = 438.
constexpr qreal gridWidth = (daysPerWeek - 1) * cellPitch + cellSize;
constexpr qreal titleHeight = 52;
constexpr qreal weekdaysTop = 64;
constexpr qreal gridTop = 120;

// Takes one argument so that std::for_each can call it, which blink() with its default arguments
// cannot offer.
void hint(DisplayObject* object)
{
    blink(object, QEasingCurve::InCubic, QEasingCurve::OutCubic);
}

/// An option that does not apply to what is chosen is grey; it still takes its tap, and answers it
/// with the hint.
void showOffered(DisplayObject* option, bool offered)
{
    option->setColorTransform(offered ? ColorTransform() : ColorTransform::saturation(0));
}

} // namespace

QoCalendar::QoCalendar(QPointF pos, qreal width)
    : m_model(qoSettings().curDate), m_color(Theme::sectionColor(qoSettings().currentFuncZoneNum))
{
    setPos(pos);
    addTitle();
    addGrid();
    addOptions(width);
    // Writes to the title, cells and options, so it must follow the three calls that create them.
    updateView();
}

void QoCalendar::addTitle()
{
    // The title fits between two arrow places of 60 each, from x 115 to 433.
    m_title = add<TextField>(QRectF(left + cellSize, 0, gridWidth - 2 * cellSize, titleHeight),
                             Theme::heading.centered());
    const auto addArrow = [this](qreal x, Glyph glyph, int months) {
        auto* arrow = add<QoSimpleButton>(Art::squareAt({x, titleHeight / 2}, titleHeight), glyph);
        arrow->setColor(Theme::funcColor());
        arrow->onTap(this, [this, months] { showAnswer(m_model.stepMonth(months)); });
    };
    addArrow(left + cellSize / 2, Glyph::ChevronLeft, -1);
    addArrow(left + gridWidth - cellSize / 2, Glyph::ChevronRight, 1);
}

void QoCalendar::addGrid()
{
    auto* grid = add();
    grid->setX(left);
    keepTaps(grid, {QPointF(0, weekdaysTop), QPointF(gridWidth, gridTop + 6 * cellPitch)});

    for (int weekday = 0; weekday < daysPerWeek; ++weekday) {
        auto* header = grid->add<QoSimpleButton>(QRectF(weekday * cellPitch, weekdaysTop, cellSize, 46),
                                                 ScheduleText::shortDayName(weekday), ButtonLook::Round);
        header->setColor(Theme::funcColor());
        header->setLabelFormat(Theme::button.sized(14));
        header->onTap(this, [this, weekday] {
            m_model.toggleWeekday(weekday);
            updateView();
        });
        m_weekdays.push_back(header);
    }
    for (int cell = 0; cell < CalendarModel::cellCount; ++cell) {
        const int row = cell / daysPerWeek;
        const QRectF rect(cell % daysPerWeek * cellPitch, gridTop + row * cellPitch, cellSize, cellSize);
        auto* button = grid->add<ChoiceButton>(rect, QString(), m_color);
        button->setLabelFormat(Theme::body.centered());
        button->onTap(this, [this, cell] {
            // A cell outside the month has no day, so its tap leaves the model as it is.
            if (const auto day = m_model.dayAt(cell))
                m_model.selectDay(*day);
            updateView();
        });
        m_cells.push_back(button);
    }
}

void QoCalendar::addOptions(qreal width)
{
    // The options begin at 55 + 438 + 20 = 513 and fill the rest of the width: 212 when the
    // calendar is 725 wide.
    const qreal x = left + gridWidth + 20;
    const auto addButton = [&](int row, const QString& label) {
        auto* button =
            add<ChoiceButton>(QRectF(x, gridTop + row * cellPitch, width - x, cellSize), label, m_color);
        button->label_tf->setWordWrap(true);
        return button;
    };
    m_options = {{Mode::AllDays, addButton(0, texts().tutti_i_giorni_lower)},
                 {Mode::Month, addButton(1, texts().rip_mensile)},
                 {Mode::Year, addButton(2, texts().rip_annuale)}};
    for (const Option& option : m_options)
        option.button->onTap(this, [this, mode = option.mode] { showAnswer(m_model.toggle(mode)); });

    // Row 3 stays empty between the repeat options and this button.
    m_bDeselectAll = addButton(4, texts().deseleziona_tutto);
    // It acts at once on every tap, and so shows no press.
    m_bDeselectAll->setReactive(false);
    m_bDeselectAll->onTap(this, [this] {
        m_model.reset();
        updateView();
    });
}

void QoCalendar::load(const QoSchedule& action)
{
    m_model.load(action);
    updateView();
}

void QoCalendar::showAnswer(bool accepted)
{
    if (accepted)
        updateView();
    else
        viewBlinkingOptions();
}

void QoCalendar::updateView()
{
    const CivilDateTime month = m_model.month();
    // month() counts from 1 and array_mesi from 0.
    m_title->setText(texts().array_mesi[month.month() - 1] + ' ' + QString::number(month.year()));
    for (int cell = 0; cell < CalendarModel::cellCount; ++cell) {
        const auto day = m_model.dayAt(cell);
        // A blank cell keeps its pad, but a press on it shows nothing.
        m_cells[cell]->setReactive(day.has_value());
        m_cells[cell]->setLabel(day ? QString::number(*day) : QString());
        // isMarked() is asked only about a day that exists, as day is empty in a blank cell.
        m_cells[cell]->setSelected(day && m_model.isMarked(*day));
    }
    // In mode None or Week none of these three is selected, because neither mode has an option
    // here.
    for (const Option& option : m_options) {
        showOffered(option.button, m_model.offers(option.mode));
        option.button->setSelected(m_model.mode() == option.mode);
    }
    showOffered(m_bDeselectAll, m_model.hasSelected());
}

void QoCalendar::viewBlinkingOptions()
{
    // What blinks depends on the mode. In None it is the every-day option, the weekday headers and
    // the cells with a day; in Week the deselect button, the offered options and the headers; in
    // AllDays the deselect button and the offered options alone. The other modes blink the
    // deselect button, the offered options and the whole grid of cells.
    const Mode mode = m_model.mode();
    if (mode != Mode::None)
        hint(m_bDeselectAll);
    for (const Option& option : m_options) {
        if (mode == Mode::None ? option.mode == Mode::AllDays : m_model.offers(option.mode))
            hint(option.button);
    }
    if (mode == Mode::None || mode == Mode::Week)
        std::for_each(m_weekdays.begin(), m_weekdays.end(), hint);
    for (int cell = 0; cell < CalendarModel::cellCount; ++cell) {
        if (mode == Mode::None ? m_model.dayAt(cell).has_value()
                               : mode != Mode::Week && mode != Mode::AllDays)
            hint(m_cells[cell]);
    }
}
