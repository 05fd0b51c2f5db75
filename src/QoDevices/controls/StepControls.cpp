/*
 * Puts two arrow buttons beside an icon and turns taps on them into a direction. The control
 * itself takes the touches and works out the button from the pointer's x position. pressEnded
 * stores the direction in m_clicked before tapped reads it, and a tap in the middle leaves the
 * earlier one in place. The subclasses differ in how they make a new value from that direction.
 */
#include "QoDevices/controls/StepControls.h"

#include "Art/IconCatalogue.h"
#include "Art/Theme.h"
#include "QoDevices/QoDevice.h"
#include "QoDevices/controls/ControlArt.h"

namespace {

/// A button's centre lies this far outside the face. On the map it takes touches over a whole touch
/// target around its centre, which leaves a narrow middle for the face itself.
constexpr qreal buttonOffset = 7;
constexpr qreal mapReachOutwards = Theme::touchTarget / 2 + buttonOffset;
constexpr qreal mapReachInwards = Theme::touchTarget / 2 - buttonOffset;
// The disc's centre is 7 outside the face and its radius is 9, so 16 reaches just to its outer
// rim.
constexpr qreal detailReachOutwards = 16;
constexpr qreal detailReachInwards = 14;

double cutToThreeDecimals(double value)
{
    const QString text = Numbers::toText(value);
    const qsizetype point = text.indexOf('.');
    // Cuts without rounding: 21.45678 becomes 21.456. A text with an exponent is left alone, since
    // cutting it would lose the exponent and change the size of the number.
    return point < 0 || text.contains('e') ? value : Numbers::toNumber(text.left(point + 4));
}

} // namespace

TwoButtonControl::TwoButtonControl(QoDevice& icon, Glyph up, Glyph down)
    : QoUserInteraction(icon), m_btnUp(add<ArrowButton>(up, icon.accent())),
      m_btnDown(add<ArrowButton>(down, icon.accent()))
{
    const QRectF face = icon.face();
    m_btnUp->setPos(face.right() + buttonOffset, face.center().y());
    m_btnDown->setPos(face.left() - buttonOffset, face.center().y());
    // Replaces the hit area set by the base class and gives m_reachInwards its first value.
    reachAsOnMap(true);
}

void TwoButtonControl::reachAsOnMap(bool onMap)
{
    const QRectF face = qoDv().face();
    const qreal outwards = onMap ? mapReachOutwards : detailReachOutwards;
    m_reachInwards = onMap ? mapReachInwards : detailReachInwards;
    QRectF target = faceTarget();
    target.setLeft(face.left() - outwards);
    target.setRight(face.right() + outwards);
    setHitArea(target);
}

ArrowButton* TwoButtonControl::button(Direction direction) const
{
    if (direction == Direction::None)
        return nullptr;
    return direction == Direction::Up ? m_btnUp : m_btnDown;
}

TwoButtonControl::Direction TwoButtonControl::directionUnderPointer() const
{
    const qreal x = pointerPos().x();
    // Tested first, so on a face too narrow for both zones the up button wins.
    if (x > qoDv().face().right() - m_reachInwards)
        return Direction::Up;
    return x < qoDv().face().left() + m_reachInwards ? Direction::Down : Direction::None;
}

void TwoButtonControl::pressBegan(PointerEvent&)
{
    m_pressedButton = directionUnderPointer();
    if (ArrowButton* pressed = button(m_pressedButton))
        pressed->setPressed(true);
}

void TwoButtonControl::pressEnded(bool overControl)
{
    m_btnUp->setPressed(false);
    m_btnDown->setPressed(false);
    // A release outside leaves m_clicked as it was, so an abandoned press does not change what a
    // middle tap repeats.
    if (!overControl)
        return;
    // A finger that rolls off its button towards the middle still means that button.
    if (const Direction lifted = directionUnderPointer(); lifted != Direction::None)
        m_clicked = lifted;
    else if (m_pressedButton != Direction::None)
        m_clicked = m_pressedButton;
}

qodAnalogButtons::qodAnalogButtons(QoDevice& icon)
    : TwoButtonControl(icon, icon.kind().horizontal ? Glyph::ChevronRight : Glyph::ExpandLess,
                       icon.kind().horizontal ? Glyph::ChevronLeft : Glyph::ExpandMore)
{
}

void qodAnalogButtons::showValue()
{
    // At most one button lights up; a value that matches neither direction, such as NaN, leaves
    // both dark.
    for (const Direction direction : {Direction::Up, Direction::Down})
        button(direction)->setLit(qoDv().shownValue() == static_cast<int>(direction));
}

void qodAnalogButtons::tapped(PointerEvent&)
{
    // The new value depends on the shown value as well as on the button, so the same button need
    // not send the same command each time.
    sendDvState(DeviceValues::command(DeviceValues::workingState(config()), getDefaultStateType(),
                                      DeviceValues::driven(qoDv().shownValue(), clicked())));
}

qodAnalogNumber::qodAnalogNumber(QoDevice& icon) : TwoButtonControl(icon, Glyph::Add, Glyph::Remove) {}

void qodAnalogNumber::tapped(PointerEvent& event)
{
    event.stopPropagation();
    // An action that sets a text has no number to step from.
    const DetailView* editor = qoDv().editingView();
    // Such an action starts from the minimum; otherwise the step starts from the shown value,
    // which in edit mode is the future one.
    const double from =
        editor && !editor->editedState()->hasNumber() ? config().minValue : qoDv().shownValue();
    // Before either button it repeats the value, and a fault text has none.
    if (clicked() == Direction::None && std::isnan(from))
        return;
    sendDvState(DeviceValues::command(DeviceValues::workingState(config()), getDefaultStateType(),
                                      DeviceValues::stepped(config(), from, clicked())));
}

QString qodAnalogNumber::getValueForScheduleElement(const QoDvState& state) const
{
    if (!state.hasNumber())
        return QoUserInteraction::getValueForScheduleElement(state);
    // The preset is looked up with the value already cleaned and cut, the same number that is
    // shown if there is no label.
    const double value = cutToThreeDecimals(DeviceValues::cleaned(config(), state.stateValue));
    const QString label = qoDv().verifyAndGetPreset(value);
    // The unit comes from the live state, not from the scheduled one.
    return label.isEmpty() ? Numbers::toText(value) + ' ' + qoDv().liveState().uom : label;
}
