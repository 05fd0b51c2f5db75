#pragma once

#include "Platform/Stage/DisplayObject.h"

#include <QImage>

/// A camera's place on the backdrop: its picture, never stretched, or a calm card while there is none.
class CameraView : public DisplayObject {
    Q_OBJECT

public:
    enum class Fit {
        /// The whole picture, as large as the place allows.
        Scaled,
        /// The same, but a smaller picture keeps its size, at the top left.
        NeverEnlarged,
    };

    explicit CameraView(QSizeF size, Fit fit = Fit::Scaled);

    /// Null while there is none.
    const QImage& picture() const { return m_picture; }
    /// Live again: the next failure waits the shortest time.
    void showPicture(const QImage& picture);
    void clearPicture();
    /// After a failed fetch or a lost stream: the wait before the next attempt, about 1 s at first and
    /// doubling to at most 10 s. The last picture stays, with a sign that it is not live.
    Milliseconds lostContact();
    /// The size in the window's pixels: a picture need not be decoded any larger.
    QSize pixelSize() const;

private:
    void showCard(bool overdue);
    void paintPicture(QPainter& painter) const;

    QSizeF m_size;
    Fit m_fit;
    QImage m_picture;
    QPointer<DisplayObject> m_card;
    QPointer<DisplayObject> m_notLive;
    Timer m_overdue;
    int m_failures = 0;
};
