#pragma once

#include "Platform/Net/Transfer.h"
#include "UI/cameras/CameraView.h"

#include <QUrl>

/// Makes a camera's snapshots look live: one request at a time, from its first arrival on the stage
/// until its first departure.
class QoVideoCamBS : public CameraView {
    Q_OBJECT

public:
    QoVideoCamBS(const QString& address, QSizeF size);

    /// The picture on show goes at once.
    void setUrl(const QString& address);

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    enum class State { Created, Refreshing, Ended };

    void fetch();
    void onFetched(const QImage& picture, const QString& errorText);

    QUrl m_url;
    State m_state = State::Created;
    Transfer m_fetch;
    Timer m_retry;
};
