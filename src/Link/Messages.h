#pragma once

#include "Core/CivilDateTime.h"
#include "Info/QoIoTServices.h"

#include <QString>

struct QoDvState;
struct QoScheduleConfig;

/// Every message that the client sends, without the closing zero byte. The server relies on the
/// exact texts. Each builder is defined beside its decoder, in `documents/`.
namespace Messages {

QString retAskQoPwd();
QString retSetQoPwd(const QString& list);
QString retAskPhyID();
QString retRequestKxStats();

QString retQoDvStateXML(const QoDvState& state);
/// The two commands that set the server's clock, date first.
std::array<QString, 2> retSetDateTime(CivilDateTime date);
QString retAskQoDvSync();
QString retRequestFreeze(double idScene);

/// -1 asks for every scene.
QString retAskQoScnCfgXML(double idScene = -1);

/// These two carry the master PIN.
QString retSendIOTSceneEnabled(CloudService service, bool enabled, double idScene);
QString retSendIotServiceManage(CloudService service, bool enabled);
QString retIoTBinding();

QString retAskQoDvScheduleXML(double idDv);
QString retQoSchedListXML(const QoScheduleConfig& list);

} // namespace Messages
