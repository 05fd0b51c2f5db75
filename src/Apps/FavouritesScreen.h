#pragma once

#include "Context/QoApp.h"

/// The favourites screen as the shell knows it; the class itself lives in its module file.
class FavouritesScreen : public DisplayObject {
    Q_OBJECT

public:
    /// Where the family has got to: the folders opened, from the top, and the scroll of the last.
    struct Place {
        struct Folder {
            double id;
            QString label;
        };
        std::vector<Folder> folders;
        QPoint scroll;
        /// The tile whose preset overlay is open: its place in the level and its device.
        std::optional<std::pair<size_t, double>> lifted;
    };

    /// Called once, before the screen is shown.
    virtual void _init(const StoredPrefTheme& theme) = 0;
    virtual void dvStateChanged(double idDv) = 0;
    /// Opens the theme panel; null when it is open already.
    virtual DisplayObject* showSettingPreferiti() = 0;

    virtual Place place() const = 0;
    /// On show, opens as much of that place as the tree now holds: where a folder has gone, the one
    /// above it stays open, unscrolled and with no overlay.
    virtual void goTo(const Place& place) = 0;
};
