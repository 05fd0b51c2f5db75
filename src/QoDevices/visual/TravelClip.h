#pragma once

#include "Art/IconCatalogue.h"
#include "Platform/Stage/Clip.h"

/// The moving picture of a shutter, curtain or gate: open on its first frame, closed on its last.
class TravelClip : public Clip {
    Q_OBJECT

public:
    TravelClip(IconKind::Travel travel, const QRectF& rect);

    void setColor(const QColor& color);
    /// 0 stands half way, 1 opens over and over, 2 closes over and over; other values change nothing.
    void follow(double value);

protected:
    void showFrame() override;

private:
    void run(int to, Milliseconds duration, Milliseconds repeats);

    IconKind::Travel m_travel;
    QColor m_color = Qt::white;
};
