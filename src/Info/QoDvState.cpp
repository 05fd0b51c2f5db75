#include "Info/QoDvState.h"

#include <cmath>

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
