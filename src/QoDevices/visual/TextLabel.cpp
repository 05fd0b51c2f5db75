/*
 * Shows a text device as a pill with two lines, its description over the name of its present
 * value, and a lamp at the left. The constructor makes both text fields once. After that, refresh
 * sets the lit state, the colours and the places from the shown value, while relabel renews only
 * the description. The card and the lamp are painted in draw, which the text fields take no part
 * in.
 */
#include "QoDevices/visual/TextLabel.h"

#include "Art/Shapes.h"
#include "Info/DeviceRules.h"
#include "Info/QoUiPosition.h"
#include "QoDevices/QoDeviceArt.h"

namespace {

constexpr QColor litDescription{0xFF, 0xFF, 0x00};
constexpr qreal textLeft = 27;
constexpr qreal textRightMargin = 9;
constexpr qreal lineHeight = 16;
constexpr int smallestText = 10;

TextField* addLine(QoDevice* icon, const TextFormat& format, const QString& text)
{
    // The line gets what the face leaves between the margins: a face 200 wide gives 200 - 27 - 9 =
    // 164.
    const qreal width = icon->face().width() - textLeft - textRightMargin;
    auto* line = icon->add<TextField>(QRectF(textLeft, 0, width, lineHeight), format, text);
    line->setSmallestSize(smallestText);
    line->setTouchable(false);
    return line;
}

} // namespace

TextLabel::TextLabel(const Setup& setup)
    : OnOffIcon(setup),
      m_descLabel(addLine(this, {.size = 12, .weight = QFont::Medium}, qoDvConfig().description)),
      m_stateLabel(addLine(this, Theme::strong.sized(14), {}))
{
}

void TextLabel::refresh()
{
    showOn(DeviceRules::isTextOn(qoDvConfig(), shownValue()));
    m_descLabel->setTextColor(isLit() ? litDescription : Theme::funcColor());
    m_stateLabel->setText(verifyAndGetPreset(shownValue()));

    // A line that is alone stands in the middle.
    const bool hasBoth = !m_descLabel->text().isEmpty() && !m_stateLabel->text().isEmpty();
    // On a face 48 high the middle is (48 - 16) / 2 = 16. Two lines then start at 8 and 24,
    // exactly one line height apart, so they touch without overlapping.
    const qreal middle = (face().height() - lineHeight) / 2;
    const qreal spread = hasBoth ? lineHeight / 2 : 0;
    m_descLabel->setY(middle - spread);
    m_stateLabel->setY(middle + spread);
}

void TextLabel::relabel()
{
    OnOffIcon::relabel();
    m_descLabel->setText(qoDvConfig().description);
}

QoDevice::DetailPlace TextLabel::detailPlace() const
{
    return {{80, 0}, QoUiPosition::getEsplosoCoord() - QPointF(112, 0), 2.5};
}

void TextLabel::draw(QPainter& painter) const
{
    // Yellow text would not read on the accent, so only the rim and the lamp light up.
    const QRectF lamp = Art::squareAt({16, face().center().y()}, 10);
    if (isLit()) {
        Art::drawCard(painter, face(), {Theme::wash(accent()), accent(), face().height()});
        Art::drawHalo(painter, lamp, 7, accent());
        Art::drawCard(painter, lamp, {accent(), {}, lamp.height()});
    } else {
        QoDeviceArt::drawPlate(painter, face(), false, accent());
        Art::drawCard(painter, lamp, {{}, Theme::mutedText, lamp.height()});
    }
    if (isLockedFrame())
        QoDeviceArt::drawLockMark(painter, face());
}
