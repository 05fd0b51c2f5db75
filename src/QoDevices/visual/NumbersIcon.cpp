/*
 * Shows a reading on a plate, with its unit in a tag and its preset in a caption. refresh() brings
 * the unit up to date, then splits the number in one of two ways: a short one stays in a single
 * field with its decimals in small type, while a long one moves them to a field of their own. The
 * tag is rebuilt only when the unit changes.
 */
#include "QoDevices/visual/NumbersIcon.h"

#include "Art/Shapes.h"
#include "Info/DeviceRules.h"
#include "QoDevices/QoDeviceArt.h"

#include <cmath>

namespace {

constexpr TextFormat tfmInteri{.size = 16,
                               .weight = QFont::Medium,
                               .color = Theme::text,
                               .align = Qt::AlignHCenter,
                               .letterSpacing = -2};
constexpr TextFormat tfmDecimali{.size = 10,
                                 .weight = QFont::DemiBold,
                                 .color = Theme::text,
                                 .align = Qt::AlignRight,
                                 .letterSpacing = -1};
constexpr TextFormat tfmUnit{
    .size = 12, .weight = QFont::DemiBold, .color = Theme::text, .align = Qt::AlignHCenter};
constexpr int smallestText = 7;
/// With this many characters before the point, the decimals go on a line of their own.
constexpr int longWhole = 3;
constexpr qreal tagTop = 28;
constexpr qreal tagHeight = 15;
constexpr qreal tagPadding = 3;

} // namespace

NumbersIcon::NumbersIcon(const Setup& setup)
    : QoDevice(setup, {}), m_label(add<TextField>(QRectF(3, 10, 33, 20), tfmInteri)),
      m_decimali(add<TextField>(QRectF(10, 3, 20, 11), tfmDecimali)), m_unitTag(add()),
      m_uom(add<TextField>(QRectF(), tfmUnit))
{
    setArt(face(), [this](QPainter& painter) { QoDeviceArt::drawPlate(painter, face(), false, accent()); });
    setLook("icon plate");
    for (TextField* field : {m_label, m_decimali, m_uom})
        field->setSmallestSize(smallestText);
    // This runs before addNameLabel() and addCaption(), so the texts they add keep their own touch
    // setting.
    for (DisplayObject* part : displayChildren())
        part->setTouchable(false);
    addNameLabel();
    m_preset = addCaption(1, {});
    m_preset->setTextColor(accent());
}

void NumbersIcon::refresh()
{
    showUnit(DeviceRules::shownUnit(qoDvConfig()));
    const DeviceRules::Reading reading = DeviceRules::reading(qoDvConfig(), shownValue());
    const bool hasDecimals = !reading.decimals.isEmpty();
    // "21" with decimals "5" becomes "21.5" in one field. "100" with "5" is split into "100." and
    // a separate "5", so the point stays with the whole part.
    const bool isSplit = reading.whole.size() >= longWhole;
    const QString lead = hasDecimals ? reading.whole + '.' : reading.whole;

    m_preset->setText(reading.preset);
    m_decimali->setText(isSplit ? reading.decimals : QString());
    m_label->setText(isSplit ? lead : lead + reading.decimals);
    // Only a number that shares one field with its decimals needs mixed formats.
    if (!hasDecimals || isSplit)
        return;
    // At the digits' tight spacing the point would run into the decimals.
    TextFormat point = tfmInteri;
    point.letterSpacing = -0.5;
    // The point follows the whole part: in "21.5" it is character 2, and the small format starts
    // at character 3.
    const auto pointAt = static_cast<int>(reading.whole.size());
    m_label->setRangeFormat(pointAt, 1, point);
    m_label->setRangeFormat(pointAt + 1, static_cast<int>(reading.decimals.size()), tfmDecimali);
}

void NumbersIcon::showUnit(const QString& unit)
{
    if (unit == m_uom->text())
        return;
    m_uom->setBoxSize({face().width() - 2 * tagPadding, tagHeight});
    m_uom->setText(unit);
    // A text 20.3 wide gives 21 + 6 = 27. A very short one gets the tag's height as its width, so
    // the tag is never narrower than it is high.
    const qreal width = std::max(std::ceil(m_uom->textWidth()) + 2 * tagPadding, tagHeight);
    // The right edge is fixed to the plate's, so a longer unit grows to the left.
    const QRectF tag(face().right() - width, tagTop, width, tagHeight);
    // The text box keeps one width whatever the tag's, so its centre is put on the tag's centre.
    m_uom->setX(tag.center().x() - m_uom->boxSize().width() / 2);
    m_uom->setY(tagTop);
    m_unitTag->setVisible(!unit.isEmpty());
    // The tag is captured by value because painting happens after this method has returned.
    m_unitTag->setArt(tag, [tag](QPainter& painter) {
        Art::drawCard(painter, tag, {Theme::raisedCard, Theme::offOutline, tagHeight});
    });
    m_unitTag->setLook("unit tag");
}
