#pragma once

#include "Apps/Preferiti/QoPrefDevice.h"
#include "Apps/Preferiti/QoPreferiti.h"
#include "Toolkit/ScrollView.h"
#include "support/AppTest.h"

/// A favourites system whose one folder, "Luci", holds the devices of a test.
class FavouritesTest : public AppTest {
protected:
    static Doc::Favourite favouriteOf(const Doc::Device& device)
    {
        return {device.id,  device.label, device.description, device.icon,   device.type,
                device.min, device.max,   device.step,        device.locked, device.presets};
    }

    /// Connects and stays at the top level.
    void connectWith(const QList<Doc::Device>& devices, QList<Doc::Favourite> more = {})
    {
        QList<Doc::Favourite> tiles;
        for (const Doc::Device& device : devices)
            tiles.append(favouriteOf(device));
        server.setDevices(devices);
        server.setFavourites({{.label = "Luci", .devices = tiles + more}});
        // No command is echoed: a state comes as the list has it, or when a test pushes it.
        server.ignore("qodv-state");
        connectToFavourites();
    }

    void openWith(const QList<Doc::Device>& devices, QList<Doc::Favourite> more = {})
    {
        connectWith(devices, std::move(more));
        openFolder("Luci");
    }

    void openFolder(const QString& label)
    {
        ui::tapText(label);
        advance(600ms);
    }

    QoPreferiti& screen() const { return *qobject_cast<QoPreferiti*>(app().preferitiApp()); }
    ScrollView& grid() const { return *screen().findChild<ScrollView*>(); }

    /// The first tile of that device, wherever it is shown.
    static QoPrefDevice* tile(int id)
    {
        for (QoPrefDevice* device : ui::findAll<QoPrefDevice>()) {
            if (device->qoDvConfig().idDv == id)
                return device;
        }
        throw std::runtime_error("no such tile");
    }
};
