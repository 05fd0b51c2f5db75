/*
 * Takes schedule lists through a round trip: Action builds the XML, read() decodes it, and
 * Messages::retQoSchedListXML() writes it again for comparison with the expected text. What was
 * not touched has to go back as it came, edits replace their own part, and repeating actions with
 * a readable time get a date counted from the current week. Those dates depend on Clock, which
 * SetUp() holds on one day so that they can be written down as constants.
 */
#include "Info/ScheduleDraft.h"
#include "Info/ScheduleText.h"
#include "Link/Decoding.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// Seven fields, from Sunday to Saturday.
const QString noWeekdays = "0;0;0;0;0;0;0";

/// One action, in the form that the client writes.
struct Action {
    int idpos = 0;
    QString date = "2015;07;06";
    QString time = "23;50";
    int everyDay = 0;
    QString weekly = noWeekdays;
    int monthly = 0;
    QString value = "18.5";

    QString xml() const
    {
        // Serves both as input and as the text expected back, so it has to match the writer's
        // output character for character. The label holds an escaped & to check that writing
        // escapes it again.
        return QString(
                   R"(<qoschedule idpos="%1"><label>a &amp; b</label><description></description><date>%2</date>)"
                   "<time>%3</time><isalldays>%4</isalldays><weekly>%5</weekly><monthly>%6</monthly>"
                   R"(<yearly>0</yearly><qodv-state><device id="24"><statetype>1</statetype><statevalue>%7)"
                   "</statevalue><timefleeting>-32768</timefleeting><endvalue>-32768</endvalue>"
                   "<speed>-32768</speed></device></qodv-state></qoschedule>")
            .arg(QString::number(idpos), date, time, QString::number(everyDay), weekly,
                 QString::number(monthly), value);
    }
};

QString listOf(const QString& actions)
{
    return "<qodv-schedule-list><iddv>24</iddv><locked>0</locked><enabled>1</enabled>" + actions +
           "</qodv-schedule-list>";
}

QoScheduleConfig read(const QString& actions)
{
    return decoded(listOf(actions)).qoDvSchedConfig.value();
}

/// On Wednesday 6 March 2024.
class ScheduleDocument : public testing::Test {
    void SetUp() override { Clock::hold({2024, 3, 6, 9, 7}); }
};

} // namespace

TEST_F(ScheduleDocument, RepeatingActionsGoBackRenumberedAndFromTheCurrentWeek)
{
    // The action with idpos -1 is dropped and the others are written in order of idpos, renumbered
    // from 0. In the mask 2 counts as set, while x, -1 and an empty field do not. That leaves
    // Monday 4 to Wednesday 6 March and Sunday 10 March, and the earliest gives the date.
    const QoScheduleConfig list =
        read(Action{.idpos = 2000000000, .time = "17;23", .everyDay = 1}.xml() +
             Action{.idpos = 2, .weekly = "0;1;2;1;x;-1;;1;1"}.xml() + Action{.idpos = -1}.xml());
    EXPECT_THAT(idsOf(list.qoSchedules), ElementsAre(2, 2000000000));
    // Fields 7 and 8 are Sunday and Monday of the next week, and Monday was there already.
    EXPECT_EQ(list.qoSchedules.value(2).scheduleDates.size(), 4U);
    EXPECT_EQ(Messages::retQoSchedListXML(list),
              listOf(Action{.date = "2024;03;04", .weekly = "1;1;1;1;0;0;0"}.xml() +
                     Action{.idpos = 1, .date = "2024;03;06", .time = "17;23", .everyDay = 1}.xml()));
}

TEST_F(ScheduleDocument, MaskFieldsPastTheSeventhAreDaysOfTheWeeksAfter)
{
    // Field n is n days after Sunday 3 March. The single 1 in the second mask is field 23: 3 + 23
    // = 26 March, and 23 mod 7 = 2 is Tuesday. In the third, fields 1 and 8 are both Monday, and
    // the earlier date is written.
    const struct {
        QString mask;
        QString sevenFields;
        QString date;
    } cases[] = {{"0;0;0;0;0;0;0;1", "1;0;0;0;0;0;0", "2024;03;10"},
                 {"0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;1", "0;0;1;0;0;0;0", "2024;03;26"},
                 {"0;1;0;0;0;0;0;0;1", "0;1;0;0;0;0;0", "2024;03;04"}};
    for (const auto& c : cases) {
        const QoScheduleConfig list = read(Action{.weekly = c.mask}.xml());
        const QoSchedule& action = list.qoSchedules.value(0);
        const QoSchedule seven = read(Action{.weekly = c.sevenFields}.xml()).qoSchedules.value(0);
        EXPECT_EQ(action.getTipo(), QoSchedule::Weekly) << qPrintable(c.mask);
        // The detail view and the overview show it as the same days in seven fields.
        EXPECT_EQ(weekdaysOf(action.scheduleDates), weekdaysOf(seven.scheduleDates)) << qPrintable(c.mask);
        EXPECT_EQ(ScheduleText::recurrence(action), ScheduleText::recurrence(seven)) << qPrintable(c.mask);
        EXPECT_EQ(Messages::retQoSchedListXML(list),
                  listOf(Action{.date = c.date, .weekly = c.sevenFields}.xml()))
            << qPrintable(c.mask);
    }
}

TEST_F(ScheduleDocument, TheHourThatSummerTimeSkipsStillExists)
{
    // In Italy 02:30 did not occur on Sunday 31 March 2024.
    Clock::hold({2024, 4, 2, 12, 0});
    const Action sunday{.date = "2024;03;31", .time = "02;30", .weekly = "1;0;0;0;0;0;0"};
    QoScheduleConfig list = read(sunday.xml());
    // Without the received text the writer has to build date and time from the decoded values,
    // which is where a skipped hour could be lost.
    list.qoSchedules.find(0)->received.reset();
    EXPECT_EQ(Messages::retQoSchedListXML(list), listOf(sunday.xml()));
}

TEST_F(ScheduleDocument, UntouchedActionsGoBackAsTheyCame)
{
    // Nothing may be tidied: 18.50 keeps its zero and 7;5 stays unpadded. The repeating actions
    // with time dawn keep even their 2015 date, since no moment can be worked out for them.
    for (const Action& action :
         std::initializer_list<Action>{{.value = "-32768"},
                                       {.value = "ON"},
                                       {.value = ""},
                                       {.value = "18.50"},
                                       {.date = "2024;2;31", .time = "7;5", .monthly = 1},
                                       {.date = "never"},
                                       {.time = "23"},
                                       {.time = "dawn", .weekly = "0;0;0;0;0;0;1"},
                                       {.time = "dawn", .everyDay = 1}})
        EXPECT_EQ(Messages::retQoSchedListXML(read(action.xml())), listOf(action.xml()));
}

TEST_F(ScheduleDocument, AnEditReplacesOnlyWhatItChanged)
{
    QoScheduleConfig list = read(Action{.date = "never", .value = "-32768"}.xml());
    QoSchedule& action = *list.qoSchedules.find(0);
    EXPECT_FALSE(action.scheduleDates[0].isValid);

    action = action.clone();
    action.scheduleDates[0].setDate({2024, 5, 1, 8, 0});
    // Date and time change together, while the value still goes back as the received -32768,
    // although its number is 0.
    Action expected{.date = "2024;05;01", .time = "08;00", .value = "-32768"};
    EXPECT_EQ(Messages::retQoSchedListXML(list), listOf(expected.xml()));

    action.qoDvStates[0].stateValue = 21;
    expected.value = "21";
    EXPECT_EQ(Messages::retQoSchedListXML(list), listOf(expected.xml()));

    // The number read from -32768 was already 0, so 0 alone does not differ from what was
    // received; the new text marks the edit.
    action.qoDvStates[0].stateValue = 0;
    action.qoDvStates[0].stateValueStr = expected.value = "0";
    EXPECT_EQ(Messages::retQoSchedListXML(list), listOf(expected.xml()));
}

TEST_F(ScheduleDocument, AnEditedActionGoesBackAsTheEditorShowsIt)
{
    QoScheduleConfig list = read(Action{.date = "never", .value = "-32768"}.xml());
    ScheduleDraft draft(list.qoSchedules.value(0));
    // A control changes the number and leaves the text as it was.
    QoDvState off = draft.state();
    // Equal to the number read from -32768, so the draft has to treat the command itself as a
    // change. The unreadable date becomes the held day, and the time 23;50 is kept.
    off.stateValue = 0;
    draft.takeCommand({}, off);
    list.storeAction(24, 0, draft.action());
    EXPECT_EQ(Messages::retQoSchedListXML(list), listOf(Action{.date = "2024;03;06", .value = "0"}.xml()));
}

TEST_F(ScheduleDocument, AWeeklyActionMadeOneShotDoesNotGetItsUnusedDateBack)
{
    QoScheduleConfig list = read(Action{.weekly = "0;0;0;0;0;1;0"}.xml());
    // Field 5 is Friday 8 March, the date that the action got on reading. The 2015 date, unused
    // while it was weekly, must not return.
    list.qoSchedules.find(0)->scheduleDates[0].isWeekly = false;
    EXPECT_EQ(Messages::retQoSchedListXML(list), listOf(Action{.date = "2024;03;08"}.xml()));
}

TEST_F(ScheduleDocument, IncompleteActionsNeverSpoilTheList)
{
    QoScheduleConfig list = read("<qoschedule idpos='0'/>");
    // One added action has a date but no state, the other a state but no date. Neither may make
    // the written list undecodable, and a single action, 0, is read back.
    list.qoSchedules.append({.scheduleDates = {{}}});
    list.qoSchedules.append({.qoDvStates = {{}}});
    const QString written = Messages::retQoSchedListXML(list);
    EXPECT_THAT(written.toStdString(), Not(HasSubstr("<date>")));
    EXPECT_THAT(idsOf(decoded(written).qoDvSchedConfig->qoSchedules), ElementsAre(0));
}

TEST_F(ScheduleDocument, FlagsAreSetOnlyByTheNumberOne)
{
    const auto flags = [](const QString& fields) {
        const auto list =
            decoded("<qodv-schedule-list>" + fields + "</qodv-schedule-list>").qoDvSchedConfig.value();
        return std::pair(list.isLocked, list.enabled);
    };
    EXPECT_EQ(flags(""), std::pair(false, true));
    // 1.0 is the number one and 2 is not, so this list is locked and disabled. Absent fields leave
    // a list unlocked and enabled.
    EXPECT_EQ(flags("<locked>1.0</locked><enabled>2</enabled>"), std::pair(true, false));
    EXPECT_EQ(flags("<locked>true</locked>"), std::pair(false, true));
    // An empty time drops the whole list, unlike an unreadable one such as dawn, which is kept.
    EXPECT_TRUE(isDropped(listOf(Action{.time = ""}.xml())));
}
