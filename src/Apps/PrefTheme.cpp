/*
 * Keeps the favourites' colours and knob movement, derives related colours and converts them to
 * and from their stored form. Colours are stored as numbers and the movement as a name, so the
 * list of names must keep the order of the enum.
 */
#include "Apps/PrefTheme.h"

#include "Art/Theme.h"
#include "Context/QoApp.h"

namespace {

constexpr int brightnessOffset = 180;
constexpr int litValue = 230;
constexpr int litGray = 130;

/// In the order of KnobMode.
const QStringList knobModeNames{"Verticale", "Orizzontale", "Circolare", "Combo"};

QColor shifted(const QColor& color, int offset)
{
    // Channels are cut off singly: 44, 72, 112 raised by 180 becomes 224, 252, 255, the last one
    // capped from 292.
    const auto channel = [offset](int value) { return std::clamp(value + offset, 0, 255); };
    return {channel(color.red()), channel(color.green()), channel(color.blue())};
}

} // namespace

void PrefTheme::deriveFrom(const QColor& main)
{
    mainColor = main;
    lightColor = shifted(main, brightnessOffset);
    darkColor = shifted(main, -brightnessOffset);
}

void PrefTheme::restore(const StoredPrefTheme& stored)
{
    const auto take = [](QColor& color, QRgb value) {
        if (value != 0)
            color = QColor(value);
    };
    take(mainColor, stored.mainColor);
    take(darkColor, stored.darkColor);
    take(lightColor, stored.lightColor);
    // An unknown name gives -1, which must not reach the cast.
    if (const qsizetype mode = knobModeNames.indexOf(stored.knobType); mode >= 0)
        knobControlType = static_cast<KnobMode>(mode);
}

StoredPrefTheme PrefTheme::stored() const
{
    return {.mainColor = mainColor.rgb() & RGB_MASK,
            .darkColor = darkColor.rgb() & RGB_MASK,
            .lightColor = lightColor.rgb() & RGB_MASK,
            .knobType = knobModeNames[static_cast<int>(knobControlType)]};
}

QColor PrefTheme::litColor() const
{
    const QColor bright =
        QColor::fromHsv(mainColor.hsvHue(), mainColor.hsvSaturation(), std::max(mainColor.value(), litValue))
            .toRgb();
    // A pure blue or red is dark even at full value.
    const int gray = qGray(bright.rgb());
    // The share of white that lifts the gray to 130. Pure blue has a gray of 39, so it takes 91 /
    // 216, about 0.42.
    return gray < litGray ? Theme::mix(bright, Qt::white, qreal(litGray - gray) / (255 - gray)) : bright;
}

PrefTheme& prefTheme()
{
    // Made at the first call and shared by all callers through the reference.
    static PrefTheme theme;
    return theme;
}
