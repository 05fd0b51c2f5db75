/*
 * Starts the client, runs its event loop and takes it down again. The options are read and the
 * keyboard is chosen before the QApplication is made; the build's flags and the host's socket are
 * set before the root object starts. A request to exit or a termination signal ends the loop, and
 * then the screens go before the root does.
 */
#include "Art/Theme.h"
#include "Info/QoSettings.h"
#include "Platform/Host/Host.h"
#include "Platform/Stage/Stage.h"
#include "Platform/Stage/TextField.h"
#include "Shell/DaDovevavozezEZIR.h"
#include "Shell/OnScreenKeyboard.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QSocketNotifier>
#include <QWidget>

#include <sys/eventfd.h>

#include <csignal>

namespace {

struct Options {
    bool fullscreen = false;
    QString hostSocket;
};

/// Help, the version and a bad option end the program here, before a display is needed.
Options readOptions(int argc, char** argv)
{
    // This object lives only until the function returns, since Qt allows one application object at
    // a time and main makes the real one afterwards.
    const QCoreApplication console(argc, argv);
    const QCommandLineOption fullscreen("fullscreen", "Fill the screen.");
    const QCommandLineOption hostSocket("host-socket", "The Unix socket of the host container.", "PATH");
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Tesmora, the touch-screen client of a home-automation server.");
    parser.addOptions({fullscreen, hostSocket, help});
    parser.addVersionOption();
    parser.process(console);
    // The parser itself ends the program for the version and for an unknown option, but help is an
    // ordinary option here and needs its own handling. A stray word shows the same help and exits
    // with a failure.
    if (parser.isSet(help) || !parser.positionalArguments().isEmpty())
        parser.showHelp(parser.isSet(help) ? EXIT_SUCCESS : EXIT_FAILURE);
    return {parser.isSet(fullscreen), parser.value(hostSocket)};
}

/// A signal handler may do next to nothing, so it only wakes the event loop.
void quitOnTermination(QCoreApplication& application)
{
    // It is static because a handler given to std::signal cannot capture anything.
    static const int wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Without the descriptor no handler is set, and the signals keep the action they had.
    if (wakeUp < 0)
        return;
    QObject::connect(new QSocketNotifier(wakeUp, QSocketNotifier::Read, &application),
                     &QSocketNotifier::activated, &application, [] {
                         eventfd_t count = 0;
                         // Reading sets the counter back to zero; otherwise the notifier would
                         // fire again.
                         eventfd_read(wakeUp, &count);
                         QCoreApplication::exit();
                     });
    for (const int number : {SIGTERM, SIGINT})
        std::signal(number, [](int) { eventfd_write(wakeUp, 1); });
}

void runDeferredDeletions()
{
    // Once the event loop has ended, nothing else would carry out a deleteLater made after it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName("Tesmora");
    QCoreApplication::setApplicationVersion(TESMORA_VERSION);
    const Options options = readOptions(argc, argv);
    const OnScreenKeyboard::Choice keyboard =
        OnScreenKeyboard::choose(options.fullscreen || !options.hostSocket.isEmpty());

    QApplication application(argc, argv);
    OnScreenKeyboard::start(keyboard);
    OnScreenKeyboard::letGoAtQuit();
    quitOnTermination(application);
    Theme::installFonts();
    qoSettings().isSimulator = TESMORA_SIMULATOR;
    qoSettings().glenvar = TESMORA_GLENVAR;
    host().setSocketPath(options.hostSocket);

    // Declared after the application, the stage with its window is destroyed before it, as Qt
    // requires of widgets.
    Stage stage;
    stage.setBackdrop(Theme::backdrop());
    stage.window()->setWindowTitle("Tesmora");
    auto* app = stage.add<DaDovevavozezEZIR>();
#ifndef NDEBUG
    app->txtLog()->setVisible(true);
#endif
    QObject::connect(app, &DaDovevavozezEZIR::exitRequested, &application, &QCoreApplication::quit);
    app->start();
    if (options.fullscreen) {
        // A panel often has no window manager to size the window.
        stage.window()->setGeometry(stage.window()->screen()->geometry());
        stage.window()->showFullScreen();
    } else {
        stage.window()->show();
    }

    const int status = QApplication::exec();
    // The screens end while the root, which they may still call, is whole.
    app->endDoorCall();
    app->resetApp();
    // What resetApp has left to deleteLater goes now, before dispose; the second round does the
    // same for what dispose leaves.
    runDeferredDeletions();
    app->dispose();
    runDeferredDeletions();
    return status;
}
