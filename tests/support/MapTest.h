#pragma once

#include "Apps/QoSection.h"
#include "QoDevices/QoDevice.h"
#include "support/AppTest.h"

#include <QBuffer>

/// The fixture for tests of the maps and their icons.
class MapTest : public AppTest {
protected:
    /// Opens section 1 with these devices.
    QoSection* show(const QList<Doc::Device>& devices)
    {
        server.setDevices(devices);
        return openSection(1);
    }

    static QByteArray planFile(const QColor& color, QSize size = {799, 563}, const char* format = "PNG")
    {
        QImage plan(size, QImage::Format_RGB32);
        plan.fill(color);
        QBuffer file;
        plan.save(&file, format);
        return file.data();
    }

    /// Those that are seen, on the map or off it.
    static QList<QoDevice*> iconsOf(int id)
    {
        QList<QoDevice*> icons = ui::findAll<QoDevice>();
        icons.removeIf([id](const QoDevice* icon) { return icon->qoDvConfig().idDv != id; });
        return icons;
    }
    static QoDevice* icon(int id)
    {
        const QList<QoDevice*> icons = iconsOf(id);
        if (icons.size() != 1)
            throw std::runtime_error("not exactly one icon of device " + std::to_string(id));
        return icons.first();
    }
    static QPointF middleOf(const QoDevice* icon) { return icon->localToGlobal(icon->face().center()); }
};
