/*
 * Drives the music sign-in through the real web engine, from opening section 6 to the "Playing:"
 * text. The service is made current before the section opens. After the page has loaded, a click
 * on it leads to the token request, the view goes away, and the callback address is never
 * requested.
 */
#include "OnDisplay/RealWebEngine.h"
#include "Platform/Web/WebView.h"
#include "support/AppTest.h"
#include "support/MusicService.h"

#include <QTest>
#include <QWidget>

namespace {

class MusicSignIn : public AppTest {
protected:
    RealWebEngine engine;
    MusicService music;
};

} // namespace

TEST_F(MusicSignIn, RunsThroughTheRealEngine)
{
    music.makeCurrent();
    openSection(6);
    ui::tap(ui::findNamed("btnLinkToAccount"));
    bool loaded = false;
    QObject::connect(ui::find<WebView>(), &WebView::loaded, [&] { loaded = true; });
    ASSERT_TRUE(waitUntil([&] { return loaded; }));

    // The page takes clicks only once its first frame is out.
    ASSERT_TRUE(waitUntil([&] {
        // Each poll clicks again, since an early click is lost, until the token request is seen.
        if (const auto* view = ui::find<WebView>();
            view && !music.web.requestLines().contains("POST /api/token"))
            QTest::mouseClick(stage.window()->windowHandle(), Qt::LeftButton, {},
                              ui::centreOf(view).toPoint(), 50);
        return ui::findText("Playing:") != nullptr;
    }));
    EXPECT_FALSE(ui::find<WebView>());
    EXPECT_TRUE(music.web.requestLines().filter("/callback").isEmpty());
}
