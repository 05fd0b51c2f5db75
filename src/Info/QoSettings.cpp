#include "Info/QoSettings.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcLog, "tesmora.log", QtWarningMsg)

constexpr int logLines = 36;
constexpr int logLineLength = 80;
} // namespace

QString QoSettings::cliKey() const
{
    if (cliNum == u"0")
        return "0";
    if (cliNum == u"Web")
        return "18";
    if (cliNum == u"Mobile")
        return "19";
    return Numbers::toText(Numbers::toNumber(cliNum) + 1);
}

void QoSettings::LogIt(const QString& message, int level)
{
    if (level <= debugLevel || !spia)
        return;
    if (m_logLines.size() >= logLines)
        m_logLines.clear();
    m_logLines.append('\n' + message.left(logLineLength));
    spia(m_logLines.join(QString()));
    qCDebug(lcLog).noquote() << message;
}

void QoSettings::resetSettings()
{
    defaultFuncZone = defaultFuncSubZone = defaultGeoZone = 0;
    serial.clear();
    physicID.clear();
    isDemo = false;
    geoZones.clear();
    funcZones.clear();
    dvConfigList.clear();
    sceneConfigList.clear();
    messageList.clear();
    preferitiList.clear();
    backgroundList.clear();
    camList.clear();
}

void QoSettings::forgetOtherServer()
{
    const QStringList server =
        isDemo ? QStringList{"demo"} : QStringList{kxIp, Numbers::toText(kxPort), cliNum};
    if (std::exchange(m_lastServer, server) == server)
        return;
    doorPhone = {};
    kxMasterPin.clear();
    kxStats = {};
    iotServices = {};
    idDate = idTime = noCareVal;
}

QoSettings& qoSettings()
{
    static QoSettings settings;
    return settings;
}
