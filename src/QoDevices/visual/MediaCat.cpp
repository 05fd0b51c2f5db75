/*
 * Shows a media player as one of five frames and tells the host what to display. refresh() derives
 * the frame from the lock and the live state type, and draw() takes glyph, light and lock mark
 * from that frame alone.
 */
#include "QoDevices/visual/MediaCat.h"

#include "Art/Shapes.h"
#include "Info/DeviceRules.h"
#include "Platform/Host/Host.h"
#include "QoDevices/QoDeviceArt.h"

namespace {

// The order matters: draw() uses the frame less one as its glyph index, and counts Music and later
// frames as lit.
enum Frame { Off = 1, Block, Music, Video, Pic };

Frame frameFor(double stateType)
{
    if (stateType == QoDvState::stateTypeMusic)
        return Music;
    if (stateType == QoDvState::stateTypeVideo)
        return Video;
    // A type that is none of the three counts as off.
    return stateType == QoDvState::stateTypePic ? Pic : Off;
}

} // namespace

MediaCat::MediaCat(const Setup& setup)
    : QoDevice(setup,
               {.totalFrames = Pic,
                .labels = {
                    {"Off", Off}, {"block", Block}, {"musicaOn", Music}, {"videoOn", Video}, {"picOn", Pic}}})
{
    setArt(
        face(), [this](QPainter& painter) { draw(painter); }, QoDeviceArt::haloSpread);
    MediaCat::showFrame();
    addNameLabel();
}

void MediaCat::refresh()
{
    if (qoDvConfig().isLocked) {
        gotoAndStop(Block);
        return;
    }
    const Frame frame = frameFor(liveState().stateType);
    gotoAndStop(frame);
    if (frame != Off)
        viewToolTip(DeviceRules::fileName(liveState().stateValueStr));
    // Music has nothing to look at, so it sends "off" just as an idle player does.
    host().send(Host::Command::showmedia, frame == Video || frame == Pic ? liveState().uom : "off");
}

void MediaCat::showFrame()
{
    setLook(QString::asprintf("media %s %d %d", kind().id, functionID(), currentFrame()));
}

void MediaCat::draw(QPainter& painter) const
{
    // A blocked player keeps the off glyph, hence the repeated entry; the lock mark is drawn over
    // it.
    const std::array glyphs{kind().off, kind().off, Glyph::MusicNote, Glyph::Movie, Glyph::Image};
    const bool isLit = currentFrame() >= Music;
    QoDeviceArt::drawPlate(painter, face(), isLit, accent());
    Art::drawGlyph(painter, glyphs.at(currentFrame() - 1), QoDeviceArt::symbolRect(face()),
                   QoDeviceArt::inkOn(isLit, accent()));
    if (currentFrame() == Block)
        QoDeviceArt::drawLockMark(painter, face());
}
