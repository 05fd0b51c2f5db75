#pragma once

#include <QtPlugin>

class DisplayObject;

/// What a module file offers: its screen. That is a QoSection, or for App9 a FavouritesScreen.
class ModulePlugin {
public:
    virtual ~ModulePlugin() = default;
    /// A new screen that `owner` owns and does not show yet.
    virtual DisplayObject* makeScreen(DisplayObject* owner) const = 0;
};

#define ModulePlugin_iid "tesmora.ModulePlugin/1"
Q_DECLARE_INTERFACE(ModulePlugin, ModulePlugin_iid)
