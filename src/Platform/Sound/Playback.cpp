/*
 * Starts a playback through the factory set by setFactory(), or else through the function resolved
 * from the sound plugin; without either the result is null.
 */
#include "Platform/Sound/Playback.h"

#include "Platform/Plugins.h"

namespace {
Playback::Factory* replacement = nullptr;
}

Playback* Playback::start(const QString& path, qreal volume)
{
    Factory* factory =
        replacement ? replacement : reinterpret_cast<Factory*>(Plugins::resolve("sound", "startPlayback"));
    return factory ? factory(path, volume) : nullptr;
}

void Playback::setFactory(Factory* factory)
{
    replacement = factory;
}
