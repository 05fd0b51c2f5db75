#pragma once

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>

class DisplayObject;
class FavouritesScreen;
class QoSection;

/// Loads the files of `apps/`, one for each turn of the event loop, and keeps the sections for the run.
class ModuleLoader : public QObject {
    Q_OBJECT

public:
    /// `root` owns the loader and the screens.
    explicit ModuleLoader(DisplayObject* root);

    /// Initialises the loaded sections again, and loads and initialises the others.
    void loadApps();
    /// Makes a new favourites screen.
    void loadPreferiti();
    /// No signal follows. What has been loaded stays.
    void cancel();

    /// Null for home, for a number that is no section and for one that is not loaded.
    QoSection* functionApp(double functionID) const;

signals:
    void statusPosted(const QString& text);
    void progressed(int percent);
    void appsLoaded();
    void preferitiLoaded(FavouritesScreen* screen);
    /// Loading has stopped at that file.
    void failed(const QString& file);

private:
    static constexpr int lastSection = 8;

    void loadNextApp();
    void loadApp(int number);
    void later(std::function<void()> step);
    template <typename Screen>
    Screen* makeScreen(int number);

    DisplayObject* m_root;
    std::array<QoSection*, lastSection + 1> m_functionApp{};
    /// The step that waits for its turn ends with this object.
    QPointer<QObject> m_pending;
};
