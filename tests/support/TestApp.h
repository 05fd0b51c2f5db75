#pragma once

#include "Shell/DaDovevavozezEZIR.h"
#include "support/FakeHost.h"
#include "support/HomeServer.h"
#include "support/OwnAppFolder.h"
#include "support/StageTest.h"

class QoSection;

/// The whole client on a shown stage, and a home server for it. A step that cannot be completed throws.
///
///     server.setDevices({{.id = 7, .label = "Luce"}});
///     connect();
///     openSection(1);
///     ui::tap(...);
///     EXPECT_THAT(sent(), ElementsAre(Doc::S(7, 0, 1)));
class TestApp : public ShownStage {
public:
    TestApp() = default;
    ~TestApp();

    // Before the start.

    /// Stores the systems, the first as the default.
    void saveSystems(const std::vector<QoAddress>& systems, bool autoConnect = false);
    /// Gives the client a host that answers nothing yet.
    FakeHost& useHost();
    /// Runs the client in a wall panel's container. It then connects by itself.
    FakeHost& usePanel();
    /// After the start this resets the client, as the language panel does.
    void chooseLanguage(const QString& code);
    /// Replaces a file such as "client/client-settings.sc" in a private copy of the application folder.
    void setAppFile(const QString& path, const QString& content);
    void removeAppFile(const QString& path);

    // Getting somewhere. Each starts the client if need be.

    /// To the start screen, with its texts loaded. Its entry animation has not run.
    void start();
    /// As a new run of the program, with only the store kept.
    void restart();
    /// To the main menu at rest, with nothing left in `sent`.
    void connect() { connect(server.address()); }
    /// With `isPreferiti`, to the favourites screen.
    void connect(const QoAddress& system);
    void connectToFavourites();
    /// Takes a connection that has been started some other way to the main menu or the favourites.
    void finishConnecting();
    /// The tour is left open.
    void startDemo();
    /// Connects if need be, and lets the menu and the section finish their animations.
    QoSection* openSection(int functionID);
    void goHome();

    // Traffic and time.

    /// The client has handled the document on return.
    void push(const QString& document) { server.push(document); }
    /// What the server has received since the last look. Empty proves that nothing was sent.
    QStringList sent() { return server.takeMessages(); }
    /// Moves the clock, letting the sockets run on the way, so that the link stays alive.
    void advance(Milliseconds span);
    /// While the server refuses the link: runs the clock until the link has been rebuilt twice, so that the
    /// first of these rebuilds has failed and the client has dealt with its failure.
    void failRebuild();
    /// Runs frames until nothing moves, for 5 s at most.
    void finishAnimations();
    /// Lets every download end and the socket fall quiet.
    void finishDownloads();

    DaDovevavozezEZIR& app() const;
    /// Null at home.
    QoSection* shownSection() const;

    HomeServer server;
    /// Set by `useHost` and `usePanel`.
    std::unique_ptr<FakeHost> fakeHost;

private:
    void stop();

    bool isConnected() const;

    QPointer<DaDovevavozezEZIR> m_app;
    std::unique_ptr<OwnAppFolder> m_appFolder;
};
