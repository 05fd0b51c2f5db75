#pragma once

class QoDevice;
class QoUserInteraction;

namespace Controllers {

/// The controller for the icon's device type, lock and range, owned by the icon but not shown yet.
/// Null for an unknown device type.
QoUserInteraction* make(QoDevice& icon);

} // namespace Controllers
