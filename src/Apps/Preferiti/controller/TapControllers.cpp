/*
 * Draws and wires the controllers that act on a plain tap. Switch and scene answer it with
 * `sendDefaultState`, and their frame label decides what `showFrame` draws. The switch takes its
 * frame from the device's state as well; the scene does not, so its disc lights only for a pulse.
 * The text tile sends nothing from here, but lets the tile open its choice.
 */
#include "Apps/Preferiti/controller/TapControllers.h"

#include "Apps/Preferiti/PrefArt.h"
#include "Apps/Preferiti/QoPrefDevice.h"
#include "Apps/Preferiti/visual/PrefVisual.h"
#include "Info/DeviceRules.h"

#include <QPainter>

namespace {

void drawSwitch(QPainter& painter, QPointF centre, bool isOn, const PrefTheme& theme)
{
    // The track is a circle of radius 34 stretched by 28 to each side: 124 wide and 68 high, which
    // fits the zone of 144. The thumb sits at the centre of one round end.
    constexpr qreal halfTravel = 28;
    constexpr qreal radius = 34;
    const QRectF track = Art::squareAt(centre, 2 * radius).adjusted(-halfTravel, 0, halfTravel, 0);
    painter.setPen(QPen(isOn ? theme.litColor() : theme.mainColor, 3));
    painter.setBrush(isOn ? theme.mainColor : Theme::backdropTop);
    painter.drawRoundedRect(track, radius, radius);

    const qreal thumb = isOn ? 52 : 38;
    Art::drawCard(painter, Art::squareAt(centre + QPointF(isOn ? halfTravel : -halfTravel, 0), thumb),
                  {isOn ? PrefArt::plateFor(theme.mainColor) : Theme::offOutline, {}, thumb});
}

} // namespace

qodPrefDigital::qodPrefDigital(QoPrefDevice& tile) : QoPrefUserInteraction(tile)
{
    takeTapsOn(tile.visual());
    takeTapsOn(this);
    // Draws the first frame, as no frame change has happened yet.
    qodPrefDigital::showFrame();
}

void qodPrefDigital::valueRefreshed()
{
    gotoAndStop(DeviceRules::isOn(config(), liveState().stateValue, liveState().stateValueStr) ? "On"
                                                                                               : "Off");
}

void qodPrefDigital::showFrame()
{
    // Frame and theme are copied into the drawing, so it does not depend on this call's locals if
    // it is painted later.
    setArt(zone, [isOn = currentLabel() == "On", theme = prefTheme()](QPainter& painter) {
        drawSwitch(painter, zone.center(), isOn, theme);
    });
    setLook("favourite switch " + currentLabel() + prefTheme().mainColor.name());
}

qodPrefScene::qodPrefScene(QoPrefDevice& tile) : QoPrefUserInteraction(tile), m_flash(add())
{
    takeTapsOn(tile.visual());
    // The flash lies over the picture; untouchable, it lets taps through to the visual below.
    setTouchable(false);
    const QRectF disc = Art::squareAt({PrefArt::tileSize / 2, zone.center().y()}, PrefArt::picture.width());
    PrefArt::setDisc(m_flash, disc, tile.visual() ? &tile.visual()->kind() : nullptr, true);
    qodPrefScene::showFrame();
}

void qodPrefScene::showFrame()
{
    m_flash->setVisible(currentLabel() == "On");
}

qodPrefText::qodPrefText(QoPrefDevice& tile) : QoPrefUserInteraction(tile)
{
    const QColor main = prefTheme().mainColor;
    // The rows are 18 high and 27 apart, and the middle one is centred on 99 + 9 = 108, the middle
    // of the zone.
    for (const qreal y : {72, 99, 126})
        Art::addCard(this, {260, y, 95, 18}, {main, {}, 9});
    for (const qreal y : {72, 99, 126})
        Art::addCard(this, {232, y, 18, 18}, {prefTheme().litColor(), {}, 9});
    setTouchable(false);

    PrefArt::showPresses(&tile, tile.picture());
    tile.onTap(this, [&tile] { tile.startEsploso(); });
}

void qodPrefText::valueRefreshed()
{
    qoPrefDevice().lblToolTip()->setText(qoPrefDevice().verifyAndGetPreset(liveState().stateValue));
}
