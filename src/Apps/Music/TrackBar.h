#pragma once

#include "Platform/Stage/DisplayObject.h"

class TextField;

/// How far the track has played: a ball on a rail that runs right from the origin, between two times.
class TrackBar : public DisplayObject {
    Q_OBJECT

public:
    TrackBar(qreal width, const QColor& color);

    /// In milliseconds. While playing it counts on by itself.
    void show(double progress, double duration, bool isPlaying);
    void stop() { m_tick.stop(); }

private:
    void place(double progress, qreal ballX);

    qreal m_width;
    TextField* m_labelAttuale;
    TextField* m_labelTotale;
    DisplayObject* m_ball;
    Timer m_tick;
};
