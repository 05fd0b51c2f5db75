/*
 * Plays a home server on the loopback address: a TCP socket carries messages that each end in a
 * zero byte, and an HTTP server hands out the documents. Incoming bytes go from `read`, which cuts
 * them into messages, to `answer`, which records each one and sends what `answersTo` returns.
 * Changes are kept in maps beside the documents and sent to all clients, so a later sync reports
 * them. Server and client share one event loop; the calls that push or inspect traffic therefore
 * run `settle`, which turns the loop until nothing moves.
 */
#include "support/HomeServer.h"

#include "Core/AppFolder.h"
#include "Info/QoSettings.h"
#include "support/HttpServer.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

constexpr auto sceneFile = "qoscene-config-list.s";

// Gives the first group of the first match, so the pattern needs a group. No match gives an empty
// string.
QString capture(const QString& text, const QString& pattern)
{
    return QRegularExpression(pattern).match(text).captured(1);
}

// Reads the name at the very start of the message: `<qodv-state><device id="7">` gives
// "qodv-state". Leading white space or an XML declaration gives an empty name.
QString rootOf(const QString& message)
{
    return capture(message, R"(^<([\w-]+))");
}

// Finds the first element of that name whose opening tag has no attributes, and returns its text
// up to the next tag, with entities left as they are. A missing element and an empty one look the
// same.
QString textOf(const QString& message, const QString& element)
{
    return capture(message, '<' + element + ">([^<]*)<");
}

// In a message from `Doc::S` this is the device, as the root has no id. Gives 0 when there is none
// or it is not an integer.
int firstId(const QString& message)
{
    return capture(message, R"re( id="([^"]*)")re").toInt();
}

// Changes only the switches that the message names: one that holds just `isalexa` leaves the other
// three as they were.
void applySwitches(const QString& message, Doc::Cloud& cloud)
{
    for (const auto& [name, flag] :
         {std::pair{"isghome", &cloud.google}, std::pair{"isalexa", &cloud.alexa},
          std::pair{"istelegram", &cloud.telegram}, std::pair{"isifttt", &cloud.ifttt}}) {
        if (const QString text = textOf(message, name); !text.isEmpty())
            *flag = text.toInt();
    }
}

// Wants at least three parts that do not begin with black: "255;0;0" is lit, while "0;0;0" and a
// plain "1" are not.
bool isLitColour(const QString& text)
{
    return text.count(';') >= 2 && !text.startsWith("0;0;0");
}

// The match may span lines and ends at the first closing tag. A scene that is not in the list gets
// all switches at 0.
Doc::Cloud listedCloud(const QString& sceneList, int scene)
{
    Doc::Cloud cloud;
    applySwitches(capture(sceneList, QString(R"((?s)<scene id="%1">(.*?)</scene>)").arg(scene)), cloud);
    return cloud;
}

/// The state that the list gives each device, as its first configuration has it.
std::map<std::pair<int, int>, QString> listedStates(const QByteArray& devices)
{
    std::map<std::pair<int, int>, QString> states;
    QXmlStreamReader reader(devices);
    if (!reader.readNextStartElement())
        return states;
    // Each nested loop has to consume its element to the end, by reading or skipping it, or the
    // loop outside would go on at the wrong depth. On malformed XML the loops stop and the states
    // found so far are returned.
    while (reader.readNextStartElement()) {
        bool isNumber = false;
        const int id = reader.attributes().value("id").toInt(&isNumber);
        if (reader.name() != u"device" || !isNumber) {
            reader.skipCurrentElement();
            continue;
        }
        while (reader.readNextStartElement()) {
            if (reader.name() != u"state") {
                reader.skipCurrentElement();
                continue;
            }
            QString type;
            QString value;
            while (reader.readNextStartElement()) {
                if (reader.name() == u"statetype")
                    type = reader.readElementText();
                else if (reader.name() == u"statevalue")
                    value = reader.readElementText();
                else
                    reader.skipCurrentElement();
            }
            // Slot 0 is the one that `keepState` uses for ordinary values, so a later change
            // replaces this entry. The first state of a device wins. The type goes through a
            // double because `toInt` would turn a text such as "6.0" into 0.
            states.try_emplace({id, 0}, Doc::S(id, static_cast<int>(type.toDouble()), value));
        }
    }
    return states;
}

} // namespace

HomeServer::HomeServer(quint16 dataPort, quint16 webPort) : m_web(std::make_unique<HttpServer>(webPort))
{
    // A proxy set for the application must not apply to these loopback sockets.
    m_listener.setProxy(QNetworkProxy::NoProxy);
    m_portHolder.setProxy(QNetworkProxy::NoProxy);
    // This second socket keeps the port reserved while `refuse` has the listener closed, so that
    // it can listen on the same number again. With port 0 the system picks a free one, and
    // `localPort` tells which. If binding fails, the listener never starts and `isListening` stays
    // false.
    if (m_portHolder.bind(QHostAddress::LocalHost, dataPort, QAbstractSocket::ShareAddress)) {
        m_dataPort = m_portHolder.localPort();
        m_listener.listen(QHostAddress::LocalHost, m_dataPort);
    }
    connect(&m_listener, &QTcpServer::newConnection, this, &HomeServer::accept);

    m_web->routeOthers([this](const HttpServer::Exchange& exchange) {
        const QString& path = exchange.request().path;
        emit requested(path);
        // Drops the folder in front of the name, so "/server/a.s", "/client/a.s", "/client/12/a.s"
        // and "/client/Web/a.s" all lead to "a.s".
        const auto body = document(capture(path, R"(^/(?:server|client(?:/\d+|/Web|/Mobile)?)/(.+))"));
        exchange.answer({.status = body ? 200 : 404, .body = body.value_or(QByteArray())});
    });
}

HomeServer::~HomeServer()
{
    // The sockets are children of the listener and may still emit `disconnected` while it is
    // destroyed; the handler would then use members that are already gone.
    for (QTcpSocket* client : std::as_const(m_clients))
        client->disconnect(this);
}

bool HomeServer::isListening() const
{
    return m_listener.isListening() && m_web->isListening();
}

quint16 HomeServer::webPort() const
{
    return m_web->port();
}

QoAddress HomeServer::address(const QString& cliNum) const
{
    QoSettings client;
    client.cliNum = cliNum;
    const QStringList pins = pinList.split(';');
    // The client's key is an index into the list of PINs, and one beyond its end falls back to the
    // first PIN. Splitting an empty list still yields one empty entry, so `first` has something to
    // return.
    return {.descrizione = "Casa",
            .port1 = static_cast<double>(dataPort()),
            .port2 = static_cast<double>(webPort()),
            .userID = cliNum,
            .userPwd = pins.value(client.cliKey().toInt(), pins.first())};
}

// Overwrites the connection fields of the shared settings, so that code reading them connects to
// this server as the given client.
void HomeServer::makeCurrent(const QString& cliNum) const
{
    const QoAddress system = address(cliNum);
    QoSettings& settings = qoSettings();
    settings.kxName = system.descrizione;
    settings.kxIp = system.ipIn;
    settings.kxPort = system.port1;
    settings.kxHttpPort = system.port2;
    settings.cliNum = system.userID;
    settings.kxPin = system.userPwd.text();
}

// Looks in three places in turn: what the test has set, the demo house in the resources, then the
// client folder. An entry without a value means the document was removed, and ends the search
// there. Documents set by the test are returned untouched; hosts are replaced only in those read
// from a file.
std::optional<QByteArray> HomeServer::document(const QString& name) const
{
    if (m_documents.contains(name))
        return m_documents[name];
    std::optional<QByteArray> body;
    const auto path = AppFolder::resolve("client", name);
    if (QFile own(":/house/" + name); own.open(QIODevice::ReadOnly))
        body = own.readAll();
    else if (QFile file(path.value_or(QString())); path && file.open(QIODevice::ReadOnly))
        body = file.readAll();
    if (body) {
        // Applied in the order they were added, so a later replacement also sees the result of an
        // earlier one.
        for (const auto& [from, to] : m_movedHosts)
            body->replace(from, to);
    }
    return body;
}

void HomeServer::moveHost(const QByteArray& from, const QByteArray& to)
{
    m_movedHosts.append({from, to});
}

void HomeServer::setDocument(const QString& name, const QByteArray& body)
{
    m_documents[name] = body;
    // The kept switches were changes to the old list and would otherwise override those in the new
    // one.
    if (name == sceneFile)
        m_sceneClouds.clear();
}

void HomeServer::removeDocument(const QString& name)
{
    // Stores an empty entry instead of erasing it, as `document` would otherwise fall back to the
    // file of the same name.
    m_documents[name] = std::nullopt;
}

void HomeServer::setZones(const QList<Doc::Zone>& zones)
{
    setDocument("qogeo-map.c", Doc::zones(zones).toUtf8());
}

void HomeServer::setSections(const QList<Doc::Section>& sections)
{
    setDocument("qofunction-map.c", Doc::sections(sections).toUtf8());
}

// States already kept stay in force: at the next sync they take precedence over those in the new
// list.
void HomeServer::setDevices(const QList<Doc::Device>& devices)
{
    setDocument("qodv-config-list.s", Doc::devices(devices).toUtf8());
}

void HomeServer::rename(int device, const QString& label)
{
    const QString list = QString::fromUtf8(document("qodv-config-list.s").value_or(QByteArray()));
    // The lookahead stops the search at the end of this device; without it, a device lacking a
    // label would have the next one's renamed.
    const QRegularExpression name(
        QString(R"((<device id="%1">(?:(?!</device>).)*?)<dvlabel>[^<]*</dvlabel>)").arg(device),
        QRegularExpression::DotMatchesEverythingOption);
    setDocument("qodv-config-list.s",
                QString(list).replace(name, "\\1" + Doc::element("dvlabel", label)).toUtf8());
}

void HomeServer::setScenes(const QList<Doc::Scene>& scenes)
{
    setDocument(sceneFile, Doc::scenes(scenes).toUtf8());
}

void HomeServer::setFavourites(const QList<Doc::Folder>& folders)
{
    setDocument("qo-preferiti.s", Doc::favourites(folders).toUtf8());
}

void HomeServer::setSchedules(const Doc::Schedules& list)
{
    setSchedules(list.device, Doc::schedules(list));
}

void HomeServer::setSchedules(int device, const QString& document)
{
    m_schedules[device] = document;
}

// A list set by a test or sent by a client comes first. The demo list covers a single device and
// counts only while the device list has not been replaced. Otherwise the device gets an enabled
// list without actions.
QString HomeServer::schedules(int device) const
{
    if (m_schedules.contains(device))
        return m_schedules[device];
    const QString demo = QString::fromUtf8(document("qodv-schedule-list.c").value_or(QByteArray()));
    const bool isDemoHouse = !m_documents.contains("qodv-config-list.s");
    return isDemoHouse && textOf(demo, "iddv") == QString::number(device)
               ? demo
               : Doc::schedules({.device = device});
}

// Acts as a change at the server itself: the value is kept and pushed as given, without the
// conversion that `reported` makes for commands from clients.
void HomeServer::setState(int device, int type, const QString& value)
{
    const QString message = Doc::S(device, type, value);
    keepState(message);
    push(message);
}

void HomeServer::setState(int device, int type, double value)
{
    setState(device, type, Numbers::toText(value));
}

// Types from text to alarm are not kept, so a sync does not repeat them. Date and time each get a
// slot of their own, and all other types share slot 0: a device can hold a date, a time and one
// value, and a new value replaces the old one whatever its type. The last lit colour is remembered
// apart, as switching off overwrites the state.
void HomeServer::keepState(const QString& message)
{
    const int type = textOf(message, "statetype").toInt();
    const bool isValue = !(type >= QoDvState::stateTypeText && type <= QoDvState::stateTypeAlarm);
    const bool isClock = type == QoDvState::stateTypeDate || type == QoDvState::stateTypeTime;
    if (isValue)
        m_states[{firstId(message), isClock ? type : 0}] = message;
    if (const QString value = textOf(message, "statevalue");
        type == QoDvState::stateTypeColor && isLitColour(value))
        m_colours[firstId(message)] = value;
}

// Turns on and off for a `qodAnalogRGB` device into a colour; other messages pass unchanged. "0"
// gives "0;0;0". "1" takes the last lit colour, else the listed one if lit, else white: with
// nothing remembered and "0;0;0" in the list, the result is "255;255;255".
QString HomeServer::reported(const QString& message) const
{
    const int id = firstId(message);
    const QString devices = QString::fromUtf8(document("qodv-config-list.s").value_or(QByteArray()));
    const QString device = capture(devices, QString(R"re((?s)<device id="%1">(.*?)</device>)re").arg(id));
    const QString value = textOf(message, "statevalue");
    if (textOf(device, "type") != u"qodAnalogRGB" || (value != u"0" && value != u"1"))
        return message;
    QString colour = "0;0;0";
    if (value == u"1") {
        const QString listed = textOf(device, "statevalue");
        colour = m_colours.contains(id) ? m_colours.at(id) : isLitColour(listed) ? listed : "255;255;255";
    }
    return Doc::S(id, QoDvState::stateTypeColor, colour);
}

void HomeServer::push(const QString& message)
{
    pushBytes(message.toUtf8().append('\0'));
}

void HomeServer::pushBytes(const QByteArray& bytes)
{
    // Lets earlier traffic finish first, so that these bytes reach the client on their own. The
    // second call lets the client's replies arrive before this returns.
    settle();
    // Iterates over a copy, as a client that drops out is removed from `m_clients`.
    for (QTcpSocket* client : QList(m_clients))
        write(*client, bytes);
    settle();
}

// The cut counts UTF-8 bytes, from 0 up to the length with its closing zero byte: "<a/>" cut at 4
// sends the zero byte alone the second time. Each part settles, so the client reads them
// separately.
void HomeServer::pushSplit(const QString& message, qsizetype cut)
{
    const QByteArray bytes = message.toUtf8().append('\0');
    pushBytes(bytes.first(cut));
    pushBytes(bytes.sliced(cut));
}

void HomeServer::hangUp()
{
    settle();
    for (QTcpSocket* client : QList(m_clients))
        client->disconnectFromHost();
    settle();
}

void HomeServer::settle()
{
    // A loopback write can be read as soon as it returns, so a few idle turns mean real silence.
    constexpr int idleTurns = 6;
    // Any traffic during a turn starts the count again, so an exchange of several replies is
    // followed to its end.
    for (int idle = 0; idle < idleTurns;) {
        const int before = m_traffic;
        pumpEvents();
        idle = m_traffic == before ? idle + 1 : 0;
    }
}

// An ignored message is still recorded and signalled; only the answer and its effects are left
// out.
void HomeServer::ignore(const QString& root, bool ignored)
{
    if (ignored)
        m_ignored.insert(root);
    else
        m_ignored.remove(root);
}

// Turns away new connections only; those already open stay, and `hangUp` ends them.
void HomeServer::refuse(bool refused)
{
    if (refused)
        m_listener.close();
    else if (!m_listener.isListening())
        m_listener.listen(QHostAddress::LocalHost, m_dataPort);
}

// Does not settle first, so messages still on their way are recorded afterwards. The count of
// connections is kept too.
void HomeServer::forget()
{
    m_bytes.clear();
    m_messages.clear();
    m_web->clearRequests();
}

QByteArray HomeServer::bytes()
{
    settle();
    return m_bytes;
}

QStringList HomeServer::messages()
{
    settle();
    return m_messages;
}

QStringList HomeServer::takeMessages()
{
    settle();
    return std::exchange(m_messages, {});
}

bool HomeServer::waitFor(const QString& text)
{
    // Looks for the text anywhere in a message, and messages recorded before the call count as
    // well. Call `forget` or `takeMessages` first to wait for a new one.
    const bool came = waitUntil([&] { return !m_messages.filter(text).isEmpty(); });
    settle();
    return came;
}

QStringList HomeServer::requests() const
{
    QStringList paths;
    for (const HttpServer::Request& request : m_web->requests())
        paths.append(QString::fromUtf8(request.target));
    return paths;
}

bool HomeServer::isConnected()
{
    settle();
    return !m_clients.isEmpty();
}

// Counts every connection accepted so far, closed ones included, so a reconnect shows as an
// increase.
int HomeServer::connections()
{
    settle();
    return m_connections;
}

void HomeServer::accept()
{
    // One signal may stand for several waiting connections.
    while (QTcpSocket* client = m_listener.nextPendingConnection()) {
        ++m_connections;
        ++m_traffic;
        m_clients.append(client);
        // Sends small messages at once instead of gathering them, which `settle` relies on to
        // recognise silence.
        client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // The handler owns the buffer for its connection, so half a message from one client never
        // mixes with another's.
        connect(client, &QTcpSocket::readyRead, this,
                [this, client, pending = QByteArray()]() mutable { read(*client, pending); });
        connect(client, &QTcpSocket::bytesWritten, this, [this] { ++m_traffic; });
        connect(client, &QTcpSocket::disconnected, this, [this, client] {
            ++m_traffic;
            m_clients.removeOne(client);
            // The socket is still emitting the signal, so it can't be deleted right here.
            client->deleteLater();
        });
    }
}

void HomeServer::read(QTcpSocket& client, QByteArray& pending)
{
    ++m_traffic;
    const QByteArray bytes = client.readAll();
    m_bytes += bytes;
    // The last piece is whatever follows the final zero byte, and waits for the next read: "<a/>",
    // a zero byte and "<b" give one message and leave "<b" pending. Decoding only whole pieces
    // also keeps a character intact when its bytes arrive in two reads.
    QByteArrayList pieces = (pending + bytes).split('\0');
    pending = pieces.takeLast();
    for (const QByteArray& piece : std::as_const(pieces)) {
        if (!piece.isEmpty())
            answer(client, QString::fromUtf8(piece));
    }
    // Answers the heartbeat, as the client gives up a silent link.
    if (!m_stalled && pieces.contains(QByteArray()))
        write(client, QByteArray(1, '\0'));
}

void HomeServer::write(QTcpSocket& client, const QByteArray& bytes)
{
    if (client.state() != QAbstractSocket::ConnectedState)
        return;
    client.write(bytes);
    // Hands the bytes to the system now, not at a later turn of the event loop.
    client.flush();
}

// Runs while a message is being handled, so unlike `push` it does not settle, which would turn the
// event loop inside the handler.
void HomeServer::broadcast(const QString& message)
{
    for (QTcpSocket* client : QList(m_clients))
        write(*client, message.toUtf8().append('\0'));
}

void HomeServer::answer(QTcpSocket& client, const QString& message)
{
    // Recorded and signalled before the check below, so a test sees what was sent even when the
    // server stays silent.
    m_messages.append(message);
    emit received(message);
    const QString root = rootOf(message);
    if (m_stalled || m_ignored.contains(root))
        return;
    for (const QString& text : answersTo(root, message))
        write(client, text.toUtf8().append('\0'));
}

/// What goes to the asker alone. Changes go to every client.
QStringList HomeServer::answersTo(const QString& root, const QString& message)
{
    if (root == u"qodv-state")
        return answersToState(message);
    if (root == u"pw-ask")
        return {Doc::element("pw", pinList)};
    if (root == u"kx-state-ask")
        return {Doc::status(status)};
    if (root == u"idrequest")
        return {Doc::element("idrequest", physicalId)};
    // The request carries the device as the text of its root element.
    if (root == u"qodv-schedule-ask")
        return {schedules(textOf(message, root).toInt())};

    const QString scenes = QString::fromUtf8(document(sceneFile).value_or(QByteArray()));
    QStringList answers;
    if (root == u"pw") {
        // An accepted list replaces the PINs at once, for `pw-ask` and for `address` alike.
        if (acceptsPinList)
            pinList = textOf(message, root);
        answers << (acceptsPinList ? "<pw-ok/>" : "<pw-ko/>");
    } else if (root == u"qoscene-ask" && !scenes.isEmpty()) {
        // The list goes first, followed by the switches changed since, because the document itself
        // still has the old ones.
        answers << scenes;
        for (const auto& [scene, cloud] : m_sceneClouds)
            answers << Doc::sceneCloud(scene, cloud);
    } else if (root == u"qosynch-ask") {
        // Every device, as a live server reports them: one that nobody has changed since the list
        // was made may still differ from what a client shows.
        auto states = listedStates(document("qodv-config-list.s").value_or(QByteArray()));
        // Kept states replace listed ones with the same device and slot, while a kept date or time
        // is added beside them.
        for (const auto& [key, state] : m_states)
            states.insert_or_assign(key, state);
        for (const auto& [key, state] : states)
            answers << state;
        answers << Doc::services(services);
    } else if (root == u"qodv-schedule-list") {
        // Stored word for word, so the next request for this device returns exactly what the
        // client wrote.
        setSchedules(textOf(message, "iddv").toInt(), message);
    } else if (root == u"services-iot-manage") {
        applySwitches(message, services);
        broadcast(Doc::services(services));
    } else if (root == u"qoscene-iot-manage") {
        const int scene = firstId(message);
        // The first change to a scene starts from its switches in the list and later ones from the
        // kept copy, so the message sent to everyone has all four at their current values.
        Doc::Cloud& cloud = m_sceneClouds.try_emplace(scene, listedCloud(scenes, scene)).first->second;
        applySwitches(message, cloud);
        broadcast(Doc::sceneCloud(scene, cloud));
    }
    return answers;
}

// Two types are questions about the serial number, answered to the asker alone and not kept. With
// `hasOldSerial` the new type gets an empty value, and only the old type yields the serial.
// Anything else is a command: it is converted, kept and broadcast, and since the sender gets that
// broadcast too, nothing is left to return.
QStringList HomeServer::answersToState(const QString& message)
{
    const int type = textOf(message, "statetype").toInt();
    if (type == QoDvState::readNewSerialType)
        return {Doc::S(firstId(message), type, hasOldSerial ? QString() : status.serial)};
    if (type == QoDvState::oldSerialType)
        return {Doc::S(firstId(message), type, status.serial)};
    const QString state = reported(message);
    keepState(state);
    broadcast(state);
    return {};
}
