/*
 * Draws a folder's tile from its icon and label and has a tap open the folder through
 * QoPreferiti::goDeeper(). The colours are taken from the theme at construction, so a theme change
 * shows once the screen rebuilds its tiles.
 */
#include "Apps/Preferiti/Ramo.h"

#include "Apps/Preferiti/PrefArt.h"
#include "Apps/Preferiti/QoPreferiti.h"
#include "Art/IconArt.h"

#include <QPainter>

namespace {

constexpr QRectF iconDisc(95, 50, 190, 190);
constexpr QRectF namePlate(28, 278, 324, 74);
constexpr IconKind plainFolder{"folder", Glyph::Folder, Glyph::Folder};

/// Generic artwork stands for a device type, which a folder does not have.
const IconKind& iconOf(const QString& idIcon)
{
    const IconKind* kind = IconCatalogue::find(idIcon);
    // An answer under another id counts as no icon.
    return kind && idIcon == QLatin1String(kind->id) ? *kind : plainFolder;
}

} // namespace

Ramo::Ramo(QoPreferiti& screen, const QoPreferito& folder)
{
    const PrefTheme theme = prefTheme();
    Art::addCard(this, PrefArt::tileCard,
                 {Theme::withAlpha(theme.mainColor, 0.8), theme.mainColor, PrefArt::tileCorner});

    // The painter lambda below keeps a reference to this icon, so it has to outlive the shape.
    const IconKind& kind = iconOf(folder.idIcon);
    auto* icoSet = add<Shape>(iconDisc, [&kind, theme](QPainter& painter) {
        Art::drawCard(painter, iconDisc,
                      {Theme::withAlpha(Theme::backdropBottom, 0.4), {}, iconDisc.width()});
        Art::drawIcon(painter, kind, false, PrefArt::symbolOn(iconDisc), theme.lightColor);
    });
    icoSet->setLook(QString("folder %1 %2").arg(kind.id, theme.lightColor.name()));

    Art::addCard(this, namePlate, {theme.lightColor, {}, 14});
    add<TextField>(namePlate.adjusted(14, 0, -14, 0), Theme::title.colored(theme.darkColor).centered(),
                   folder.shortLabel);

    PrefArt::showPresses(this, this);
    // The lambda holds its own copy of the folder, so it does not depend on the caller's
    // reference.
    onTap(this, [&screen, folder] { screen.goDeeper(folder); });
}
