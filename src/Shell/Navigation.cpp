/*
 * Puts the main menu, the current section with its strips, and the favourites on the application's
 * stage, and handles the moves between them. A request from the main menu passes the checks in
 * mainMenuChange and ends in displayApp or goHome, while one from a strip goes straight to the
 * current section. No pointer to that section is kept: it is looked up in the module loader by the
 * registry's currentFuncZoneNum, so displayApp has to hide the old section before it changes that
 * number.
 */
#include "Shell/Navigation.h"

#include "Apps/QoSection.h"
#include "Info/QoSettings.h"
#include "Info/QoUiPosition.h"
#include "Shell/ModuleLoader.h"
#include "Shell/SavedChoices.h"
#include "UI/screens/QoMenuZone.h"
#include "UI/screens/QoSubFunctionMenu.h"

namespace {

/// The field of the server's PIN list that guards the protected section.
constexpr auto securityKey = "1";

// The setting holds the section's number less one: "2" protects section 3. "0" protects none, and
// in a demo no section is protected.
bool isProtected(int functionID)
{
    const QoSettings& settings = qoSettings();
    return !settings.isDemo && settings.secBut != u"0" && settings.secBut == QString::number(functionID - 1);
}

void chooseFirstZone()
{
    // Without zones the number becomes NaN, which compares equal to no zone's number.
    QoSettings& settings = qoSettings();
    const GeoZoneTable& zones = settings.geoZones;
    settings.currentGeoZone = zones.isEmpty() ? Numbers::NaN : zones.begin()->second.idGeoZone;
}

} // namespace

Navigation::Navigation(QoApp& app, const ModuleLoader& modules)
    : QObject(&app), m_app(app), m_modules(modules)
{
}

QoSection* Navigation::shownSection() const
{
    return m_modules.functionApp(qoSettings().currentFuncZoneNum);
}

void Navigation::show(DisplayObject* screen)
{
    screen->setLayer(QoApp::ScreenLayer);
    m_app.addChild(screen);
}

void Navigation::drawMainMenu()
{
    // An existing choice survives new records as long as they still hold that zone.
    if (!m_mainMenu || !qoSettings().geoZones.contains(qoSettings().currentGeoZone))
        chooseFirstZone();

    if (!m_mainMenu) {
        m_mainMenu = QoUiPosition::isNarrow() ? m_app.make<QoMenu>() : m_app.make<QoMenuW>();
        m_mainMenu->setX(QoUiPosition::getMenuCoord().x());
        connect(m_mainMenu, &QoMenu::funcChangeRequested, this, &Navigation::mainMenuChange);
        show(m_mainMenu);
    } else if (QoSection* section = shownSection()) {
        // The reload comes first, since the strips are drawn from the tab and the needs that the
        // section reports afterwards.
        section->reloadApp();
        drawStrips(section);
    }
}

void Navigation::showPreferiti(FavouritesScreen* screen)
{
    // The place has to be read before the old screen is dropped, and is applied only once the new
    // one is initialised and on the stage.
    std::optional<FavouritesScreen::Place> place;
    if (m_keepPlace && m_preferitiApp)
        place = m_preferitiApp->place();
    drop(m_preferitiApp);
    m_preferitiApp = screen;
    screen->_init(SavedChoices::prefTheme());
    show(screen);
    if (place)
        screen->goTo(*place);
}

void Navigation::reset()
{
    // This runs while the number still names the section; once it says home, the lookup finds
    // nothing to take off.
    goHome();
    qoSettings().currentFuncZoneNum = QoMenu::home;
    drop(m_mainMenu);
    drop(m_preferitiApp);
    m_keepPlace = false;
}

void Navigation::mainMenuChange(int proposedZone)
{
    if (proposedZone == qoSettings().currentFuncZoneNum)
        return;
    if (proposedZone == QoMenu::home) {
        goHome();
        return;
    }
    QoSection* section = m_modules.functionApp(proposedZone);
    // For a section that is not loaded the request is dropped, and what is on show stays.
    if (!section)
        return;
    if (!isProtected(proposedZone)) {
        displayApp(section);
        return;
    }
    // Until the callback runs, the current section and its number stay as they are.
    m_app.checkSecur(securityKey, PinMode::SECURITY, m_mainMenu, [this, section] {
        m_app.removeSecure();
        displayApp(section);
    });
}

void Navigation::displayApp(QoSection* section)
{
    // The old section is found through the current number, which the next line replaces.
    hideSection();
    qoSettings().currentFuncZoneNum = section->functionID();
    m_mainMenu->showCurrent(section->functionID());
    section->setPos(section->stagePos());
    show(section);
    // The section may choose its tab as it starts, so the strips come after it, and it is raised again.
    drawStrips(section);
    show(section);
    m_app.stopGesture = false;
}

void Navigation::goHome()
{
    hideSection();
    drawStrips(nullptr);
    m_app.stopGesture = true;
    if (m_mainMenu)
        m_mainMenu->showCurrent(QoMenu::home);
}

void Navigation::hideSection()
{
    // The section only leaves the stage; the loader keeps it for its next showing.
    if (QoSection* section = shownSection())
        section->removeFromParent();
}

void Navigation::drawStrips(const QoSection* section)
{
    if (section && section->needSubFunction())
        setSubFunctionMenu(section->curSubFunction());
    else
        drop(m_subFuncZoneMenu);

    if (section && section->needGeoZoneMenu())
        setZoneMenu();
    else
        drop(m_zoneMenu);
}

void Navigation::setSubFunctionMenu(double selectedTab)
{
    // The strip stays through a change between two sections that both want it, so it is connected
    // once and only drawn anew.
    if (!m_subFuncZoneMenu) {
        m_subFuncZoneMenu = m_app.make<QoSubFunctionMenu>();
        m_subFuncZoneMenu->setPos(QoUiPosition::getFunctionZoneCoord());
        connect(m_subFuncZoneMenu, &QoSubFunctionMenu::subFuncChangeRequested, this,
                &Navigation::subFunctionChanged);
        show(m_subFuncZoneMenu);
    }
    m_subFuncZoneMenu->draw(selectedTab);
}

void Navigation::setZoneMenu()
{
    if (!m_zoneMenu) {
        m_zoneMenu = m_app.make<QoMenuZone>();
        m_zoneMenu->setPos(QoUiPosition::getGeoZoneCoord());
        connect(m_zoneMenu, &QoMenuZone::geoChangeRequested, this, &Navigation::geoMenuChange);
        show(m_zoneMenu);
    }
    m_zoneMenu->draw();
}

void Navigation::geoMenuChange(double proposedZone)
{
    // The zone is stored before the section hears of the change, because the call itself carries
    // no zone.
    qoSettings().currentGeoZone = proposedZone;
    if (QoSection* section = shownSection())
        section->geoZoneChanged();
}

void Navigation::subFunctionChanged(double tabId)
{
    if (QoSection* section = shownSection())
        section->funcZoneChanged(tabId);
}
