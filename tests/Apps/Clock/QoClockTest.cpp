/*
 * Checks the clock's hands, and the panel that edits date and time, by tapping as a user would.
 * The server's time is played by writing `curDate` in the settings. Hands are compared by angle,
 * and confirmed changes by the messages sent.
 */
#include "Apps/Clock/ClockFace.h"
#include "Apps/Clock/ClockPanel.h"
#include "support/AppTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ClockSection : public AppTest {
protected:
    static QList<qreal> hands()
    {
        const auto* face = ui::find<ClockFace>();
        return {face->hoursObj->rotation(), face->minutesObj->rotation(), face->secondsObj->rotation()};
    }
    void openPanelAt(CivilDateTime date)
    {
        openSection(8);
        qoSettings().curDate = date;
        ui::tap(ui::find<ClockFace>());
        finishAnimations();
    }
    static void step(const QString& field, const QString& button)
    {
        // The button names repeat from field to field, so the search is limited to one field.
        ui::tap(ui::findNamed(button, ui::findNamed(field)));
    }
};

} // namespace

TEST_F(ClockSection, TheHandsShowTheServersTime)
{
    openSection(8);
    qoSettings().curDate = {2024, 3, 5, 10, 30};
    advance(5100ms);
    // Half past ten is 10 * 30 + 15 = 315 degrees. After 5.1 s the second hand may be at 4 or 5
    // seconds, hence the two values.
    EXPECT_THAT(hands(), ElementsAre(315, testing::AnyOf(180, 181), testing::AnyOf(24, 30)));

    ui::find<ClockFace>()->showTime({2024, 3, 5, 15, 59, 55});
    // The hour hand's 90 + 29.5 is cut to 119, while the minute hand's 354 + 5.5 is rounded to
    // 360.
    EXPECT_THAT(hands(), ElementsAre(119, 360, 330));
}

TEST_F(ClockSection, ConfirmSendsTheRolledOverDateAndThenTheTime)
{
    connect();
    qoSettings().idDate = 900;
    qoSettings().idTime = 901;
    openPanelAt({2024, 4, 1, 9, 4, 30});
    // Down from the 1st wraps to 31; April has 30 days, so 1 May is sent.
    step("fldGiorno", "botDwn");
    step("fldMin", "botUp");
    EXPECT_THAT(hands(), ElementsAre(272, 33, 180));

    ui::tapText("CONFERMA");
    EXPECT_THAT(sent(), ElementsAre(Doc::S(900, 110, "2024;05;01"), Doc::S(901, 111, "09;05")));
    EXPECT_EQ(qoSettings().curDate, CivilDateTime(2024, 5, 1, 9, 5));
    finishAnimations();
    EXPECT_FALSE(ui::find<ClockPanel>());
}

TEST_F(ClockSection, FieldsWrapButTheYearStopsAndCancelChangesNothing)
{
    openPanelAt({1900, 12, 31, 23, 0});
    for (const char* field : {"fldGiorno", "fldMese", "fldOra"})
        step(field, "botUp");
    for (const char* field : {"fldAnno", "fldMin"})
        step(field, "botDwn");
    EXPECT_EQ(ui::find<ClockPanel>()->date(), CivilDateTime(1900, 1, 1, 0, 59));

    ui::tapText("ANNULLA");
    advance(1000ms);
    // 330 is the untouched 23:00; the edited 0:59 would give 29.
    EXPECT_EQ(hands().first(), 330);
    EXPECT_THAT(sent(), IsEmpty());
}
