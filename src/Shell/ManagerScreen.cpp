/*
 * Passes what the connection manager reports or asks on to the application's root and its parts.
 * Progress reports and device changes reach only the screens that exist at that moment and are
 * otherwise dropped. The few decisions made here are about precedence: which notice may replace
 * another, and which PIN dialog may be closed. No state is kept besides the reference to the root.
 */
#include "Shell/ManagerScreen.h"

#include "Apps/FavouritesScreen.h"
#include "Apps/QoSection.h"
#include "Connection/QoManager.h"
#include "Info/language.h"
#include "Shell/DaDovevavozezEZIR.h"
#include "Shell/ModuleLoader.h"
#include "Shell/Navigation.h"
#include "Toolkit/QoPopup.h"
#include "UI/screens/QoLockedScreen.h"
#include "UI/screens/QoMsg.h"
#include "UI/screens/QoPersistentMenu.h"
#include "UI/screens/QoPwCheck.h"
#include "UI/screens/StartScreen.h"

bool ManagerScreen::isStartScreenShown() const
{
    return m_app.startScreen() != nullptr;
}

void ManagerScreen::onPacketArrivedNotify(const QString& text)
{
    if (StartScreen* screen = m_app.startScreen())
        screen->setDownloadingText(text);
}

void ManagerScreen::onPacketProgressNotify(int percent)
{
    if (StartScreen* screen = m_app.startScreen())
        screen->setDownloadingProgress(percent);
}

void ManagerScreen::clientSettingsRead()
{
    m_app.applyCursor();
}

void ManagerScreen::showLinkUp()
{
    // A start screen that connects by itself makes the drop-down ignore touches; this lets it take
    // them again.
    if (DisplayObject* menu = m_app.persistentMenu())
        menu->setPointerEnabled(true);
    if (StartScreen* screen = m_app.startScreen())
        screen->showLinkUp();
    QoPopup::instance().hide();
}

void ManagerScreen::showFailure(const QString& text, FailureButton button)
{
    QoPopup& popup = QoPopup::instance();
    // A restart is what a family wants most while the link is down: the notice must not drop a question
    // that leads to one. Nor must its repeat wipe, unread, what a panel opened over it has to say.
    if (popup.asksRestart() || (button == FailureButton::Restart && popup.cameAboveAsker()))
        return;
    const QoPopup::Type type = button == FailureButton::Restart ? QoPopup::RESTART : QoPopup::OK;
    popup.show(text, type, &m_app, [this] { m_app.resetSystem(); });
    // Must follow show, because placeBeneathCall leaves a notice alone unless it is already a
    // child of the root.
    m_app.placeBeneathCall(&popup);
}

void ManagerScreen::showNotice(const QString& text)
{
    QoPopup::instance().show(text);
}

void ManagerScreen::checkLogin(const QString& key, std::function<void(bool)> answer)
{
    // With the manager as owner, a PIN entered after that manager has been deleted has no effect.
    // The answer is called only with true, and not at all without a passed check.
    m_app.checkSecur(key, PinMode::LOGIN, m_app.qoManager(), [this, answer = std::move(answer)] {
        // This dialog has taken the place of the lock's, and asks for the same PIN.
        if (auto* lock = m_app.findOpen<QoLockedScreen>(); lock && lock->awaitsPin())
            lock->dispose();
        answer(true);
    });
}

void ManagerScreen::removeSecure()
{
    // The panel passes the gate at every reconnection, and a locked screen must keep its dialog.
    if (const auto* dialog = m_app.findOpen<QoPwCheck>(); dialog && dialog->mode() == PinMode::LOGIN)
        m_app.removeSecure();
}

void ManagerScreen::drawIt()
{
    m_app.modules().loadApps();
}

void ManagerScreen::drawPreferiti(bool keepPlace)
{
    // Set before loading starts, because the screen is shown only later, when the loader hands it
    // over.
    m_app.navigation().keepPreferitiPlace(keepPlace);
    m_app.modules().loadPreferiti();
}

void ManagerScreen::resetApp()
{
    m_app.resetAppKeepingLock();
}

void ManagerScreen::drawPersistent()
{
    m_app.drawPersistent();
}

void ManagerScreen::connesso()
{
    // Needs the drop-down to exist, as do the three methods below. The root makes it in
    // loadOptions before the start screen, and a reset detaches it without clearing the pointer.
    m_app.dropDown()->connesso();
}

void ManagerScreen::showPasswordItem(bool show)
{
    m_app.dropDown()->showPasswordItem(show);
}

void ManagerScreen::showSettingsPref(bool show)
{
    m_app.dropDown()->showSettingsPref(show);
}

void ManagerScreen::showIotOptions(bool show)
{
    m_app.dropDown()->showIotOptions(show);
}

void ManagerScreen::qoDvStateReceived(double idDv)
{
    // The favourites and a section can both be there and show the same device, so each is told.
    if (FavouritesScreen* favourites = m_app.navigation().preferitiApp())
        favourites->dvStateChanged(idDv);
    if (QoSection* section = m_app.navigation().shownSection())
        section->dvStateChanged(idDv);
}

void ManagerScreen::qoSceneListReceived()
{
    emit m_app.sceneListReceived();
    if (QoSection* section = m_app.navigation().shownSection())
        section->sceneListReceived();
}

void ManagerScreen::qoIoTStateReceived(int id)
{
    if (QoSection* section = m_app.navigation().shownSection())
        section->ioTStateChanged(id);
}

void ManagerScreen::iotServicesReceived()
{
    emit m_app.iotServicesReceived();
}

void ManagerScreen::popUpTheMessage()
{
    // An open panel takes the new message, so messages do not pile up as separate panels.
    auto* panel = m_app.findOpen<QoMsg>();
    (panel ? panel : m_app.open<QoMsg>())->popUpTheMessage();
}

void ManagerScreen::showFrontCamera(const QString& source)
{
    m_app.showCamera(CameraKind::JPG, source, false);
}

void ManagerScreen::saveSystemDefault(const QoAddress& system, bool autoConnect, bool reset)
{
    m_app.saveSystemDefault(system, autoConnect, reset);
}
