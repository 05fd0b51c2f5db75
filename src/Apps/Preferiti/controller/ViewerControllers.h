#pragma once

#include "Apps/Preferiti/controller/QoPrefUserInteraction.h"
#include "QoDevices/controls/util/ViewerText.h"

/// A tap on the picture opens the web page that the unit text names.
class qodPrefMediaCat : public QoPrefUserInteraction {
    Q_OBJECT

public:
    explicit qodPrefMediaCat(QoPrefDevice& tile);

protected:
    void mouseClick() override;
};

/// A tap on the picture shows a camera or a web page; which, the unit text decides at the start.
class qodPrefPopup : public QoPrefUserInteraction {
    Q_OBJECT

public:
    explicit qodPrefPopup(QoPrefDevice& tile);

protected:
    void mouseClick() override;

private:
    ViewerText::Mode m_mode;
};
