#pragma once

#include "Info/QoPreferito.h"
#include "Platform/Stage/DisplayObject.h"

class PrefVisual;
class PresetOverlay;
class QoPrefUserInteraction;
class QoPreferiti;
class TextField;

/// A device's tile: its names, a picture of its state and the controller that operates it.
class QoPrefDevice : public DisplayObject {
    Q_OBJECT

public:
    QoPrefDevice(QoPreferiti& screen, const QoPreferito& node);

    /// The node, with the live state of the device list and a step that can be divided by.
    const QoDvConfig& qoDvConfig() const { return m_config; }
    QoPreferiti& qoPrefApp() const { return m_screen; }
    /// Null when the icon has only plain artwork.
    PrefVisual* visual() const { return m_visual; }
    /// The visual, or the plain artwork in its place.
    DisplayObject* picture() const;
    TextField* lblToolTip() const { return m_lblToolTip; }

    /// Redraws from the live state.
    void setDvState();
    void sendDvState(const QoDvState& state) const;
    /// The label of the first preset with that value, or nothing.
    QString verifyAndGetPreset(double value) const;
    /// Opens the preset overlay, unless it is there already or still closing.
    void startEsploso();
    /// Its preset overlay is opening or open.
    bool isLifted() const;

private:
    void addPicture();
    void showErrorBadge(bool shown);

    QoPreferiti& m_screen;
    QoDvConfig m_config;
    bool m_isMissing = false;
    TextField* m_lblToolTip;
    DisplayObject* m_icoSet = nullptr;
    PrefVisual* m_visual = nullptr;
    QoPrefUserInteraction* m_controller = nullptr;
    QPointer<DisplayObject> m_errorBadge;
    QPointer<PresetOverlay> m_overlay;
};
