#pragma once

#include "Platform/Stage/DisplayObject.h"

#include <QMap>

/// A display object with frames, known by label or by number from 1. It starts stopped on frame 1.
/// Its artwork reads `currentFrame()` or `currentLabel()` and is redrawn at each change.
class Clip : public DisplayObject {
    Q_OBJECT

public:
    struct Timeline {
        int totalFrames = 1;
        QMap<QString, int> labels;
        /// Playing ends on these frames; without one it loops.
        QList<int> stops;
    };

    /// One frame for each label.
    explicit Clip(const QStringList& labels = {});
    explicit Clip(Timeline timeline);

    int totalFrames() const { return m_timeline.totalFrames; }
    int currentFrame() const { return m_frame; }
    /// The last label at or before the present frame.
    QString currentLabel() const;
    bool hasLabel(const QString& label) const { return m_timeline.labels.contains(label); }

    /// A number out of range is clamped; an unknown label does nothing.
    void gotoAndStop(int frame);
    void gotoAndStop(const QString& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const QString& label);

    /// One frame per tick, while on the stage.
    void play();
    void stop();
    bool isPlaying() const { return m_playing; }

signals:
    void frameChanged();

protected:
    /// Runs after each change of frame, for children that follow it.
    virtual void showFrame() {}

private:
    void setFrame(int frame);
    void updateTicking();
    void tick();

    Timeline m_timeline;
    int m_frame = 1;
    bool m_playing = false;
    Timer m_ticking;
};
