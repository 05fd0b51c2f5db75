/*
 * Lays out and paints a button's pad, caption and glyph. Changes of size, label, format or glyph
 * go through layOut(), which places the parts and ends in paintFace(). Changes of colour or of the
 * enabled state go through the subclass's updateView(), which is expected to choose a Face and
 * hand it to showFace(). Both paths meet in paintFace(), which draws from the stored geometry and
 * face.
 */
#include "Toolkit/Button.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

constexpr qreal glyphGap = 8;
constexpr qreal centredPadding = 5;
constexpr qreal leadingPadding = 18;
constexpr qreal disabledShare = 0.4;

qreal naturalWidth(const TextField& field)
{
    // Rounded up, so that the box is not a fraction of a pixel too narrow for its text.
    return std::ceil(QFontMetricsF(field.format().font()).horizontalAdvance(field.text()));
}

QString nameOf(const QColor& color)
{
    return color.isValid() ? color.name(QColor::HexArgb) : "none";
}

} // namespace

Button::Button(const QRectF& rect, const QString& label, const QColor& color)
    : label_tf(add<TextField>(QRectF(), Theme::button, label)), m_size(rect.size()), m_label(label),
      m_color(color)
{
    setPos(rect.topLeft());
    setChildrenPointerEnabled(false);
    // updateView() is pure virtual and cannot be called from here, so the face stays empty until
    // the subclass shows one.
    layOut();
}

void Button::setSize(QSizeF size)
{
    m_size = size;
    layOut();
}

void Button::setCorner(qreal corner)
{
    m_corner = corner;
    paintFace();
}

void Button::setLabel(const QString& label)
{
    m_label = label;
    label_tf->setText(label);
    // fitWidth() lays out through setSize(), so only the other branch needs its own call.
    if (m_autoMargin)
        fitWidth(*m_autoMargin, 0);
    else
        layOut();
}

void Button::setLabelFormat(const TextFormat& format)
{
    // Keeps the colour of the present state instead of the one that `format` brings.
    label_tf->setFormat(format.colored(label_tf->textColor()));
    layOut();
}

void Button::setGlyph(Glyph glyph, qreal size)
{
    m_glyph = glyph;
    m_glyphSize = glyph == Glyph::None ? 0 : size;
    layOut();
}

void Button::fitWidth(qreal margin, qreal smallest)
{
    // A 24 px glyph, text 60.2 px wide and a margin of 40 give 32 + 61 + 40 = 133.
    const qreal glyphRoom = m_glyphSize > 0 ? m_glyphSize + glyphGap : 0;
    setSize({std::max(glyphRoom + naturalWidth(*label_tf) + margin, smallest), m_size.height()});
}

void Button::setColor(const QColor& color)
{
    m_color = color;
    updateView();
}

void Button::setEnabled(bool enabled)
{
    m_enabled = enabled;
    updateView();
}

void Button::widenTarget()
{
    m_wideTarget = true;
    layOut();
}

void Button::showFace(Face face)
{
    if (!face.glyphInk.isValid())
        face.glyphInk = face.ink;
    // Dimmed by colour, which leaves the alpha to the owner's fades.
    for (QColor* color : {&face.fill, &face.outline, &face.ink, &face.glyphInk}) {
        // An alpha of 0.5 becomes 0.2. Unset colours are skipped and stay invalid.
        if (!m_enabled && color->isValid())
            *color = Theme::withAlpha(*color, color->alphaF() * disabledShare);
    }
    m_face = face;
    label_tf->setTextColor(face.ink);
    paintFace();
}

void Button::layOut()
{
    const QRectF pad({}, m_size);
    const bool isCentred = label_tf->format().align.testFlag(Qt::AlignHCenter);
    const qreal padding = isCentred ? centredPadding : leadingPadding;
    const bool hasBoth = m_glyphSize > 0 && !m_label.isEmpty();
    // On a centred button 160 wide with a 24 px glyph, the box runs from 37 to 155. Text 60 wide
    // then starts at 66 and the glyph at 5 + (118 - 60) / 2 = 34, which leaves the gap of 8
    // between them.
    const QRectF box = pad.adjusted(padding + (hasBoth ? m_glyphSize + glyphGap : 0), 0, -padding, 0);
    label_tf->setPos(box.topLeft());
    // A pad narrower than its padding would give a negative width.
    label_tf->setBoxSize(box.size().expandedTo({0, 0}));

    m_glyphRect = Art::squareAt(pad.center(), m_glyphSize);
    if (hasBoth)
        m_glyphRect.moveLeft(padding + (isCentred ? (box.width() - label_tf->textWidth()) / 2 : 0));
    if (m_wideTarget) {
        // Grows only the sides that are too short, evenly about the pad's middle.
        QRectF target({}, m_size.expandedTo({Theme::touchTarget, Theme::touchTarget}));
        target.moveCenter(pad.center());
        setHitArea(target);
    }
    paintFace();
}

void Button::paintFace()
{
    // The painter gets copies, so it draws the state of this call even if the members change
    // later.
    setArt(QRectF({}, m_size), [pad = QRectF({}, m_size), face = m_face, corner = m_corner, glyph = m_glyph,
                                glyphRect = m_glyphRect](QPainter& painter) {
        Art::drawCard(painter, pad, {face.fill, face.outline, corner});
        Art::drawGlyph(painter, glyph, glyphRect, face.glyphInk);
    });
    setLook(QString("button %1 %2 %3 %4 %5 %6 %7")
                .arg(nameOf(m_face.fill), nameOf(m_face.outline), nameOf(m_face.glyphInk))
                .arg(m_corner)
                .arg(static_cast<uint>(m_glyph))
                .arg(m_glyphRect.x())
                .arg(m_glyphSize));
}
