#pragma once

#include "QoDevices/visual/OnOffIcon.h"
#include "QoDevices/visual/TravelClip.h"

/// A motor: lit while it runs, with a picture that travels the same way.
class Anim2way : public OnOffIcon {
    Q_OBJECT

public:
    explicit Anim2way(const Setup& setup);

    void refresh() override;
    const TravelClip* mcAnim() const { return m_anim; }

protected:
    void showFrame() override;
    void draw(QPainter& painter) const override;

private:
    TravelClip* m_anim;
};
