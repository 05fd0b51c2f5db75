#pragma once

#include "Apps/FavouritesScreen.h"

/// The favourites screen.
class QoPreferiti : public FavouritesScreen {
    Q_OBJECT

public:
    void _init(const StoredPrefTheme&) override {}
    void dvStateChanged(double) override {}
};
