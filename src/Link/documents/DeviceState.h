#pragma once

#include "Info/QoDvState.h"
#include "Link/XmlNode.h"

/// The state element, for the documents that hold one inside them.
namespace DeviceState {

QoDvState read(const XmlNode& stateElement, Required& required);
/// The number of a received value text: the no-value marker reads as 0.
double valueOf(QStringView text);

/// The text or the number, as the state's type asks.
QString valueText(const QoDvState& state);
QString write(const QoDvState& state, const QString& value);

} // namespace DeviceState
