/*
 * Builds an enlarged dial over a shade, copying the given knob's colour and end labels, and leaves
 * a hole in its hit area where that knob lies.
 */
#include "Apps/Preferiti/QoKnobMirror.h"

#include "Apps/Preferiti/KnobDial.h"
#include "Art/Shapes.h"
#include "Platform/Stage/Stage.h"

namespace {
constexpr qreal radius = 136;
constexpr qreal edgeGap = 12;
} // namespace

class QoKnobMirror::Dial : public KnobDial {
public:
    using KnobDial::KnobDial;
    using KnobDial::showValue;
};

QoKnobMirror::QoKnobMirror(const KnobDial& knobParent)
{
    Art::addShade(this)->setAlpha(0.6);
    m_dial = add<Dial>(radius);
    m_dial->setColor(knobParent.color());
    m_dial->setLabelsMinMax(knobParent.minLabel->text(), knobParent.maxLabel->text());

    const QRectF knob = knobParent.indicatori->stageBounds();
    const qreal reach = radius + edgeGap;
    // The reach is 136 + 12 = 148, so a knob centred at x = 60 gets its dial at 148 and the circle
    // stays whole on the stage.
    m_dial->setPos(std::clamp(knob.center().x(), reach, Stage::rect.width() - reach),
                   std::clamp(knob.center().y(), reach, Stage::rect.height() - reach));

    // A turn that ends over another tile must not press that tile's buttons.
    QPainterPath aroundKnob;
    aroundKnob.addRect(Stage::rect);
    // Under the path's default odd-even fill, the ellipse cuts a hole in the rectangle.
    aroundKnob.addEllipse(knob);
    setHitArea(aroundKnob);
    setChildrenPointerEnabled(false);
}

void QoKnobMirror::setValue(int value)
{
    const int held = std::clamp(value, 0, 100);
    m_dial->showValue(held / 100.0, held);
}

void QoKnobMirror::coverKnob()
{
    // The plain rectangle replaces the path with the hole.
    setHitArea(Stage::rect);
}

const KnobDial& QoKnobMirror::dial() const
{
    return *m_dial;
}
