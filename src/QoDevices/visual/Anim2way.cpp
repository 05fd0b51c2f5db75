/*
 * Draws a motor as an on/off disc and hands each refreshed value to a travelling clip.
 */
#include "QoDevices/visual/Anim2way.h"

#include "QoDevices/QoDeviceArt.h"

Anim2way::Anim2way(const Setup& setup)
    : OnOffIcon(setup), m_anim(add<TravelClip>(kind().travel, QoDeviceArt::symbolRect(face())))
{
    // The base constructor ran only its own showFrame(), so the clip gets its first colour here.
    Anim2way::showFrame();
}

void Anim2way::refresh()
{
    showOn(shownValue() > qoDvConfig().minValue);
    m_anim->follow(shownValue());
}

void Anim2way::showFrame()
{
    OnOffIcon::showFrame();
    m_anim->setColor(QoDeviceArt::inkOn(isLit(), accent()));
}

void Anim2way::draw(QPainter& painter) const
{
    QoDeviceArt::drawPlate(painter, face(), isLit(), accent());
    if (isLockedFrame())
        QoDeviceArt::drawLockMark(painter, face());
}
