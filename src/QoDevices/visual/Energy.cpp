/*
 * Shows a counter as a row with its label, its reading and, for a slider, a thin gauge. refresh()
 * turns the percentage into a clip frame and the reading into text, and draw() sizes the gauge
 * from the current frame. The frame is thus all that the gauge remembers of the value.
 */
#include "QoDevices/visual/Energy.h"

#include "Art/Shapes.h"
#include "Info/DeviceRules.h"

#include <QLocale>

namespace {

constexpr int energySection = 4;
constexpr int gaugeFrames = 200;
constexpr qreal inset = 14;
constexpr QRectF valueBox(280, 0, 141, Energy::tile.height());
constexpr qreal labelWidth = valueBox.left() - 2 * inset;
constexpr QRectF gauge(inset, 28, labelWidth, 4);

} // namespace

Energy::Energy(std::shared_ptr<QoDvConfig> config, bool isSlider)
    : QoDevice({std::move(config), energySection, IconCatalogue::counter()}, {.totalFrames = gaugeFrames}),
      m_isSlider(isSlider),
      m_value(add<TextField>(valueBox, Theme::strong.sized(20).colored(accent()).aligned(Qt::AlignRight)))
{
    setArt(tile, [this](QPainter& painter) { draw(painter); });
    if (!isSlider)
        setLook("counter");
    m_value->setSmallestSize(1);
    add<TextField>(QRectF(inset, 0, labelWidth, isSlider ? gauge.top() : tile.height()),
                   Theme::body.sized(16), qoDvConfig().shortLabel);
    if (const QString& title = qoDvConfig().description; !title.isEmpty())
        add<TextField>(QRectF(inset, -titleHeight, tile.width() - 2 * inset, titleHeight), Theme::overline,
                       title);
}

void Energy::refresh()
{
    if (m_isSlider) {
        // Two frames stand for one percent: 37.3 % gives 74.6 and so frame 75. Frames start at 1,
        // so zero and below stay there, and anything over 100 % stops at 200.
        const double frame = Numbers::roundHalfUp(2 * DeviceRules::percentage(qoDvConfig()));
        gotoAndStop(Numbers::clampedInt(frame, 1, gaugeFrames));
    }
    m_value->setText(DeviceRules::counterText(qoDvConfig(), QLocale()));
}

QPointF Energy::badgePos() const
{
    return {valueBox.left(), tile.center().y()};
}

void Energy::draw(QPainter& painter) const
{
    Art::drawCard(painter, tile);
    if (!m_isSlider)
        return;
    Art::drawCard(painter, gauge, {Theme::outline, {}});
    // Frame 1 stands for empty and draws no bar. Frame 100 fills 126 of the gauge's 252.
    if (currentFrame() > 1) {
        const QSizeF filled(gauge.width() * currentFrame() / gaugeFrames, gauge.height());
        Art::drawCard(painter, {gauge.topLeft(), filled}, {accent(), {}});
    }
}
