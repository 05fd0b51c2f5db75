#pragma once

#include "Platform/Stage/DisplayObject.h"

class QoDevice;
struct QoSceneConfig;

/// Up to eight scene icons on a circle.
class SceneWheel : public DisplayObject {
    Q_OBJECT

public:
    static constexpr int numOfItemsinWheel = 8;

    SceneWheel();

    bool isFull() const { return m_count == numOfItemsinWheel; }
    /// The wheel must be on the stage. The icon flies in to the next free place. Null when the scene
    /// has no usable icon id.
    QoDevice* addScene(const std::shared_ptr<QoSceneConfig>& scene, int functionID);
    /// Gives the next free place to the icon of an open detail view, which returns there when it closes.
    void keepScene(QoDevice* icon, const std::shared_ptr<QoSceneConfig>& scene);

private:
    int m_count = 0;
};
