/*
 * Sends messages through the fake server and checks the panel that shows them: in full on arrival,
 * as one line after a tap. The tests browse and delete with the panel's own buttons and compare
 * what is shown with qoSettings().messageList and the sounds played. SetUp() connects first,
 * because messages arrive over the link.
 */
#include "UI/screens/QoMsg.h"

#include "QoDevices/QoDevice.h"
#include "Toolkit/QoSimpleButton.h"
#include "support/AppTest.h"
#include "support/FakePlayback.h"

#include <QRegularExpression>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class MessagePanel : public AppTest {
protected:
    void SetUp() override { connect(); }
    QoMsg* panel() { return app().findOpen<QoMsg>(); }
    void receive(const QString& title) { push(Doc::message({.title = title})); }
    // Taps the button and returns the shown texts that are exactly one letter from A to C. The
    // one-line look joins title and text, so it would give an empty string.
    QString titleAfter(const QoSimpleButton* button)
    {
        ui::tap(button);
        return ui::shownTexts(panel()).filter(QRegularExpression("^[A-C]$")).join(' ');
    }
};

TEST_F(MessagePanel, ArrivesInFullWithOneSoundAndShrinksOnATap)
{
    push(R"(<qomsg id="1"><title>T</title><msg>M</msg><date>2024;5;17</date><time>9;7</time></qomsg>)");
    ASSERT_TRUE(panel());
    EXPECT_TRUE(Stage::rect.contains(panel()->stageBounds()));
    // The server's 2024;5;17 and 9;7 are turned into day/month/year and hour.minute. A tap on this
    // heading leaves the message in full, while one on the text shrinks it.
    ui::tapText("Messaggio del 17/5/2024 9.7");
    EXPECT_THAT(ui::shownTexts(panel()), IsSupersetOf({"T", "M"}));
    ui::tapText("M");
    EXPECT_THAT(ui::shownTexts(panel()), ElementsAre("T: M"));
    EXPECT_THAT(FakePlayback::played(), ElementsAre("message.mp3"));
    EXPECT_EQ(FakePlayback::playing().at(0)->volume(), 0.9);

    // A date without three parts is shown as it came. The text has 12,000 characters, and the
    // panel must still fit the stage.
    push(Doc::message({.title = "U", .text = QString("lungo ").repeated(2000), .date = "ieri", .time = "9"}));
    EXPECT_THAT(ui::shownTexts(panel()), IsSupersetOf({"U", "Messaggio del ieri 9"}));
    EXPECT_TRUE(Stage::rect.contains(panel()->stageBounds()));
}

TEST_F(MessagePanel, InFullATapBesideItOnlyShrinksIt)
{
    openSection(1);
    push(R"(<qomsg id="1"><title>T</title><msg>M</msg></qomsg>)");
    EXPECT_TRUE(ui::shownTexts(panel()).filter("Messaggio del").isEmpty()) << "no date came";
    // Estimates the card from its text, 40 wider on either side and 120 taller above and below, to
    // find a device whose centre it does not cover.
    const QRectF card = ui::findText("M")->stageBounds().adjusted(-40, -120, 40, 120);
    QoDevice* beside = nullptr;
    for (QoDevice* icon : ui::findAll<QoDevice>()) {
        if (!card.contains(icon->stageBounds().center()))
            beside = icon;
    }
    ASSERT_TRUE(beside);
    // Empties the record of sent requests, so that the next check sees just what the tap caused.
    sent();
    ui::tap(beside->stageBounds().center());
    finishAnimations();
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(ui::shownTexts(panel()), ElementsAre("T: M"));

    ui::tap(beside->stageBounds().center());
    finishAnimations();
    EXPECT_THAT(sent(), Not(IsEmpty())) << "the one-line look leaves the map free";
}

TEST_F(MessagePanel, BrowsingAndDeletingWrapRound)
{
    for (const char* title : {"A", "B", "C"})
        receive(title);
    // The newest message, C, is last in the list and on show, so right wraps to A and left goes
    // back to C. Deleting shows the one before: A after B, then C after A, round the end.
    EXPECT_EQ(titleAfter(panel()->btnRight), "A");
    EXPECT_EQ(titleAfter(panel()->btnLeft), "C");
    EXPECT_EQ(titleAfter(panel()->btnLeft), "B");
    EXPECT_EQ(titleAfter(panel()->btnEliminaMsg), "A");
    EXPECT_EQ(titleAfter(panel()->btnEliminaMsg), "C");
    ui::tap(panel()->btnEliminaMsg);
    EXPECT_FALSE(panel());
    EXPECT_TRUE(qoSettings().messageList.empty());
    // One sound for each arrival; browsing and deleting add none.
    EXPECT_EQ(FakePlayback::played().size(), 3);

    receive("A");
    EXPECT_EQ(titleAfter(panel()->btnLeft), "A");
}

TEST_F(MessagePanel, KeepsItsMessageWhenTheListIsEmptiedUnderIt)
{
    receive("A");
    receive("B");
    ui::tap(panel()->btnLeft);
    // Emptied behind the panel's back. It keeps showing A, and its delete button still closes it.
    qoSettings().messageList.clear();
    EXPECT_EQ(titleAfter(panel()->btnRight), "A");
    ui::tap(panel()->btnEliminaMsg);
    EXPECT_FALSE(panel());
}

} // namespace
