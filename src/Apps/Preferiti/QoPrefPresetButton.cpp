/*
 * Gives a two-state button the theme's colours, with one face for selected or pressed and a paler
 * one for the rest.
 */
#include "Apps/Preferiti/QoPrefPresetButton.h"

#include "Apps/PrefTheme.h"

QoPrefPresetButton::QoPrefPresetButton(const QRectF& rect, const QString& label)
    : QoDoubleStateButton(rect, label)
{
    setCorner(14);
    setLabelFormat(Theme::button.sized(28));
    label_tf->setSmallestSize(16);
    // A base constructor cannot reach this override, so the first face is drawn here.
    QoPrefPresetButton::updateView();
}

void QoPrefPresetButton::updateView()
{
    const PrefTheme& theme = prefTheme();
    if (selected() || pressed)
        showFace({theme.lightColor, theme.mainColor, theme.darkColor});
    else
        showFace({Theme::withAlpha(theme.lightColor, 0.4), theme.mainColor, theme.lightColor});
}
