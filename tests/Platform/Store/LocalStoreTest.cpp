/*
 * Checks the store that keeps settings as JSON and seals its secrets with a key held apart, in a
 * file or in the desktop keyring. The helpers write and read the files directly, past the store.
 * Closing the store makes the next access load from disk, so most tests close it between saving
 * and checking. They then damage the file, the key, the folder or the keyring, and check that old
 * content survives and that secrets are never written in plain. The keyring tests run their own
 * bus and daemon.
 */
#include "Platform/Store/LocalStore.h"

#include "Platform/Store/UserFolders.h"
#include "support/Testing.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QProcess>
#include <QStandardPaths>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using testing::ElementsAre;

namespace {

QByteArray contentOf(const QString& path = LocalStore::defaultPath())
{
    QFile file(path);
    // A missing file gives empty content, the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject onDisk()
{
    return QJsonDocument::fromJson(contentOf()).object();
}

void startWith(const QByteArray& content)
{
    // The store must be closed first, or it would go on with what it has in memory and ignore the
    // new file.
    closeLocalStore();
    ASSERT_TRUE(UserFolders::writePrivate(LocalStore::defaultPath(), content));
}

QStringList keyFiles()
{
    return QDir(UserFolders::data()).entryList({"*.key"});
}

int modeOf(const QString& path)
{
    // Zeroed, so a file that does not exist gives mode 0.
    struct stat status {};
    stat(qPrintable(path), &status);
    return static_cast<int>(status.st_mode & 0777);
}

void savePins(const QList<Secret>& pins)
{
    QList<StoreRecord> records;
    // The records are new, so whatever is to survive of an old secret has to travel inside the
    // Secret itself.
    for (const Secret& pin : pins)
        records.emplace_back().setSecret("userPwd", pin);
    localStore().setRecords("systemsArray", records);
    EXPECT_TRUE(localStore().flush());
    closeLocalStore();
}

QList<Secret> loadPins()
{
    QList<Secret> pins;
    for (const StoreRecord& record : localStore().records("systemsArray"))
        pins.append(record.secret("userPwd"));
    return pins;
}

QStringList pinTexts()
{
    QStringList texts;
    for (const Secret& pin : loadPins())
        texts.append(pin.text());
    return texts;
}

TEST(LocalStore, ReadsLooseTypesAndKeepsWhatItDoesNotKnow)
{
    startWith(
        R"({"cliNum": 3, "kxPort": "6061", "kxHttpPort": "x", "kxIp": "", "a": "1", "b": "", "c": "false",
                  "future": {"list": [1, null]}})");
    LocalStore& store = localStore();
    EXPECT_EQ(store.text("cliNum"), "3");
    EXPECT_EQ(store.number("kxPort"), 6061);
    // Numbers that cannot be parsed and empty texts count as no value, just like a missing name.
    EXPECT_FALSE(store.number("kxHttpPort") || store.number("kxIp") || store.text("kxIp") ||
                 store.text("none"));
    EXPECT_TRUE(store.flag("a"));
    EXPECT_FALSE(store.flag("b") || store.flag("c") || store.flag("none"));

    const QJsonValue future = onDisk()["future"];
    store.setNumber("prefMainColor", 0x2C4870);
    store.setFlag("autoConnect", true);
    // There is no flush after this: closing alone has to write the changes.
    store.remove("cliNum");
    closeLocalStore();
    EXPECT_EQ(localStore().number("prefMainColor"), 0x2C4870);
    EXPECT_TRUE(localStore().flag("autoConnect"));
    EXPECT_FALSE(localStore().contains("cliNum"));
    // An entry the store has no use for must come back unchanged after a save.
    EXPECT_EQ(onDisk().value("future"), future);
    // No secret was stored, so no key may have been created.
    EXPECT_TRUE(keyFiles().isEmpty());
}

TEST(LocalStore, PlainSecretsAreSealedAtTheNextSaveInOwnerOnlyFiles)
{
    startWith(R"({"kxPin": "0042-0042", "systemsArray": [{"userPwd": 123456789}, {"userPwd": ""}]})");
    // Opened up on purpose, to show that the next save makes the file private again.
    chmod(qPrintable(LocalStore::defaultPath()), 0644);
    EXPECT_EQ(localStore().secret("kxPin").text(), "0042-0042");
    // Nothing was changed, yet the flush must write, because the file holds plain secrets. The one
    // given as a number is sealed as well.
    ASSERT_TRUE(localStore().flush());
    EXPECT_FALSE(contentOf().contains("0042-0042") || contentOf().contains("123456789"));

    closeLocalStore();
    EXPECT_EQ(localStore().secret("kxPin").text(), "0042-0042");
    savePins(loadPins() << "7");
    EXPECT_THAT(pinTexts(), ElementsAre("123456789", "", "7"));
    // One key serves all the secrets.
    ASSERT_EQ(keyFiles().size(), 1);
    EXPECT_EQ(modeOf(UserFolders::data() + '/' + keyFiles().first()), 0600);
    EXPECT_EQ(modeOf(LocalStore::defaultPath()), 0600);
}

TEST(LocalStore, SecretsOutliveADamagedKeyWhileTheListIsEdited)
{
    savePins({"1111", "2222", "3333", "4444"});
    // The sealed forms, kept to compare with what is written after the key is damaged.
    const QJsonArray before = onDisk()["systemsArray"].toArray();
    const QString keyPath = UserFolders::data() + '/' + keyFiles().first();
    const QByteArray key = contentOf(keyPath);

    const ExpectedWarning unreadable("Cannot unseal");
    ASSERT_TRUE(UserFolders::writePrivate(keyPath, "short"));
    QList<Secret> pins = loadPins();
    EXPECT_EQ(pins[2].text(), "");
    // An unreadable secret shows as empty text, so setting it to empty changes nothing and its
    // sealed form must stay. The next line sets a new text, which does replace the old secret.
    pins[2] = "";
    pins[3] = "5555";
    savePins({pins[2], pins[3], pins[0]});
    const QJsonArray after = onDisk()["systemsArray"].toArray();
    // Sealed forms move with their entries: old index 2 is now first and old index 0 last.
    EXPECT_EQ(after[0], before[2]);
    EXPECT_EQ(after[2], before[0]);
    // The damaged key is left alone, since it may be restored. The new secret therefore needs a
    // key of its own.
    EXPECT_EQ(contentOf(keyPath), "short");

    // A key of the right length with wrong bytes, then no key file at all. Either way only the
    // secret sealed later can be read.
    for (const QByteArray& wrong : {QByteArray(key.size(), 'x'), QByteArray()}) {
        ASSERT_TRUE(wrong.isEmpty() ? QFile::remove(keyPath) : UserFolders::writePrivate(keyPath, wrong));
        EXPECT_THAT(pinTexts(), ElementsAre("", "5555", ""));
        closeLocalStore();
    }
    ASSERT_TRUE(UserFolders::writePrivate(keyPath, key));
    // With the first key back, the old secrets open again beside the new one.
    EXPECT_THAT(pinTexts(), ElementsAre("3333", "5555", "1111"));
}

TEST(LocalStore, ASecretThatCannotBeSealedIsNotWritten)
{
    startWith("{}");
    // A plain file where the data folder belongs, so that no key file can be created there.
    QFile obstacle(UserFolders::data());
    ASSERT_TRUE(obstacle.open(QIODevice::WriteOnly));
    const ExpectedWarning failure("Cannot save");
    localStore().setSecret("kxPin", "1234");
    EXPECT_FALSE(localStore().flush());
    // The old file stays whole; the secret is neither written in plain nor left out silently.
    EXPECT_EQ(contentOf(), "{}");

    obstacle.remove();
    // The failed save kept the change in memory, so trying again is enough.
    EXPECT_TRUE(localStore().flush());
    EXPECT_EQ(localStore().secret("kxPin").text(), "1234");
}

TEST(LocalStore, EveryUnreadableFileIsSetAside)
{
    const ExpectedWarning unreadable("Cannot read");
    // The first is cut off; the second is valid JSON but an array, where the store needs an
    // object.
    const QByteArrayList contents{R"({"kxName": "Ca)", "[1]"};
    for (const QByteArray& content : contents) {
        startWith(content);
        localStore().setText("kxName", "Casa");
        // The second flush must not set aside the good file that the first has just written.
        EXPECT_TRUE(localStore().flush() && localStore().flush());
    }
    EXPECT_EQ(contentOf(LocalStore::defaultPath() + ".unreadable-1"), contents[0]);
    EXPECT_EQ(contentOf(LocalStore::defaultPath() + ".unreadable-2"), contents[1]);
    // The store and two numbered copies: the second did not overwrite the first.
    EXPECT_EQ(QDir(UserFolders::config()).entryList(QDir::Files).size(), 3);
}

/// Saves in a child process that may write only the first half of the file. Gives its wait status.
int saveHalf(void (*atTheLimit)(int))
{
    constexpr rlim_t half = 2000;
    // Both the size limit and the signal handler hold for a whole process, so the save runs in a
    // child.
    const pid_t child = fork();
    if (child == 0) {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        // Writing past the limit raises this signal. If it is ignored, the write fails with an
        // error instead, so the caller chooses between a crash and a failed save.
        signal(SIGXFSZ, atTheLimit);
        const rlimit limit{half, half};
        setrlimit(RLIMIT_FSIZE, &limit);
        // 4000 characters against a limit of 2000 bytes, so the write cannot finish.
        localStore().setText("kxName", QString(2 * half, 'x'));
        // Leaves at once, without the exit handlers and destructors that belong to the parent's
        // test run.
        _exit(localStore().flush() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(LocalStore, AWriteKilledOrFailingHalfWayLeavesTheOldFile)
{
    const QByteArray old = R"({"kxName": "Casa"})";
    startWith(old);
    EXPECT_TRUE(testing::KilledBySignal(SIGKILL)(saveHalf([](int) { raise(SIGKILL); })));
    EXPECT_EQ(contentOf(), old);
    EXPECT_TRUE(testing::ExitedWithCode(1)(saveHalf(SIG_IGN)));
    EXPECT_EQ(contentOf(), old);

    // A normal save must still work after both attempts, whatever they left behind.
    savePins({"1"});
    EXPECT_EQ(localStore().text("kxName"), "Casa");
}

class KeyringTest : public testing::Test {
protected:
    ~KeyringTest() override
    {
        // Closes the store while the bus still runs, then resets the address, which holds for the
        // whole process and would reach later tests.
        closeLocalStore();
        setBusReachable(false);
        for (QProcess* daemon : {&keyring, &bus}) {
            daemon->kill();
            // A QProcess must not be destroyed while its program still runs. The keyring goes
            // first, as it is a client of the bus.
            daemon->waitForFinished();
        }
    }

    QString busAddress() const { return "unix:path=" + folder.filePath("bus"); }

    void setBusReachable(bool reachable)
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", reachable ? busAddress().toUtf8() : "disabled:");
    }

    bool startKeyring()
    {
        // A bus of its own that starts no services, so the developer's keyring stays out of it.
        const QString config = folder.filePath("bus.conf");
        if (!UserFolders::writePrivate(
                config, "<busconfig><listen>" + busAddress().toUtf8() +
                            "</listen><policy context='default'><allow own='*'/><allow send_destination='*'/>"
                            "<allow receive_sender='*'/></policy></busconfig>"))
            return false;
        bus.start("dbus-daemon", {"--config-file", config, "--print-address"});
        // The bus prints its address when it starts, so the first output is the sign to go on.
        if (!bus.waitForReadyRead())
            return false;
        // Has to come before the keyring starts, because a child process takes its environment at
        // the start.
        setBusReachable(true);
        keyring.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        keyring.write("password");
        // The daemon reads the password from its input up to the end, so the channel must be
        // closed.
        keyring.closeWriteChannel();
        // The daemon needs a moment to take its name on the bus. Until then the ping fails and is
        // sent again.
        return waitUntil([] {
            QProcess ask;
            ask.start("dbus-send", {"--print-reply", "--dest=org.freedesktop.secrets",
                                    "/org/freedesktop/secrets", "org.freedesktop.DBus.Peer.Ping"});
            return ask.waitForFinished() && ask.exitCode() == 0;
        });
    }

    // Declared first and so destroyed last, after the processes that use the files in it.
    QTemporaryDir folder;
    QProcess bus;
    QProcess keyring;
};

TEST_F(KeyringTest, TheKeyLivesInARealKeyringAndOutlastsItsAbsence)
{
    if (QStandardPaths::findExecutable("gnome-keyring-daemon").isEmpty())
        GTEST_SKIP() << "needs gnome-keyring, which does not belong on a wall panel";
    ASSERT_TRUE(startKeyring());
    savePins({"1111"});
    // The store was closed in between, so this save has to find the same key in the keyring again.
    savePins(loadPins() << "2222");
    EXPECT_THAT(pinTexts(), ElementsAre("1111", "2222"));
    EXPECT_TRUE(keyFiles().isEmpty());
    closeLocalStore();

    setBusReachable(false);
    {
        const ExpectedWarning unreadable("Cannot unseal");
        // Without the keyring the old secrets are unreadable but kept sealed, and the new one gets
        // another key.
        savePins(loadPins() << "3333");
        EXPECT_THAT(pinTexts(), ElementsAre("", "", "3333"));
        closeLocalStore();
    }
    setBusReachable(true);
    // Each secret is opened with the key it was sealed with, so all three can be read again.
    EXPECT_THAT(pinTexts(), ElementsAre("1111", "2222", "3333"));
}

TEST_F(KeyringTest, ItIsAskedOnlyForASecretAndGivenUpOnWhenItHangs)
{
    // Accepts connections at the bus address but never answers, like a keyring that hangs.
    QLocalServer silentBus;
    ASSERT_TRUE(silentBus.listen(folder.filePath("bus")));
    setBusReachable(true);
    startWith(R"({"systemsArray": [{"userPwd": {"key": "keyring-0123456789abcdef", "sealed": ")" +
              QByteArray(60, 'A') + R"("}}]})");
    // Loads and saves a sealed secret without asking for its text, which must not contact the
    // keyring.
    savePins(loadPins());
    EXPECT_FALSE(silentBus.waitForNewConnection(0));

    const ExpectedWarning unreadable("Cannot unseal");
    localStore().setSecret("kxPin", "1234");
    // The save succeeds although the keyring, which the next line shows was asked, never replies.
    EXPECT_TRUE(localStore().flush());
    EXPECT_TRUE(waitUntil([&] { return silentBus.hasPendingConnections(); }));
    EXPECT_EQ(localStore().secret("kxPin").text(), "1234");
    // The old secret was sealed with a keyring key that cannot be had, so it reads as empty
    // instead of blocking.
    EXPECT_THAT(pinTexts(), ElementsAre(""));
}

} // namespace
