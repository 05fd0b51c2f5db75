#include "Shell/Navigation.h"

#include "Apps/FavouritesScreen.h"
#include "Apps/QoSection.h"
#include "Info/QoSettings.h"
#include "Info/QoUiPosition.h"
#include "Shell/ModuleLoader.h"
#include "Shell/SavedChoices.h"
#include "UI/screens/QoMenu.h"

namespace {

/// The field of the server's PIN list that guards the protected section.
constexpr auto securityKey = "1";

bool isProtected(int functionID)
{
    const QoSettings& settings = qoSettings();
    return !settings.isDemo && settings.secBut != u"0" && settings.secBut == QString::number(functionID - 1);
}

void chooseFirstZone()
{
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
    if (!m_mainMenu || !qoSettings().geoZones.contains(qoSettings().currentGeoZone))
        chooseFirstZone();

    if (!m_mainMenu) {
        m_mainMenu = QoUiPosition::isNarrow() ? m_app.make<QoMenu>() : m_app.make<QoMenuW>();
        m_mainMenu->setX(QoUiPosition::getMenuCoord().x());
        connect(m_mainMenu, &QoMenu::funcChangeRequested, this, &Navigation::mainMenuChange);
        show(m_mainMenu);
    } else if (QoSection* section = shownSection()) {
        section->redrawApp();
        drawStrips(section);
    }
}

void Navigation::showPreferiti(FavouritesScreen* screen)
{
    drop(m_preferitiApp);
    m_preferitiApp = screen;
    screen->_init(SavedChoices::prefTheme());
    show(screen);
}

void Navigation::reset()
{
    goHome();
    qoSettings().currentFuncZoneNum = QoMenu::home;
    drop(m_mainMenu);
    drop(m_preferitiApp);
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
    if (!section)
        return;
    if (!isProtected(proposedZone)) {
        displayApp(section);
        return;
    }
    m_app.checkSecur(securityKey, PinMode::SECURITY, m_mainMenu, [this, section] {
        m_app.removeSecure();
        displayApp(section);
    });
}

void Navigation::displayApp(QoSection* section)
{
    hideSection();
    qoSettings().currentFuncZoneNum = section->functionID();
    m_mainMenu->showCurrent(section->functionID());
    section->setPos(section->stagePos());
    show(section);
    // Only now, since the section may choose its tab as it starts.
    drawStrips(section);
    m_app.stopGesture = false;
    if (section->isOnStage())
        show(section);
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
    if (QoSection* section = shownSection())
        section->removeFromParent();
}

void Navigation::drawStrips(const QoSection*) {}
