/*
 * Turns a placed device's configuration into its icon: the catalogue finds the kind by icon id and
 * device type, and the kind's visual picks the class.
 */
#include "QoDevices/IconFactory.h"

#include "QoDevices/visual/Anim2way.h"
#include "QoDevices/visual/BiState.h"
#include "QoDevices/visual/MediaCat.h"
#include "QoDevices/visual/NumbersIcon.h"
#include "QoDevices/visual/PresetSelector.h"
#include "QoDevices/visual/TextLabel.h"

QoDevice* makeIcon(DisplayObject* owner, std::shared_ptr<QoDvConfig> config, int functionID)
{
    const IconKind* kind = IconCatalogue::find(config->idIcon, config->dvType);
    if (!kind)
        return nullptr;
    // The configuration is moved away here, so it must be read before. The icon keeps a reference
    // to the kind, which must outlive it.
    const QoDevice::Setup setup{std::move(config), functionID, *kind};
    switch (kind->visual) {
    case IconKind::Visual::BiState: return owner->make<BiState>(setup);
    case IconKind::Visual::BiStateTraspLocked: return owner->make<BiStateTraspLocked>(setup);
    case IconKind::Visual::Anim2way: return owner->make<Anim2way>(setup);
    case IconKind::Visual::Numbers: return owner->make<NumbersIcon>(setup);
    case IconKind::Visual::TextLabel: return owner->make<TextLabel>(setup);
    case IconKind::Visual::PresetSelector: return owner->make<PresetSelector>(setup);
    case IconKind::Visual::MediaCat: return owner->make<MediaCat>(setup);
    // Gives null like an unknown id. Without a default, the compiler can warn of a visual that has
    // no case.
    case IconKind::Visual::Energy: break;
    }
    return nullptr;
}
