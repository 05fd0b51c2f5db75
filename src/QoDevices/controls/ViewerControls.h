#pragma once

#include "QoDevices/QoUserInteraction.h"
#include "QoDevices/controls/util/TapGuard.h"
#include "QoDevices/controls/util/ViewerText.h"

/// Opens what the device's unit text names: a camera, the door phone or a web page.
class qodPopup : public QoUserInteraction {
public:
    explicit qodPopup(QoDevice& icon);

protected:
    qodPopup(QoDevice& icon, ViewerText::Mode mode) : QoUserInteraction(icon), m_mode(mode) {}

private:
    void tapped(PointerEvent& event) override;

    ViewerText::Mode m_mode;
    TapGuard m_guard;
};

/// Opens a media player's own web page.
class qodMediaCat : public qodPopup {
public:
    explicit qodMediaCat(QoDevice& icon) : qodPopup(icon, ViewerText::Mode::WebPage) {}

    QString getValueForScheduleElement(const QoDvState& state) const override;
};
