#include "Shell/OnScreenKeyboard.h"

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

bool choose(bool onPanel, const QString& setting, const QStringList& missing)
{
    if (setting == u"off" || (setting != u"on" && !onPanel))
        return false;
    if (qEnvironmentVariableIsSet("QT_IM_MODULE")) {
        qCInfo(lcKeyboard).noquote() << "Input method" << qEnvironmentVariable("QT_IM_MODULE")
                                     << "as QT_IM_MODULE says";
        return qEnvironmentVariable("QT_IM_MODULE") == QLatin1String(inputMethod);
    }
    if (!missing.isEmpty()) {
        qCWarning(lcKeyboard).noquote() << "No on-screen keyboard, since Qt's lacks" << missing.join(", ")
                                        << "(see scripts/packages.txt); typing as the system allows";
        return false;
    }
    qputenv("QT_IM_MODULE", inputMethod);
    // The keyboard is the program's only Qt Quick scene, and a panel often has no GPU.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    qCInfo(lcKeyboard) << "Typing with Qt's on-screen keyboard";
    return true;
}

bool choose(bool onPanel)
{
    return choose(onPanel, deployment().onScreenKeyboard, missingParts());
}

void letGoAtQuit()
{
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] {
        if (QWidget* typing = QApplication::focusWidget())
            typing->clearFocus();
    });
}

} // namespace OnScreenKeyboard
