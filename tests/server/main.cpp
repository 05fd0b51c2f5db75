#include "DemoCameras.h"
#include "support/HomeServer.h"
#include "support/MusicService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <unistd.h>

namespace {

void print(const QString& line)
{
    QTextStream(stdout) << line << Qt::endl;
}

/// A line is pushed as it stands, unless it is one of the few commands.
void obey(HomeServer& server, const QString& line)
{
    const QStringList words = line.split(' ');
    if (line == u"hangup")
        server.hangUp();
    else if (line == u"stall" || line == u"resume")
        server.stall(line == u"stall");
    else if (words.first() == u"state" && words.size() >= 4)
        server.setState(words[1].toInt(), words[2].toInt(), line.section(' ', 3));
    else if (!line.isEmpty())
        server.push(line);
}

void obeyInput(HomeServer& server)
{
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &server);
    QObject::connect(input, &QSocketNotifier::activated, &server,
                     [&server, input, pending = QByteArray()]() mutable {
                         // Off meanwhile, because the server runs the event loop while it settles.
                         input->setEnabled(false);
                         std::array<char, 4096> buffer{};
                         const ssize_t size = read(STDIN_FILENO, buffer.data(), buffer.size());
                         if (size <= 0)
                             return;
                         QByteArrayList lines = (pending + QByteArray(buffer.data(), size)).split('\n');
                         pending = lines.takeLast();
                         for (const QByteArray& line : std::as_const(lines))
                             obey(server, QString::fromUtf8(line).trimmed());
                         input->setEnabled(true);
                     });
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QCommandLineOption dataPort("port", "The data port; 0 takes a free one.", "number", "6060");
    const QCommandLineOption webPort("web-port", "The web port; 0 takes a free one.", "number", "6090");
    const QCommandLineOption cameraPort("camera-port", "The port of the cameras.", "number", "8081");
    const QCommandLineOption musicPort("music-port", "The port of the music service.", "number", "8083");
    const QCommandLineOption pins("pins", "The PIN list: master, security, client 1, ...", "list",
                                  "1111;2222;3333");
    QCommandLineParser options;
    options.setApplicationDescription(
        "A home server on 127.0.0.1 that serves the demo house and prints what it receives.\n"
        "Each line typed is pushed to the clients, except these:\n"
        "  state ID TYPE VALUE   sets and pushes a device state\n"
        "  hangup                closes the connections\n"
        "  stall, resume         stops and resumes answering");
    options.addHelpOption();
    options.addOptions({dataPort, webPort, cameraPort, musicPort, pins});
    options.process(application);

    const auto port = [&](const QCommandLineOption& option) {
        bool valid = false;
        const quint16 number = options.value(option).toUShort(&valid);
        if (!valid)
            options.showHelp(EXIT_FAILURE);
        return number;
    };
    HomeServer server(port(dataPort), port(webPort));
    if (!server.isListening()) {
        QTextStream(stderr) << "Cannot listen: a port is taken or not allowed." << Qt::endl;
        return EXIT_FAILURE;
    }
    server.pinList = options.value(pins);
    QObject::connect(&server, &HomeServer::received, &print);
    QObject::connect(&server, &HomeServer::requested, [](const QString& path) { print("GET " + path); });
    const DemoCameras cameras(port(cameraPort), [](const QString& target) { print("GET " + target); });
    if (!cameras.isListening())
        QTextStream(stderr) << "No cameras: their port is taken." << Qt::endl;
    const MusicService music(port(musicPort));
    if (!music.web.isListening())
        QTextStream(stderr) << "No music: its port is taken." << Qt::endl;
    obeyInput(server);
    print(QString("Listening on 127.0.0.1: data port %1, web port %2")
              .arg(server.dataPort())
              .arg(server.webPort()));
    return QCoreApplication::exec();
}
