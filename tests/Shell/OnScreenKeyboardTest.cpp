#include "Shell/OnScreenKeyboard.h"

#include "support/Testing.h"

#include <QDir>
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
    struct Case {
        bool onPanel;
        const char* setting;
        const char* preset;
        const char* chosen;
        const char* logged;
    };
    const Case cases[] = {
        {true, "auto", nullptr, "qtvirtualkeyboard", "Typing with Qt's on-screen keyboard"},
        {false, "auto", nullptr, nullptr, nullptr},
        {false, "on", nullptr, "qtvirtualkeyboard", "Typing with Qt's on-screen keyboard"},
        {true, "off", nullptr, nullptr, nullptr},
        {true, "auto", "ibus", "ibus", "Input method ibus as QT_IM_MODULE says"},
        {false, "auto", "ibus", "ibus", nullptr},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.setting) + (c.onPanel ? " on a panel" : " on a desktop") +
                                 (c.preset ? " with " + std::string(c.preset) : "");
        qunsetenv(sceneGraph);
        if (c.preset)
            qputenv(inputMethod, c.preset);
        else
            qunsetenv(inputMethod);
        loggedLines().clear();

        EXPECT_EQ(OnScreenKeyboard::choose(c.onPanel, c.setting, {}),
                  c.chosen == QString("qtvirtualkeyboard"))
            << name;
        EXPECT_EQ(qgetenv(inputMethod), QByteArray(c.chosen)) << name;
        const bool ownKeyboard = c.chosen && !c.preset;
        EXPECT_EQ(qgetenv(sceneGraph), ownKeyboard ? "software" : "") << name;
        EXPECT_EQ(loggedLines(), c.logged ? QStringList{c.logged} : QStringList()) << name;
    }
}

TEST(OnScreenKeyboard, AMissingPartIsNamedOnceAndTheSystemsInputStays)
{
    const QScopeGuard restore([] { qunsetenv(inputMethod); });
    qunsetenv(inputMethod);
    const QTemporaryDir plugins, qml;
    QDir(plugins.path()).mkpath("platforminputcontexts");
    QFile(plugins.filePath("platforminputcontexts/libqtvirtualkeyboardplugin.so")).open(QIODevice::WriteOnly);
    for (const char* module : {"QtQuick/VirtualKeyboard", "QtQml/WorkerScript", "QtQuick", "QtQuick/Window",
                               "Qt/labs/folderlistmodel"}) {
        QDir(qml.path()).mkpath(module);
        QFile(qml.path() + '/' + module + "/qmldir").open(QIODevice::WriteOnly);
    }
    const QStringList missing = OnScreenKeyboard::missingParts(plugins.path(), qml.path());
    EXPECT_EQ(missing, QStringList{"QtQuick/Layouts/qmldir"});

    const ExpectedWarning warning("No on-screen keyboard, since Qt's lacks QtQuick/Layouts/qmldir");
    EXPECT_FALSE(OnScreenKeyboard::choose(true, "auto", missing));
    EXPECT_FALSE(qEnvironmentVariableIsSet(inputMethod));
    EXPECT_EQ(loggedLines().size(), 1);
}

} // namespace
