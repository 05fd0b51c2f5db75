#pragma once

#include "Platform/Net/Transfer.h"
#include "Platform/Stage/DisplayObject.h"

#include <QUrl>

class CameraView;
class TextField;
struct QoDoorCamera;

/// One door camera to choose: a still picture over the camera's name, tried until one has come.
class DoorThumbnail : public DisplayObject {
    Q_OBJECT

public:
    DoorThumbnail(const QoDoorCamera& camera, const QColor& color);

    bool selected() const { return m_selected; }
    void setSelected(bool selected);

protected:
    void onRemovedFromStage() override;

private:
    void load();
    void setPressed(bool pressed);
    void updateView();

    CameraView* m_video;
    DisplayObject* m_ring;
    TextField* m_name;
    QUrl m_url;
    QColor m_color;
    Transfer m_load;
    Timer m_retry;
    bool m_selected = false;
    bool m_pressed = false;
};
