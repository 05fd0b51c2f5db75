#include "Platform/Web/SignInProfile.h"

#include "Platform/Store/UserFolders.h"

#include <QDir>
#include <QLoggingCategory>
#include <QUuid>

namespace SignInProfile {

namespace {

Q_LOGGING_CATEGORY(lcSignIn, "tesmora.signin", QtWarningMsg)

QDir root()
{
    return {UserFolders::data() + "/sign-in"};
}

} // namespace

// A running engine holds on to the cookies of a folder it has opened and may write there again, so
// each clearing is followed by a folder of a new name. A file says which one counts.
QString folder()
{
    QFile pointer(root().filePath("current"));
    QUuid id = pointer.open(QIODevice::ReadOnly) ? QUuid::fromString(QString(pointer.readAll())) : QUuid();
    if (id.isNull()) {
        clear();
        id = QUuid::createUuid();
        if (!UserFolders::writePrivate(pointer.fileName(), id.toByteArray()))
            return {};
    }
    const QString path = root().filePath(id.toString(QUuid::Id128));
    return UserFolders::makePrivate(UserFolders::data()) && UserFolders::makePrivate(path) ? path : QString();
}

void clear()
{
    if (!root().removeRecursively())
        qCWarning(lcSignIn) << "Cannot erase" << root().path();
}

} // namespace SignInProfile
