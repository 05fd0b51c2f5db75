/*
 * Builds the page widget that the program gets from createWebPage(). EnginePage holds a
 * QWebEngineView with a ConfinedPage in it, passes loads and zoom down and turns the engine's
 * reports into loaded and loadFailed. ConfinedPage puts main-frame navigations to the location
 * filter and remembers a refusal, which report() needs. Profiles are kept by folder, so pages with
 * the same folder share their cookies.
 */
#include "Platform/Web/WebPage.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

QWebEngineProfile* makeProfile(const QString& folder)
{
    // Without a name the profile is off the record and writes no cookies to disk. Otherwise the
    // last part of the folder names it: "/data/web/login" gives "login". The folder must not end
    // in a slash, or the name comes out empty.
    auto* profile =
        folder.isEmpty() ? new QWebEngineProfile(qApp) : new QWebEngineProfile(folder.section('/', -1), qApp);
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    if (!folder.isEmpty()) {
        profile->setPersistentStoragePath(folder);
        profile->setCachePath(folder);
    }
    QWebEngineSettings* settings = profile->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    // Links such as mailto: would otherwise be handed to the operating system.
    settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    return profile;
}

QWebEngineProfile* profileFor(const QString& folder)
{
    static QHash<QString, QPointer<QWebEngineProfile>> profiles;
    // A reference into the hash, so the assignment below is what the next caller finds. An empty
    // folder is a key like the others: pages in memory share one profile. The QPointer turns null
    // when the application deletes the profile.
    QPointer<QWebEngineProfile>& profile = profiles[folder];
    if (!profile)
        profile = makeProfile(folder);
    return profile;
}

/// A page with no way out of its rectangle. Downloads, new windows and permissions are refused
/// because nothing accepts them.
class ConfinedPage : public QWebEnginePage {
public:
    ConfinedPage(QWebEngineProfile* profile, WebPage::LocationFilter filter, QObject* owner)
        : QWebEnginePage(profile, owner), m_filter(std::move(filter))
    {
    }

    bool wasCancelled() const { return m_cancelled; }

private:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        // Frames inside the page pass unasked and leave m_cancelled to the main frame.
        if (!isMainFrame)
            return true;
        // Each main-frame request overwrites the flag, so an earlier refusal does not hide the
        // failure of a later load. The filter must not be empty, as it is called untested.
        m_cancelled = !m_filter(url);
        return !m_cancelled;
    }

    // An empty list counts as a cancelled choice.
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    // A page's messages quote its addresses.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override
    {
    }

    WebPage::LocationFilter m_filter;
    bool m_cancelled = false;
};

/// A page shown by Qt WebEngine.
class EnginePage : public WebPage {
public:
    EnginePage(const QString& profileFolder, const LocationFilter& filter)
        : m_view(new QWebEngineView(this)),
          m_page(new ConfinedPage(profileFor(profileFolder), filter, m_view))
    {
        m_view->setPage(m_page);
        m_view->setContextMenuPolicy(Qt::NoContextMenu);
        // setFocus() on this widget, as WebView::takeFocus() calls it, thus reaches the engine's
        // view.
        setFocusProxy(m_view);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(m_view);

        connect(m_page, &QWebEnginePage::loadingChanged, this, &EnginePage::report);
        // The render process can end at any time, so loadFailed may also follow loaded.
        connect(m_page, &QWebEnginePage::renderProcessTerminated, this, &WebPage::loadFailed);
    }

    // The page is deleted with the child widgets, after this destructor has run. A signal it sent
    // while dying would reach report() in an object already half destroyed.
    ~EnginePage() override { m_page->disconnect(this); }

    void load(const QUrl& url) override { m_page->load(url); }

    void setZoom(qreal factor) override
    {
        m_zoom = factor;
        m_page->setZoomFactor(factor);
    }

private:
    void report(const QWebEngineLoadingInfo& info)
    {
        // The engine keeps a zoom for each site.
        m_page->setZoomFactor(m_zoom);
        // The start of a load and a stopped load give no signal.
        if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
            emit loaded();
        else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && !m_page->wasCancelled())
            emit loadFailed();
    }

    QWebEngineView* m_view;
    ConfinedPage* m_page;
    qreal m_zoom = 1;
};

} // namespace

// The C linkage keeps the name plain for Plugins::resolve(). The signature must match
// WebPage::Factory, because the caller casts the pointer unchecked. The widget comes without a
// parent.
extern "C" WebPage* createWebPage(const QString& profileFolder, const WebPage::LocationFilter& filter)
{
    return new EnginePage(profileFolder, filter);
}
