#pragma once

#include "Platform/Stage/DisplayObject.h"

struct QoSceneConfig;

/// Lists a scene's actions by delay, and offers to overwrite them with the devices' present states.
/// It is an overlay of its own: only its close button or a reset ends it.
class QoSceneDetailPanel : public DisplayObject {
    Q_OBJECT

public:
    explicit QoSceneDetailPanel(const QoSceneConfig& scene);

private:
    void addFrame();
    void addRows(const QoSceneConfig& scene);
    void addButtons(bool isReadOnly);
    void askToOverwrite();

    double m_idScene;
};
