/*
 * Tests the PIN list first as a plain calculation and then through the panel. PinListEdit::apply
 * takes the received list and the typed rows, and yields either a new list with a count of changed
 * rows or the first refusal. The fixture gives the server a list with a blank field and opens the
 * panel, which asks for that list. The panel tests then follow a confirmation through refusal,
 * sending, late answers and cancelling.
 */
#include "UI/panels/QoPanel_ChangePin.h"

#include "Platform/Stage/NativeTextBox.h"
#include "support/AppTest.h"
#include "support/DropDown.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Each repetition brings its own leading separator, so times(3, "1") is ";1;1;1" and can directly
// follow a first field.
QString times(int count, const QString& pin)
{
    return QString(';' + pin).repeated(count);
}

TEST(PinListEdit, ChecksTheRowsAndWritesTwentyFields)
{
    struct Case {
        const char* received;
        std::map<int, PinListEdit::Row> typed;
        QString outcome;
    };
    // Row 0 is field 0, but later rows skip field 1: row 1 is field 2 and row 18 is field 19.
    // Field 1 passes through as received, even when blank or "null", while other such fields take
    // the first PIN. A 21st field is dropped. Old PINs are compared as text, so "42" does not
    // match "042". The lowest faulty row is the one reported.
    const std::vector<Case> cases{
        {"1", {}, "0: 1" + times(19, "1")},
        {"1;;null;;4", {}, "0: 1;;1;1;4" + times(15, "1")},
        {"1;null", {{18, {"1", "0x1F"}}}, "1: 1;null" + times(17, "1") + ";0x1F"},
        {"0;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20",
         {{17, {"18", "-7"}}},
         "1: 0;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;-7;19"},
        // Users without a PIN of their own keep the old master's.
        {"1;2;3", {{0, {"1", "9"}}, {1, {"", "1.5"}}}, "2: 9;2;1.5" + times(17, "1")},
        {"", {{0, {"", "9"}}}, "1: 9" + times(19, "")},
        {";2;3", {{1, {"", "9"}}}, "old 1"},
        {"1;2;3", {{0, {"1", ""}}, {1, {"", "9"}}}, "new 0"},
        {"1;2;3", {{1, {"1", "9"}}, {2, {"1", "x"}}}, "old 1"},
        {"1;2;042", {{1, {"42", "9"}}}, "old 1"},
        {"1", {{3, {"1", "nan"}}}, "new 3"},
        {"1", {{3, {"1", " 12 "}}}, "new 3"},
        {"1", {{3, {"1", "1;2"}}}, "new 3"},
    };
    for (const Case& example : cases) {
        PinListEdit::Rows rows;
        for (const auto& [row, pins] : example.typed)
            rows.at(row) = pins;
        const auto result = PinListEdit::apply(example.received, rows);
        // Both kinds of result become one string, such as "1: 9;2" or "old 1", so a single
        // comparison covers them.
        QString outcome;
        if (const auto* accepted = std::get_if<PinListEdit::Accepted>(&result)) {
            outcome = QString("%1: %2").arg(accepted->changedRows).arg(accepted->pinList);
        } else {
            const auto refused = std::get<PinListEdit::Refused>(result);
            outcome = (refused.reason == PinListEdit::Refused::WrongOldPin ? "old " : "new ") +
                      QString::number(refused.row);
        }
        EXPECT_EQ(outcome, example.outcome) << example.received;
    }
}

class PinListEditor : public AppTest {
protected:
    void SetUp() override
    {
        connect();
        server.pinList = "1111;2222;;3333";
        DropDown::choose(*this, "Pannello PIN");
        ASSERT_THAT(sent(), ElementsAre("<pw-ask />"));
        ASSERT_TRUE(editor());
    }
    QoPanel_ChangePin* editor() { return app().findOpen<QoPanel_ChangePin>(); }
    void enter(TextField* field, const QString& pin)
    {
        ui::tap(field);
        finishAnimations();
        const auto* box = ui::find<NativeTextBox>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->keyboard(), NativeTextBox::Keyboard::MaskedNumber);
        EXPECT_TRUE(field->isMasked());
        ui::type(pin);
        ui::tap(QPointF(1000, 740));
        finishAnimations();
    }
    void press(const QString& button)
    {
        ui::tapText(button);
        finishAnimations();
    }
};

TEST_F(PinListEditor, SendsTheListOnlyOnceTheOldPinIsRight)
{
    enter(editor()->oldPin[2], "3334");
    enter(editor()->newPin[2], "0042");
    press("CONFERMA");
    EXPECT_TRUE(ui::findText("Attuale PIN errato per user: 2"));
    EXPECT_THAT(sent(), IsEmpty());
    press("OK");

    // The new PIN typed before the refusal is still in its field, so only the old one is entered
    // again.
    enter(editor()->oldPin[2], "3333");
    press("CONFERMA");
    // Row 2 lands in field 3, the blank field 2 takes the first PIN, and 16 more copies make up 20
    // fields.
    EXPECT_THAT(sent(), ElementsAre("<pw>1111;2222;1111;0042" + times(16, "1111") + "</pw>"));
    EXPECT_TRUE(ui::findText("Modificati con successo 1 PIN"));
    EXPECT_FALSE(editor());
}

TEST_F(PinListEditor, LateAnswerReportsTheListThatWasSent)
{
    // With the server silent, the test chooses when the answers come. The second confirmation is
    // refused before anything is sent, so the late success still counts the one row of the first
    // list.
    server.ignore("pw");
    enter(editor()->oldPin[18], "1111");
    enter(editor()->newPin[18], "5");
    press("CONFERMA");
    push("<pw-ko />");
    ASSERT_TRUE(editor());
    enter(editor()->oldPin[1], "1111");
    press("CONFERMA");
    EXPECT_TRUE(ui::findText("Nuovo PIN non valido (solo numeri) per user: 1"));

    push("<pw-ok />");
    finishAnimations();
    EXPECT_TRUE(ui::findText("Modificati con successo 1 PIN"));
}

TEST_F(PinListEditor, HearsNothingAfterCancel)
{
    server.ignore("pw");
    press("CONFERMA");
    press("ANNULLA");
    push("<pw-ok />");
    finishAnimations();
    EXPECT_FALSE(ui::findText("OK"));
}

} // namespace
