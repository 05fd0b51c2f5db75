/*
 * Sets up one application that keeps away from the user's own session, and returns the shared
 * state to its starting point between tests. The environment variables come first, because Qt
 * reads them while `QApplication` is being made. The constructor ends with `reset`, which can then
 * be called again before each test. `waitUntil` waits in real time and uses `pumpEvents` between
 * its looks at the condition.
 */
#include "support/TestEnvironment.h"

#include "Apps/PrefTheme.h"
#include "Apps/QoSection.h"
#include "Art/Theme.h"
#include "Core/AppFolder.h"
#include "Core/Clock.h"
#include "Info/QoSettings.h"
#include "Info/QoUiPosition.h"
#include "Info/language.h"
#include "Platform/Host/Host.h"
#include "Platform/Net/Http.h"
#include "Platform/Store/Deployment.h"
#include "Platform/Store/LocalStore.h"
#include "support/FakePlayback.h"
#include "support/FakeWebPage.h"
#include "support/NetworkThread.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTimer>

namespace {
constexpr std::array userFolders{"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"};

Deployment onLoopback()
{
    // Nothing listens on the discard port.
    const QString nobody = "http://127.0.0.1:9";
    return {.defaultServerAddress = "127.0.0.1",
            .doorCameraHost = "127.0.0.1",
            .authUrl = nobody + "/authorize",
            .endPointToken = nobody + "/api/token",
            .webApiBase = nobody};
}
} // namespace

TestEnvironment::TestEnvironment(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("TESMORA_TEST_PLATFORM", "offscreen").toUtf8());
    // The developer's own display, keyring and proxy are out of bounds.
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("no_proxy", "*");
    for (const char* variable : userFolders) {
        const QString folder = m_home.filePath(variable);
        // The XDG rules want the runtime folder open to its owner alone.
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, folder.toUtf8());
    }
    m_application = std::make_unique<QApplication>(argc, argv);
    Theme::installFonts();
    reset();
}

TestEnvironment::~TestEnvironment()
{
    pumpEvents();
    drainNetworkThread();
    // Ends its event loop as the program does: Qt's on-screen keyboard takes its windows down only then.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

void TestEnvironment::reset()
{
    host().setSocketPath({});
    // Lets pending events and deletions run while the store and the settings they may use still
    // stand.
    pumpEvents();
    closeLocalStore();
    for (const char* variable : userFolders)
        QDir(qEnvironmentVariable(variable) + "/Tesmora").removeRecursively();
    AppFolder::setPath(TESMORA_APP_DIR);
    Clock::hold(startDate());
    deployment() = onLoopback();
    drainNetworkThread();
    Http::forgetConnections();
    FakePlayback::install();
    FakeWebPage::install();
    qoSettings() = {};
    QoSection::deviceToGlow = 0;
    QoUiPosition::setDimension(1024, 768);
    texts() = language();
    prefTheme() = {};
}

void pumpEvents()
{
    QCoreApplication::processEvents();
    // `processEvents` leaves objects given to `deleteLater` alive when no event loop is running,
    // so their deletion is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool waitUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer limit(std::chrono::seconds(30));
    // `WaitForMoreEvents` sleeps while nothing happens. The timer wakes it every 5 ms, so that the
    // condition and the limit are looked at again.
    QTimer wakeUp;
    wakeUp.start(5);
    pumpEvents();
    while (!condition()) {
        if (limit.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        pumpEvents();
    }
    return true;
}
