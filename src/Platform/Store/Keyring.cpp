/*
 * Runs a helper program to read and write keyring entries as hex text. Reads stay in m_reads under
 * their name, so one that is still waiting is polled by the next call instead of started anew. A
 * write uses a tool on the stack, which is killed if it has not finished in time.
 */
#include "Platform/Store/Keyring.h"

#include "Core/AppFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

namespace {

/// Real time, not the Clock's: the event loop stands still meanwhile.
constexpr int patienceMs = 3000;

bool hasSessionBus()
{
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return address != "disabled:";
    return QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
}

class Tool : public QProcess {
public:
    Tool(const QStringList& arguments, const QByteArray& input) : QProcess(QCoreApplication::instance())
    {
        setStandardErrorFile(nullDevice());
        start(AppFolder::path() + "/plugins/keyring", arguments);
        if (!waitForStarted(patienceMs))
            return;
        write(input);
        // Without the end of input the tool would go on waiting for more of the value.
        closeWriteChannel();
        waitForFinished(patienceMs);
    }

    ~Tool() override
    {
        kill();
        waitForFinished(patienceMs);
    }
};

bool hasSucceeded(QProcess& tool)
{
    // Picks up an exit that has happened meanwhile, without waiting for one.
    tool.waitForFinished(0);
    return tool.state() == QProcess::NotRunning && tool.error() != QProcess::FailedToStart &&
           tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

} // namespace

Keyring::~Keyring()
{
    for (const auto& tool : std::as_const(m_reads))
        delete tool.data();
}

std::optional<QByteArray> Keyring::read(const QString& name)
{
    if (!hasSessionBus())
        return std::nullopt;
    QPointer<QProcess>& tool = m_reads[name];
    if (!tool)
        tool = new Tool({"read", name}, {});
    if (!hasSucceeded(*tool))
        return std::nullopt;
    // Peeking leaves the output in the process, so a later read of this name gets it again.
    return QByteArray::fromHex(tool->peek(tool->bytesAvailable()));
}

bool Keyring::write(const QString& name, const QByteArray& value)
{
    if (!hasSessionBus())
        return false;
    Tool tool({"write", name}, value.toHex());
    return hasSucceeded(tool);
}
