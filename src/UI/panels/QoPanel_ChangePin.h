#pragma once

#include "Toolkit/Panel.h"
#include "UI/panels/PinListEdit.h"

/// The editor of the server's PIN list. It closes when the server has taken the new one.
class QoPanel_ChangePin final : public Panel {
    Q_OBJECT

public:
    /// `pwdString` is the list as the server has just sent it.
    explicit QoPanel_ChangePin(QString pwdString);

    std::array<TextField*, PinListEdit::rowCount> oldPin{};
    std::array<TextField*, PinListEdit::rowCount> newPin{};

private:
    void addBlock(qreal left, int firstRow, int endRow);
    void confirm();
    void send(const PinListEdit::Accepted& change);
    void pwdChanged(int pwdCounter);
    void close();

    QString m_pwdString;
};
