/*
 * Checks what the local store keeps and how a start turns it into qoSettings: systems, PINs,
 * language, theme and the systems made from older or special setups. The tests fill the store
 * directly or through the application, start or restart, and compare the resulting systems. Where
 * it matters that something was written out, they read the file itself instead of the values in
 * memory.
 */
#include "Shell/SavedChoices.h"

#include "Platform/Store/Deployment.h"
#include "Platform/Store/LocalStore.h"
#include "Toolkit/QoSimpleButton.h"
#include "UI/screens/StartScreen.h"
#include "support/AppTest.h"

#include <QDir>
#include <QJsonArray>

using namespace testing;

namespace {

class SavedChoicesTest : public AppTest {
protected:
    static const std::vector<QoAddress>& systems() { return qoSettings().systemsArray; }

    // Returns the raw bytes, to look for text that must not be there; a file that cannot be read
    // gives an empty result.
    static QByteArray storeFile()
    {
        QFile file(LocalStore::defaultPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// What a run that is killed now would leave.
    static LocalStore onDisk() { return LocalStore(LocalStore::defaultPath()); }

    // The values show up losses in storage: 00420042 would lose its zeros as a number, 70000 does
    // not fit into 16 bits, and -7.5-7.5 is no number at all.
    const QoAddress villa{.selected = false,
                          .descrizione = "Villa",
                          .ipIn = "127.0.0.2",
                          .ipOut = "127.0.0.3",
                          .port1 = 70000,
                          .port2 = 8,
                          .userID = "Web",
                          .userPwd = "00420042",
                          .userSecurePwd = "-7.5-7.5",
                          .icon = 12,
                          .autoConnect = true,
                          .isPreferiti = true};
};

TEST_F(SavedChoicesTest, SystemsSurviveARestartWithTheirPinsSealed)
{
    saveSystems({villa, server.address()});
    EXPECT_FALSE(storeFile().contains("00420042"));
    EXPECT_FALSE(storeFile().contains("-7.5-7.5"));
    restart();

    const QoSettings& settings = qoSettings();
    EXPECT_TRUE(systems() == (std::vector{villa, server.address()}));
    // The current connection takes villa's values, with ipIn as its address. autoConnect is false
    // although villa's own flag is true, so the two are kept apart.
    EXPECT_EQ(std::tuple(settings.kxName, settings.kxIp, settings.kxPort, settings.kxHttpPort,
                         settings.cliNum, settings.isPreferiti, settings.autoConnect),
              std::tuple("Villa", "127.0.0.2", 70000, 8, "Web", true, false));
    // Start-up leaves the PINs sealed, so they have to be asked for before the settings hold them.
    SavedChoices::readPins();
    EXPECT_EQ(settings.kxPin, "00420042");
    EXPECT_EQ(settings.kxSecurePin, "-7.5-7.5");
}

TEST_F(SavedChoicesTest, ARunWithoutTheKeyLosesNoPin)
{
    saveSystems({villa, server.address()});
    // The key lies in a folder of its own, so moving that folder away gives a run that finds the
    // store but cannot read its PINs.
    const QString keyFolder = qEnvironmentVariable("XDG_DATA_HOME") + "/Tesmora";
    ASSERT_TRUE(QDir().rename(keyFolder, keyFolder + ".away"));
    // Start-up itself unseals nothing, so it gives no warning.
    restart();
    {
        const ExpectedWarning unreadable("Cannot unseal");
        // This saves while no PIN can be read, and the sealed values have to be written back as
        // they were. The argument is a copy and does not refer into the array being saved.
        app().saveSystemDefault(QoAddress(systems().back()), false);
    }

    // The run without the key may have made a folder of the same name, which would block the
    // renaming.
    QDir(keyFolder).removeRecursively();
    ASSERT_TRUE(QDir().rename(keyFolder + ".away", keyFolder));
    restart();
    EXPECT_TRUE(systems() == (std::vector{villa, server.address()}));
    // The second system was saved as the default while its PIN was unreadable, and kxPin still
    // followed it.
    EXPECT_EQ(localStore().secret("kxPin").text(), "3333");
}

TEST_F(SavedChoicesTest, ARecordWithoutAUserPinHasTheDefaultOne)
{
    StoreRecord withPin;
    // A PIN stored as empty differs from one that was never stored: the first stays empty, the
    // second becomes the default.
    withPin.setSecret("userPwd", QString());
    localStore().setRecords("systemsArray", {StoreRecord(), withPin});
    // The default is changed only for this start and put back before the first check that could
    // leave the test.
    const QString defaultPin = std::exchange(deployment().defaultUserPin, "0420");
    start();
    deployment().defaultUserPin = defaultPin;
    ASSERT_EQ(systems().size(), 2U);
    EXPECT_EQ(systems()[0].userPwd.text(), "0420");
    EXPECT_EQ(systems()[0].userSecurePwd.text(), "");
    EXPECT_EQ(systems()[1].userPwd.text(), "");
}

TEST_F(SavedChoicesTest, UnknownFieldsStayWithTheirSystem)
{
    // The nested array and object show that unknown values are kept whole and not flattened to
    // text.
    const QJsonObject unknown{{"note", "cancello"}, {"rooms", QJsonArray{1, QJsonObject{{"a", true}}}}};
    StoreRecord annotated(unknown);
    annotated.setText("descrizione", "Villa");
    localStore().setRecords("systemsArray", {StoreRecord(), annotated});
    start();

    std::vector<QoAddress>& saved = qoSettings().systemsArray;
    // Removing the first system moves the annotated one from index 1 to 0, so its unknown fields
    // must travel with the record and not with the position.
    saved.erase(saved.begin());
    saved.front().descrizione = "Mare";
    app().saveSystemDefault(QoAddress(saved.front()), false);
    restart();
    ASSERT_EQ(systems().size(), 1U);
    EXPECT_EQ(systems().front().descrizione, "Mare");
    EXPECT_TRUE(systems().front().unknownFields == unknown);
}

TEST_F(SavedChoicesTest, EveryChoiceIsOnTheDiskAtOnce)
{
    // The flag starts out true, so the false found below comes from disableAutoConnect.
    saveSystems({server.address()}, true);
    start();
    app().disableAutoConnect();
    EXPECT_FALSE(onDisk().flag("autoConnect"));
    app().saveLanguageParam("ENG");
    EXPECT_EQ(onDisk().text("chosenLanguage"), "ENG");
    app().saveSpotifyLogin(true);
    EXPECT_TRUE(onDisk().flag("isSpotify"));
    // The dark colour is 0, which is a real colour here and must not be taken for a missing one
    // after the restart.
    app().savePrefParams({0x112233, 0, 0xFFFFFF, "Combo"});
    EXPECT_EQ(onDisk().text("prefKnobType"), "Combo");
    // "X" is no client number and is stored as "0".
    app().saveUsersParam("X", "4444", {StoreRecord()});
    EXPECT_EQ(onDisk().text("cliNum"), "0");
    EXPECT_EQ(onDisk().secret("kxPin").text(), "4444");
    EXPECT_EQ(onDisk().records("usersArray").size(), 1);

    // The restart checks the other direction: the values on the disk also come back, and ENG
    // brings the English day names.
    restart();
    const StoredPrefTheme theme = SavedChoices::prefTheme();
    EXPECT_EQ(std::tuple(theme.mainColor, theme.darkColor, theme.lightColor),
              std::tuple(0x112233U, 0U, 0xFFFFFFU));
    EXPECT_TRUE(qoSettings().spotifyAlreadyLogged);
    EXPECT_EQ(texts().array_giorni.first(), "Sunday");
}

TEST_F(SavedChoicesTest, OddStoredValuesReadAsSoundOnes)
{
    // The rule for a bad client number also holds on reading, whatever an earlier run left in the
    // store.
    localStore().setText("cliNum", "X");
    start();
    EXPECT_EQ(qoSettings().cliNum, "0");

    // Even with a file of that name beside the others.
    setAppFile("language/DEU.txt", R"({"chiedo": "Frage "})");
    // Each of these falls back to ITA: a path out of the folder, a code that has a file but is
    // still not accepted, the wrong case, a word that is no code, and nothing.
    for (const char* code : {"../client/x", "DEU", "eng", "undefined", ""}) {
        chooseLanguage(code);
        restart();
        EXPECT_EQ(qoSettings().chosenLanguage, "ITA") << code;
        EXPECT_EQ(texts().chiedo, language().chiedo) << code;
    }
}

TEST_F(SavedChoicesTest, ABadLanguageFileLeavesTheStartScreenLabelled)
{
    // The expectation must exist before the start, where the file is read. A lone "[" is not valid
    // JSON.
    const ExpectedWarning warning("RUS.txt");
    setAppFile("language/RUS.txt", "[");
    chooseLanguage("RUS");
    start();
    EXPECT_EQ(app().startScreen()->statusLine->text(), language().scegli_un_impianto);
    EXPECT_EQ(app().startScreen()->btnDemo->label(), language().avvia_demo);
}

TEST_F(SavedChoicesTest, OldAddressesBecomeSystemsOnceAndADeletionTakesTheirPin)
{
    // These are single values from before there was a list of systems; the start has to build the
    // list from them.
    localStore().setText("kxIpIn", "127.0.0.5");
    localStore().setText("kxIpOut", "127.0.0.6");
    localStore().setSecret("kxPin", "4444");
    localStore().setFlag("autoConnect", true);
    start();

    // Both systems take the one stored PIN, and the fields not named here keep their defaults.
    const auto migrated = [](const char* name, const char* address) {
        return QoAddress{.selected = false, .descrizione = name, .ipIn = address, .userPwd = "4444"};
    };
    EXPECT_TRUE(systems() ==
                (std::vector{migrated("Impianto 1", "127.0.0.5"), migrated("Impianto 2", "127.0.0.6")}));
    // Of the two migrated systems, the second becomes the current one.
    EXPECT_EQ(qoSettings().kxIp, "127.0.0.6");
    EXPECT_EQ(onDisk().records("systemsArray").size(), 2);
    // Even with the autoConnect flag stored, this start opens no connection.
    EXPECT_FALSE(app().qoManager());

    // Deleting the systems also has to remove both PIN keys, or they would outlive the systems
    // they belong to.
    app().clearSystemArray();
    EXPECT_TRUE(systems().empty());
    EXPECT_EQ(qoSettings().kxPin, "");
    for (const char* key : {"systemsArray", "kxPin", "kxSecurePin"})
        EXPECT_FALSE(onDisk().contains(key)) << key;
}

TEST_F(SavedChoicesTest, AnEmptyPanelConnectsToItsOwnServer)
{
    // The store holds a PIN but no system, so the panel builds one from this address, uses it for
    // both ipIn and ipOut, and connects.
    deployment().defaultServerAddress = "127.0.0.9";
    localStore().setSecret("kxPin", "4444");
    localStore().setFlag("isPreferiti", true);
    usePanel();
    start();
    const QoAddress own{.descrizione = "Impianto",
                        .ipIn = "127.0.0.9",
                        .ipOut = "127.0.0.9",
                        .port2 = 6059,
                        .userPwd = "4444"};
    EXPECT_TRUE(systems() == std::vector{own});
    EXPECT_EQ(qoSettings().kxHttpPort, 6059);
    // The stored flag was true, but the system the panel made is no favourite, and its value
    // counts.
    EXPECT_FALSE(qoSettings().isPreferiti);
    EXPECT_TRUE(app().qoManager());
}

TEST_F(SavedChoicesTest, AWebPageHasTheOneSystemOfItsHost)
{
    saveSystems({villa, server.address()});
    // The host is put in lower case and loses its port and brackets. The colon in /a:b belongs to
    // the path and is no port, and an address without a scheme works too.
    const std::pair<QJsonValue, QString> cases[] = {{"HTTP://Casa.Test:90/client/index.html", "casa.test"},
                                                    {"https://casa.test/a:b", "casa.test"},
                                                    {"casa.test:90/x", "casa.test"},
                                                    {"http://[::1]:90/", "::1"},
                                                    {"file:///index.html", ""},
                                                    {QJsonValue(), ""}};
    for (const auto& [address, host] : cases) {
        SCOPED_TRACE(address.toString().toStdString());
        // The answer stands in for the page address that the program asks its host for at the
        // start.
        useHost().answer("eval", address);
        restart();
        const QoAddress page{.descrizione = "Impianto", .ipIn = host, .ipOut = host, .userID = "Web"};
        // With a host, the page's one system takes the place of the saved ones; without one, the
        // saved systems stay.
        EXPECT_TRUE(systems() == (host.isEmpty() ? std::vector{villa, server.address()} : std::vector{page}));
        EXPECT_TRUE(stage.isCursorVisible());
    }
}

TEST_F(SavedChoicesTest, TheSimulatorHasItsOneTestSystem)
{
    // The saved system and the request to connect must both give way: the simulator shows only its
    // own system and opens no connection.
    saveSystems({villa}, true);
    qoSettings().isSimulator = true;
    restart();
    const QoAddress test{.descrizione = "Impianto",
                         .port1 = 3030,
                         .userID = "Web",
                         .userPwd = "1234",
                         .userSecurePwd = "1234"};
    EXPECT_TRUE(systems() == std::vector{test});
    EXPECT_EQ(qoSettings().kxPort, 3030);
    EXPECT_FALSE(app().qoManager());
}

TEST_F(SavedChoicesTest, TheCustomerBuildMigratesNothingAndOpensTheFavouritesByItself)
{
    qoSettings().glenvar = true;
    // The same old value becomes a system in the migration test above; with glenvar set it has to
    // be ignored.
    localStore().setText("kxIpIn", "127.0.0.5");
    start();
    EXPECT_TRUE(systems().empty());

    // Once a system exists, a restart connects to it and opens the favourites without any tap.
    saveSystems({server.address()});
    restart();
    finishConnecting();
    EXPECT_TRUE(app().preferitiApp());
}

} // namespace
