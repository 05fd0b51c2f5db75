#pragma once

#include "Art/Glyph.h"
#include "Platform/Stage/Clip.h"

class QoDevice;

/// Lights a pressed icon; with its frames a ring closes around it towards the long press.
class PressEffect : public Clip {
public:
    static constexpr int frames = 100;

    explicit PressEffect(const QoDevice& icon);
};

/// A slider's level, as an arc on the icon's left.
class LevelGauge : public DisplayObject {
public:
    explicit LevelGauge(const QoDevice& icon);

    qreal fraction() const { return m_percent / 100.0; }
    void setFraction(qreal fraction);

private:
    QColor m_accent;
    int m_percent = 0;
};

/// The arc of all hues on a coloured light's left.
class RainbowBand : public DisplayObject {
public:
    explicit RainbowBand(const QoDevice& icon);
};

/// A small disc with an arrow or a sign, about its origin.
class ArrowButton : public DisplayObject {
public:
    ArrowButton(Glyph glyph, const QColor& accent);

    /// The device reports this direction.
    bool isLit() const { return m_lit; }
    void setLit(bool lit);
    void setPressed(bool pressed);

private:
    void updateLook();

    Glyph m_glyph;
    QColor m_accent;
    bool m_lit = false;
    bool m_pressed = false;
};
