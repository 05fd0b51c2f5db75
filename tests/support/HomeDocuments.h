#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

/// The documents of a home server, from a few fields: `Doc::devices({{.id = 7, .label = "Luce"}})`.
/// Written apart from the program's own builders, so that a fault there cannot hide itself.
/// Texts are escaped; an `extra` is markup and goes in as it is, after the other children.
namespace Doc {

/// A state or command as it travels, with the three timing fields at "does not matter".
QString S(double id, int type, const QString& value);
QString S(double id, int type, double value);

/// `<name>text</name>`
QString element(const QString& name, const QString& text);
QString element(const QString& name, double number);

/// Value and label.
using Presets = QList<std::pair<QString, QString>>;

/// Below 0 not offered, 0 off, above 0 on.
struct Cloud {
    int google = 0;
    int alexa = 0;
    int telegram = 0;
    int ifttt = 0;
};

struct Zone {
    int id = 1;
    QString label = "Zona";
    QString mapFile = {};
    int level = 0;
};
QString zones(const QList<Zone>& zones);

struct Section {
    int id = 1;
    QString label = "Sezione";
    quint32 color = 0x3E84CA;
    /// Their ids count from 0.
    QStringList tabs = {"Tutto"};
};
QString sections(const QList<Section>& sections);

struct Device {
    int id = 1;
    QString label = "Luce";
    QString description = {};
    QString icon = "ico1000";
    QString type = "qodDigital";
    double min = 0;
    double max = 1;
    double step = 1;
    bool locked = false;
    int zone = 1;
    double x = 100;
    double y = 100;
    double z = 0;
    int section = 1;
    QList<int> tabs = {0};
    int stateType = 0;
    QString value = "0";
    QString uom = {};
    Presets presets = {};
    QString extra = {};
};
QString devices(const QList<Device>& devices);

struct SceneAction {
    double timer = 0;
    /// From `S`.
    QString state = {};
};

struct Scene {
    int id = 1;
    int device = 1000;
    /// As it travels: percent-encoded.
    QString label = "Scena";
    QString description = {};
    bool readOnly = false;
    double order = 0;
    Cloud cloud = {};
    QList<SceneAction> actions = {};
    QString extra = {};
};
QString scenes(const QList<Scene>& scenes);

struct Action {
    QString label = "new action";
    QString description = {};
    QString date = "2024;03;06";
    QString time = "12;00";
    bool everyDay = false;
    /// Sunday first.
    QString weekly = "0;0;0;0;0;0;0";
    bool monthly = false;
    bool yearly = false;
    /// From `S`; when empty, the list's device is switched on.
    QString state = {};
};

struct Schedules {
    int device = 1;
    bool locked = false;
    bool enabled = true;
    QList<Action> actions = {};
};
/// Byte for byte the form in which the client writes a list back.
QString schedules(const Schedules& list);

struct Favourite {
    int id = 1;
    QString label = "Luce";
    QString description = {};
    QString icon = "ico1000";
    QString type = "qodDigital";
    double min = 0;
    double max = 1;
    double step = 1;
    bool locked = false;
    Presets presets = {};
};

struct SubFolder {
    int id = 1;
    QString label = "Cartella";
    QString icon = "ico1000";
    QList<Favourite> devices = {};
};

struct Folder {
    int id = 1;
    QString label = "Cartella";
    QString icon = "ico1000";
    QList<Favourite> devices = {};
    QList<SubFolder> folders = {};
};
QString favourites(const QList<Folder>& folders);

struct Message {
    int id = 1;
    QString title = "Titolo";
    QString text = "Testo";
    /// 0 normal, 1 warning, 2 alarm.
    int type = 0;
    QString date = "2024;03;05";
    QString time = "09;07";
};
QString message(const Message& message);

struct Status {
    QString serial = "TS-000123";
    int model = 3;
    int version = 400;
};
QString status(const Status& status);

QString services(const Cloud& cloud);
QString sceneCloud(int scene, const Cloud& cloud);
QString deviceCloud(int device, const Cloud& cloud);

} // namespace Doc
