#pragma once

#include "Apps/FavouritesScreen.h"
#include "Info/QoPreferito.h"

class QoPrefDevice;
class QoSimpleButton;
class ScrollView;

/// The favourites screen: one level of the tree at a time, as two rows of tiles that scroll sideways.
class QoPreferiti : public FavouritesScreen {
    Q_OBJECT

public:
    QoPreferiti();

    void _init(const StoredPrefTheme& theme) override;
    void dvStateChanged(double idDv) override;
    DisplayObject* showSettingPreferiti() override;
    Place place() const override;
    void goTo(const Place& place) override;

    void drawToolBar();
    /// Replaces every tile.
    void drawPreferiti(PreferitiList list);
    const PreferitiList& actualPreferiti() const { return m_actualPreferiti; }
    void goDeeper(const QoPreferito& folder);

    void enableScrolling();
    void disableScrolling();

protected:
    void onAddedToStage() override { startApp(); }
    void onRemovedFromStage() override;

private:
    /// An open folder, and the level that it lies in.
    struct Descent {
        Place::Folder folder;
        PreferitiList above;
    };

    void startApp();
    void goBack();
    void showPath();
    DisplayObject* addTile(const QoPreferito& node);
    /// The tile of that device at that place in the level, or else its first.
    QoPrefDevice* deviceTile(size_t index, double idDv) const;

    ScrollView* m_scroller;
    TextField* m_label;
    QoSimpleButton* m_btnBack;
    PreferitiList m_actualPreferiti;
    std::vector<Descent> m_preferitiPath;
    /// Those of the level on show, the one lifted into its preset overlay included.
    std::vector<DisplayObject*> m_tiles;
};
