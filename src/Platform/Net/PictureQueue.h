#pragma once

#include "Platform/Net/Pictures.h"

#include <deque>

/// Fetches pictures in order, a few at a time, and tries a failed one once more. It keeps them as their
/// files, for they take a fraction of the memory that decoded pictures do. It ends with its owner.
class PictureQueue : public QObject {
    Q_OBJECT

public:
    explicit PictureQueue(QObject* owner);

    /// Starts as soon as there is room. `done` is called once: with the picture, or the second failure.
    void add(const PictureSource& source, PictureFileHandler done);
    bool isIdle() const { return m_running == 0; }

signals:
    /// Every picture added so far has arrived or been given up.
    void completed();

private:
    struct Item {
        PictureSource source;
        PictureFileHandler done;
        bool isRetry = false;
    };

    void startWaiting();
    void conclude(const Item& item, const QByteArray& bytes, const QString& errorText);

    std::deque<Item> m_waiting;
    int m_running = 0;
};
