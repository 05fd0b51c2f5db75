#pragma once

#include "Platform/Stage/WidgetHost.h"

#include <QUrl>

class WebPage;

/// A web page over a rectangle of the stage. The web engine starts with the first load(); dispose()
/// ends the page. It gets no files, downloads, pop-ups or way into the program.
class WebView : public WidgetHost {
    Q_OBJECT

public:
    enum class Profile {
        /// Cookies last for the run.
        Device,
        /// Cookies of its own, kept until `SignInProfile::clear()`.
        SignIn,
    };

    explicit WebView(const QRectF& area, Profile profile = Profile::Device);

    /// Anything but http and https fails.
    void load(const QUrl& url);
    /// `filter` is asked before the page goes to any address, redirects included. When it gives false,
    /// nothing is requested and no signal follows. It may dispose of the view.
    void setLocationFilter(std::function<bool(const QUrl&)> filter) { m_filter = std::move(filter); }
    void takeFocus();

signals:
    void loaded();
    /// Never from inside load().
    void loadFailed();
    /// The user has turned to something else in the window. Being covered does not count.
    void focusLost();

private:
    void onWidgetScaled(qreal scale) override;
    WebPage* page() const;
    bool openPage();
    bool allows(const QUrl& url) const;
    void checkFocus();
    void announce(void (WebView::*signal)());

    Profile m_profile;
    std::function<bool(const QUrl&)> m_filter;
    bool m_hasFocus = false;
};
