/*
 * Looks up a function in a plugin library by name, loading the library when it is first needed.
 */
#include "Platform/Plugins.h"

#include "Core/AppFolder.h"

#include <QLibrary>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcPlugins, "tesmora.plugins", QtWarningMsg)
}

QFunctionPointer Plugins::resolve(const char* plugin, const char* function)
{
    QLibrary library(AppFolder::path() + "/plugins/" + plugin + ".so");
    // The returned pointer outlives this local QLibrary, so its code must stay loaded.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const QFunctionPointer found = library.resolve(function);
    if (!found)
        qCWarning(lcPlugins).noquote() << library.errorString();
    return found;
}
