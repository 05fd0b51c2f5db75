#pragma once

#include "Art/Glyph.h"
#include "Info/QoIoTServices.h"
#include "Toolkit/Panel.h"

/// The server's cloud services. A press only asks: the rows change when the server reports.
class QoPanel_IoT final : public Panel {
    Q_OBJECT

public:
    QoPanel_IoT();

private:
    struct ServiceRow {
        CloudService service;
        TextField* state;
        QoSimpleButton* toggle;
        DisplayObject* blocker;
    };

    void addService(CloudService service, const QString& name, Glyph glyph);
    void addBinding();
    void DrawServicesState();

    std::vector<ServiceRow> m_rows;
};
