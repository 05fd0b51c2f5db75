#pragma once

#include "QoDevices/QoUserInteraction.h"

/// A control whose icon swells under the finger, and on which a vertical move begins something.
class SlideControl : public QoUserInteraction {
protected:
    /// The gauge on the icon's left takes touches too.
    static constexpr qreal gaugeReach = 12;

    explicit SlideControl(QoDevice& icon);

    /// Once in a press, when the finger has gone far enough up or down.
    virtual void slideBegan() = 0;
    void pressBegan(PointerEvent& event) override;
    void pressEnded(bool overControl) override;

    /// Twice the icon size on the screen.
    static qreal slideScale();
    /// Back to the icon size, and no more swelling in this press. Nothing in the detail view.
    void shrinkIcon();
    /// How far beyond the face's touch target, to the left and to the right, the control takes touches.
    void setSideReach(qreal left, qreal right);

private:
    void longPressed() override;
    void panned(PointerEvent& event) override;
    void moved(PointerEvent& event);
    void makeBigIcon();
    void setReach(qreal vertical);

    /// Where the press began, until it has become a slide.
    std::optional<qreal> m_yClick;
    Timer m_enlargement;
    qreal m_leftReach;
    qreal m_rightReach = 0;
};
