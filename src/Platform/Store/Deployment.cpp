/*
 * Overlays built-in settings with lines of the form name=value from a text file. The table of keys
 * ties each name to a member of Deployment and to the pattern its value must match.
 * Deployment::read feeds the lines one by one to apply, which stores the value or refuses the
 * line; a refused line is logged and leaves the member as it was. deployment() does this once and
 * hands out the same object from then on.
 */
#include "Platform/Store/Deployment.h"

#include "Platform/Store/UserFolders.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <array>

namespace {

Q_LOGGING_CATEGORY(lcDeployment, "tesmora.deployment", QtWarningMsg)

struct Key {
    const char* name;
    QString Deployment::*member;
    const char* pattern = ".*";
};

constexpr const char* pin = "[0-9]{4}";
constexpr const char* host = "[^\\s/]+";
constexpr const char* address = "https?://\\S+";

constexpr std::array keys{
    Key{"defaultUserPin", &Deployment::defaultUserPin, pin},
    Key{"offLinePin", &Deployment::offLinePin, pin},
    Key{"simulatorPin", &Deployment::simulatorPin, pin},
    Key{"defaultServerAddress", &Deployment::defaultServerAddress, host},
    Key{"loggerUser", &Deployment::loggerUser, "[0-9]+"},
    Key{"doorCameraHost", &Deployment::doorCameraHost, host},
    Key{"doorToneCode", &Deployment::doorToneCode, "([0-9]{6})?"},
    Key{"ptzUser", &Deployment::ptzUser},
    Key{"ptzPwd", &Deployment::ptzPwd},
    Key{"authUrl", &Deployment::authUrl, address},
    Key{"endPointToken", &Deployment::endPointToken, address},
    Key{"webApiBase", &Deployment::webApiBase, address},
    Key{"client_id", &Deployment::client_id},
    Key{"clientSecret", &Deployment::clientSecret},
    Key{"redirect_uri", &Deployment::redirect_uri},
    Key{"onScreenKeyboard", &Deployment::onScreenKeyboard, "auto|on|off"},
};

bool apply(Deployment& settings, const QString& line)
{
    // Splits at the first equals sign, so ptzPwd=a=b;c gives the name ptzPwd and the value a=b;c.
    const QString name = line.section('=', 0, 0).trimmed();
    const QString value = line.section('=', 1).trimmed();
    const auto key = std::ranges::find_if(keys, [&](const Key& known) { return name == known.name; });
    // Without the test for an equals sign, a bare ptzUser would pass as an empty value and wipe
    // the default. The pattern has to match the whole value: 71625 is no PIN.
    if (key == keys.end() || !line.contains('=') ||
        !QRegularExpression(QRegularExpression::anchoredPattern(key->pattern)).match(value).hasMatch())
        return false;
    settings.*key->member = value;
    return true;
}

} // namespace

// Not QSettings: it would cut a password at ";" and split it at ",".
Deployment Deployment::read(const QString& path)
{
    Deployment settings;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.exists())
            qCWarning(lcDeployment) << "Cannot read" << path;
        return settings;
    }
    QTextStream lines(&file);
    // Blank and comment lines count too, so the number in a warning matches the file.
    for (int number = 1; !lines.atEnd(); ++number) {
        const QString line = lines.readLine().trimmed();
        if (!line.isEmpty() && !QStringView(u"#;[").contains(line.front()) && !apply(settings, line))
            qCWarning(lcDeployment) << "Ignoring line" << number << "of" << path
                                    << "(unknown key or bad value)";
    }
    return settings;
}

Deployment& deployment()
{
    static Deployment settings = Deployment::read(UserFolders::config() + "/settings.ini");
    return settings;
}
