/*
 * Drives a web view against a fake page that stands in for the browser, checking which addresses
 * it accepts, what it reports once disposed, and how it treats focus and a missing OpenGL context.
 * A page is there only after load has taken a web address, so the tests load first and then fetch
 * it from FakeWebPage::open(). A refused address is reported through the event loop, which is why
 * pumpEvents comes before the count.
 */
#include "Platform/Web/WebView.h"

#include "Platform/Stage/Stage.h"
#include "support/FakeWebPage.h"
#include "support/Testing.h"

#include <QFile>
#include <QSignalSpy>

namespace {

class WebViewTest : public testing::Test {
protected:
    Stage stage;
    WebView* view = stage.add<WebView>(QRectF(0, 35, 1024, 733));
    const QUrl home{"http://127.0.0.1/"};
};

TEST_F(WebViewTest, GoesOnlyToWebAddressesAndFallsSilentOnceDisposed)
{
    const QSignalSpy failed(view, &WebView::loadFailed);
    view->load(QUrl("file:///etc/passwd"));
    EXPECT_TRUE(failed.isEmpty());
    pumpEvents();
    EXPECT_EQ(failed.size(), 1);
    EXPECT_TRUE(FakeWebPage::open().isEmpty());

    view->load(home);
    FakeWebPage* page = FakeWebPage::open().first();
    EXPECT_FALSE(page->navigate(QUrl("file:///etc/passwd")));
    view->dispose();
    EXPECT_FALSE(page->navigate(home));
    emit page->loadFailed();
    EXPECT_EQ(failed.size(), 1);
    EXPECT_TRUE(FakeWebPage::open().isEmpty());
}

TEST_F(WebViewTest, BeingCoveredIsNoLossOfFocus)
{
    stage.window()->show();
    ASSERT_TRUE(waitUntil([&] { return stage.window()->isActiveWindow(); }));
    const QSignalSpy lost(view, &WebView::focusLost);
    view->load(home);
    FakeWebPage* page = FakeWebPage::open().first();
    view->takeFocus();

    auto* popup = stage.add();
    popup->setCoversWidgets(true);
    // Hiding a widget takes the keyboard focus from it, and that must not come out as focusLost;
    // the loseFocus call further down shows that a real loss still does.
    pumpEvents();
    EXPECT_TRUE(page->isHidden());
    popup->dispose();
    pumpEvents();
    EXPECT_TRUE(lost.isEmpty());

    view->takeFocus();
    page->loseFocus();
    EXPECT_EQ(lost.size(), 1);
}

TEST_F(WebViewTest, WithoutOpenGlThePageFailsAndNothingHeavyIsLoaded)
{
    WebPage::setFactory(nullptr);
    const ExpectedWarning fromQt("createPlatformOpenGLContext");
    const ExpectedWarning reason("no OpenGL context");
    const QSignalSpy failed(view, &WebView::loadFailed);
    view->load(home);
    pumpEvents();
    EXPECT_EQ(failed.size(), 1);

    QFile maps("/proc/self/maps");
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    // Proves that the listing names libraries at all, since the absences below would also hold for
    // an empty read.
    EXPECT_TRUE(mapped.contains("Qt6Core"));
    for (const char* library : {"WebEngine", "Multimedia", "keychain"})
        EXPECT_FALSE(mapped.contains(library)) << library;
}

} // namespace
