#include "Info/QoDvState.h"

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
