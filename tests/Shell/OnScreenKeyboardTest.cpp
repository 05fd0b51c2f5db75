/*
 * Checks how the program picks its text input before Qt starts. choose weighs the kind of device,
 * the setting, the missing parts and X11, and leaves its decision in environment variables and the
 * log; startsOnX11 and missingParts supply two of those inputs. The environment belongs to the
 * whole process, so scope guards clean it up however a test ends.
 */
#include "Shell/OnScreenKeyboard.h"

#include "support/Testing.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

constexpr const char* inputMethod = "QT_IM_MODULE";
constexpr const char* sceneGraph = "QT_QUICK_BACKEND";

TEST(OnScreenKeyboard, APanelTypesWithItUnlessTheSettingOrTheEnvironmentSaysOtherwise)
{
    const QScopeGuard restore([] {
        qunsetenv(inputMethod);
        qunsetenv(sceneGraph);
    });
    using Choice = OnScreenKeyboard::Choice;
    // preset is the input method already in the environment, null for an unset variable. logged is
    // the one line expected in the log, null for none.
    struct Case {
        bool onPanel;
        const char* setting;
        const char* preset;
        bool onX11;
        Choice choice;
        const char* logged;
    };
    constexpr const char* typing = "Typing with Qt's on-screen keyboard";
    // On X11 the keyboard can wait for the first entry, elsewhere it is needed from the start. On
    // a panel a preset method beats the setting and is logged; on a desktop with "auto" the same
    // ibus stays without a word.
    const Case cases[] = {
        {true, "auto", nullptr, true, Choice::AtFirstEntry, typing},
        {true, "auto", nullptr, false, Choice::AtStart, typing},
        {false, "auto", nullptr, true, Choice::None, nullptr},
        {false, "on", nullptr, true, Choice::AtFirstEntry, typing},
        {true, "off", nullptr, true, Choice::None, nullptr},
        {true, "auto", "ibus", true, Choice::None, "Input method ibus as QT_IM_MODULE says"},
        {true, "auto", "qtvirtualkeyboard", true, Choice::AtStart,
         "Input method qtvirtualkeyboard as QT_IM_MODULE says"},
        {false, "auto", "ibus", true, Choice::None, nullptr},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.setting) + (c.onPanel ? " on a panel" : " on a desktop") +
                                 (c.onX11 ? "" : " off X11") +
                                 (c.preset ? " with " + std::string(c.preset) : "");
        // choose writes to both variables, so each case starts them afresh; what one case left
        // would otherwise look like a preset to the next.
        qunsetenv(sceneGraph);
        if (c.preset)
            qputenv(inputMethod, c.preset);
        else
            qunsetenv(inputMethod);
        loggedLines().clear();

        EXPECT_EQ(OnScreenKeyboard::choose(c.onPanel, c.setting, {}, c.onX11), c.choice) << name;
        // A keyboard for the first entry starts with X11's own input method.
        const QByteArray expected = c.preset                           ? QByteArray(c.preset)
                                    : c.choice == Choice::AtStart      ? QByteArray("qtvirtualkeyboard")
                                    : c.choice == Choice::AtFirstEntry ? QByteArray("compose")
                                                                       : QByteArray();
        EXPECT_EQ(qgetenv(inputMethod), expected) << name;
        // A preset qtvirtualkeyboard gives AtStart as well, but the scene graph then stays
        // untouched. An unset variable reads as an empty QByteArray, which equals "".
        const bool ownKeyboard = c.choice != Choice::None && !c.preset;
        EXPECT_EQ(qgetenv(sceneGraph), ownKeyboard ? "software" : "") << name;
        EXPECT_EQ(loggedLines(), c.logged ? QStringList{c.logged} : QStringList()) << name;
    }
}

TEST(OnScreenKeyboard, X11IsForeseenAsQtWillChooseIt)
{
    // Later tests start programs with this environment.
    const QProcessEnvironment before = QProcessEnvironment::systemEnvironment();
    // A variable that was absent is removed again and not set to an empty value, which would still
    // count as set.
    const QScopeGuard restore([&before] {
        for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"}) {
            if (before.contains(name))
                qputenv(name, before.value(name).toLocal8Bit());
            else
                qunsetenv(name);
        }
    });
    struct Case {
        const char* platform;
        const char* wayland;
        const char* session;
        bool onX11;
    };
    // The platform variable decides when it is set, by the part before its colon: xcb wins over
    // two signs of Wayland, and xcb:nomitshm is X11 too. Otherwise either sign of Wayland is
    // enough for false, and with none of the three X11 is assumed.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, true},      {nullptr, nullptr, "x11", true},
        {nullptr, "wayland-0", nullptr, false}, {nullptr, nullptr, "wayland", false},
        {"xcb", "wayland-0", "wayland", true},  {"xcb:nomitshm", nullptr, nullptr, true},
        {"wayland", nullptr, nullptr, false},   {"linuxfb:fb=/dev/fb0", nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        // Null has to unset the variable, so that nothing of the previous case remains.
        const auto set = [](const char* name, const char* value) {
            if (value)
                qputenv(name, value);
            else
                qunsetenv(name);
        };
        set("QT_QPA_PLATFORM", c.platform);
        set("WAYLAND_DISPLAY", c.wayland);
        set("XDG_SESSION_TYPE", c.session);
        EXPECT_EQ(OnScreenKeyboard::startsOnX11(), c.onX11)
            << (c.platform ? c.platform : "-") << ' ' << (c.wayland ? c.wayland : "-") << ' '
            << (c.session ? c.session : "-");
    }
}

TEST(OnScreenKeyboard, AMissingPartIsNamedOnceAndTheSystemsInputStays)
{
    const QScopeGuard restore([] { qunsetenv(inputMethod); });
    // The variable starts out unset, so the check near the end shows that choose left it alone.
    qunsetenv(inputMethod);
    const QTemporaryDir plugins, qml;
    QDir(plugins.path()).mkpath("platforminputcontexts");
    // An empty file is enough, because the parts are only looked for and not loaded.
    QFile(plugins.filePath("platforminputcontexts/libqtvirtualkeyboardplugin.so")).open(QIODevice::WriteOnly);
    // QtQuick/Layouts is left out, so its qmldir is the one part reported. QtQuick needs a qmldir
    // of its own although its folder already exists for the modules inside it.
    for (const char* module : {"QtQuick/VirtualKeyboard", "QtQml/WorkerScript", "QtQuick", "QtQuick/Window",
                               "Qt/labs/folderlistmodel"}) {
        QDir(qml.path()).mkpath(module);
        QFile(qml.path() + '/' + module + "/qmldir").open(QIODevice::WriteOnly);
    }
    const QStringList missing = OnScreenKeyboard::missingParts(plugins.path(), qml.path());
    EXPECT_EQ(missing, QStringList{"QtQuick/Layouts/qmldir"});

    // The expectation has to be in place before the call that logs the warning.
    const ExpectedWarning warning("No on-screen keyboard, since Qt's lacks QtQuick/Layouts/qmldir");
    // With nothing missing, the same arguments give AtFirstEntry in the first test, so the list
    // alone turns the choice into None.
    EXPECT_EQ(OnScreenKeyboard::choose(true, "auto", missing, true), OnScreenKeyboard::Choice::None);
    EXPECT_FALSE(qEnvironmentVariableIsSet(inputMethod));
    // The warning is the only line; no second one announces a keyboard that will not come.
    EXPECT_EQ(loggedLines().size(), 1);
}

} // namespace
