#pragma once

#include "Platform/Web/WebPage.h"

/// What a `WebView` shows in place of the web engine in every test. It requests nothing; the test
/// plays the page's part, and emits `loaded` or `loadFailed` on it. `WebPage::setFactory(nullptr)`
/// brings the real engine, for tests under OnDisplay/.
class FakeWebPage : public WebPage {
public:
    /// Also forgets what has been requested.
    static void install();
    /// Every address that any page has gone to.
    static QStringList requested();
    /// The pages that exist now, oldest first. `geometry()` and `isHidden()` tell where they show.
    static QList<FakeWebPage*> open();

    ~FakeWebPage() override;

    /// A link or a redirect. False when the view cancels it.
    bool navigate(const QUrl& url);
    /// As when the user touches the stage beside a page that has taken the focus.
    void loseFocus();

    QUrl url() const { return m_url; }
    /// Empty for a device's page. A sign-in gets a new one once its cookies have been cleared.
    QString profileFolder() const { return m_profileFolder; }

    void load(const QUrl& url) override { navigate(url); }
    void setZoom(qreal) override {}

private:
    FakeWebPage(QString profileFolder, LocationFilter filter);

    QString m_profileFolder;
    LocationFilter m_filter;
    QUrl m_url;
};
