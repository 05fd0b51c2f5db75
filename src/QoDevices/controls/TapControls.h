#pragma once

#include "QoDevices/QoUserInteraction.h"

/// The on/off control.
class qodDigital : public QoUserInteraction {
public:
    using QoUserInteraction::QoUserInteraction;
};

/// Runs a scene, from its icon or from the name beneath it.
class qodScene : public QoUserInteraction {
public:
    explicit qodScene(QoDevice& icon);

    void disableExtraForEsploso() override { setHitArea(faceTarget()); }
    void enableExtra() override { takeLabelTaps(); }

private:
    void takeLabelTaps();
};

/// The control of a text device: a preset chooser when it has more than two presets.
class qodText : public QoUserInteraction {
public:
    explicit qodText(QoDevice& icon);

    int getDefaultStateType() const override { return m_defaultStateType; }

private:
    void tapped(PointerEvent& event) override;

    int m_defaultStateType;
};

/// The control of a device that may only be watched.
class qodLocked : public QoUserInteraction {
public:
    using QoUserInteraction::QoUserInteraction;

private:
    void tapped(PointerEvent&) override {}
};
