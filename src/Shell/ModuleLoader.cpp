/*
 * Loads the screens from plugin files, the sections in a chain and the favourites alone. For the
 * chain, loadNextApp finds the first empty slot and queues loadApp, which fills it and calls
 * loadNextApp again until appsLoaded is emitted. At most one step waits at a time, so a new load
 * or a cancel replaces it.
 */
#include "Shell/ModuleLoader.h"

#include "Apps/FavouritesScreen.h"
#include "Apps/ModulePlugin.h"
#include "Apps/QoSection.h"
#include "Core/AppFolder.h"
#include "Core/Numbers.h"
#include "Info/language.h"

#include <QLoggingCategory>
#include <QPluginLoader>

namespace {
Q_LOGGING_CATEGORY(lcModules, "tesmora.modules", QtWarningMsg)

constexpr int favouritesModule = 9;

QString fileOf(int number)
{
    return QString("apps/App%1.so").arg(number);
}

bool isModule(const QoSection* section, int number)
{
    return section && section->functionID() == number;
}

bool isModule(const FavouritesScreen* screen, int)
{
    return screen != nullptr;
}

} // namespace

ModuleLoader::ModuleLoader(DisplayObject* root) : QObject(root), m_root(root) {}

QoSection* ModuleLoader::functionApp(double functionID) const
{
    // A number with no exact integer, such as 2.5, becomes slot 0, which counts as no section.
    const int slot = Numbers::exactInt(functionID).value_or(0);
    return slot > 0 && slot <= lastSection ? m_functionApp.at(slot) : nullptr;
}

void ModuleLoader::cancel()
{
    // Qt drops a queued call when its context object is deleted, so the step never runs.
    delete m_pending.data();
}

void ModuleLoader::later(std::function<void()> step)
{
    cancel();
    m_pending = new QObject(this);
    QMetaObject::invokeMethod(
        m_pending,
        [this, step = std::move(step)] {
            // Cleared before the step runs, because the step may queue the next one, and its
            // cancel must not delete the context of the call in progress.
            std::exchange(m_pending, nullptr)->deleteLater();
            step();
        },
        Qt::QueuedConnection);
}

template <typename Screen>
Screen* ModuleLoader::makeScreen(int number)
{
    // An absolute path, so that no search path is tried.
    QPluginLoader file(AppFolder::path() + '/' + fileOf(number));
    const auto* plugin = qobject_cast<ModulePlugin*>(file.instance());
    DisplayObject* made = plugin ? plugin->makeScreen(m_root) : nullptr;
    if (auto* screen = qobject_cast<Screen*>(made); isModule(screen, number))
        return screen;

    qCWarning(lcModules).noquote() << "Cannot load" << fileOf(number) + ':'
                                   << (made ? "it holds another module" : file.errorString());
    // A screen of the wrong kind or number is already made, so it has to be disposed of here.
    if (made)
        made->dispose();
    emit failed(fileOf(number));
    return nullptr;
}

void ModuleLoader::loadApps()
{
    cancel();
    // Sections from an earlier load are kept and only initialised again.
    for (QoSection* section : m_functionApp) {
        if (section)
            section->_init();
    }
    loadNextApp();
}

void ModuleLoader::loadNextApp()
{
    int number = 1;
    // With slots 1 to 3 filled this stops at 4. Past lastSection functionApp returns null, which
    // ends the loop too.
    while (functionApp(number))
        ++number;
    if (number > lastSection) {
        emit appsLoaded();
        return;
    }
    emit statusPosted(texts().ricevo + (number == 1 ? "apps" : "app " + QString::number(number)));
    later([this, number] { loadApp(number); });
}

void ModuleLoader::loadApp(int number)
{
    // A failure breaks the chain without appsLoaded. Filled slots stay, so the next loadApps
    // resumes at the missing number.
    auto* section = makeScreen<QoSection>(number);
    if (!section)
        return;
    qCInfo(lcModules, "Starting App: %d...", number);
    // Filled before loadNextApp, which would otherwise choose the same number again.
    m_functionApp.at(number) = section;
    section->_init();
    if (number > 1)
        emit progressed(100);
    loadNextApp();
}

void ModuleLoader::loadPreferiti()
{
    later([this] {
        if (auto* screen = makeScreen<FavouritesScreen>(favouritesModule))
            emit preferitiLoaded(screen);
    });
}
