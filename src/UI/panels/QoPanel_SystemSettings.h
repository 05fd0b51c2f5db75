#pragma once

#include "Info/QoAddress.h"
#include "Platform/Stage/DisplayObject.h"

#include <QMap>

class QoButtonSingleSystem;
class QoSimpleButton;
class TextField;
class checkBox;

/// The full-screen editor of one saved system. Nothing changes until it is confirmed.
class QoPanel_SystemSettings final : public DisplayObject {
    Q_OBJECT

public:
    /// An index that is not in `systemsArray` makes a new system.
    explicit QoPanel_SystemSettings(int settingID = -1);

    QoButtonSingleSystem* iconSelector = nullptr;
    TextField* inputNome = nullptr;
    TextField* inputIP = nullptr;
    TextField* inputPort1 = nullptr;
    TextField* inputPort2 = nullptr;
    TextField* inputPassword = nullptr;
    TextField* inputPasswordSic = nullptr;
    /// By user: "0" to "16" and "Web".
    QMap<QString, checkBox*> chkId;
    checkBox* chkAutostart = nullptr;
    checkBox* chkPreferiti = nullptr;
    QoSimpleButton* btnElimina = nullptr;
    QoSimpleButton* btnAnnulla = nullptr;
    QoSimpleButton* btnConferma = nullptr;

private:
    void addFields();
    void addTickBoxes();
    void addButtons();
    void fill();
    void chooseUser(const QString& user);
    /// Shows the message of the first check that fails.
    bool inputCorrect() const;
    QoAddress editedRecord() const;
    void confirm();
    void remove();

    std::optional<int> m_settingID;
    QoAddress m_record;
    QString m_tmpCliNum;
};
