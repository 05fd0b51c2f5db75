#include "Info/QoDvState.h"

#include <QLoggingCategory>

#include <cmath>

namespace {
Q_LOGGING_CATEGORY(lcState, "tesmora.state", QtWarningMsg)
}

bool QoDvState::hasNumber() const
{
    return !std::isnan(stateValue) && stateValue != noCareVal;
}

QoDvState& QoDvState::copyTo(QoDvState& target) const
{
    QoDvState copy = *this;
    copy.messageState = target.messageState;
    copy.messageString = target.messageString;
    return target = std::move(copy);
}

QoDvState QoDvState::copyTo() const
{
    QoDvState copy;
    copyTo(copy);
    return copy;
}

void QoDvState::toString() const
{
    qCDebug(lcState) << "device" << idDv << "type" << stateType << "value" << stateValue << stateValueStr
                     << "timeFleeting" << timeFleeting << "speed" << speed << "endValue" << endValue;
}
