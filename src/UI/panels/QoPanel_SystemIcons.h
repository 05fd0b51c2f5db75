#pragma once

#include "Platform/Stage/DisplayObject.h"

class QoButtonSingleSystem;
class QoSimpleButton;
class ScrollView;

/// The start screen's scrolling row of saved systems, followed by the button that adds one.
/// It shows the list as it was when the row was made.
class QoPanel_SystemIcons final : public DisplayObject {
    Q_OBJECT

public:
    QoPanel_SystemIcons();

    void setNewButtonLabel(const QString& text);

    ScrollView* const scrollView;
    QList<QoButtonSingleSystem*> tiles;
    /// Null where no further system may be added.
    QoSimpleButton* btnAdd = nullptr;

signals:
    /// A tile's system is now the one in use, and the row has left the display.
    void systemChosen();
    /// Half a second later.
    void readyToConnect();

private:
    void addTile(int index);
    void addNewButton(int slot);
    void tryConnect(int index);
};
