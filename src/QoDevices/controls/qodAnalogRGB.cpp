#include "QoDevices/controls/qodAnalogRGB.h"

#include "Art/IconCatalogue.h"
#include "Art/Shapes.h"
#include "Connection/QoManager.h"
#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "QoDevices/QoDevice.h"
#include "QoDevices/controls/ControlArt.h"
#include "QoDevices/controls/util/ColorValues.h"
#include "QoDevices/controls/util/DeviceValues.h"
#include "QoDevices/controls/util/rgbChooser.h"

namespace {
/// How far into the face the band takes touches. On the map the band and the face each get a whole
/// touch target, the band's reaching out to the left and the face's to the right.
constexpr qreal bandReach = 8;
constexpr qreal rim = (Theme::touchTarget - IconKind::side) / 2;
constexpr qreal dotSide = 16;
} // namespace

qodAnalogRGB::qodAnalogRGB(QoDevice& icon)
    : SlideControl(icon), m_tempQoDvState(DeviceValues::workingState(config()))
{
    add<RainbowBand>(icon);
    enableExtra();
    const QRectF disc = Art::squareAt({}, dotSide);
    m_colourDot = add();
    m_colourDot->setArt(disc, [this, disc](QPainter& painter) {
        // The dark rim sets it off from the lit face, whatever the colour.
        Art::drawCard(painter, disc, {Theme::backdropBottom, {}, disc.height()});
        const QRectF inner = disc.adjusted(2, 2, -2, -2);
        Art::drawCard(painter, inner, {m_shownColour, {}, inner.height()});
    });
    m_colourDot->setPos(icon.face().bottomRight() - QPointF(5, 5));
    m_colourDot->setTouchable(false);
    m_colourDot->setVisible(false);
}

void qodAnalogRGB::enableExtra()
{
    setSideReach(Theme::touchTarget - bandReach - rim, bandReach + rim);
}

void qodAnalogRGB::showValue()
{
    const QString text = qoDv().shownValueStr();
    const bool isColour = !ColorValues::isOff(text) && text.count(';') >= 2;
    m_colourDot->setVisible(isColour);
    if (!isColour)
        return;
    m_shownColour = QColor(ColorValues::fromText(text));
    m_colourDot->setLook("colour dot " + m_shownColour.name());
}

QString qodAnalogRGB::getValueForScheduleElement(const QoDvState& state) const
{
    return state.stateValue == 0 ? "off" : state.stateValueStr;
}

void qodAnalogRGB::valueRefreshed()
{
    QoDvState& live = qoDv().liveState();
    // The demo only echoes the switching, where a server answers with a colour.
    if (qoSettings().isDemo && live.stateValueStr == "0")
        live.stateValueStr = "0;0;0";
    else if (qoSettings().isDemo && live.stateValueStr == "1")
        live.stateValueStr = "100;150;250";
    live.stateValue = ColorValues::fromText(live.stateValueStr);
    showValue();
}

bool qodAnalogRGB::isPointerOnBand() const
{
    return pointerPos().x() < qoDv().face().left() + bandReach;
}

void qodAnalogRGB::pressBegan(PointerEvent& event)
{
    SlideControl::pressBegan(event);
    m_pressedBand = isPointerOnBand();
}

void qodAnalogRGB::pressEnded(bool overControl)
{
    // Read before the icon shrinks away from under the finger.
    const bool onBand = overControl && m_pressedBand && isPointerOnBand();
    SlideControl::pressEnded(overControl);
    if (onBand && !isAlive(m_chooser)) {
        claimPress();
        openChooser();
    }
}

void qodAnalogRGB::tapped(PointerEvent&)
{
    sendDvState(DeviceValues::command(m_tempQoDvState, QoDvState::stateTypeDigital,
                                      ColorValues::isOff(qoDv().shownValueStr()) ? 1 : 0));
}

void qodAnalogRGB::slideBegan()
{
    if (!claimPress())
        return;
    shrinkIcon();
    if (!isAlive(m_chooser))
        openChooser();
}

void qodAnalogRGB::openChooser()
{
    m_chooser = rgbChooser::open(ColorValues::fromText(qoDv().liveState().stateValueStr));
    // The chooser outlives a redraw of the map, and then sends for the device by itself.
    connect(m_chooser, &rgbChooser::newRGBColor, m_chooser,
            [control = QPointer(this), state = m_tempQoDvState](QRgb color) mutable {
                state.stateType = QoDvState::stateTypeColor;
                state.stateValue = 1;
                state.stateValueStr = ColorValues::toText(color);
                if (isAlive(control) && control->isOnStage())
                    control->sendDvState(state);
                else if (QoManager* manager = qoApp().qoManager())
                    manager->sendDvState(state);
            });
}
