#pragma once

#include "Context/QoApp.h"
#include "Platform/Net/Transfer.h"
#include "Shell/ManagerScreen.h"

#include <optional>

class ModuleLoader;
class Navigation;
class QoDoorPhone;
class QoPersistentMenu;
class QoVideoCam;
class StartScreen;
class StoreRecord;
struct Surroundings;

/// The application's root: it starts up, holds the connection, the start screen and the drop-down, and
/// resets. Add it to the stage, then call `start`.
class DaDovevavozezEZIR final : public QoApp {
    Q_OBJECT

public:
    DaDovevavozezEZIR();
    ~DaDovevavozezEZIR() override;

    /// Without a host the start screen is there on return; with one, once the host has answered.
    void start();
    /// Handlers that magnify the whole screen. Nothing registers them: the maps zoom by themselves.
    void onZoom(const PointerEvent& event);
    void onPan(const PointerEvent& event);

    QoManager* qoManager() const override { return m_qoManager; }
    void startConnection(bool demo) override;
    void resetSystem() override;
    void resetApp() override;
    /// As `resetApp`, but a running cleaning lock stays on top, with its PIN dialog: for the redrawing
    /// after a lost link has come back.
    void resetAppKeepingLock();

    TextField* header() const override { return m_header; }
    void selectSection(int functionID) override;
    qreal mapZoom() const override;
    void refreshIcoSize() override;
    DisplayObject* preferitiApp() const override;

    DisplayObject* persistentMenu() const override;
    /// Null until the first start screen.
    QoPersistentMenu* dropDown() const { return m_dropDown; }
    void pushPersistent() override;
    /// Shows the drop-down as not connected.
    void drawPersistent();

    void checkSecur(const QString& key, PinMode mode, const QObject* owner,
                    std::function<void()> answer) override;
    void removeSecure() override;

    void SIPCallReceived(const QString& caller) override;
    void openDoorPhone() override;
    /// The caller has hung up; the panel stays for the user to close.
    void SIPCallCancelled();
    /// Inside a container, shows or hides the pointer as the client settings say.
    void applyCursor();
    void endDoorCall() override;
    /// A notice of the link must not hide the call's buttons: it goes beneath a call that it would cover.
    /// The call itself keeps its place, beneath what the user opened after it.
    void placeBeneathCall(DisplayObject* notice);
    void showCamera(CameraKind kind, const QString& source, bool canBeControlled) override;

    bool saveSystemDefault(const QoAddress& system, bool autoConnect, bool reset = true) override;
    void saveUsersParam(const QString& cliNum, const QString& pin, const QList<StoreRecord>& users,
                        bool reset = false);
    void clearSystemArray() override;
    void disableAutoConnect() override;
    void saveLanguageParam(const QString& code) override;
    void savePrefParams(const StoredPrefTheme& theme) override;
    void saveSpotifyLogin(bool linked) override;

    /// Null while it is not shown.
    StartScreen* startScreen() const;
    /// The on-screen log. It is always filled, but hidden until someone shows it.
    TextField* txtLog() const { return m_txtLog; }
    ModuleLoader& modules() const { return *m_modules; }
    Navigation& navigation() const { return *m_navigation; }

signals:
    /// The user wants the program closed.
    void exitRequested();

protected:
    bool passesCeiling(const DisplayObject* child) const override;

private:
    void hearModules();
    void listenToBackKey();
    void _init(const Surroundings& surroundings);
    void loadOptions();
    void changeLanguage();
    void drawStartScreen();
    void drawMainMenu();
    void dropManager();
    void clearScreens(const QList<DisplayObject*>& kept);
    /// Without a caller, nothing rings.
    void showDoorPhone(const std::optional<QString>& caller);

    ManagerScreen m_managerScreen{*this};
    TextField* m_header;
    TextField* m_txtLog;
    ModuleLoader* m_modules;
    Navigation* m_navigation;
    QoManager* m_qoManager = nullptr;
    QoPersistentMenu* m_dropDown = nullptr;
    QPointer<StartScreen> m_startScreen;
    QPointer<QoVideoCam> m_qoVideoCam;
    QPointer<QoDoorPhone> m_sipPanel;
    QString m_pageAddress;
    bool m_inContainer = false;
    Transfer m_languageFile;
};
