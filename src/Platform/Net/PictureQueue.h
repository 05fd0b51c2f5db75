#pragma once

#include "Platform/Net/Pictures.h"

#include <deque>

/// Loads pictures in order, a few at a time, and tries a failed one once more. It ends with its owner.
class PictureQueue : public QObject {
    Q_OBJECT

public:
    explicit PictureQueue(QObject* owner);

    /// Starts as soon as there is room. `done` is called once: with the picture, or the second failure.
    void add(const PictureSource& source, PictureHandler done);
    bool isIdle() const { return m_running == 0; }

signals:
    /// Every picture added so far has arrived or been given up.
    void completed();

private:
    struct Item {
        PictureSource source;
        PictureHandler done;
        bool isRetry = false;
    };

    void startWaiting();
    void conclude(const Item& item, const QImage& picture, const QString& errorText);

    std::deque<Item> m_waiting;
    int m_running = 0;
};
