/*
 * Loads pages from a local HTTP server into web views on a visible stage, with the real engine.
 * The fixture turns the signals of each view into one ordered list of events, which the tests take
 * one by one, so an unexpected signal shows up in place of the expected one. Drawing is judged by
 * screen pixels, and network behaviour by the requests that reached the server.
 */
#include "OnDisplay/RealWebEngine.h"
#include "Platform/Stage/Stage.h"
#include "Platform/Web/SignInProfile.h"
#include "Platform/Web/WebView.h"
#include "support/HttpServer.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QWindow>

using testing::ElementsAre;

namespace {

class WebEngineTest : public testing::Test {
protected:
    WebEngineTest()
    {
        window->show();
        window->activateWindow();
        EXPECT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
    }

    void servePage(const QString& path, const QByteArray& html, const QByteArray& cookie = {})
    {
        // Captures by value, since the handler runs long after this call has returned.
        server.route(path, [=](const auto& exchange) {
            exchange.answer({200, html, {{"Content-Type", "text/html"}, {"Set-Cookie", cookie}}});
        });
    }

    WebView* addView(WebView::Profile profile = WebView::Profile::Device)
    {
        auto* view = stage.add<WebView>(QRectF(100, 50, 400, 300), profile);
        QObject::connect(view, &WebView::loaded, [this] { events << "loaded"; });
        QObject::connect(view, &WebView::loadFailed, [this] { events << "failed"; });
        QObject::connect(view, &WebView::focusLost, [this] { events << "focus lost"; });
        return view;
    }

    QString nextEvent()
    {
        // An empty string stands for a timeout; no recorded signal has that name.
        return waitUntil([&] { return !events.isEmpty(); }) ? events.takeFirst() : QString();
    }

    bool shows(QPoint point, const QColor& color)
    {
        return waitUntil([&] {
            // Grabs the window from the screen, so that what the engine draws is included. It
            // polls because a page can be loaded before it is painted.
            return window->screen()->grabWindow(window->winId()).toImage().pixelColor(point) == color;
        });
    }

    // Declared first, so the engine is chosen before the stage and its views exist and is let go
    // after them.
    RealWebEngine engine;
    HttpServer server;
    QStringList events;
    Stage stage;
    QWidget* window = stage.window();
};

TEST_F(WebEngineTest, ShowsAPageInItsRectangleAtTheStagesScale)
{
    servePage(
        "/", "<body style='margin:0;background:#00f'><div style='width:100px;height:100px;background:#f00'>");
    const WId nativeWindow = window->winId();
    WebView* view = addView();
    view->load(server.url("/"));
    ASSERT_EQ(nextEvent(), "loaded");
    // The view starts at (100, 50), so the red square ends at (200, 150). The first two points lie
    // on either side of that corner, and x = 505 is past the view's right edge at 500.
    EXPECT_TRUE(shows({195, 145}, Qt::red) && shows({205, 155}, Qt::blue) && shows({505, 155}, Qt::black));
    // Adding a web view must not make Qt recreate the native window or change its surface type.
    EXPECT_EQ(window->winId(), nativeWindow);
    EXPECT_EQ(window->windowHandle()->surfaceType(), QSurface::RasterSurface);

    // 1536 / 1024 is a scale of 1.5, which moves the corner of the square to (300, 225).
    window->resize(1536, 1152);
    EXPECT_TRUE(shows({295, 220}, Qt::red) && shows({305, 230}, Qt::blue));
    view->dispose();
    EXPECT_TRUE(shows({295, 220}, Qt::black));
}

TEST_F(WebEngineTest, KeepsTheFocusFromSiteToSiteUntilTheStageIsTouched)
{
    servePage("/", "<input>");
    WebView* view = addView();
    view->load(server.url("/"));
    ASSERT_EQ(nextEvent(), "loaded");
    view->takeFocus();
    // The same server under another host name is another site to the engine, which may then swap
    // the process behind the page. The focus has to survive that.
    view->load(QUrl(server.url("/").toString().replace("127.0.0.1", "localhost")));
    ASSERT_EQ(nextEvent(), "loaded");
    // Inside the view, so no focus is lost; (10, 10) below is outside it.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, {300, 200});
    pumpEvents();
    EXPECT_TRUE(events.isEmpty());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(nextEvent(), "focus lost");
}

TEST_F(WebEngineTest, ACancelledRedirectIsNeitherRequestedNorAFailure)
{
    server.redirect("/authorize", "/callback?code=1");
    servePage("/", "fine");
    WebView* view = addView();
    // Returning false cancels the navigation. The query is recorded as an event, which shows that
    // the filter saw the redirect's target.
    view->setLocationFilter([&](const QUrl& url) {
        if (url.hasQuery())
            events << url.query();
        return !url.hasQuery();
    });
    view->load(server.url("/authorize"));
    EXPECT_EQ(nextEvent(), "code=1");
    view->load(server.url("/"));
    // Had the cancelled redirect counted as a failure, "failed" would come before this event.
    EXPECT_EQ(nextEvent(), "loaded");
    EXPECT_TRUE(server.requestLines().filter("callback").isEmpty());

    server.close();
    view->load(server.url("/gone"));
    EXPECT_EQ(nextEvent(), "failed");
}

TEST_F(WebEngineTest, APageGetsNoFilesPopUpsOrDialogs)
{
    // The report is sent only after the three dialog calls have returned, and it carries the
    // results: null for the pop-up, "refused" for the file and "undefined" for the qt object.
    servePage("/", R"(<script>
        alert(1); confirm(1); prompt(1); console.error('noise');
        const popup = window.open('/popup');
        fetch('file:///etc/passwd').then(() => 'read', () => 'refused')
            .then(file => fetch(`/report?${popup}-${file}-${typeof qt}`));
        </script>)");
    addView()->load(server.url("/"));
    ASSERT_TRUE(waitUntil([&] { return !server.requestLines().filter("report").isEmpty(); }));
    EXPECT_THAT(server.requestLines().filter("report"), ElementsAre("GET /report?null-refused-undefined"));
    EXPECT_TRUE(server.requestLines().filter("popup").isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(WebEngineTest, SignInCookiesAreKeptApartUntilCleared)
{
    servePage("/login", "in", "account=anna; Max-Age=3600");
    servePage("/check", "who");
    // The view is disposed after each visit, so a cookie can reach the next one only through the
    // profile. Clearing the requests first makes the lookup find this visit.
    const auto cookiesSent = [&](WebView::Profile profile, const QString& path) {
        server.clearRequests();
        WebView* view = addView(profile);
        view->load(server.url(path));
        EXPECT_EQ(nextEvent(), "loaded");
        view->dispose();
        return server.requests().value(server.requestLines().indexOf("GET " + path)).header("Cookie");
    };
    cookiesSent(WebView::Profile::SignIn, "/login");
    EXPECT_EQ(cookiesSent(WebView::Profile::SignIn, "/check"), "account=anna");
    EXPECT_EQ(cookiesSent(WebView::Profile::Device, "/check"), "");
    const QString jar = SignInProfile::folder() + "/Cookies";
    // The engine writes its cookies to disk with a delay. Without this wait, the check after
    // clear() could pass on a file that was never there.
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(jar); }));

    SignInProfile::clear();
    EXPECT_FALSE(QFile::exists(jar));
    EXPECT_EQ(cookiesSent(WebView::Profile::SignIn, "/check"), "");
}

} // namespace
