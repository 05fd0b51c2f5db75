/*
 * Works out the colours that depend on server settings or on other colours, and registers the text
 * typeface.
 */
#include "Art/Theme.h"

#include "Info/QoSettings.h"
#include "Platform/Stage/Stage.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLinearGradient>

#include <cmath>

namespace Theme {

QColor sectionColor(double functionID)
{
    const auto& colors = QoSettings::zoneColor;
    // The range is tested on the double, before the cast, so negative numbers and NaN end at the
    // accent. Fractions are cut off.
    return functionID >= 0 && functionID < colors.size() ? QColor(colors[static_cast<size_t>(functionID)])
                                                         : accent;
}

QColor funcColor()
{
    constexpr QRgb placeholder = 0x3E84CA;
    const auto* zone = qoSettings().funcZones.find(qoSettings().currentFuncZoneNum);
    return QColor(zone ? zone->funcColor : placeholder);
}

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

QColor mix(const QColor& from, const QColor& to, qreal share)
{
    const auto channel = [share](int a, int b) {
        return qRound(std::lerp(qreal(a), qreal(b), std::clamp(share, 0.0, 1.0)));
    };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()),
            channel(from.alpha(), to.alpha())};
}

QColor wash(const QColor& accentColor)
{
    // With the plain accent, red goes from 19 towards 176 by 0.18 and comes to 47.
    return mix(backdropTop, accentColor, 0.18);
}

QColor textOn(const QColor& fill)
{
    constexpr int darkestLightFill = 110;
    // qGray weighs green most. The plain accent comes to 193 and takes dark text; a card comes to
    // 33 and takes light text.
    return qGray(fill.rgb()) >= darkestLightFill ? textOnAccent : text;
}

QBrush backdrop()
{
    QLinearGradient gradient(Stage::rect.topLeft(), Stage::rect.bottomLeft());
    gradient.setStops({{0, backdropTop}, {1, backdropBottom}});
    return gradient;
}

void installFonts()
{
    // The filter leaves out the icon font in the same folder, which the glyph code loads by
    // itself.
    for (const QFileInfo& file : QDir(":/fonts").entryInfoList({"Inter-*"}))
        QFontDatabase::addApplicationFont(file.filePath());
    QApplication::setFont(QFont("Inter"));
}

} // namespace Theme
