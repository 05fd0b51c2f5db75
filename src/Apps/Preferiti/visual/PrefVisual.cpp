/*
 * Makes the picture that suits an icon's kind and gives the visuals their common scale, place and
 * hit area. Artwork is laid out in a square of 220 and shown at 0.8, so it takes up 176 on the
 * tile. Subclasses read the device's value through `liveValue` at each refresh.
 */
#include "Apps/Preferiti/visual/PrefVisual.h"

#include "Apps/Preferiti/PrefArt.h"
#include "Apps/Preferiti/visual/PrefAnim2way.h"
#include "Apps/Preferiti/visual/PrefBiState.h"
#include "Apps/Preferiti/visual/PrefNumbers.h"
#include "Apps/Preferiti/visual/PrefPresetSelector.h"
#include "Art/IconCatalogue.h"
#include "Info/QoDvConfig.h"

namespace {
constexpr qreal visualScale = 0.8;
}

PrefVisual* PrefVisual::addTo(DisplayObject& tile, const QoDvConfig& preferito, const IconKind& kind)
{
    using Visual = IconKind::Visual;
    switch (kind.visual) {
    case Visual::BiState:
    case Visual::BiStateTraspLocked: return tile.add<PrefBiState>(preferito, kind);
    case Visual::Anim2way: return tile.add<PrefAnim2way>(preferito, kind);
    case Visual::Numbers: return tile.add<PrefNumbers>(preferito, kind);
    case Visual::PresetSelector: return tile.add<PrefPresetSelector>(preferito, kind);
    case Visual::TextLabel:
    case Visual::MediaCat:
    case Visual::Energy: break;
    }
    return nullptr;
}

PrefVisual::PrefVisual(const QoDvConfig& preferito, const IconKind& kind)
    : Clip(QStringList{"Off", "On"}), m_preferito(preferito), m_kind(kind)
{
    setScale(visualScale);
    // The artwork starts at x 25, which is 20 after scaling; taking that off puts its corner on
    // the picture's.
    setPos(PrefArt::picture.topLeft() - face.topLeft() * visualScale);
    setHitArea(face);
    setChildrenPointerEnabled(false);
}

void PrefVisual::centerIt()
{
    // The artwork's middle is at (25 + 110) * 0.8 = 108. The height stays as it was.
    setX(PrefArt::tileSize / 2 - face.center().x() * visualScale);
}

double PrefVisual::liveValue() const
{
    return m_preferito.qoDvState->stateValue;
}

QRectF PrefVisual::addPlate(qreal height)
{
    QRectF plate(0, 0, face.width(), height);
    plate.moveCenter(face.center());
    Art::addCard(this, plate, {PrefArt::plateFor(prefTheme().mainColor), prefTheme().mainColor, 18});
    return plate.adjusted(10, 0, -10, 0);
}
