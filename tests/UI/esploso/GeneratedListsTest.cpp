/*
 * Puts random schedule lists through one fixed script and compares what the view sends with what
 * it received. anyAction and anyState draw from a generator seeded with the test parameter, so a
 * seed that fails builds the same list again. The script closes the view untouched, cancels an
 * edit, deletes a row and confirms an edit. The local list actions is the expected model: the
 * deletion is applied to it as well, and the last edit is judged against the shortened list.
 */
#include "DetailFixture.h"

#include <QRandomGenerator>
#include <QRegularExpression>

using namespace testing;

namespace {

/// Lists of every recurrence and state type. The parameter is the seed.
class GeneratedLists : public DetailFixture, public WithParamInterface<int> {
protected:
    static constexpr int rowsInSight = 6;

    int below(int limit) { return m_random.bounded(limit); }
    QString oneOf(const QStringList& texts) { return texts[m_random.bounded(texts.size())]; }

    QString anyState()
    {
        const QStringList numbers{"0",      "1",    "21", "21.50", "-3", "0.30000000000000004",
                                  "-32768", "1e21", "x"};
        const QStringList words{"Eco", "A & <b>", "255;128;0", "/v/film è.mp4", "007", "Ночь"};
        // Types above 9 get a text from words, the others one from numbers, where 21.50 would come
        // back as 21.5 if it were parsed and printed again.
        const int type = oneOf({"-1", "0", "1", "2", "10", "20", "50", "150", "151", "152"}).toInt();
        return Doc::S(24, type, oneOf(type > 9 ? words : numbers))
            .replace("<timefleeting>-32768", "<timefleeting>" + oneOf({"-32768", "0", "30"}))
            .replace("<endvalue>-32768", "<endvalue>" + oneOf({"-32768", "12.5"}))
            .replace("<speed>-32768", "<speed>" + oneOf({"-32768", "5"}));
    }

    /// The date of a weekly or every-day action says nothing, and is a day of the present week.
    Doc::Action anyAction()
    {
        const int minutes = below(24 * 60);
        // The day runs up to 31 whatever the month, so dates such as 2023;2;31 occur. The time is
        // padded in three draws of four; otherwise 425 minutes gives 7;5.
        Doc::Action action{
            .label = oneOf({"new action", "", "sveglia <\"&\">"}),
            .description = oneOf({"", "perché"}),
            .date = QString("%1;%2;%3").arg(2020 + below(12)).arg(1 + below(12)).arg(1 + below(31)),
            .time = QString::asprintf(below(4) ? "%02d;%02d" : "%d;%d", minutes / 60, minutes % 60),
            .state = anyState()};
        switch (below(6)) {
        case 0:
            action.everyDay = true;
            action.date = "2024;03;05";
            break;
        case 1: makeWeekly(action, 1 + below(127)); break;
        case 2: action.monthly = true; break;
        case 3: action.yearly = true; break;
        // Leaves text that cannot be read in one of the two fields.
        case 4: (below(2) ? action.date : action.time) = "boh"; break;
        default: break;
        }
        return action;
    }

    // Bit 0 of weekdays becomes the first field, and weekdays must not be 0, or no date is set.
    // The loop runs downwards, so the lowest chosen day writes the date last: 10 has bits 1 and 3
    // and gives 0;1;0;1;0;0;0 with 2024;03;04.
    static void makeWeekly(Doc::Action& action, int weekdays)
    {
        action.weekly.clear();
        for (int weekday = daysPerWeek - 1; weekday >= 0; --weekday) {
            const bool isChosen = (weekdays >> weekday & 1) != 0;
            action.weekly.prepend(isChosen ? "1;" : "0;");
            if (isChosen)
                action.date = "2024;03;0" + QString::number(3 + weekday);
        }
        action.weekly.chop(1);
    }

    /// Changes the picked action, and leaves it one that may be saved.
    void changeSomehow()
    {
        // This step is taken on every call, because the confirmed action is expected to differ
        // from the received one.
        tap(plus);
        if (below(2))
            tap(oneOf({"Comfort", "Eco"}));
        // Both branches end in a recurrence, since a one-shot in the past would be refused.
        if (below(2)) {
            tap("TUTTI I GIORNI");
            return;
        }
        tap("CALENDARIO");
        tap("Deseleziona tutto");
        tap(oneOf({"Dom", "Mer", "Sab"}));
        tap("CONFERMA");
    }

    static QStringList actionsIn(const QString& document)
    {
        // The split swallows the opening tag with its number, and mid(1) drops what stands before
        // the first action.
        return document.split(QRegularExpression("<qoschedule idpos=\"\\d+\">")).mid(1);
    }

private:
    QRandomGenerator m_random{static_cast<quint32>(GetParam())};
};

} // namespace

TEST_P(GeneratedLists, OnlyWhatIsConfirmedChanges)
{
    QList<Doc::Action> actions(2 + below(9));
    std::generate(actions.begin(), actions.end(), [this] { return anyAction(); });
    const bool enabled = below(2) != 0;
    const QString received = list(actions, enabled);
    // Takes actions by reference, so the bound shrinks after the deletion. At least two actions
    // are made, so one is left to edit.
    const auto anyRow = [&] { return below(std::min(static_cast<int>(actions.size()), rowsInSight)); };

    open(received);
    tap(emptySpot);
    ASSERT_THAT(sent(), ElementsAre(received));

    open(received);
    tapRow(anyRow());
    changeSomehow();
    tap("ANNULLA");
    ASSERT_THAT(sent(), ElementsAre(received));

    const int deleted = anyRow();
    tapRow(deleted);
    tap("ELIMINA");
    actions.removeAt(deleted);
    ASSERT_THAT(sent(), ElementsAre(list(actions, enabled)));

    const int edited = anyRow();
    tapRow(edited);
    changeSomehow();
    tap("CONFERMA");
    const QStringList messages = sent();
    ASSERT_THAT(messages, SizeIs(1));
    QStringList before = actionsIn(list(actions));
    QStringList after = actionsIn(messages.first());
    ASSERT_EQ(after.size(), before.size());
    // takeAt also removes the edited action from both lists, which leaves the untouched ones for
    // the next comparison.
    EXPECT_NE(after.takeAt(edited), before.takeAt(edited));
    EXPECT_EQ(after, before);
    EXPECT_FALSE(messages.first().contains("NaN"));
}

// Range leaves out its end, so the seeds are 1 to 12.
INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedLists, Range(1, 13));
