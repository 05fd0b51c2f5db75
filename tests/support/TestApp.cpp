/*
 * Brings the client to a wanted screen by turns of the held clock and `server.settle()`, since the
 * client's timers run on the one and its traffic on the other. The `connect` calls lead through
 * `start` and `finishConnecting`, and `openSection` connects first when no main screen is up. How
 * far the client has come is read from the shared `qoSettings()` and from its navigation.
 * Application files are changed in a linked copy of the folder, which is made on first use.
 */
#include "support/TestApp.h"

#include "Core/AppFolder.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Stage/PointerRouter.h"
#include "Platform/Stage/Tween.h"
#include "Platform/Store/LocalStore.h"
#include "Shell/Navigation.h"
#include "Shell/SavedChoices.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkReply>

#include <stdexcept>

namespace {

// Both are spans of the held clock, not real waits.
constexpr Milliseconds drawingDelay = 50ms;
constexpr Milliseconds demoConnectDelay = 100ms;

void require(bool holds, const char* goal)
{
    if (!holds)
        throw std::runtime_error(std::string("Could not ") + goal);
}

/// A tween that is waiting for its start ticks no frames yet.
bool isMoving(const Stage& stage)
{
    return Clock::isTickingFrames() ||
           std::ranges::any_of(stage.findChildren<DisplayObject*>(), Tween::isTweening);
}

/// Links, so that the modules are the very files that the tests are linked with.
void linkFolder(const QDir& from, const QDir& to)
{
    for (const char* subfolder : {"apps", "client", "language", "plugins"}) {
        to.mkdir(subfolder);
        for (const QFileInfo& file : QDir(from.filePath(subfolder)).entryInfoList(QDir::Files))
            QFile::link(file.absoluteFilePath(), to.filePath(subfolder) + '/' + file.fileName());
    }
}

} // namespace

TestApp::~TestApp()
{
    // Runs before the members are destroyed, so the client is reset and disposed of while `server`
    // and `fakeHost` still exist.
    stop();
}

DaDovevavozezEZIR& TestApp::app() const
{
    require(m_app, "reach the client before its start");
    return *m_app;
}

QoSection* TestApp::shownSection() const
{
    return app().navigation().shownSection();
}

void TestApp::saveSystems(const std::vector<QoAddress>& systems, bool autoConnect)
{
    qoSettings().systemsArray = systems;
    // An empty list throws here, from `at`.
    require(SavedChoices::saveSystemDefault(systems.at(0), autoConnect), "save the systems");
}

FakeHost& TestApp::useHost()
{
    // Assigning alone would make the new host while the old one still lives. The reset keeps the
    // two from overlapping.
    fakeHost.reset();
    fakeHost = std::make_unique<FakeHost>();
    return *fakeHost;
}

FakeHost& TestApp::usePanel()
{
    useHost().answer("containerVersion", 1);
    return *fakeHost;
}

void TestApp::chooseLanguage(const QString& code)
{
    SavedChoices::saveLanguageParam(code);
    if (m_app) {
        m_app->resetSystem();
        pumpEvents();
    }
}

void TestApp::removeAppFile(const QString& path)
{
    if (!m_appFolder) {
        // The real path must be read before `OwnAppFolder` redirects `AppFolder::path()`, which
        // from then on names the private copy.
        const QString real = AppFolder::path();
        m_appFolder = std::make_unique<OwnAppFolder>();
        linkFolder(real, AppFolder::path());
    }
    // Takes away the link and leaves the real file alone. The result is not checked, so
    // `setAppFile` can also add a file that was not there.
    QFile::remove(AppFolder::path() + '/' + path);
}

void TestApp::setAppFile(const QString& path, const QString& content)
{
    // Writing through the link would change the real file, so the link goes first.
    removeAppFile(path);
    m_appFolder->write(path, content);
}

void TestApp::start()
{
    // `m_app` is a `QPointer` and turns null once the client is destroyed, which lets `start`
    // build a new one after `stop`.
    if (m_app)
        return;
    m_app = stage.add<DaDovevavozezEZIR>();
    // `finishConnecting` must not take the last connection's request for the next one's.
    QObject::connect(m_app, &QoApp::resetting, m_app, [] {
        if (!qoApp().qoManager())
            qoSettings().lastRequest.clear();
    });
    m_app->start();
    if (fakeHost)
        fakeHost->settle();
    pumpEvents();
}

void TestApp::stop()
{
    if (!m_app)
        return;
    m_app->resetApp();
    pumpEvents();
    m_app->dispose();
    pumpEvents();
}

void TestApp::restart()
{
    stop();
    closeLocalStore();
    // Two fields carry over and all others return to their defaults.
    QoSettings fresh;
    fresh.isSimulator = qoSettings().isSimulator;
    fresh.glenvar = qoSettings().glenvar;
    qoSettings() = fresh;
    texts() = language();
    // Drops what the former run sent, so that `sent` tells of the new run alone.
    server.takeMessages();
    start();
}

bool TestApp::isConnected() const
{
    return m_app && (m_app->navigation().mainMenu() || m_app->preferitiApp());
}

void TestApp::connect(const QoAddress& system)
{
    // Stores the system only when nothing runs and nothing is saved, so systems that a test has
    // stored itself stay as they are.
    if (!m_app && !localStore().contains("systemsArray"))
        saveSystems({system});
    start();
    // The client may have begun to connect by itself during `start`. A second connection is then
    // not opened.
    if (!m_app->qoManager()) {
        QoSettings& settings = qoSettings();
        settings.kxName = system.descrizione;
        settings.kxIp = system.ipIn;
        settings.kxPort = system.port1;
        settings.kxHttpPort = system.port2;
        settings.cliNum = system.userID;
        settings.isPreferiti = system.isPreferiti;
        m_app->saveSystemDefault(system, false, false);
        m_app->startConnection(false);
    }
    finishConnecting();
    server.takeMessages();
}

void TestApp::connectToFavourites()
{
    QoAddress system = server.address();
    system.isPreferiti = true;
    connect(system);
}

void TestApp::finishConnecting()
{
    start();
    server.settle();
    if (qoSettings().isDemo) {
        // `waitUntil` leaves the held clock still, so this delay has to be stepped over here.
        advance(demoConnectDelay);
    }
    // The drawing step's timer starts with the device list. An empty one shows only by the next request.
    const auto hasDevices = [] {
        return !qoSettings().dvConfigList.isEmpty() || qoSettings().lastRequest.contains("scene");
    };
    require(waitUntil([&] { return isConnected() || hasDevices(); }), "fetch the configuration");
    server.settle();
    // The clock moves only after the configuration has come. Moved earlier, it would pass before
    // the drawing timer exists, and the wait below would stand still.
    Clock::advance(drawingDelay);
    require(waitUntil([this] { return isConnected(); }), "reach the main screen");
    server.settle();
    finishAnimations();
}

void TestApp::startDemo()
{
    start();
    m_app->startConnection(true);
    finishConnecting();
}

QoSection* TestApp::openSection(int functionID)
{
    if (!isConnected())
        connect();
    m_app->selectSection(functionID);
    finishAnimations();
    require(qoSettings().currentFuncZoneNum == functionID, "open the section");
    return shownSection();
}

void TestApp::goHome()
{
    openSection(0);
}

void TestApp::advance(Milliseconds span)
{
    constexpr Milliseconds longestStep = 1000ms;
    // A span of 2500 ms runs as 1000, 1000 and 500 ms, with the server settled after each. Zero or
    // less does nothing.
    for (; span > 0ms; span -= longestStep) {
        Clock::advance(std::min(span, longestStep));
        server.settle();
    }
}

void TestApp::failRebuild()
{
    // Each rebuild asks for the interface settings again, and only a handled failure arms the next one.
    const auto rebuilds = [this] { return server.requests().filter("/qoui-settings.c").size(); };
    // Earlier connections have left requests of their own, so the goal is relative: from 3
    // requests, the wait ends at 5.
    const qsizetype before = rebuilds();
    require(waitUntil([&] {
                advance(500ms);
                return rebuilds() >= before + 2;
            }),
            "rebuild the link twice");
}

void TestApp::finishDownloads()
{
    server.settle();
    const auto isQuiet = [] {
        return std::ranges::none_of(qApp->findChildren<QNetworkReply*>(), &QNetworkReply::isRunning);
    };
    // Settling may start further downloads, so the quiet is checked again after each round.
    while (!isQuiet()) {
        require(waitUntil(isQuiet), "finish the downloads");
        server.settle();
    }
}

void TestApp::finishAnimations()
{
    constexpr int framesPerStep = 3;
    server.settle();
    // The cap counts frames: at 60 a second it would be 300, or 100 steps. Reaching it does not
    // throw. Traffic that is settled at rest may start a new animation, and the loop condition
    // then sees it and goes on.
    for (int frames = 0; frames < 5 * Clock::framesPerSecond && isMoving(stage); frames += framesPerStep) {
        Clock::advanceFrames(framesPerStep);
        // Painting every step would only cost time.
        if (!isMoving(stage))
            server.settle();
    }
    // At rest, every spot takes a press again.
    if (const Milliseconds shielded = stage.pointer().shieldLeft(); shielded > 0ms)
        Clock::advance(shielded);
    server.settle();
}
