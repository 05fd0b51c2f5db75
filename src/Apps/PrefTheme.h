#pragma once

#include <QColor>

struct StoredPrefTheme;

/// How a finger moves a knob.
enum class KnobMode { VERTICAL, HORIZONTAL, ROTATE, COMBO };

/// The colours and the knob movement of the favourites. What is drawn keeps the ones it was made with.
struct PrefTheme {
    QColor mainColor{0x2C, 0x48, 0x70};
    QColor darkColor{0x02, 0x0E, 0x21};
    QColor lightColor{0xA8, 0xB7, 0xCC};
    KnobMode knobControlType = KnobMode::ROTATE;

    /// Sets the main colour, and the light and the dark one that go with it.
    void deriveFrom(const QColor& main);
    /// Black and an unknown movement count as not stored and change nothing.
    void restore(const StoredPrefTheme& stored);
    StoredPrefTheme stored() const;

    /// The main colour, raised where it is too dark to look lit.
    QColor litColor() const;
};

/// The theme in use. It outlives a reset.
PrefTheme& prefTheme();
