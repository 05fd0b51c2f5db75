/*
 * Sets text with QTextLayout, makes it fit its box and paints it. The constructor does all the
 * fitting: it lays the text out, repeats that at smaller sizes while it does not fit, and finally
 * cuts it and adds an ellipsis. Each pass of layOut() replaces the measured size and line count
 * that fits() judges and draw() later uses. Lines are laid out at the left, and alignment is
 * applied only in draw().
 */
#include "Platform/Stage/TextBlock.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

/// More than a screen can show; a peer's text may be megabytes.
constexpr int longestText = 4000;
// Without wrapping, lines this wide break only at the line separators in the text.
constexpr qreal unlimitedWidth = 1e6;

} // namespace

TextBlock::TextBlock(const Content& content) : m_format(content.format)
{
    QString text = content.text.left(longestText);
    text.replace("\r\n", "\n").replace('\r', '\n').replace('\n', QChar::LineSeparator);
    m_layout.setCacheEnabled(true);
    layOut(content, text);
    if (!content.fit)
        return;

    while (!fits(content) && m_format.size > content.smallestSize) {
        // One line shrinks in proportion, so most of the way can be jumped.
        const qreal share = content.wrap ? 1 : content.box.width() / std::max(m_size.width(), 1.0);
        // Text 160 wide at size 40 in a box of 120 goes straight to size 30. Wrapped text, or text
        // that is only too high, has a share of 1 and takes the step below instead.
        m_format.size = std::clamp(static_cast<int>(std::ceil(m_format.size * std::min(share, 1.0))),
                                   content.smallestSize, m_format.size);
        // Rounding up can give the size just tried, which would loop forever. The loop condition
        // keeps the size above the smallest, so one less is still allowed.
        if (m_format.size == m_layout.font().pixelSize())
            --m_format.size;
        layOut(content, text);
    }
    if (!fits(content))
        elide(content, text);
}

void TextBlock::layOut(const Content& content, const QString& text)
{
    QList<QTextLayout::FormatRange> formats;
    for (const Range& range : content.ranges) {
        QTextCharFormat format;
        // Ranges shrink along with the main text: a range of 24 in text of 16 that has shrunk to
        // 12 is set at 24 * 12 / 16 = 18.
        format.setFont(
            range.format.sized(range.format.size * m_format.size / std::max(content.format.size, 1)).font());
        // Text without a foreground of its own takes the painter's pen, which lets draw() paint
        // the same layout in the outline colour.
        if (range.format.color != m_format.color)
            format.setForeground(range.format.color);
        formats.append({range.start, range.length, format});
    }
    QTextOption option;
    option.setUseDesignMetrics(true);
    // A word is broken only when shrinking cannot save it.
    const bool mayShrink = content.fit && m_format.size > content.smallestSize;
    option.setWrapMode(mayShrink ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout.setTextOption(option);
    m_layout.setFont(m_format.font());
    m_layout.setText(text);
    m_layout.setFormats(formats);

    // Starting at minus the leading puts the first line at 0 and leaves no gap after the last: two
    // lines of 20 with a leading of 4 lie at 0 and 24 and make a height of 44.
    m_size = {0, -m_format.leading};
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(content.wrap ? content.box.width() : unlimitedWidth);
        line.setPosition({0, m_size.height() + m_format.leading});
        m_size = {std::max(m_size.width(), line.naturalTextWidth()), line.y() + line.height()};
    }
    m_layout.endLayout();
    m_lineCount = m_layout.lineCount();
}

bool TextBlock::fits(const Content& content) const
{
    // A single line is never shrunk for its height: its box is often just the size of its capitals.
    return m_size.width() <= content.box.width() + 0.5 &&
           (m_lineCount <= 1 || m_size.height() <= content.box.height() + 1);
}

void TextBlock::elide(const Content& content, const QString& text)
{
    const auto cutAt = [&](qsizetype length) {
        // A cut between the two halves of a surrogate pair would leave a broken character, so the
        // first half goes too.
        if (length > 0 && text[length - 1].isHighSurrogate())
            --length;
        layOut(content, text.left(length).trimmed() + u'…');
    };
    qsizetype longestFitting = 0;
    // A bisection: the whole text is known not to fit, and a length of 0 is taken to fit untested.
    // With 8 characters of which 5 fit, it tries 4, 6 and 5.
    for (qsizetype tooLong = text.size(); tooLong - longestFitting > 1;) {
        const qsizetype middle = (longestFitting + tooLong) / 2;
        cutAt(middle);
        (fits(content) ? longestFitting : tooLong) = middle;
    }
    // The last length tried may have been too long, so the layout is made again at the one that
    // fitted.
    cutAt(longestFitting);
    m_elided = true;
}

void TextBlock::draw(QPainter& painter, const QRectF& box) const
{
    const Qt::Alignment align = m_format.align;
    const qreal across = align.testFlag(Qt::AlignHCenter) ? 0.5 : align.testFlag(Qt::AlignRight) ? 1 : 0;
    const qreal down = align.testFlag(Qt::AlignTop) ? 0 : align.testFlag(Qt::AlignBottom) ? 1 : 0.5;
    const auto originOf = [&](const QTextLine& line) {
        // The room is negative when the text is larger than the box, so centred text sticks out
        // evenly: 26 high in a box of 20, it starts 3 above the top.
        const QPointF room(box.width() - line.naturalTextWidth(), box.height() - m_size.height());
        return box.topLeft() + QPointF(room.x() * across, room.y() * down);
    };
    const auto drawLines = [&](const QColor& color, QPointF shift) {
        painter.setPen(color);
        for (int i = 0; i < m_lineCount; ++i)
            m_layout.lineAt(i).draw(&painter, originOf(m_layout.lineAt(i)) + shift);
    };
    if (m_format.backing.isValid()) {
        QPainterPath plates;
        // Plates of neighbouring lines may overlap. In one path with this rule the overlap is
        // filled once, so it neither drops out nor doubles a translucent colour.
        plates.setFillRule(Qt::WindingFill);
        for (int i = 0; i < m_lineCount; ++i) {
            const QTextLine line = m_layout.lineAt(i);
            const QRectF text = line.naturalTextRect().translated(originOf(line));
            plates.addRoundedRect(text.adjusted(-backingPadding, 0, backingPadding, 0.5), backingPadding,
                                  backingPadding);
        }
        painter.fillPath(plates, m_format.backing);
    }
    // The rim is the text painted eight times, one unit off in each direction, before the real
    // text covers the middle.
    if (m_format.outline.isValid()) {
        for (const QPointF shift :
             {QPointF(-1, -1), {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}})
            drawLines(m_format.outline, shift);
    }
    drawLines(m_format.color, {});
}
