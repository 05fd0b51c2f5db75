/*
 * Supplies the connection tests with a recording screen and a fixture that joins it to a small
 * house server and a manager. Each noted screen call becomes a line of text, and the tests wait
 * for such lines. The usual path is start(), passGate() and awaitDrawing(), which connectFully()
 * runs in one go before clearing the records. To start again within a test, reset() usually comes
 * first.
 */
#pragma once

#include "Connection/QoManager.h"
#include "Connection/QoManagerScreen.h"
#include "Info/QoSettings.h"
#include "support/HomeServer.h"
#include "support/OwnAppFolder.h"
#include "support/Testing.h"

/// Writes down what the manager asks of the screen.
class RecordingScreen : public QoManagerScreen {
public:
    QStringList calls;
    QStringList statuses;
    bool startScreen = true;
    /// The answer of the open login dialog.
    std::function<void(bool)> gate;
    /// Runs inside every call but the progress.
    std::function<void(const QString&)> onCall;

    QStringList take() { return std::exchange(calls, {}); }
    // Finds the text anywhere in a call, so "login" also matches "login 2".
    bool has(const QString& text) const { return !calls.filter(text).isEmpty(); }

    bool isStartScreenShown() const override { return startScreen; }
    // Kept apart from the calls, so progress texts do not disturb the exact lists.
    void onPacketArrivedNotify(const QString& text) override { statuses << text; }
    void onPacketProgressNotify(int) override {}
    void clientSettingsRead() override {}
    void showLinkUp() override { note("linkUp"); }
    void showFailure(const QString& text, FailureButton button) override
    {
        note((button == FailureButton::Ok ? "[OK] " : "[RESET] ") + text);
    }
    void showNotice(const QString& text) override { note("notice " + text); }
    void checkLogin(const QString& key, std::function<void(bool)> answer) override
    {
        // Stored before the call is noted, because onCall runs inside note() and may already use
        // the answer.
        gate = std::move(answer);
        note("login " + key);
    }
    void removeSecure() override { note("removeSecure"); }
    void drawIt() override
    {
        startScreen = false;
        note("drawIt");
    }
    void drawPreferiti(bool keepPlace) override
    {
        startScreen = false;
        note("drawPreferiti", keepPlace);
    }
    void resetApp() override { note("resetApp"); }
    void drawPersistent() override { note("drawPersistent"); }
    void connesso() override { note("connesso"); }
    void showPasswordItem(bool show) override { note("pinEntry", show); }
    void showSettingsPref(bool show) override { note("themeEntry", show); }
    void showIotOptions(bool show) override { note("cloudEntry", show); }
    void qoDvStateReceived(double idDv) override { note("state", idDv); }
    void qoSceneListReceived() override { note("scenes"); }
    void qoIoTStateReceived(int id) override { note("cloud", id); }
    void iotServicesReceived() override { note("services"); }
    void popUpTheMessage() override { note("message"); }
    void showFrontCamera(const QString& source) override { note("camera " + source); }
    void saveSystemDefault(const QoAddress& system, bool autoConnect, bool reset) override
    {
        note(QString("save %1 auto=%2 reset=%3").arg(system.descrizione).arg(autoConnect).arg(reset));
    }

private:
    // Flags arrive here as 1 or 0. Numbers are written with six significant digits, so 1000000
    // would read 1e+06.
    void note(const QString& call, double argument) { note(call + ' ' + QString::number(argument)); }
    void note(const QString& call)
    {
        // Added before onCall runs, so that onCall can clear the list with this call in it.
        calls << call;
        if (onCall)
            onCall(call);
    }
};

/// A manager between a small house and a recording screen.
class ManagerFixture : public testing::Test {
protected:
    ManagerFixture()
    {
        setClientSettings("");
        server.setZones({{.id = 1}});
        server.setSections({{.id = 1}, {.id = 2}});
        server.setDevices({{.id = 7}});
        server.setScenes({{.id = 4, .device = 40}});
        server.setFavourites({{.label = "Giorno"}});
        server.makeCurrent();
    }

    void setClientSettings(const QString& keys)
    {
        // Replaces the whole file, so keys from an earlier call are gone.
        folder.write("client/client-settings.sc", "<qoclient-settings>" + keys + "</qoclient-settings>");
    }

    // The new manager is built before the old one is destroyed, so both exist for a moment;
    // reset() beforehand quiets the old one.
    void start() { manager = std::make_unique<QoManager>(screen); }

    /// As the shell does it.
    void reset()
    {
        manager->resetAll();
        screen.startScreen = true;
        forget();
    }

    void await(const QString& call)
    {
        // A failed assertion leaves this helper but not the test, which runs on.
        ASSERT_TRUE(waitUntil([&] { return screen.has(call); })) << "No " << call.toStdString();
        server.settle();
    }

    void passGate()
    {
        await("login");
        // The answer is empty if no login came, and calling it would throw. It is taken out first
        // because the call may bring a new one.
        if (const auto answer = std::exchange(screen.gate, {}))
            answer(true);
    }

    void awaitDrawing()
    {
        await("scenes");
        // The drawing follows the scenes after 50 ms on the test clock.
        Clock::advance(50ms);
        server.settle();
    }

    /// Up to the main screens, with the records cleared.
    void connectFully()
    {
        start();
        passGate();
        // A favourites system never reports scenes, so awaitDrawing() would wait in vain.
        if (qoSettings().isPreferiti)
            await("drawPreferiti");
        else
            awaitDrawing();
        forget();
    }

    void forget()
    {
        // Statuses and web requests are kept.
        server.takeMessages();
        screen.calls.clear();
    }

    // The device must be in the list and have that icon. The reference should not be held across a
    // reset, which empties the list.
    static QoDvState& stateOf(int device, std::size_t icon = 0)
    {
        return *qoSettings().dvConfigList.value(device).at(icon)->qoDvState;
    }

    OwnAppFolder folder;
    HomeServer server;
    RecordingScreen screen;
    // Declared last and so destroyed first, while the screen it was given by reference still
    // exists.
    std::unique_ptr<QoManager> manager;
};
