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
    /// Gives the next free place to the record of a kept icon, which returns there when its view closes.
    void placeKept(QoSceneConfig& scene);

private:
    int m_count = 0;
};
