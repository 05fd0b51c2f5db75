/*
 * Checks when a device's web page opens and what closes it again, with FakeWebPage standing in for
 * the real one and keeping the addresses requested. Pages are opened by tapping an icon, and the
 * stage is then asked whether a browser is there.
 */
#include "ControlFixture.h"
#include "QoDevices/controls/util/QoWebBrowser.h"
#include "support/FakeWebPage.h"

namespace {

using ViewerControls = ControlTest;

const Doc::Device webPage{.id = 61, .icon = "ico15003", .type = "qodPopup", .uom = "127.0.0.1:9/x"};

bool isPageOpen()
{
    return qoApp().findOpen<QoWebBrowser>() != nullptr;
}

TEST_F(ViewerControls, PageFillsTheStageUnderItsStripAndTapsWaitTwoSeconds)
{
    show({webPage});
    ui::tap(middle);
    EXPECT_THAT(FakeWebPage::requested(), ElementsAre("http://127.0.0.1:9/x"));
    ASSERT_EQ(FakeWebPage::open().size(), 1);
    // The strip takes the top 35 pixels, and 35 + 733 fills the stage down to 768.
    EXPECT_EQ(FakeWebPage::open().first()->geometry(), QRect(0, 35, 1024, 733));
    // Where the drop-down's handle lies otherwise.
    ui::tap({30, 20});
    EXPECT_FALSE(isPageOpen());

    advance(1999ms);
    // One millisecond too early. This tap must not start the wait anew, as the next one already
    // works.
    ui::tap(middle);
    EXPECT_FALSE(isPageOpen());
    advance(1ms);
    ui::tap(middle);
    EXPECT_TRUE(isPageOpen());
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(ViewerControls, PageClosesWithItsFocusAndWithItsIcon)
{
    show({webPage, {.id = 59, .icon = "ico16000", .type = "qodMediaCat", .uom = "jpg.localhost/player"}});
    ui::tap(middle);
    ASSERT_EQ(FakeWebPage::open().size(), 1);
    emit FakeWebPage::open().first()->loaded();
    FakeWebPage::open().first()->loseFocus();
    // The closing is waited for, since it need not be done when loseFocus() returns.
    EXPECT_TRUE(waitUntil([] { return !isPageOpen(); }));

    ui::tap(middleOf(59));
    // Despite its beginning this is an ordinary host name and opens as a page. last() passes over
    // the first page's address.
    EXPECT_EQ(FakeWebPage::requested().last(), "http://jpg.localhost/player");
    redrawMap();
    EXPECT_FALSE(isPageOpen());
}

TEST_F(ViewerControls, OnlyATapOpensAndAPlayerStreamNever)
{
    show({webPage, {.id = 62, .icon = "ico15000", .type = "qodPopup", .uom = "vlc:127.0.0.1"}});
    ui::tap(middleOf(62));
    // 800 ms is too long for a tap and too short for a long press; 1000 ms is a long press.
    // Neither may open the page.
    ui::hold(middle, 800ms);
    ui::hold(middle, 1000ms);
    EXPECT_THAT(FakeWebPage::requested(), IsEmpty());
}

} // namespace
