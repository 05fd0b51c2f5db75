#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

/// The widget of a web page, as a back-end makes it. Screens use `WebView`.
class WebPage : public QWidget {
    Q_OBJECT

public:
    /// Asked before the page goes to any address, redirects included; false cancels.
    using LocationFilter = std::function<bool(const QUrl& url)>;
    /// Cookies are kept in `profileFolder`; with none, in memory.
    using Factory = WebPage*(const QString& profileFolder, const LocationFilter& filter);

    /// Null, with a warning, when the web engine cannot run here.
    static WebPage* create(const QString& profileFolder, const LocationFilter& filter);
    /// Replaces the web plugin; null brings it back.
    static void setFactory(Factory* factory);

    virtual void load(const QUrl& url) = 0;
    virtual void setZoom(qreal factor) = 0;

signals:
    void loaded();
    void loadFailed();
};
