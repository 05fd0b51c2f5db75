/*
 * Starts the built program as a separate process and checks its exit code, its output and the
 * libraries it has loaded. Each run goes through the one QProcess member, so a test has to wait
 * for the exit code before it reads the whole output or starts the next run.
 */
#include "Core/AppFolder.h"
#include "support/AppTest.h"

#include <QFile>
#include <QProcess>

using namespace testing;

namespace {

/// The built program, as a process of its own.
class Program : public AppTest {
protected:
    void run(const QStringList& arguments, const QString& platform = "offscreen")
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", platform);
        process.setProcessEnvironment(environment);
        // Merging lets one readAll return both standard output and the error messages.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(AppFolder::path() + "/tesmora", arguments);
    }

    /// -1 for a crash.
    int exitCode()
    {
        // A program that is still running when waitForFinished gives up, by default after 30
        // seconds, also counts as -1.
        return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit ? process.exitCode()
                                                                                         : -1;
    }

    // Lists the files mapped into the running process. For one that has ended the result is empty,
    // so a check that a library is absent needs a sign of life first.
    QByteArray mappedFiles() const
    {
        QFile maps(QString("/proc/%1/maps").arg(process.processId()));
        return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    }

    QProcess process;
};

TEST_F(Program, AnswersItsOptionsWithoutADisplay)
{
    const std::tuple<const char*, int, const char*> cases[] = {{"--help", 0, "--host-socket <PATH>"},
                                                               {"--version", 0, "Tesmora "},
                                                               {"--nonsense", 1, "nonsense"},
                                                               {"--host-socket", 1, "host-socket"},
                                                               {"stray", 1, "Usage"}};
    for (const auto& [option, code, output] : cases) {
        // No platform plugin has this name, so an answer shows that the options are handled before
        // Qt needs a display.
        run({option}, "none-such");
        EXPECT_EQ(exitCode(), code) << option;
        EXPECT_THAT(process.readAll().toStdString(), HasSubstr(output));
    }
}

TEST_F(Program, ConnectsWithoutTheHeavyLibrariesAndEndsCleanlyWhenTerminated)
{
    // The started program reads this saved system and connects to the test server by itself.
    saveSystems({server.address()}, true);
    // A panel's on-screen keyboard builds itself only for the first text entry.
    const std::pair<QStringList, QByteArray> cases[] = {
        {QStringList{"--fullscreen"}, "tesmora.keyboard: Typing with Qt's on-screen keyboard\n"},
        {QStringList{}, ""},
    };
    for (const auto& [arguments, said] : cases) {
        run(arguments);
        ASSERT_TRUE(server.waitFor("qosynch-ask"));
        // The checks for absent libraries mean something only once App8.so has been loaded.
        ASSERT_TRUE(waitUntil([this] { return mappedFiles().contains("App8.so"); }));
        EXPECT_FALSE(mappedFiles().contains("WebEngine"));
        EXPECT_FALSE(mappedFiles().contains("Multimedia"));
        EXPECT_FALSE(mappedFiles().contains("qtvkb"));
        // Only the full-screen run loads the keyboard library, and even there qtvkb is still
        // absent, as no text has been entered.
        EXPECT_EQ(mappedFiles().contains("libQt6VirtualKeyboard"), !arguments.isEmpty());

        process.terminate();
        // terminate sends SIGTERM, which would end an unprepared process by signal and give -1.
        // Zero means the program caught it and left normally.
        EXPECT_EQ(exitCode(), 0);
        EXPECT_EQ(process.readAll(), said);
        // The next run must wait for its own qosynch-ask and not find this one.
        server.forget();
    }
}

} // namespace
