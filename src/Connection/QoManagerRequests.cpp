// What the screens ask of the server.

#include "Connection/QoManager.h"
#include "Link/QoSocket.h"

void QoManager::sendDvState(const QoDvState& state)
{
    // This tests for a link object, not for `m_isUp`: during an outage the command is still handed
    // to the link. The other requests here do the same.
    if (m_link)
        m_link->setQoDvState(state);
}

void QoManager::sendSchedule(const QoScheduleConfig& list)
{
    if (m_link)
        m_link->sendSchedule(list);
}

void QoManager::requestFreeze(double idScene)
{
    if (!m_link)
        return;
    m_link->requestFreeze(idScene);
    // Asked after the freeze, because a list fetched before it could still describe the old scene.
    m_link->askQoSceneConfig();
}

void QoManager::setDateTime(CivilDateTime date)
{
    if (m_link)
        m_link->setDateTime(date);
}

void QoManager::sendSceneIOTPermission(double idScene, CloudService service, bool enabled)
{
    if (m_link)
        m_link->setSceneIOTEnable(service, enabled, idScene);
}

void QoManager::sendServiceIOTPermission(CloudService service, bool enabled)
{
    if (m_link)
        m_link->setServiceIotEnable(service, enabled);
}

bool QoManager::setIoTBinding()
{
    // Without a link the second call is not made; otherwise the result is the link's own.
    return m_link && m_link->setIoTBinding();
}

void QoManager::askPwd(const QObject* owner, std::function<void(const QString&)> listener)
{
    if (!m_link)
        return;
    // The listener is added before the request goes out, so that even an immediate answer finds
    // it. Without a link it is not kept at all, and the owner has to ask again.
    m_pinListeners.add(owner, std::move(listener));
    m_link->askQoSecurityPw();
}

void QoManager::setPwd(const QString& pinList, const QObject* owner, std::function<void(bool)> listener)
{
    if (!m_link)
        return;
    m_pinWriteListeners.add(owner, std::move(listener));
    m_link->setQoSecurityPw(pinList);
}

void QoManager::askQoSchedule(double idDv, const QObject* owner,
                              std::function<void(const QoScheduleConfig&)> listener)
{
    if (!m_link)
        return;
    // `idDv` goes into the request but is not stored with the listener, which therefore also hears
    // schedules asked for other ids.
    m_scheduleListeners.add(owner, std::move(listener));
    m_link->askQoDvSchedule(idDv);
}

void QoManager::askPreferiti(const QObject* owner, std::function<void(const PreferitiList&)> listener)
{
    if (!m_link)
        return;
    m_favouritesListeners.add(owner, std::move(listener));
    m_link->askQoPreferiti();
}

// Passes an answer to the listeners of its kind. PWCONF and PWREFUSED reach the same listeners, as
// true and false; types not named here are ignored. A DVSCHEDLST packet must carry its
// configuration, since the pointer is followed directly.
void QoManager::tellListeners(const eventOnPacket& packet)
{
    switch (packet.type) {
    case eventOnPacket::PW: m_pinListeners.notify(packet.string); break;
    case eventOnPacket::PWCONF: m_pinWriteListeners.notify(true); break;
    case eventOnPacket::PWREFUSED: m_pinWriteListeners.notify(false); break;
    case eventOnPacket::DVSCHEDLST: m_scheduleListeners.notify(*packet.qoDvSchedConfig); break;
    case eventOnPacket::PRFT: m_favouritesListeners.notify(packet.preferitiList); break;
    default: break;
    }
}
