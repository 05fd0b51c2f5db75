/*
 * Lays out a device's presets as choice buttons, filling each column from the top, and reports the
 * one tapped. Button and preset share an index, on which both highlight() and choose() rely;
 * presets without a button keep theirs beyond the end of m_buttons.
 */
#include "UI/esploso/PresetGrid.h"

#include "Info/QoUiPosition.h"
#include "Info/StateText.h"
#include "UI/esploso/DetailLayout.h"
#include "UI/esploso/Element.h"
#include "UI/esploso/Widgets.h"

namespace {

constexpr qreal prGap = 2;
constexpr qreal buttonHeight = 56;
/// Clear of what sticks out below the icon, such as its unit.
constexpr qreal topMargin = 8;
constexpr Milliseconds stagger = 100ms;

QPointF cornerOf(const DetailLayout& layout)
{
    const qreal iconX = QoUiPosition::getEsplosoCoord().x();
    return layout.isTextLabel ? QPointF(iconX - 193, 181) : QPointF(iconX, 235);
}

/// As wide as the icon where there is room; the grid must end before the list and the calendar.
qreal buttonWidth(int columns, const DetailOptions& options, const DetailLayout& layout)
{
    if (options.presetOnly && (columns > 1 || layout.isTextLabel))
        return 260;
    const qreal room = DetailLayout::listLeft - 12 - cornerOf(layout).x();
    // Solves columns * width + (columns - 1) * prGap = room: a room of 200 with 2 columns gives 99
    // each.
    return std::min(layout.isTextLabel ? 194.0 : 152.0, (room + prGap) / columns - prGap);
}

} // namespace

PresetGrid::PresetGrid(std::vector<QoPreset> presets, const DetailOptions& options,
                       const DetailLayout& layout)
    : m_presets(std::move(presets))
{
    const int rows = options.prNumOfRow;
    // Zero rows or columns make the count 0, and the return below then keeps rows from being a
    // zero divisor.
    const int count = std::min(static_cast<int>(m_presets.size()), rows * options.prNumOfCol);
    if (count <= 0)
        return;
    // Rounds up, so 5 presets in 2 rows take 3 columns.
    const qreal width = buttonWidth((count + rows - 1) / rows, options, layout);
    setPos(cornerOf(layout));

    for (int index = 0; index < count; ++index) {
        // With 2 rows, index 3 lands in column 1, row 1.
        const int column = index / rows;
        const QRectF cell(column * (width + prGap), topMargin + index % rows * (buttonHeight + prGap), width,
                          buttonHeight);
        auto* button = add<ChoiceButton>(cell, m_presets[index].label, Theme::funcColor());
        if (width < 120)
            button->setLabelFormat(Theme::button.sized(14));
        // One word shrinks rather than breaks.
        button->label_tf->setWordWrap(button->label().contains(' '));
        button->onTap(this, [this, index] { choose(index); });
        // Buttons drop in from one cell pitch above, 58, each 100 ms after the last.
        Tween::from(button, Movable::tweenSpeed, {.y = cell.y() - buttonHeight - prGap, .alpha = 0},
                    {.delay = index * stagger});
        m_buttons.push_back(button);
    }
}

void PresetGrid::highlight(double value, const QString& text)
{
    for (std::size_t index = 0; index < m_buttons.size(); ++index)
        m_buttons[index]->setSelected(StateText::matches(m_presets[index], value, text));
}

void PresetGrid::choose(std::size_t index)
{
    // The selection moves before the signal, so a receiver that calls highlight() has the last
    // word.
    for (ChoiceButton* button : m_buttons)
        button->setSelected(button == m_buttons[index]);
    emit presetSelected(m_presets[index]);
}
