/*
 * Draws on the board with a simulated pointer and reads the result back as pixels. SetUp() opens
 * the board through the drop-down menu, so tests begin with it on the screen. They cover ink,
 * width and eraser, what ends a stroke, and what survives closing the board and changing the
 * language.
 */
#include "UI/screens/QoBoard.h"

#include "support/AppTest.h"
#include "support/DropDown.h"

namespace {

class Board : public AppTest {
protected:
    void SetUp() override
    {
        start();
        open();
    }
    void open()
    {
        DropDown::choose(*this, texts().utili);
        ui::tap(ui::findNamed("icoPaint"));
    }
    static void pick(const QString& tool) { ui::tap(ui::findNamed(tool)); }
};

TEST_F(Board, StrokesKeepTheirInkAndWidthUntilErased)
{
    ui::drag({100, 200}, {900, 200}, 40);
    pick("redInk");
    pick("bigLine");
    ui::drag({100, 300}, {900, 300});
    pick("eraseInk");
    ui::drag({500, 250}, {500, 350});

    const QImage picture = ui::screenshot();
    // Every pixel along the line is read, so a gap between two pointer moves would show.
    for (int x = 100; x < 900; ++x)
        ASSERT_EQ(picture.pixelColor(x, 200), QColor(Qt::white)) << x;
    // The default line covers less than 3 pixels below its centre, while the big one still colours
    // the sixth.
    EXPECT_EQ(picture.pixelColor(300, 203), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(300, 306), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(500, 300), QColor(Qt::black));

    ui::tapText("CANCELLA TUTTO");
    EXPECT_EQ(ui::pixelAt({300, 300}), QColor(Qt::black));
}

TEST_F(Board, StrokeBridgesATripOutsideAndEndsAtAReleaseAnywhere)
{
    // The points at y 670 lie off the board. (300, 600) is on the straight line between the two
    // inner points and must be inked. Had the release outside been missed, the last move would
    // have drawn across (700, 600) as well.
    ui::press({100, 600});
    ui::moveTo({300, 670});
    ui::moveTo({500, 600});
    ui::moveTo({700, 670});
    ui::release();
    ui::moveTo({900, 600});
    EXPECT_EQ(ui::pixelAt({300, 600}), QColor(Qt::white));
    EXPECT_EQ(ui::pixelAt({700, 600}), QColor(Qt::black));
}

TEST_F(Board, DrawingAndInkOutlastClosingAndAReset)
{
    pick("blueInk");
    ui::drag({100, 200}, {900, 200});
    ui::tapText("CHIUDI");
    EXPECT_FALSE(app().findOpen<QoBoard>());
    chooseLanguage("ENG");
    open();
    // No ink is picked after the reopening, so a blue line here means that the earlier choice was
    // kept.
    ui::drag({100, 300}, {900, 300});
    EXPECT_EQ(ui::pixelAt({300, 200}), QColor(Qt::blue));
    EXPECT_EQ(ui::pixelAt({300, 300}), QColor(Qt::blue));
}

TEST_F(Board, AMessageLeavesTheWayOutFree)
{
    connect();
    open();
    push(Doc::message({.title = "T"}));
    ui::tapText("CHIUDI");
    EXPECT_TRUE(app().findOpen<QoBoard>()) << "the message in full takes the first tap";
    finishAnimations();
    ui::tapText("CHIUDI");
    EXPECT_FALSE(app().findOpen<QoBoard>());
}

} // namespace
