/*
 * Finds out what holds the client and reports it through `done`. detect notes the platform and, if
 * there is a host, askVersion asks it for the container's version, again and again while the host
 * is not connected and time is left. decide then stores the version and either reports a panel or
 * goes on to askPage, which reports the address of the page.
 */
#include "Shell/Surroundings.h"

#include "Info/QoSettings.h"
#include "Platform/Host/Host.h"

#include <QLoggingCategory>
#include <QSysInfo>

namespace {

Q_LOGGING_CATEGORY(lcStart, "tesmora.start", QtInfoMsg)

using Answer = std::optional<QJsonValue>;
using Done = std::function<void(const Surroundings&)>;

/// A panel often boots faster than its container, which may also be slow to answer at first.
constexpr Milliseconds hostPatience = 5000ms;
constexpr Milliseconds dialPause = 100ms;

double toVersion(const QJsonValue& answer)
{
    // The version may come as text or as a number. NaN fails the comparison below, so it becomes
    // 0, as a negative number does.
    const double version = answer.isString() ? Numbers::toNumber(answer.toString()) : answer.toDouble();
    return version > 0 ? version : 0;
}

void askPage(QObject* owner, bool hasContainer, const Done& done)
{
    // If the host gives no address, an empty one is reported.
    host().call(owner, Host::Call::eval, "window.location.href", [hasContainer, done](const Answer& address) {
        done({hasContainer, address ? address->toString() : QString()});
    });
}

void decide(QObject* owner, const Answer& version, const Done& done)
{
    qoSettings().containerVersion = toVersion(version.value_or(0));
    if (qoSettings().isOnPanel()) {
        qCInfo(lcStart) << "A wall panel: its container answered version" << qoSettings().containerVersion;
        done({.hasContainer = true});
        return;
    }
    if (version)
        qCInfo(lcStart) << "Not a panel: the host's container version is" << version->toVariant().toString();
    askPage(owner, version.has_value(), done);
}

/// Until the host answers, says it has no answer, or `deadline` has passed.
void askVersion(QObject* owner, Milliseconds deadline, const Done& done)
{
    // The deadline is fixed once in detect and shared by all the tries: one that starts after 1200
    // ms may take at most 3800 ms.
    const Milliseconds left = deadline - Clock::elapsed();
    if (left <= 0ms) {
        qCInfo(lcStart) << "Not a panel: the host did not answer within" << hostPatience.count() << "ms";
        decide(owner, std::nullopt, done);
        return;
    }
    host().call(
        owner, Host::Call::containerVersion, {},
        [owner, deadline, done](const Answer& version) {
            if (version) {
                decide(owner, version, done);
            } else if (host().isConnected() && Clock::elapsed() < deadline) {
                // The host is connected and time is left, so the missing version is its answer and
                // asking again would not help.
                qCInfo(lcStart) << "Not a panel: the host knows no container version";
                askPage(owner, false, done);
            } else if (Clock::elapsed() < deadline) {
                // There is no connection yet, so the next try waits a little instead of dialling
                // without a break.
                Clock::after(owner, dialPause,
                             [owner, deadline, done] { askVersion(owner, deadline, done); });
            } else {
                // The time is up; the check at the top of askVersion logs that and goes on without
                // a version.
                askVersion(owner, deadline, done);
            }
        },
        left);
}

} // namespace

void Surroundings::detect(QObject* owner, const Done& done)
{
    // Only three lower-case letters are kept: "linux" becomes "lin".
    qoSettings().osVersion = QSysInfo::kernelType().left(3).toLower();
    if (QSysInfo::productType() == u"ios")
        qoSettings().isIOS = true;
    if (!host().isAvailable()) {
        done({});
        return;
    }
    askVersion(owner, Clock::elapsed() + hostPatience, done);
}
