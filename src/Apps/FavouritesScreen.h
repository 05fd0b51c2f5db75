#pragma once

#include "Context/QoApp.h"

/// The favourites screen as the shell knows it; the class itself lives in its module file.
class FavouritesScreen : public DisplayObject {
    Q_OBJECT

public:
    /// Called once, before the screen is shown.
    virtual void _init(const StoredPrefTheme& theme) = 0;
    virtual void dvStateChanged(double idDv) = 0;
    /// Opens the theme panel; null when it is open already.
    virtual DisplayObject* showSettingPreferiti() = 0;
};
