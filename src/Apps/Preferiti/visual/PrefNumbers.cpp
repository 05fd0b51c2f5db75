/*
 * Stacks a reading as unit, figures and preset name, and shrinks the figures to fit their strip.
 * `refresh` fetches the parts, and `showNumber` finds one size for whole part and decimals
 * together. It then puts both into one field, or splits them over two right-aligned fields if the
 * whole part is long. Formats, texts and boxes are set anew each time, as the last reading may
 * have used the other layout.
 */
#include "Apps/Preferiti/visual/PrefNumbers.h"

#include "Apps/PrefTheme.h"
#include "Art/Theme.h"
#include "Info/DeviceRules.h"
#include "Platform/Stage/TextField.h"

#include <QFontMetricsF>

namespace {

constexpr int largestFigures = 76;
constexpr int smallestFigures = 22;
constexpr qreal captionHeight = 52;
/// With this many characters before the point, the decimals get a field of their own.
constexpr int longWhole = 3;

TextFormat captionFormat()
{
    return {.size = 32,
            .weight = QFont::Medium,
            .color = prefTheme().lightColor,
            .align = Qt::AlignHCenter,
            .letterSpacing = -1};
}

TextFormat figuresFormat(int size)
{
    return {.size = size, .weight = QFont::Medium, .color = prefTheme().mainColor, .align = Qt::AlignHCenter};
}

TextFormat decimalsFormat(int figuresSize)
{
    // Whole-number division: 76 gives 60, and 22 gives 17.
    TextFormat format = figuresFormat(figuresSize * 4 / 5).aligned(Qt::AlignRight);
    format.color = prefTheme().lightColor;
    format.letterSpacing = -1;
    return format;
}

qreal widthOf(const QString& text, const TextFormat& format)
{
    return std::ceil(QFontMetricsF(format.font()).horizontalAdvance(text));
}

} // namespace

// `m_room` must stay declared before the text fields, since their boxes are built from it. The
// strip is 220 - 2 * 52 = 116 high, and the captions fill the rest.
PrefNumbers::PrefNumbers(const QoDvConfig& preferito, const IconKind& kind)
    : PrefVisual(preferito, kind), m_room(addPlate(face.height() - 2 * captionHeight)),
      m_label(add<TextField>(m_room, figuresFormat(largestFigures))),
      m_decimali(add<TextField>(m_room, decimalsFormat(largestFigures))),
      m_uom(add<TextField>(QRectF(face.left(), face.top(), face.width(), captionHeight), captionFormat())),
      m_preset(
          add<TextField>(QRectF(face.left(), m_room.bottom(), face.width(), captionHeight), captionFormat()))
{
    PrefNumbers::refresh();
}

void PrefNumbers::refresh()
{
    const DeviceRules::Reading reading = DeviceRules::reading(preferito(), liveValue());
    m_uom->setText(DeviceRules::shownUnit(preferito()));
    m_preset->setText(reading.preset);
    showNumber(reading.whole, reading.decimals);
}

void PrefNumbers::showNumber(const QString& whole, const QString& decimals)
{
    // The point counts as part of the whole number, in its size and colour.
    const QString lead = decimals.isEmpty() ? whole : whole + '.';
    const auto widthAt = [&](int size) {
        return widthOf(lead, figuresFormat(size)) + widthOf(decimals, decimalsFormat(size));
    };
    // Fitted here, so that the two fields shrink alike.
    int size = largestFigures;
    // Ends at 22 even if the text is still too wide.
    while (size > smallestFigures && widthAt(size) > m_room.width())
        size -= 2;

    // "21" with "5" stays in one field; "100" with "5" is split.
    const bool isSplit = !decimals.isEmpty() && whole.size() >= longWhole;
    m_label->setFormat(figuresFormat(size));
    m_label->setText(isSplit ? lead : lead + decimals);
    m_decimali->setText(isSplit ? decimals : QString());
    if (!isSplit) {
        m_label->setBoxSize(m_room.size());
        m_label->setRangeFormat(static_cast<int>(lead.size()), static_cast<int>(decimals.size()),
                                decimalsFormat(size));
        return;
    }

    const TextFormat small = decimalsFormat(size);
    // The right edge of the whole number, centred as one piece. In a room of 200, a text 120 wide
    // ends at 160 and so begins at 40; the cap holds a text that is too wide to the room's edge.
    const qreal right = std::min((m_room.width() + widthAt(size)) / 2, m_room.width());
    m_label->setFormat(figuresFormat(size).aligned(Qt::AlignRight));
    m_label->setBoxSize({right - widthOf(decimals, small), m_room.height()});
    m_decimali->setFormat(small);
    m_decimali->setBoxSize({right, m_room.height()});
    // Both are centred in their boxes; this puts them on one base line.
    m_decimali->setY(m_room.top() + (size - small.size) * 0.364);
}
