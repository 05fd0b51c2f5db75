#include "Shell/OnScreenKeyboard.h"

#include "Platform/Stage/InputMethod.h"
#include "Platform/Stage/NativeTextBox.h"
#include "Platform/Store/Deployment.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QWidget>

#include <array>
#include <utility>

namespace OnScreenKeyboard {

namespace {

// An installer wants to see the choice without turning anything on.
Q_LOGGING_CATEGORY(lcKeyboard, "tesmora.keyboard", QtInfoMsg)

constexpr const char* inputMethod = "qtvirtualkeyboard";

} // namespace

QStringList missingParts(const QString& pluginFolder, const QString& qmlFolder)
{
    // The keyboard is drawn by QML, which needs these modules beside its own.
    const std::array<std::pair<const QString&, const char*>, 7> parts{{
        {pluginFolder, "platforminputcontexts/libqtvirtualkeyboardplugin.so"},
        {qmlFolder, "QtQuick/VirtualKeyboard/qmldir"},
        {qmlFolder, "QtQml/WorkerScript/qmldir"},
        {qmlFolder, "QtQuick/qmldir"},
        {qmlFolder, "QtQuick/Layouts/qmldir"},
        {qmlFolder, "QtQuick/Window/qmldir"},
        {qmlFolder, "Qt/labs/folderlistmodel/qmldir"},
    }};
    QStringList missing;
    for (const auto& [folder, part] : parts) {
        if (!QFileInfo::exists(folder + '/' + part))
            missing.append(part);
    }
    return missing;
}

QStringList missingParts()
{
    return missingParts(QLibraryInfo::path(QLibraryInfo::PluginsPath),
                        QLibraryInfo::path(QLibraryInfo::QmlImportsPath));
}

bool startsOnX11()
{
    // The command line takes no -platform.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty()) {
        // Qt's own choice, X11, unless a Wayland session may turn it.
        return !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland";
    }
    return InputMethod::canChangeLater(QStringView(platform).left(platform.indexOf(':')));
}

Choice choose(bool onPanel, const QString& setting, const QStringList& missing, bool onX11)
{
    if (setting == u"off" || (setting != u"on" && !onPanel))
        return Choice::None;
    if (qEnvironmentVariableIsSet("QT_IM_MODULE")) {
        qCInfo(lcKeyboard).noquote() << "Input method" << qEnvironmentVariable("QT_IM_MODULE")
                                     << "as QT_IM_MODULE says";
        return qEnvironmentVariable("QT_IM_MODULE") == QLatin1String(inputMethod) ? Choice::AtStart
                                                                                  : Choice::None;
    }
    if (!missing.isEmpty()) {
        qCWarning(lcKeyboard).noquote() << "No on-screen keyboard, since Qt's lacks" << missing.join(", ")
                                        << "(see scripts/packages.txt); typing as the system allows";
        return Choice::None;
    }
    // The keyboard is the program's only Qt Quick scene, and a panel often has no GPU.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    qCInfo(lcKeyboard) << "Typing with Qt's on-screen keyboard";
    if (onX11) {
        // X11's own input method, named so that the change at the first entry only replaces a value, which
        // other threads reading the environment then may.
        qputenv("QT_IM_MODULE", "compose");
        return Choice::AtFirstEntry;
    }
    qputenv("QT_IM_MODULE", inputMethod);
    return Choice::AtStart;
}

Choice choose(bool onPanel)
{
    return choose(onPanel, deployment().onScreenKeyboard, missingParts(), startsOnX11());
}

void start(Choice choice)
{
    if (choice != Choice::AtFirstEntry)
        return;
    InputMethod::useAtFirstEntry(inputMethod, [](bool loaded) {
        if (loaded) {
            NativeTextBox::reapplyKeyboardLanguages();
            return;
        }
        qCWarning(lcKeyboard).noquote()
            << "No on-screen keyboard: Qt's platform" << QGuiApplication::platformName()
            << "did not take it once started; QT_IM_MODULE=qtvirtualkeyboard"
            << "brings it in at start";
    });
}

void letGoAtQuit()
{
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] {
        if (QWidget* typing = QApplication::focusWidget())
            typing->clearFocus();
    });
}

} // namespace OnScreenKeyboard
