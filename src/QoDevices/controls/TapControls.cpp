/*
 * Settles where a scene takes touches and what a tap on a text device does. The text control picks
 * its state type once, at construction; a tap then opens the presets, falls back to the base class
 * or sends the maximum.
 */
#include "QoDevices/controls/TapControls.h"

#include "Platform/Stage/TextField.h"
#include "QoDevices/QoDevice.h"
#include "QoDevices/controls/util/DeviceValues.h"

qodScene::qodScene(QoDevice& icon) : QoUserInteraction(icon)
{
    takeLabelTaps();
}

void qodScene::takeLabelTaps()
{
    QPainterPath area;
    // The two rectangles may overlap; under the default odd-even rule the overlap would be a hole.
    area.setFillRule(Qt::WindingFill);
    area.addRect(faceTarget());
    if (const TextField* label = qoDv().nameLabel()) {
        const QRectF box = label->bounds().translated(label->pos());
        // Half the unused width comes off each side: a box 100 wide with 60 of text loses 20 at
        // both ends.
        const qreal margin = (box.width() - label->textWidth()) / 2;
        area.addRect(box.adjusted(margin, 0, -margin, 0));
    }
    setHitArea(area);
}

// The range must exceed one step to be analog: 0 to 5 by 1 is, 0 to 1 by 1 is digital.
qodText::qodText(QoDevice& icon)
    : QoUserInteraction(icon),
      m_defaultStateType(config().maxValue - config().minValue > config().step ? QoDvState::stateTypeAnalog
                                                                               : QoDvState::stateTypeDigital)
{
    if (config().idIcon != "ico30000" && config().idIcon != "ico30001")
        dropPressEffect();
}

void qodText::tapped(PointerEvent& event)
{
    if (config().presets.size() > 2) {
        if (!qoDv().isEsploso())
            startEsploso({.prNumOfRow = 5, .prNumOfCol = 3, .presetOnly = true});
    } else if (m_defaultStateType == QoDvState::stateTypeDigital) {
        QoUserInteraction::tapped(event);
    } else {
        sendDvState(DeviceValues::command(DeviceValues::workingState(config()), m_defaultStateType,
                                          config().maxValue));
    }
}
