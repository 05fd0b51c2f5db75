#include "support/NetworkThread.h"

#include "support/TestEnvironment.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <private/qnetworkaccessmanager_p.h>

// Qt does not export the private class's type information.
__attribute__((no_sanitize("vptr"))) void drainNetworkThread()
{
    auto* manager = qApp->findChild<QNetworkAccessManager*>();
    QThread* thread =
        manager ? static_cast<QNetworkAccessManagerPrivate*>(QObjectPrivate::get(manager))->thread : nullptr;
    if (!thread)
        return;
    // The dispatcher is made by the thread as it starts.
    while (!thread->eventDispatcher())
        QThread::yieldCurrentThread();
    // A request's end takes a few hops between the two threads.
    for (int hop = 0; hop < 4; ++hop) {
        pumpEvents();
        QMetaObject::invokeMethod(
            thread->eventDispatcher(), [] {}, Qt::BlockingQueuedConnection);
    }
}
