#pragma once

#include "Apps/Preferiti/controller/QoPrefUserInteraction.h"

/// A device that can only be looked at.
class qodPrefLocked : public QoPrefUserInteraction {
    Q_OBJECT

public:
    using QoPrefUserInteraction::QoPrefUserInteraction;
};

/// An on/off switch; the picture toggles too.
class qodPrefDigital : public QoPrefUserInteraction {
    Q_OBJECT

public:
    explicit qodPrefDigital(QoPrefDevice& tile);

    void valueRefreshed() override;

protected:
    void mouseClick() override { sendDefaultState(); }
    void showFrame() override;
};

/// A tap on the picture runs the scene.
class qodPrefScene : public QoPrefUserInteraction {
    Q_OBJECT

public:
    explicit qodPrefScene(QoPrefDevice& tile);

protected:
    void mouseClick() override { sendDefaultState(); }
    void showFrame() override;

private:
    DisplayObject* m_flash;
};

/// Names the present preset; a tap anywhere on the tile offers the others.
class qodPrefText : public QoPrefUserInteraction {
    Q_OBJECT

public:
    explicit qodPrefText(QoPrefDevice& tile);

    void valueRefreshed() override;
};
