/*
 * Tests the editor for saved systems, from typed fields through validation to the store file and
 * back after a restart. The fixture opens the editor for a new system or for one by index, types
 * as a user would and reads both the settings in memory and the raw file. The tests cover
 * defaults, stored values, refused input, deletion and the automatic connection flags. Others take
 * away the key folder or the config folder to see what survives a failure, and the last ones cover
 * the wall panel and the simulator.
 */
#include "Platform/Stage/NativeTextBox.h"
#include "Platform/Stage/PointerRouter.h"
#include "Platform/Store/Deployment.h"
#include "Platform/Store/LocalStore.h"
#include "Platform/Store/UserFolders.h"
#include "Toolkit/QoPopup.h"
#include "Toolkit/QoSimpleButton.h"
#include "Toolkit/checkBox.h"
#include "UI/panels/QoPanel_SystemSettings.h"
#include "UI/screens/QoButtonSingleSystem.h"
#include "support/AppTest.h"

#include <QDir>

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class SystemEditorTest : public AppTest {
protected:
    // Looks the editor up on each call, so it is null once a confirmation or a cancel has closed
    // it.
    static QoPanel_SystemSettings* editor() { return qoApp().findOpen<QoPanel_SystemSettings>(); }
    static const std::vector<QoAddress>& systems() { return qoSettings().systemsArray; }

    void openNew()
    {
        start();
        finishAnimations();
        // With saved systems only its left edge is in sight.
        ui::tap(ui::findText(texts().aggiungi_impianto)->stageBounds().topLeft() + QPointF(10, 10));
        ASSERT_TRUE(editor());
    }

    // Restarts from the start screen and opens the system at this index directly, without looking
    // for its button.
    void edit(int index)
    {
        start();
        // As a user's tap would, after whatever closed before.
        Clock::advance(PointerRouter::shieldTime);
        app().open<QoPanel_SystemSettings>(index);
    }

    // Ends the entry by tapping elsewhere, so the text is in the field before anything else is
    // pressed.
    static void type(TextField* field, const QString& text)
    {
        ui::tap(field);
        ui::type(text);
        ui::tap(QPointF(512, 600));
        // The closed entry overlay shields its place for a moment.
        Clock::advance(PointerRouter::shieldTime);
    }

    // The popup has to finish opening before its button is tapped and finish closing before the
    // next step.
    void closePopup(const QoSimpleButton* button)
    {
        finishAnimations();
        ui::tap(button);
        finishAnimations();
    }

    // Gives the raw bytes, or an empty array if the file cannot be opened. Comparing bytes shows
    // changes that the settings in memory would not.
    static QByteArray storeFile()
    {
        QFile file(LocalStore::defaultPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QList<bool> autoConnectFlags()
    {
        QList<bool> flags;
        for (const QoAddress& system : systems())
            flags.append(system.autoConnect);
        return flags;
    }
};

TEST_F(SystemEditorTest, AnUntouchedNewSystemHasTheDefaultsAndItsPinIsSealed)
{
    openNew();
    // A system that is not saved yet has nothing to delete.
    EXPECT_FALSE(ui::isSeen(editor()->btnElimina));
    type(editor()->inputPassword, "00420042");
    ui::tap(editor()->btnConferma);
    EXPECT_FALSE(editor());

    // The restart makes the comparison below use what was read back from the store.
    restart();
    // Only the PIN was typed, so the other values are the defaults. Its leading zeros must
    // survive, which they would not as a number.
    const QoAddress expected{.descrizione = "Impianto",
                             .ipIn = deployment().defaultServerAddress,
                             .port1 = 6060,
                             .port2 = 90,
                             .userID = "0",
                             .userPwd = "00420042"};
    EXPECT_EQ(systems(), std::vector{expected});
    // The PIN must not stand in the file as plain digits.
    EXPECT_FALSE(storeFile().contains("00420042"));
}

TEST_F(SystemEditorTest, EveryFieldIsStoredAndBlanksStayOnlyInTheName)
{
    saveSystems({{.descrizione = "Casa"}, {.ipOut = "10.0.0.1", .port1 = 0, .userID = "Mobile"}});
    start();
    finishAnimations();
    ui::tap(ui::findAll<QoButtonSingleSystem>()[1]->btnModifica);
    // A stored port of 0 is shown as an empty field.
    EXPECT_EQ(editor()->inputPort1->text(), "");
    type(editor()->inputNome, " Al mare");
    type(editor()->inputIP, " 127.0. 0.2 ");
    type(editor()->inputPort1, " 06 060");
    type(editor()->inputPort2, "65 535");
    // The PIN fields take any numeric text and keep it as typed, so "1.5" and "-7" are stored
    // unchanged.
    type(editor()->inputPassword, "1.5");
    type(editor()->inputPasswordSic, "-7");
    // The selector starts at its lower end, where the down button is hidden. The loop climbs until
    // the up button disappears too, and one step back gives icon 11.
    EXPECT_FALSE(ui::isSeen(editor()->iconSelector->btnDown));
    while (ui::isSeen(editor()->iconSelector->btnUp))
        ui::tap(editor()->iconSelector->btnUp);
    ui::tap(editor()->iconSelector->btnDown);
    ui::tap(editor()->chkPreferiti);
    ui::tap(editor()->btnConferma);

    const QoAddress expected{.descrizione = " Al mare",
                             .ipIn = "127.0.0.2",
                             .port1 = 6060,
                             .port2 = 65535,
                             .userID = "Mobile",
                             .userPwd = "1.5",
                             .userSecurePwd = "-7",
                             .icon = 11,
                             .isPreferiti = true};
    EXPECT_EQ(systems().at(1), expected);
    EXPECT_EQ(qoSettings().selectedSystem, 1);
    EXPECT_EQ(qoSettings().kxName, " Al mare");

    edit(1);
    // The user boxes exclude each other: ticking "16" clears "Web", and the last one ticked
    // becomes the stored user ID.
    ui::tap(editor()->chkId["Web"]);
    ui::tap(editor()->chkId["16"]);
    EXPECT_FALSE(editor()->chkId["Web"]->valore());
    ui::tap(editor()->btnConferma);
    EXPECT_EQ(systems().at(1).userID, "16");
}

TEST_F(SystemEditorTest, EachFieldOpensTheKeyboardForWhatItHolds)
{
    using Keyboard = NativeTextBox::Keyboard;
    openNew();
    const std::pair<TextField*, Keyboard> fields[] = {{editor()->inputNome, Keyboard::Text},
                                                      {editor()->inputIP, Keyboard::Address},
                                                      {editor()->inputPort1, Keyboard::Number},
                                                      {editor()->inputPort2, Keyboard::Number},
                                                      {editor()->inputPassword, Keyboard::MaskedNumber},
                                                      {editor()->inputPasswordSic, Keyboard::MaskedNumber}};
    // The open entry has to be closed and its shield time passed before the next field can be
    // tapped.
    for (const auto& [field, keyboard] : fields) {
        ui::tap(field);
        ASSERT_TRUE(ui::find<NativeTextBox>());
        EXPECT_EQ(ui::find<NativeTextBox>()->keyboard(), keyboard) << field->name().toStdString();
        ui::tap(QPointF(512, 600));
        Clock::advance(PointerRouter::shieldTime);
    }
}

TEST_F(SystemEditorTest, RefusedInputAndACancelChangeNothing)
{
    openNew();
    const QByteArray before = storeFile();
    // Each fault comes earlier in the order of the checks than those already made.
    const std::tuple<TextField*, QString, QString> faults[] = {
        {editor()->inputPasswordSic, "12a", "Il pin e la password devono contenere solamente numeri"},
        {editor()->inputPort2, "web", texts().err_nan_web},
        {editor()->inputPort2, "9x0", texts().err_nan_web},
        {editor()->inputPort2, "-1", texts().err_nan_web},
        {editor()->inputPort2, "70000", texts().err_nan_web},
        {editor()->inputPort2, "99999999999999999999", texts().err_nan_web},
        {editor()->inputPort1, "65536", texts().err_nan_dati},
        {editor()->inputPort1, "000", texts().err_nan_dati},
        {editor()->inputPort1, "x1", texts().err_nan_dati},
        {editor()->inputPort1, "6060abc", texts().err_nan_dati},
        {editor()->inputPort1, "6.9", texts().err_nan_dati},
        {editor()->inputPort2, "", texts().err_web_null},
        {editor()->inputPort1, "", texts().err_dati_null},
        {editor()->inputIP, " ", texts().err_ip_null},
        {editor()->inputNome, "", "Il campo nome impianto non può essere nullo"},
    };
    for (const auto& [field, typed, message] : faults) {
        type(field, typed);
        ui::tap(editor()->btnConferma);
        EXPECT_EQ(QoPopup::instance().txtLabel->text(), message);
        closePopup(QoPopup::instance().btnOk);
    }
    // The ticked boxes are part of what the cancel has to discard. Neither the settings in memory
    // nor a single byte of the file may change.
    ui::tap(editor()->chkAutostart);
    ui::tap(editor()->chkPreferiti);
    ui::tap(editor()->btnAnnulla);
    EXPECT_FALSE(editor());
    EXPECT_TRUE(systems().empty());
    EXPECT_FALSE(qoSettings().autoConnect || qoSettings().isPreferiti);
    EXPECT_EQ(storeFile(), before);
}

TEST_F(SystemEditorTest, OnlyAnEditClearsTheOthersAutoConnectFlags)
{
    QoAddress flagged = server.address();
    flagged.autoConnect = true;
    saveSystems({flagged});
    qoSettings().autoConnectFail = true;
    openNew();
    ui::tap(editor()->chkAutostart);
    ui::tap(editor()->btnConferma);
    // Adding a second system with the flag set leaves the first one flagged as well.
    EXPECT_THAT(autoConnectFlags(), ElementsAre(true, true));

    edit(0);
    // Confirming an existing system that has the flag clears it from the others, here the system
    // at index 1.
    ui::tap(editor()->btnConferma);
    EXPECT_THAT(autoConnectFlags(), ElementsAre(true, false));
}

TEST_F(SystemEditorTest, ADeleteMakesTheFirstSystemTheDefaultAndKeepsTheOthersPins)
{
    saveSystems(
        {{.descrizione = "A", .userPwd = "1"}, {.descrizione = "B"}, {.descrizione = "C", .userPwd = "3"}},
        true);
    qoSettings().autoConnectFail = true;
    edit(1);
    ui::tap(editor()->btnElimina);
    EXPECT_EQ(QoPopup::instance().txtLabel->text(), "Sicuro di voler eliminare questo sistema?");
    closePopup(QoPopup::instance().btnCancel);
    // Cancelling the question leaves all three systems in place.
    EXPECT_EQ(systems().size(), 3);
    ui::tap(editor()->btnElimina);
    closePopup(QoPopup::instance().btnConfirm);

    restart();
    ASSERT_EQ(systems().size(), 2);
    // C moves from index 2 to 1 when B goes, and its PIN has to move with it. "1" and "3" joined
    // give "13".
    EXPECT_EQ(systems()[0].userPwd.text() + systems()[1].userPwd.text(), "13");
    EXPECT_EQ(qoSettings().kxName, "A");
    EXPECT_FALSE(qoSettings().autoConnect);

    // Removing index 0 twice empties the list, since the second system moves up after the first
    // deletion.
    for (int left = 2; left > 0; --left) {
        edit(0);
        ui::tap(editor()->btnElimina);
        closePopup(QoPopup::instance().btnConfirm);
    }
    // An empty list leaves neither the systems nor their PINs behind in the file.
    EXPECT_FALSE(storeFile().contains("systemsArray") || storeFile().contains("kxPin"));
}

TEST_F(SystemEditorTest, ARunWithoutTheKeyLosesNoPin)
{
    saveSystems({server.address()});
    const QString keys = UserFolders::data();
    // Moving the data folder away makes the saved PIN impossible to unseal, though its sealed form
    // is still in the store.
    ASSERT_TRUE(QDir().rename(keys, keys + ".away"));
    {
        const ExpectedWarning unreadable("Cannot unseal");
        restart();
        edit(0);
        // The PIN field is blank in this run. Saving a new name must not overwrite the sealed PIN
        // with that blank.
        EXPECT_EQ(editor()->inputPassword->text(), "");
        type(editor()->inputNome, "Casa");
        ui::tap(editor()->btnConferma);
        finishAnimations();
        ui::tapText("Casa");
    }
    // The run may have created a new folder in the same place, which has to go before the original
    // can be moved back.
    ASSERT_TRUE(QDir(keys).removeRecursively() && QDir().rename(keys + ".away", keys));
    restart();
    EXPECT_EQ(systems().at(0).descrizione, "Casa");
    // The new name and the old PIN are both there, so the save kept the sealed value it could not
    // read.
    EXPECT_EQ(systems().at(0).userPwd.text(), "3333");
}

TEST_F(SystemEditorTest, ThePanelRestartsOnlyOnceTheStoreIsWrittenAndNotFromTheDemo)
{
    usePanel();
    connect();
    edit(0);
    EXPECT_FALSE(ui::isSeen(editor()->btnElimina));
    type(editor()->inputNome, "Ingresso");
    ui::tap(editor()->btnConferma);
    EXPECT_THAT(fakeHost->commands(), Contains("reboot ewf"));
    // The restart command goes out with the new name already in the file, as a restart before the
    // write would lose the edit.
    EXPECT_TRUE(storeFile().contains("Ingresso"));
    // Drops the recorded commands, so the checks below cannot find the earlier restart.
    fakeHost->clear();

    startDemo();
    edit(0);
    editor()->setLayer(QoApp::TourLayer);
    ui::tap(editor()->btnConferma);
    EXPECT_FALSE(editor());
    EXPECT_THAT(fakeHost->commands(), Not(Contains("reboot ewf")));

    const QString folder = UserFolders::config();
    // A plain file takes the place of the config folder, so the store cannot be written. The panel
    // must then stay up, as a restart would lose the change.
    ASSERT_TRUE(QDir(folder).removeRecursively() && QFile(folder).open(QIODevice::WriteOnly));
    const ExpectedWarning unwritable("Cannot save");
    edit(0);
    type(editor()->inputNome, "Perso");
    ui::tap(editor()->btnConferma);
    EXPECT_THAT(fakeHost->commands(), Not(Contains("reboot ewf")));
    QFile::remove(folder);
}

TEST_F(SystemEditorTest, ThePanelOffersNoSecondSystem)
{
    usePanel();
    saveSystems({server.address()});
    qoSettings().autoConnectFail = true;
    start();
    finishAnimations();
    // The saved system is listed as usual, and only the entry for adding another is left out.
    EXPECT_TRUE(ui::find<QoButtonSingleSystem>());
    EXPECT_FALSE(ui::findText(texts().aggiungi_impianto));
}

TEST_F(SystemEditorTest, TheSimulatorOpensTheEditorAndConnectsOnConfirm)
{
    qoSettings().isSimulator = true;
    start();
    // In the simulator the start itself opens the editor, with no tap on the start screen.
    ASSERT_TRUE(editor());
    // The data port offered here is 3030, not the 6060 of a new system elsewhere.
    EXPECT_EQ(editor()->inputPort1->text(), "3030");
    type(editor()->inputPort1, QString::number(server.dataPort()));
    type(editor()->inputPort2, QString::number(server.webPort()));
    type(editor()->inputPassword, "3333");
    ui::tap(editor()->btnConferma);
    finishConnecting();
    // Confirming is enough to connect, and it must do so exactly once.
    EXPECT_EQ(server.connections(), 1);
}

} // namespace
