#include "UI/cameras/QoVideoCam.h"

#include "Art/Shapes.h"
#include "Info/language.h"
#include "Platform/Net/Address.h"
#include "Platform/Stage/Stage.h"
#include "UI/cameras/MJPEG.h"
#include "UI/cameras/PanTiltBar.h"
#include "UI/cameras/QoVideoCamBS.h"

namespace {

/// From ten on they lie on top of each other, and each costs a connection and a picture.
constexpr qsizetype mostCameras = 16;

constexpr QRectF oneSlot(118, 78, 788, 591);
constexpr std::array<QRectF, 2> twoSlots{{{6, 176, 500, 375}, {518, 176, 500, 375}}};
constexpr std::array<QRectF, 4> fourSlots{
    {{6, 73, 500, 300}, {518, 73, 500, 300}, {6, 375, 500, 300}, {518, 375, 500, 300}}};
constexpr std::array<QRectF, 6> sixSlots{{
    {6, 73, 692, 415.2},
    {715, 73, 300, 180},
    {715, 282, 300, 180},
    {715, 495, 300, 180},
    {367, 495, 300, 180},
    {6, 495, 300, 180},
}};
constexpr std::array<QRectF, 9> nineSlots{{
    {8, 74, 320, 192},
    {349, 74, 320, 192},
    {690, 74, 320, 192},
    {8, 278, 320, 192},
    {349, 278, 320, 192},
    {690, 278, 320, 192},
    {8, 482, 320, 192},
    {349, 482, 320, 192},
    {690, 482, 320, 180},
}};

void addHeader(DisplayObject* viewer)
{
    viewer->add<TextField>(QRectF(88, 12, 520, 56), Theme::title.colored(Theme::accent), texts().telecamere);
    viewer->add<TextField>(QRectF(620, 12, 330, 56), Theme::caption.sized(16).aligned(Qt::AlignRight),
                           texts().tocca_per_chiudere);
    constexpr QPointF cross(988, 40);
    Art::addCard(viewer, Art::squareAt(cross, 48), {Theme::raisedCard, {}, 24});
    Art::addGlyph(viewer, Glyph::Close, Art::squareAt(cross, 24), Theme::text);
}

} // namespace

QoVideoCam::QoVideoCam()
{
    setCoversWidgets(true);
    Art::addBackdrop(this);
    addHeader(this);
    m_bar = add<PanTiltBar>();
    m_cameras = add();
}

QRectF QoVideoCam::getDimAndPos(qsizetype index, qsizetype count)
{
    switch (count) {
    case 2: return twoSlots.at(index);
    case 3:
    case 4: return fourSlots.at(index);
    case 5:
    case 6: return sixSlots.at(index);
    case 7:
    case 8:
    case 9: return nineSlots.at(index);
    default: return oneSlot;
    }
}

void QoVideoCam::show(CameraKind flusso, const QString& sorgente, bool canBeControlled)
{
    if (!isOnStage())
        qoApp().addChild(this);
    m_cameras->disposeChildren();

    const QStringList addresses = Address::splitList(sorgente);
    m_bar->steer(canBeControlled && addresses.size() == 1 ? std::optional(addresses.first()) : std::nullopt);
    for (qsizetype i = std::max<qsizetype>(addresses.size() - mostCameras, 0); i < addresses.size(); ++i) {
        const QRectF slot = getDimAndPos(i, addresses.size());
        if (flusso == CameraKind::JPG)
            m_cameras->add<QoVideoCamBS>(addresses[i], slot.size())->setPos(slot.topLeft());
        else
            addStream(addresses[i], slot);
    }
}

void QoVideoCam::addStream(const QString& address, const QRectF& slot)
{
    auto* stream = m_cameras->add<MJPEG>(address, slot.size());
    stream->setPos(slot.topLeft());
    // Where streams share a slot, a live one must not lie under an empty one.
    connect(
        stream, &MJPEG::videoReady, this, [this, stream] { m_cameras->addChild(stream); },
        Qt::SingleShotConnection);
}

void QoVideoCam::onAddedToStage()
{
    Stage::instance()->on(Pointer::Press, this, &DisplayObject::removeFromParent);
}

void QoVideoCam::onRemovedFromStage()
{
    Stage::instance()->off(Pointer::Press, this);
    m_cameras->disposeChildren();
}
