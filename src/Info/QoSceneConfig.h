#pragma once

#include "Info/QoDvConfig.h"

/// One step of a scene: a state, set after a delay.
struct QoSceneAction {
    double timer = 0;
    QoDvState qoDvState;
};

/// A scene. It is run like a device, through its `idDv`.
struct QoSceneConfig : QoDvConfig {
    QoSceneConfig()
    {
        idIcon = "ico10000";
        dvType = "qodScene";
        maxValue = 1;
        isGhome = isAlexa = isTelegram = isifttt = 0;
    }

    /// The id used to overwrite the scene and in cloud permissions.
    double idScene = 0;
    double idEvt = Numbers::NaN;
    bool isReadOnly = false;
    std::vector<QoSceneAction> actions;
    double zOrder = Numbers::NaN;
};

/// By the scene's device id, in document order. A present entry is never empty.
using SceneTable = SparseTable<std::vector<std::shared_ptr<QoSceneConfig>>>;
