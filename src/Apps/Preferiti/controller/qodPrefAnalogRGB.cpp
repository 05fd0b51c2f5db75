/*
 * Mirrors a light's colour in a swatch and three knobs, and sends a new colour or an on/off
 * command. The colour travels as text in `stateValueStr`: `valueRefreshed` parses it for display,
 * and `newRGBColor` writes the chooser's answer back into it. The knobs serve as dials and take no
 * input of their own. Both commands leave through `m_tempQoDvState`.
 */
#include "Apps/Preferiti/controller/qodPrefAnalogRGB.h"

#include "Apps/Preferiti/PrefArt.h"
#include "Apps/Preferiti/QoKnob.h"
#include "Apps/Preferiti/QoPrefDevice.h"
#include "Apps/Preferiti/visual/PrefVisual.h"
#include "QoDevices/controls/util/ColorValues.h"
#include "QoDevices/controls/util/DeviceValues.h"
#include "QoDevices/controls/util/rgbChooser.h"

namespace {

// Neighbouring centres lie 2 * 39 = 78 apart and the discs are 74 wide, which leaves a gap of 4.
constexpr qreal radius = 37;
/// From the middle of the four discs to the centre of each, on both axes.
constexpr qreal spread = radius + 2;

} // namespace

qodPrefAnalogRGB::qodPrefAnalogRGB(QoPrefDevice& tile)
    : QoPrefUserInteraction(tile), m_picker(add()), m_tempQoDvState(DeviceValues::workingState(config()))
{
    constexpr std::array<QRgb, 3> colors{0xCF3434, 0x2E862E, 0x222296};
    // In the order of `colors`: red top right, green bottom left, blue bottom right. The swatch
    // fills the place left over, top left.
    constexpr std::array<QPointF, 3> places{{{spread, -spread}, {-spread, spread}, {spread, spread}}};
    m_picker->setPos(zone.center() - QPointF(spread, spread));
    for (size_t i = 0; i < m_knobs.size(); ++i) {
        m_knobs[i] = add<QoKnob>(radius);
        m_knobs[i]->setPos(zone.center() + places[i]);
        m_knobs[i]->setColor(QColor(colors[i]));
        m_knobs[i]->setLabelsMinMax("0", "255");
    }
    // With the children out of play, the square below catches the taps, in the gaps between the
    // discs too.
    setChildrenPointerEnabled(false);
    setHitArea(Art::squareAt(zone.center(), 2 * (spread + radius)));
    PrefArt::showPresses(this, this);
    onTap(this, &qodPrefAnalogRGB::openChooser);
    takeTapsOn(tile.visual());
}

void qodPrefAnalogRGB::valueRefreshed()
{
    const QRgb color = ColorValues::fromText(liveState().stateValueStr);
    // Written into the device's own state, not a copy, so that its number agrees with its text.
    liveState().stateValue = color;
    const std::array components{qRed(color), qGreen(color), qBlue(color)};
    // Rounded down, so that 100 stands for a full component alone: 255 gives 100, 254 gives 99 and
    // 128 gives 50.
    for (size_t i = 0; i < m_knobs.size(); ++i)
        m_knobs[i]->setValue(std::floor(components[i] * 100.0 / 255));
    showSwatch(color);
}

void qodPrefAnalogRGB::mouseClick()
{
    m_tempQoDvState = DeviceValues::command(m_tempQoDvState, QoDvState::stateTypeDigital,
                                            ColorValues::isOff(liveState().stateValueStr) ? 1 : 0);
    sendDvState(m_tempQoDvState);
}

void qodPrefAnalogRGB::openChooser()
{
    drop(m_rgbPicker);
    m_rgbPicker = rgbChooser::open(ColorValues::fromText(liveState().stateValueStr));
    // It ends with the tile.
    m_rgbPicker->setParent(this);
    connect(m_rgbPicker, &rgbChooser::newRGBColor, this, &qodPrefAnalogRGB::newRGBColor);
}

void qodPrefAnalogRGB::newRGBColor(QRgb color)
{
    // Shown at once, before the device has answered.
    showSwatch(color);
    m_tempQoDvState.stateType = QoDvState::stateTypeColor;
    m_tempQoDvState.stateValueStr = ColorValues::toText(color);
    // Its number is no colour: the label shows the text.
    sendDvState(m_tempQoDvState, m_tempQoDvState.stateValueStr);
}

void qodPrefAnalogRGB::showSwatch(QRgb color)
{
    const QRectF disc = Art::squareAt({}, 2 * radius);
    m_picker->setArt(disc, [disc, fill = QColor(color)](QPainter& painter) {
        Art::drawCard(painter, disc, {fill, Theme::offOutline, radius});
    });
}
