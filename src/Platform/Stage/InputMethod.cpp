/*
 * Swaps Qt's input method while the program runs, once per request. A request waits in a single
 * process-wide slot with two signal watches. Either a watch that finds the focus object accepting
 * typing or a direct call to bringInNow() uses it up, restarts the platform's setup and reports
 * the outcome through the callback.
 */
#include "Platform/Stage/InputMethod.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatformintegration.h>

#include <array>
#include <utility>

namespace InputMethod {

namespace {

struct Awaited {
    QByteArray module;
    std::function<void(bool)> done;
    std::array<QMetaObject::Connection, 2> watches;
};

Awaited& awaited()
{
    static Awaited one;
    return one;
}

bool takesTyping(QObject* object)
{
    if (!object)
        return false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(object, &query);
    return query.value(Qt::ImEnabled).toBool();
}

QByteArray classOf(const QPlatformInputContext* context)
{
    return context ? QByteArray(context->metaObject()->className()) : QByteArray();
}

bool use(const QByteArray& module)
{
    QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    // Compared by class name, as the restart may replace the object: the same class afterwards
    // means the fallback came back or the module was already in use, and both give false.
    const QByteArray before = classOf(platform->inputContext());
    qputenv("QT_IM_MODULE", module);
    // Makes the input context afresh from QT_IM_MODULE; the platform's own is the fallback.
    platform->initialize();
    QPlatformInputContext* context = platform->inputContext();
    if (!context || classOf(context) == before)
        return false;
    // The focus may predate this context, so it is told of the current object here.
    context->setFocusObject(QGuiApplication::focusObject());
    return true;
}

void checkFocus()
{
    if (takesTyping(QGuiApplication::focusObject()))
        bringInNow();
}

} // namespace

bool canChangeLater(QStringView platformName)
{
    return platformName == u"xcb";
}

void useAtFirstEntry(const QByteArray& module, std::function<void(bool)> done)
{
    if (!canChangeLater(QGuiApplication::platformName())) {
        done(false);
        return;
    }
    Awaited& next = awaited();
    next.module = module;
    next.done = std::move(done);
    // An entry of ours calls first; a web page says only after its focus that its element takes typing.
    next.watches = {QObject::connect(qApp, &QGuiApplication::focusObjectChanged, qApp, checkFocus),
                    QObject::connect(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged,
                                     qApp, checkFocus)};
}

void bringInNow()
{
    Awaited& next = awaited();
    // An empty callback marks that nothing is awaited, so repeated calls do nothing.
    if (!next.done)
        return;
    for (const QMetaObject::Connection& watch : next.watches)
        QObject::disconnect(watch);
    // Emptied before use() runs, so a nested call returns at once and the callback may register a
    // new request.
    const auto done = std::exchange(next.done, {});
    done(use(next.module));
}

} // namespace InputMethod
