/*
 * Checks how a text field fits text into its box, keeps its anchor when it grows, and is edited
 * through a native text box that exists only while typing.
 */
#include "Art/Theme.h"
#include "Platform/Stage/NativeTextBox.h"
#include "support/StageTest.h"

using Text = StageTest;

TEST_F(Text, ShrinksThenElidesToStayInItsBox)
{
    auto* field = stage.add<TextField>(QRectF(0, 0, 150, 60), Theme::title, "Casa");
    EXPECT_EQ(field->shownSize(), 30);

    field->setText("Безопасность");
    // Too wide at 30, but a smaller size is enough, so nothing is cut off.
    EXPECT_LT(field->shownSize(), 30);
    EXPECT_FALSE(field->isElided());

    for (const bool wrap : {false, true}) {
        field->setWordWrap(wrap);
        // Far more than any size could fit, so it has to be elided with and without wrapping. The
        // limits below leave a little room for rounding.
        field->setText(QString("<b>molto</b> lungo\n").repeated(100000));
        EXPECT_TRUE(field->isElided());
        EXPECT_LE(field->textWidth(), 150.5);
        EXPECT_LE(field->textHeight(), 61);
    }
}

TEST_F(Text, AutoSizeKeepsItsAnchorAndCountsRangeFormats)
{
    auto* field = stage.add<TextField>(QRectF(100, 0, 20, 20), Theme::body, "21.500");
    field->setAutoSize(TextField::AutoSize::Right);
    const qreal plainWidth = field->width();
    EXPECT_GT(plainWidth, 40);
    // The box ran from 100 to 120. The wider text grows to the left, and the right edge stays.
    EXPECT_DOUBLE_EQ(field->stageBounds().right(), 120);

    field->setAutoSize(TextField::AutoSize::Center);
    field->setRangeFormat(3, 3, Theme::body.sized(9));
    EXPECT_LT(field->width(), plainWidth - 10);
    // Now the middle of the box, 110, is kept, even though the smaller format has just narrowed
    // the text.
    EXPECT_DOUBLE_EQ(field->stageBounds().center().x(), 110);
}

TEST_F(Text, IsEditedInPlaceUntilAPressElsewhere)
{
    auto* field = stage.add<TextField>(QRectF(100, 100, 200, 40), Theme::body);
    field->setEditable(true);
    int changes = 0;
    QObject::connect(field, &TextField::changed, [&] { ++changes; });

    ui::tap(field);
    ui::type("Più");
    ui::tap({500, 500});

    EXPECT_EQ(field->text(), "Più");
    // One change for each typed character, and none for closing the editor.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(ui::find<NativeTextBox>(), nullptr);
}
