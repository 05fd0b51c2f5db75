#include "Platform/Web/WebPage.h"

#include "Platform/Plugins.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QtGui/private/qopenglcontext_p.h>

#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcWeb, "tesmora.web", QtWarningMsg)

WebPage::Factory* replacement = nullptr;

/// The engine crashes without one. Asking for it at start-up would cost every run 37 MB and half its start.
bool provideShareContext()
{
    if (qt_gl_global_share_context())
        return true;
    auto context = std::make_unique<QOpenGLContext>();
    if (!context->create())
        return false;
    qt_gl_set_global_share_context(context.release());
    qAddPostRoutine([] {
        delete qt_gl_global_share_context();
        qt_gl_set_global_share_context(nullptr);
    });
    return true;
}

WebPage::Factory* loadEngine()
{
    if (!provideShareContext()) {
        qCWarning(lcWeb) << "Cannot show web pages: there is no OpenGL context to be had";
        return nullptr;
    }
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qCWarning(lcWeb) << "Running as root: web pages are shown without the engine's sandbox";
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    // Otherwise the first page has the window made anew, and drawn through OpenGL for the rest of the run.
    qputenv("QT_QUICK_BACKEND", "software");
    return reinterpret_cast<WebPage::Factory*>(Plugins::resolve("web", "createWebPage"));
}

} // namespace

WebPage* WebPage::create(const QString& profileFolder, const LocationFilter& filter)
{
    Factory* factory = replacement ? replacement : loadEngine();
    return factory ? factory(profileFolder, filter) : nullptr;
}

void WebPage::setFactory(Factory* factory)
{
    replacement = factory;
}
