#pragma once

/// Lets Qt's HTTP thread work off what is queued for it. Stopped any earlier, it leaks the requests
/// that have just ended, and the leak check would fail a test at random.
void drainNetworkThread();
