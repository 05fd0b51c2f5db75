/*
 * Keeps the present frame of a timeline and advances it by a frame clock. The wish to play,
 * m_playing, is separate from the running clock: updateTicking() runs the clock only while the
 * clip also is on the stage, so playing resumes when it returns. Frame changes meet in setFrame().
 */
#include "Platform/Stage/Clip.h"

#include <algorithm>

Clip::Clip(const QStringList& labels)
{
    // Without labels there is still one frame.
    m_timeline.totalFrames = std::max(1, static_cast<int>(labels.size()));
    for (int i = 0; i < labels.size(); ++i)
        m_timeline.labels.insert(labels[i], i + 1);
}

Clip::Clip(Timeline timeline) : m_timeline(std::move(timeline)) {}

QString Clip::currentLabel() const
{
    QString label;
    int nearest = 0;
    // The map is ordered by label, not by frame, so it is searched whole. With labels on frames 1
    // and 5, frame 7 gives the one on 5.
    for (auto entry = m_timeline.labels.begin(); entry != m_timeline.labels.end(); ++entry) {
        if (entry.value() <= m_frame && entry.value() > nearest) {
            nearest = entry.value();
            label = entry.key();
        }
    }
    return label;
}

void Clip::gotoAndStop(int frame)
{
    stop();
    setFrame(frame);
}

void Clip::gotoAndStop(const QString& label)
{
    if (hasLabel(label))
        gotoAndStop(m_timeline.labels.value(label));
}

void Clip::gotoAndPlay(int frame)
{
    play();
    setFrame(frame);
}

void Clip::gotoAndPlay(const QString& label)
{
    if (hasLabel(label))
        gotoAndPlay(m_timeline.labels.value(label));
}

void Clip::play()
{
    // Unique, because play() may be called many times.
    connect(this, &Clip::addedToStage, this, &Clip::updateTicking, Qt::UniqueConnection);
    connect(this, &Clip::removedFromStage, this, &Clip::updateTicking, Qt::UniqueConnection);
    m_playing = true;
    updateTicking();
}

void Clip::stop()
{
    m_playing = false;
    updateTicking();
}

void Clip::updateTicking()
{
    if (!m_playing || !isOnStage())
        m_ticking.stop();
    else if (!m_ticking.isActive())
        m_ticking = Clock::everyFrame(this, [this] { tick(); });
}

void Clip::tick()
{
    // Wraps to the start: of 10 frames, 9 leads to 10, and 10 to 10 % 10 + 1 = 1.
    const int next = m_frame % totalFrames() + 1;
    // Stopped before the frame is shown, so that a handler of frameChanged() may call play() and
    // have it last.
    if (m_timeline.stops.contains(next))
        stop();
    setFrame(next);
}

void Clip::setFrame(int frame)
{
    frame = std::clamp(frame, 1, totalFrames());
    if (std::exchange(m_frame, frame) == frame)
        return;
    redraw();
    showFrame();
    emit frameChanged();
}
