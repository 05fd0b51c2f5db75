#include "Shell/Surroundings.h"

#include "Info/QoSettings.h"
#include "Platform/Host/Host.h"

#include <QSysInfo>

namespace {

using Answer = std::optional<QJsonValue>;

double toVersion(const QJsonValue& answer)
{
    const double version = answer.isString() ? Numbers::toNumber(answer.toString()) : answer.toDouble();
    return version > 0 ? version : 0;
}

} // namespace

void Surroundings::detect(QObject* owner, const std::function<void(const Surroundings&)>& done)
{
    qoSettings().osVersion = QSysInfo::kernelType().left(3).toLower();
    if (QSysInfo::productType() == u"ios")
        qoSettings().isIOS = true;
    if (!host().isAvailable()) {
        done({});
        return;
    }

    host().call(owner, Host::Call::containerVersion, [owner, done](const Answer& version) {
        const bool hasContainer = version.has_value();
        qoSettings().containerVersion = toVersion(version.value_or(0));
        if (qoSettings().isOnPanel()) {
            done({.hasContainer = true});
            return;
        }
        host().call(owner, Host::Call::eval, "window.location.href",
                    [hasContainer, done](const Answer& address) {
                        done({hasContainer, address ? address->toString() : QString()});
                    });
    });
}
