#pragma once

#include "Platform/Stage/DisplayObject.h"

class TextField;
struct QoDvConfig;

/// Shows a device's range and level over the zone list while its icon is slid.
class TrackPanel : public DisplayObject {
    Q_OBJECT

public:
    explicit TrackPanel(const QoDvConfig& config);

    /// On top of the root, also out of a fade.
    void slideIn();
    void showLevel(qreal fraction, double level);
    void fadeOut();

private:
    DisplayObject* m_riemp;
    TextField* m_level;
};
