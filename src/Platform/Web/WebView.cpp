/*
 * Puts a web page over a rectangle of the stage and turns the page's results into signals of its
 * own. The first load() of a web address makes the page through openPage(); later loads reuse it.
 * What the page asks goes through allows(), and what it reports goes through announce(), which
 * stays silent once the view is no longer alive.
 */
#include "Platform/Web/WebView.h"

#include "Platform/Net/Address.h"
#include "Platform/Web/SignInProfile.h"
#include "Platform/Web/WebPage.h"

#include <QApplication>

WebView::WebView(const QRectF& area, Profile profile) : WidgetHost(area), m_profile(profile)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (page() && page()->isAncestorOf(now))
            m_hasFocus = true;
        else if (!isExposed())
            m_hasFocus = false;
        else if (m_hasFocus)
            // Later: the engine swaps its inner widget between sites, and then takes the focus back.
            QMetaObject::invokeMethod(this, &WebView::checkFocus, Qt::QueuedConnection);
    });
}

void WebView::load(const QUrl& url)
{
    // The address is tested first, so one that is not http or https never starts the engine.
    if (Address::isWeb(url) && (page() || openPage()))
        page()->load(url);
    else
        QMetaObject::invokeMethod(
            this, [this] { announce(&WebView::loadFailed); }, Qt::QueuedConnection);
}

void WebView::takeFocus()
{
    if (page() && isExposed())
        page()->setFocus();
}

void WebView::onWidgetScaled(qreal scale)
{
    page()->setZoom(scale);
}

WebPage* WebView::page() const
{
    return static_cast<WebPage*>(widget());
}

bool WebView::openPage()
{
    // The page's filter holds the view weakly and refuses every address once the view is gone.
    WebPage* page = WebPage::create(
        m_profile == Profile::SignIn ? SignInProfile::folder() : QString(),
        [view = QPointer(this)](const QUrl& url) { return isAlive(view) && view->allows(url); });
    if (!page)
        return false;
    connect(page, &WebPage::loaded, this, [this] { announce(&WebView::loaded); });
    connect(page, &WebPage::loadFailed, this, [this] { announce(&WebView::loadFailed); });
    setWidget(page);
    return true;
}

bool WebView::allows(const QUrl& url) const
{
    // A copy, because the filter may replace itself.
    const auto filter = m_filter;
    // Nothing after the filter touches the view, which the filter may have disposed of.
    return (!filter || filter(url)) && Address::isWeb(url);
}

void WebView::checkFocus()
{
    const QWidget* now = QApplication::focusWidget();
    // With no focus widget at all, as when another program is in front, the flag stays set and
    // nothing is announced.
    if (now && !page()->isAncestorOf(now) && std::exchange(m_hasFocus, false))
        announce(&WebView::focusLost);
}

void WebView::announce(void (WebView::*signal)())
{
    if (isAlive(this))
        (this->*signal)();
}
