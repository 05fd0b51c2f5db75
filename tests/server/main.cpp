/*
 * Runs a demo house on the local machine for clients to connect to by hand. It starts the home
 * server, the cameras, the music service, the web pages and the energy logger, each on its own
 * port, and prints what they receive. Lines typed on standard input go through obeyInput() to
 * obey(), which changes the server's state or pushes the line to the clients. Only the home server
 * is essential: the other services merely warn when their port is taken.
 */
#include "DemoCameras.h"
#include "support/HomeServer.h"
#include "support/HousePages.h"
#include "support/HttpServer.h"
#include "support/MusicService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <unistd.h>

namespace {

void print(const QString& line)
{
    // Qt::endl flushes, so a program reading through a pipe gets each line at once.
    QTextStream(stdout) << line << Qt::endl;
}

/// A line is pushed as it stands, unless it is one of the few commands.
void obey(HomeServer& server, const QString& line)
{
    // Values and names may contain spaces, so they are cut from the whole line and not from these
    // words: "state 12 3 a b" sets device 12, type 3, to "a b". A state or rename line with too
    // few words is pushed like ordinary text.
    const QStringList words = line.split(' ');
    if (line == u"hangup")
        server.hangUp();
    else if (line == u"stall" || line == u"resume")
        server.stall(line == u"stall");
    else if (words.first() == u"state" && words.size() >= 4)
        server.setState(words[1].toInt(), words[2].toInt(), line.section(' ', 3));
    else if (words.first() == u"rename" && words.size() >= 3)
        server.rename(words[1].toInt(), line.section(' ', 2));
    else if (!line.isEmpty())
        server.push(line);
}

// Watches standard input from the event loop, so typing and serving share one thread. The notifier
// belongs to the server and goes with it.
void obeyInput(HomeServer& server)
{
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &server);
    QObject::connect(input, &QSocketNotifier::activated, &server,
                     [&server, input, pending = QByteArray()]() mutable {
                         // Off meanwhile, because the server runs the event loop while it settles.
                         input->setEnabled(false);
                         std::array<char, 4096> buffer{};
                         const ssize_t size = read(STDIN_FILENO, buffer.data(), buffer.size());
                         // At the end of input or on an error the notifier stays off. A closed
                         // input counts as readable for good and would otherwise fire without
                         // pause. The server itself keeps running.
                         if (size <= 0)
                             return;
                         // A read can end in the middle of a line, so the piece after the last
                         // newline waits for the next one. "hang" followed by "up\nsta" yields the
                         // line "hangup" and keeps "sta".
                         QByteArrayList lines = (pending + QByteArray(buffer.data(), size)).split('\n');
                         pending = lines.takeLast();
                         for (const QByteArray& line : std::as_const(lines))
                             obey(server, QString::fromUtf8(line).trimmed());
                         // Only now that all lines are obeyed may the next read begin; an earlier
                         // one could run inside a command and mix up the order.
                         input->setEnabled(true);
                     });
}

/// The energy logger's two pages, which the energy section opens on the server's port 8080.
QByteArray loggerPage(bool dashboard)
{
    // The dashboard shows current power, the other page consumption by period; both share the
    // table built below.
    const QList<std::pair<const char*, const char*>> figures =
        dashboard ? QList<std::pair<const char*, const char*>>{{"Consumo casa", "3,85 kW"},
                                                               {"Fotovoltaico", "2,94 kW"},
                                                               {"Dalla rete", "0,91 kW"},
                                                               {"Batteria", "78 %"}}
                  : QList<std::pair<const char*, const char*>>{{"Oggi", "14,2 kWh"},
                                                               {"Ieri", "15,4 kWh"},
                                                               {"Questo mese", "362 kWh"},
                                                               {"Quest'anno", "4.218 kWh"}};
    QByteArray rows;
    for (const auto& [name, value] : figures)
        rows += QByteArray("<tr><td>") + name + "</td><td>" + value + "</td></tr>";
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
           "body{background:#131A26;color:#EEF2F8;font:18px sans-serif;margin:40px}"
           "h1{color:#9BB33C;font-size:30px}td{padding:12px 24px;border-bottom:1px solid #2B3648}"
           "td+td{color:#9BB33C;text-align:right}</style></head><body><h1>" +
           QByteArray(dashboard ? "Cruscotto energia" : "Storico dei consumi") + "</h1><table>" + rows +
           "</table></body></html>";
}

} // namespace

int main(int argc, char** argv)
{
    // Comes first because sockets, timers and notifiers need it, and as the first local it also
    // outlives all the servers.
    const QCoreApplication application(argc, argv);
    const QCommandLineOption dataPort("port", "The data port; 0 takes a free one.", "number", "6060");
    const QCommandLineOption webPort("web-port", "The web port; 0 takes a free one.", "number", "6090");
    const QCommandLineOption cameraPort("camera-port", "The port of the cameras.", "number", "8081");
    const QCommandLineOption musicPort("music-port", "The port of the music service.", "number", "8083");
    const QCommandLineOption loggerPort("logger-port", "The port of the energy logger.", "number", "8080");
    const QCommandLineOption pagePort("page-port", "The port of the web pages and players.", "number",
                                      "8082");
    const QCommandLineOption pins("pins", "The PIN list: master, security, client 1, ...", "list",
                                  "1111;2222;3333");
    QCommandLineParser options;
    options.setApplicationDescription(
        "A home server on 127.0.0.1 that serves the demo house and prints what it receives.\n"
        "Each line typed is pushed to the clients, except these:\n"
        "  state ID TYPE VALUE   sets and pushes a device state\n"
        "  rename ID NAME        renames a device in the device list that is served next\n"
        "  hangup                closes the connections\n"
        "  stall, resume         stops and resumes answering");
    options.addHelpOption();
    options.addOptions({dataPort, webPort, cameraPort, musicPort, loggerPort, pagePort, pins});
    // Ends the program by itself for --help or an unknown option.
    options.process(application);

    // Accepts 0 to 65535. Text or a number such as 70000 shows the help and exits, so no server is
    // ever built with an invalid port.
    const auto port = [&](const QCommandLineOption& option) {
        bool valid = false;
        const quint16 number = options.value(option).toUShort(&valid);
        if (!valid)
            options.showHelp(EXIT_FAILURE);
        return number;
    };
    // Both ports must be free, since there is nothing to serve without them.
    HomeServer server(port(dataPort), port(webPort));
    if (!server.isListening()) {
        QTextStream(stderr) << "Cannot listen: a port is taken or not allowed." << Qt::endl;
        return EXIT_FAILURE;
    }
    // Set before the event loop runs, and so before any client can be answered.
    server.pinList = options.value(pins);
    QObject::connect(&server, &HomeServer::received, &print);
    QObject::connect(&server, &HomeServer::requested, [](const QString& path) { print("GET " + path); });
    const DemoCameras cameras(port(cameraPort), [](const QString& target) { print("GET " + target); });
    if (!cameras.isListening())
        QTextStream(stderr) << "No cameras: their port is taken." << Qt::endl;
    const MusicService music(port(musicPort));
    if (!music.web.isListening())
        QTextStream(stderr) << "No music: its port is taken." << Qt::endl;
    const HousePages pages(port(pagePort), [](const QString& target) { print("GET " + target); });
    // The house's host name is redirected only when the pages are really being served.
    if (pages.isListening())
        server.moveHost(HousePages::houseHost, pages.host());
    else
        QTextStream(stderr) << "No web pages: their port is taken." << Qt::endl;
    HttpServer logger(port(loggerPort));
    logger.route("/Logger/logger.do", [](const HttpServer::Exchange& exchange) {
        print("GET " + QString::fromUtf8(exchange.request().target));
        // The query decides between the two pages; any request without this text gets the
        // consumption history.
        const bool dashboard = exchange.request().target.contains("azione=dashboard");
        exchange.answer(
            {.body = loggerPage(dashboard), .headers = {{"Content-Type", "text/html; charset=utf-8"}}});
    });
    if (!logger.isListening())
        QTextStream(stderr) << "No energy logger: its port is taken." << Qt::endl;
    obeyInput(server);
    // Asks the server for its ports because an option of 0 lets it take free ones. The line is
    // printed last, when every service has been set up.
    print(QString("Listening on 127.0.0.1: data port %1, web port %2")
              .arg(server.dataPort())
              .arg(server.webPort()));
    return QCoreApplication::exec();
}
