/*
 * Runs the life of the application's root, from start-up through connection to resets. At start-up
 * the surroundings are detected, then the saved choices are read, then the drop-down and the start
 * screen are built. The module loader reports through signals, and once the sections are loaded
 * the main menu replaces the start screen. Resets have two depths: clearScreens empties the
 * display and leaves the connection alone, while resetSystem also ends the door call, drops the
 * connection manager and loads the options again. Panels that can vanish by themselves are held in
 * guarded pointers and tested before use.
 */
#include "Shell/DaDovevavozezEZIR.h"

#include "Apps/FavouritesScreen.h"
#include "Apps/QoSection.h"
#include "Art/Theme.h"
#include "Connection/QoManager.h"
#include "Info/QoSettings.h"
#include "Info/QoUiPosition.h"
#include "Info/language.h"
#include "Platform/Host/Host.h"
#include "Platform/Net/AppFile.h"
#include "Platform/Stage/NativeTextBox.h"
#include "Platform/Stage/Stage.h"
#include "Platform/Stage/TextField.h"
#include "Platform/Stage/Tween.h"
#include "Shell/BackKey.h"
#include "Shell/ModuleLoader.h"
#include "Shell/Navigation.h"
#include "Shell/SavedChoices.h"
#include "Shell/Surroundings.h"
#include "Toolkit/QoPopup.h"
#include "UI/cameras/QoDoorPhone.h"
#include "UI/cameras/QoVideoCam.h"
#include "UI/esploso/DetailViews.h"
#include "UI/screens/Help.h"
#include "UI/screens/QoLockedScreen.h"
#include "UI/screens/QoMenu.h"
#include "UI/screens/QoPersistentMenu.h"
#include "UI/screens/QoPwCheck.h"
#include "UI/screens/StartScreen.h"

#include <QLoggingCategory>
#include <QSysInfo>

namespace {
Q_LOGGING_CATEGORY(lcShell, "tesmora.shell", QtWarningMsg)

constexpr QRectF headerBox{88, 12, 700, 56};
/// Every log line begins with a line break, so the first row stays empty.
constexpr QRectF logBox{604, -12, 416, 560};
constexpr TextFormat logFormat{
    .size = 12, .color = Theme::offOutline, .align = Qt::AlignRight | Qt::AlignTop};
constexpr int shownLogLevel = 30;

// Judges by the processor alone. The prefixes cover names such as "arm64" and "x86_64", while
// "i386" matches neither and needs its own test.
bool hasBackKey()
{
    const QString processor = QSysInfo::currentCpuArchitecture();
    return processor.startsWith("arm") || processor.startsWith("x86") || processor == u"i386";
}

} // namespace

DaDovevavozezEZIR::DaDovevavozezEZIR()
    : m_header(add<TextField>(headerBox, Theme::title.colored(Theme::accent))),
      m_txtLog(add<TextField>(logBox, logFormat)), m_modules(new ModuleLoader(this)),
      m_navigation(new Navigation(*this, *m_modules))
{
    m_header->setLayer(ScreenLayer);
    m_header->setTouchable(false);
    m_txtLog->setLayer(NoticeLayer);
    m_txtLog->setTouchable(false);
    m_txtLog->setVisible(false);
    // This captures the bare root, so the destructor has to take it out again before the log field
    // is gone.
    qoSettings().spia = [this](const QString& log) { m_txtLog->setText(log); };
    make<QoPopup>(this);
    DetailViews::install();
    hearModules();
}

DaDovevavozezEZIR::~DaDovevavozezEZIR()
{
    // The manager was given m_managerScreen, a member of this object, so it is reset while that
    // member still exists.
    dropManager();
    qoSettings().spia = nullptr;
}

void DaDovevavozezEZIR::hearModules()
{
    connect(m_modules, &ModuleLoader::statusPosted, this,
            [this](const QString& text) { m_managerScreen.onPacketArrivedNotify(text); });
    connect(m_modules, &ModuleLoader::progressed, this,
            [this](int percent) { m_managerScreen.onPacketProgressNotify(percent); });
    connect(m_modules, &ModuleLoader::failed, this, [this](const QString& file) {
        m_managerScreen.showFailure(texts().err_modulo + file, QoManagerScreen::FailureButton::Ok);
    });
    connect(m_modules, &ModuleLoader::appsLoaded, this, &DaDovevavozezEZIR::drawMainMenu);
    connect(m_modules, &ModuleLoader::preferitiLoaded, this, [this](FavouritesScreen* screen) {
        drop(m_startScreen);
        // The screen that goes may have hidden it for an open folder.
        m_dropDown->setVisible(true);
        m_navigation->showPreferiti(screen);
    });
}

// Start-up

void DaDovevavozezEZIR::start()
{
    QoUiPosition::setDimension(Stage::rect.width(), Stage::rect.height());
    qoSettings().currentFuncZoneNum = QoMenu::home;
    if (hasBackKey())
        listenToBackKey();
    // The answer may come within this call or later. Whatever depends on the surroundings
    // therefore belongs in _init, not after this line.
    Surroundings::detect(this, [this](const Surroundings& surroundings) { _init(surroundings); });
}

void DaDovevavozezEZIR::listenToBackKey()
{
    auto* backKey = new BackKey(this);
    connect(Stage::instance(), &Stage::backPressed, backKey, &BackKey::press);
    connect(backKey, &BackKey::exitRequested, this, &DaDovevavozezEZIR::exitRequested);
}

void DaDovevavozezEZIR::_init(const Surroundings& surroundings)
{
    // Kept because resetSystem runs loadOptions again, which needs the address without a new
    // detection.
    m_pageAddress = surroundings.pageAddress;
    m_inContainer = surroundings.hasContainer;
    if (m_inContainer) {
        connect(&host(), &Host::sipCallReceived, this, &DaDovevavozezEZIR::SIPCallReceived);
        connect(&host(), &Host::sipCallCancelled, this, &DaDovevavozezEZIR::SIPCallCancelled);
    }
    applyCursor();
    loadOptions();
}

/// A container hides the pointer unless its client settings ask for it, which come only with a connection.
void DaDovevavozezEZIR::applyCursor()
{
    if (m_inContainer)
        Stage::instance()->setCursorVisible(qoSettings().cursorVisible);
}

void DaDovevavozezEZIR::loadOptions()
{
    qoSettings().LogIt("DaDovevavozezEzir -loadOptions", shownLogLevel);
    SavedChoices::getLocalParam(m_pageAddress);
    changeLanguage();
    // First, because a start screen that connects by itself makes the drop-down ignore touches.
    drawPersistent();
    drawStartScreen();
}

void DaDovevavozezEZIR::changeLanguage()
{
    const QString& code = qoSettings().chosenLanguage;
    // Codes other than RUS and ENG get the Italian keyboard, yet the file is still looked up by
    // the code itself: "DEU" would ask for DEU.txt.
    NativeTextBox::setKeyboardLanguages(code == u"RUS"   ? "ru_RU"
                                        : code == u"ENG" ? "en_GB"
                                                         : "it_IT",
                                        {"it_IT", "en_GB", "ru_RU"});
    const AppFile file{"language", code + ".txt"};
    m_languageFile = file.read(this, [this, file](const Response& response) {
        if (response.ok() && texts().applyFile(response.body))
            texts().updateMonthsAndDaysArrays();
        else
            qCWarning(lcShell).noquote() << "Cannot use the language file" << file.name;
        // Also after a failure: some captions are written only now.
        emit languageLoaded();
    });
}

void DaDovevavozezEZIR::drawStartScreen()
{
    // After resetSystem the former start screen can still be there, since clearScreens spares it.
    drop(m_startScreen);
    m_startScreen = make<StartScreen>();
    m_startScreen->setLayer(ScreenLayer);
    addChild(m_startScreen);
}

StartScreen* DaDovevavozezEZIR::startScreen() const
{
    return m_startScreen;
}

// Connection and resets

void DaDovevavozezEZIR::startConnection(bool demo)
{
    // The former manager goes first, so that two never work on the same screens. It also cancels a
    // module load that is still waiting.
    dropManager();
    qoSettings().isDemo = demo;
    if (!demo)
        SavedChoices::readPins();
    m_qoManager = new QoManager(m_managerScreen, this);
}

void DaDovevavozezEZIR::dropManager()
{
    m_modules->cancel();
    // The member is emptied before resetAll, so code reached from there already finds no manager.
    // The deletion is deferred because the request may come from one of the manager's own
    // functions, which must be able to return.
    if (QoManager* manager = std::exchange(m_qoManager, nullptr)) {
        manager->resetAll();
        manager->deleteLater();
    }
}

void DaDovevavozezEZIR::resetApp()
{
    clearScreens({});
}

void DaDovevavozezEZIR::resetAppKeepingLock()
{
    // The family may still be wiping the glass, and a lock that wants its PIN must not end without it.
    QList<DisplayObject*> lock;
    if (auto* locked = findOpen<QoLockedScreen>()) {
        lock.append(locked);
        if (auto* dialog = findOpen<QoPwCheck>();
            dialog && dialog->mode() == PinMode::LOCKED && locked->awaitsPin())
            lock.append(dialog);
    }
    clearScreens(lock);
}

// Takes everything off the display except the root's own fields, the start screen, the door call
// and what the caller lists. The order matters: a waiting module load is cancelled first, so that
// no new screen arrives in the middle, and only what overlays and navigation leave behind is
// detached by hand.
void DaDovevavozezEZIR::clearScreens(const QList<DisplayObject*>& kept)
{
    m_modules->cancel();
    QoPopup::instance().reset();
    endOverlays(kept);
    m_navigation->reset();
    // What outlives a reset, such as the drawing board, only leaves the display. A door call belongs to
    // the host and stays, since a lost link clears the screens too.
    const QList<QPointer<DisplayObject>> shown(displayChildren().begin(), displayChildren().end());
    // Works on a copy, because each removal changes displayChildren. The pointers are guarded,
    // since removing one child may delete another.
    for (DisplayObject* child : shown) {
        if (child && child != m_header && child != m_txtLog && child != m_startScreen &&
            child != m_sipPanel && !kept.contains(child))
            child->removeFromParent();
    }
    m_header->setText({});
    // Brings the start screen, if there is one, back to zero, so that a cancelled load does not
    // leave its progress standing.
    m_managerScreen.onPacketProgressNotify(0);
}

void DaDovevavozezEZIR::resetSystem()
{
    // Ended explicitly, because clearScreens leaves the panel of the call alone.
    endDoorCall();
    dropManager();
    resetApp();
    loadOptions();
    // The drop-down was added by loadOptions before the start screen, so it is closed and added
    // once more after it.
    pushPersistent();
}

// Navigation

void DaDovevavozezEZIR::drawMainMenu()
{
    drop(m_startScreen);
    qoSettings().isFirstTime = true;
    m_navigation->drawMainMenu();
    // The menu can be drawn again while the help is still open, and a second copy must not appear.
    if (qoSettings().isDemo && !findOpen<Help>())
        open<Help>();
}

// Without a main menu the request is dropped, not kept for later.
void DaDovevavozezEZIR::selectSection(int functionID)
{
    if (QoMenu* menu = m_navigation->mainMenu())
        menu->zoneSelected(functionID);
}

qreal DaDovevavozezEZIR::mapZoom() const
{
    const QoSection* section = m_navigation->shownSection();
    return section ? section->zoom() : 1;
}

void DaDovevavozezEZIR::refreshIcoSize()
{
    if (QoSection* section = m_navigation->shownSection())
        section->refreshIcoSize();
}

DisplayObject* DaDovevavozezEZIR::preferitiApp() const
{
    return m_navigation->preferitiApp();
}

void DaDovevavozezEZIR::onZoom(const PointerEvent& event)
{
    // The total scale stays between 1 and 2: at 1.6 an event of 1.5 asks for 2.4 and gets 2, and
    // one of 0.5 asks for 0.8 and gets 1.
    if (!stopGesture)
        scaleAbout(globalToLocal(event.stagePos), std::clamp(scaleX() * event.scale, 1.0, 2.0));
}

void DaDovevavozezEZIR::onPan(const PointerEvent& event)
{
    if (scaleX() > 1)
        setPos(pos() + event.offset);
}

// The drop-down

DisplayObject* DaDovevavozezEZIR::persistentMenu() const
{
    return m_dropDown;
}

void DaDovevavozezEZIR::drawPersistent()
{
    // Made once and then reused. A reset only detaches it, and the lines below put its state back
    // and add it again. The signal is connected in here so that one request is not answered
    // several times.
    if (!m_dropDown) {
        m_dropDown = make<QoPersistentMenu>();
        connect(m_dropDown, &QoPersistentMenu::themeRequested, this, [this] {
            FavouritesScreen* favourites = m_navigation->preferitiApp();
            // The favourites screen is looked up at each request, because it may have been
            // replaced or may not exist; in that case reveal gets null.
            m_dropDown->reveal(favourites ? favourites->showSettingPreferiti() : nullptr);
        });
    }
    m_dropDown->showPasswordItem(false);
    m_dropDown->showSettingsPref(false);
    m_dropDown->nonConnesso();
    addChild(m_dropDown);
}

void DaDovevavozezEZIR::pushPersistent()
{
    if (!m_dropDown)
        return;
    m_dropDown->closeTendina();
    addChild(m_dropDown);
}

// The PIN dialog

void DaDovevavozezEZIR::checkSecur(const QString& key, PinMode mode, const QObject* owner,
                                   std::function<void()> answer)
{
    // The connection waits for its login, which asks for the lock's PIN and releases the lock too.
    if (auto* dialog = findOpen<QoPwCheck>();
        dialog && dialog->mode() == PinMode::LOGIN && mode == PinMode::LOCKED) {
        // The waiting login dialog is only added again, and the answer passed in is not stored.
        // Releasing the lock is left to the login's own answer, in ManagerScreen::checkLogin.
        addChild(dialog);
        return;
    }
    removeSecure();
    if (qoSettings().isDemo) {
        // In demo mode the answer runs before this method returns, so a caller must have its state
        // ready beforehand.
        answer();
        return;
    }
    // The dialog may outlive whoever asked. With the owner gone, a right PIN does nothing, so the
    // answer may use the owner without a test of its own.
    const auto passed = [owner = QPointer(owner), answer = std::move(answer)] {
        if (isAlive(owner))
            answer();
    };
    open<QoPwCheck>(passed, key, mode);
}

void DaDovevavozezEZIR::removeSecure()
{
    if (auto* pinPanel = findOpen<QoPwCheck>())
        pinPanel->dispose();
}

// Door phone and cameras

void DaDovevavozezEZIR::SIPCallReceived(const QString& caller)
{
    showDoorPhone(caller);
}

void DaDovevavozezEZIR::openDoorPhone()
{
    showDoorPhone(std::nullopt);
}

void DaDovevavozezEZIR::showDoorPhone(const std::optional<QString>& caller)
{
    // A panel that is still alive is used again, so a second ring does not put another panel over
    // a running call.
    if (isAlive(m_sipPanel)) {
        if (caller)
            m_sipPanel->newCall(*caller);
        else
            m_sipPanel->showWithoutCall();
        return;
    }
    // Not an overlay of the resets: only the user ends a call.
    m_sipPanel = make<QoDoorPhone>(caller);
    addChild(m_sipPanel);
    // Starts one unit beyond the right edge and slides in: on a stage 1000 wide, from 1001 to 0.
    m_sipPanel->setX(Stage::rect.width() + 1);
    Tween::to(m_sipPanel, 400ms, {.x = 0});
}

void DaDovevavozezEZIR::SIPCallCancelled()
{
    if (isAlive(m_sipPanel))
        m_sipPanel->callCancelled();
}

void DaDovevavozezEZIR::endDoorCall()
{
    if (isAlive(m_sipPanel))
        m_sipPanel->endCall();
}

void DaDovevavozezEZIR::placeBeneathCall(DisplayObject* notice)
{
    if (!isAlive(m_sipPanel) || m_sipPanel->displayParent() != this || notice->displayParent() != this)
        return;
    // With the call at 3 and the notice at 5, the notice moves to 3 and the call ends up at 4,
    // just above it. A notice that is already lower keeps its place.
    if (const int call = childIndex(m_sipPanel); childIndex(notice) > call)
        addChildAt(notice, call);
}

/// A ring comes on top of everything, as a door bell would.
bool DaDovevavozezEZIR::passesCeiling(const DisplayObject* child) const
{
    return child == m_sipPanel;
}

void DaDovevavozezEZIR::showCamera(CameraKind kind, const QString& source, bool canBeControlled)
{
    // An open camera panel is given the new source instead of being covered by a second one.
    if (!isAlive(m_qoVideoCam))
        m_qoVideoCam = open<QoVideoCam>();
    m_qoVideoCam->show(kind, source, canBeControlled);
}

// Saved choices

bool DaDovevavozezEZIR::saveSystemDefault(const QoAddress& system, bool autoConnect, bool reset)
{
    // Saving has to come before the reset, because resetSystem reads the saved choices again
    // through loadOptions. The result is held so that the caller still learns it after the reset.
    const bool saved = SavedChoices::saveSystemDefault(system, autoConnect);
    if (reset)
        resetSystem();
    return saved;
}

void DaDovevavozezEZIR::saveUsersParam(const QString& cliNum, const QString& pin,
                                       const QList<StoreRecord>& users, bool reset)
{
    // Stored first for the same reason: a reset reads the choices back.
    SavedChoices::saveUsersParam(cliNum, pin, users);
    if (reset)
        resetSystem();
}

void DaDovevavozezEZIR::clearSystemArray()
{
    SavedChoices::clearSystemArray();
    resetSystem();
}

void DaDovevavozezEZIR::disableAutoConnect()
{
    SavedChoices::disableAutoConnect();
}

void DaDovevavozezEZIR::saveLanguageParam(const QString& code)
{
    // Storing the code does not change the texts by itself. The language file is read in
    // loadOptions, so at start-up and in resetSystem.
    SavedChoices::saveLanguageParam(code);
}

void DaDovevavozezEZIR::savePrefParams(const StoredPrefTheme& theme)
{
    SavedChoices::savePrefParams(theme);
}

void DaDovevavozezEZIR::saveSpotifyLogin(bool linked)
{
    SavedChoices::saveSpotifyLogin(linked);
}
