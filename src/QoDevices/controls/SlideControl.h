#pragma once

#include "QoDevices/QoUserInteraction.h"

/// A control whose icon swells under the finger, and on which a vertical move begins something.
class SlideControl : public QoUserInteraction {
protected:
    explicit SlideControl(QoDevice& icon);

    /// Once in a press, when the finger has gone far enough up or down.
    virtual void slideBegan() = 0;
    void pressBegan(PointerEvent& event) override;
    void pressEnded(bool overControl) override;

    /// Twice the icon size on the screen.
    static qreal slideScale();
    /// Back to the icon size, and no more swelling in this press. Nothing in the detail view.
    void shrinkIcon();

private:
    void longPressed() override;
    void panned(PointerEvent& event) override;
    void moved(PointerEvent& event);
    void makeBigIcon();
    void setReach(qreal vertical);

    /// Where the press began, until it has become a slide.
    std::optional<qreal> m_yClick;
    Timer m_enlargement;
};
