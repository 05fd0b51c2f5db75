/*
 * Keeps an icon's on/off and locked state in a single clip frame. showOn() selects it, isLit() and
 * isLockedFrame() read it back, and showFrame() sets the art and look to match, leaving the
 * picture itself to the subclass's draw().
 */
#include "QoDevices/visual/OnOffIcon.h"

#include "QoDevices/QoDeviceArt.h"

namespace {

// The locked frames come last, as isLockedFrame() accepts BlockOff and whatever follows it.
enum Frame { Off = 1, On, BlockOff, BlockOn };

const Clip::Timeline& timeline()
{
    static const Clip::Timeline frames{
        .totalFrames = BlockOn,
        .labels = {{"Off", Off}, {"On", On}, {"blockOff", BlockOff}, {"blockOn", BlockOn}}};
    return frames;
}

} // namespace

OnOffIcon::OnOffIcon(const Setup& setup) : QoDevice(setup, timeline())
{
    addNameLabel();
    OnOffIcon::showFrame();
}

bool OnOffIcon::isLit() const
{
    return currentFrame() == On || currentFrame() == BlockOn;
}

bool OnOffIcon::isLockedFrame() const
{
    return currentFrame() >= BlockOff;
}

void OnOffIcon::showOn(bool isOn)
{
    if (qoDvConfig().isLocked)
        gotoAndStop(isOn ? BlockOn : BlockOff);
    else
        gotoAndStop(isOn ? On : Off);
}

void OnOffIcon::showFrame()
{
    // Only a lit icon pays for the pixels of a halo.
    setArt(
        face(), [this](QPainter& painter) { draw(painter); }, isLit() ? QoDeviceArt::haloSpread : 3);
    setLook(QString::asprintf("icon %s %d %d", kind().id, functionID(), currentFrame()));
}
