#pragma once

#include <QtGlobal>

/// The libraries under `plugins/`, which keep heavy dependencies out of the process until first use.
namespace Plugins {

/// Loads the plugin for good and gives its `extern "C"` function. Null, with a warning, on failure.
QFunctionPointer resolve(const char* plugin, const char* function);

} // namespace Plugins
