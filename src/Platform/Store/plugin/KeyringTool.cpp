// `keyring read NAME` prints a keyring entry; `keyring write NAME` stores its standard input.
// A process of its own, because a keyring can block for minutes and brings large libraries along.

#include <QCoreApplication>
#include <qt6keychain/keychain.h>

#include <sys/prctl.h>

#include <csignal>
#include <iostream>
#include <string>

namespace {

constexpr auto service = "Tesmora";

bool run(QKeychain::Job& job, const QString& name)
{
    job.setKey(name);
    job.setAutoDelete(false);
    QObject::connect(&job, &QKeychain::Job::finished, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    job.start();
    QCoreApplication::exec();
    return job.error() == QKeychain::NoError;
}

bool readEntry(const QString& name)
{
    QKeychain::ReadPasswordJob job(service);
    return run(job, name) && std::cout << job.textData().toStdString() << std::flush;
}

bool writeEntry(const QString& name)
{
    std::string text;
    if (!(std::cin >> text))
        return false;
    QKeychain::WritePasswordJob job(service);
    job.setTextData(QString::fromStdString(text));
    return run(job, name);
}

} // namespace

int main(int argc, char** argv)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const QCoreApplication application(argc, argv);
    const QString action = QCoreApplication::arguments().value(1);
    const QString name = QCoreApplication::arguments().value(2);
    return (action == "read" && readEntry(name)) || (action == "write" && writeEntry(name)) ? 0 : 1;
}
