/*
 * Shows a motor's live value: above the minimum the disc and its ink change to the lit look, and
 * the travelling symbol follows the same value.
 */
#include "Apps/Preferiti/visual/PrefAnim2way.h"

#include "Apps/Preferiti/PrefArt.h"
#include "Info/QoDvConfig.h"
#include "QoDevices/visual/TravelClip.h"

PrefAnim2way::PrefAnim2way(const QoDvConfig& preferito, const IconKind& kind)
    : PrefVisual(preferito, kind), m_mcAnim(add<TravelClip>(kind.travel, PrefArt::symbolOn(face)))
{
    PrefAnim2way::showFrame();
    PrefAnim2way::refresh();
}

void PrefAnim2way::refresh()
{
    // A value equal to the minimum counts as standing still.
    gotoAndStop(liveValue() > preferito().minValue ? "On" : "Off");
    m_mcAnim->follow(liveValue());
}

void PrefAnim2way::showFrame()
{
    PrefArt::setDisc(this, face, nullptr, isLit());
    m_mcAnim->setColor(PrefArt::inkOnDisc(isLit()));
}
