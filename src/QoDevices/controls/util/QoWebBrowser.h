#pragma once

#include "Platform/Stage/DisplayObject.h"

#include <QPointer>

class QUrl;

/// A web page over the whole stage, under a strip that closes it.
class QoWebBrowser : public DisplayObject {
    Q_OBJECT

public:
    /// Does nothing while a page is open. The page also closes when it loses the focus, when `owner`
    /// ends and at a reset.
    static void open(DisplayObject* owner, const QUrl& address);

    explicit QoWebBrowser(const QUrl& address);

private:
    void addStrip(const QString& title);
    void onAddedToStage() override;
    void onRemovedFromStage() override;

    QPointer<DisplayObject> m_hiddenMenu;
};
