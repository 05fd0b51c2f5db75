#pragma once

#include "Apps/FavouritesScreen.h"
#include "UI/screens/QoMenu.h"

class ModuleLoader;
class QoMenuZone;
class QoSection;
class QoSubFunctionMenu;

/// The screens of a connected client and the ways between them: the main menu and the section on show
/// with its strips, or the favourites.
class Navigation : public QObject {
    Q_OBJECT

public:
    Navigation(QoApp& app, const ModuleLoader& modules);

    /// Over a menu that is there already, draws what is on show again from the new records.
    void drawMainMenu();
    /// Whether a new favourites screen opens where the one it replaces had got to.
    void keepPreferitiPlace(bool keep) { m_keepPlace = keep; }
    void showPreferiti(FavouritesScreen* screen);
    /// Takes all its screens away.
    void reset();

    QoMenu* mainMenu() const { return m_mainMenu; }
    FavouritesScreen* preferitiApp() const { return m_preferitiApp; }
    /// Null at home.
    QoSection* shownSection() const;

private:
    void mainMenuChange(int proposedZone);
    void displayApp(QoSection* section);
    void goHome();
    void hideSection();
    /// Those that `section` asks for; the others go.
    void drawStrips(const QoSection* section);
    void setSubFunctionMenu(double selectedTab);
    void setZoneMenu();
    void geoMenuChange(double proposedZone);
    void subFunctionChanged(double tabId);
    void show(DisplayObject* screen);

    QoApp& m_app;
    const ModuleLoader& m_modules;
    QPointer<QoMenu> m_mainMenu;
    QPointer<QoMenuZone> m_zoneMenu;
    QPointer<QoSubFunctionMenu> m_subFuncZoneMenu;
    QPointer<FavouritesScreen> m_preferitiApp;
    bool m_keepPlace = false;
};
