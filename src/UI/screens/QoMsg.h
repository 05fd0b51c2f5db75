#pragma once

#include "Info/QoMessage.h"
#include "Platform/Stage/DisplayObject.h"

class QoSimpleButton;
class Sound;
class TextField;

/// Shows the server's messages one at a time, in full or on one line. It ends with the last of them.
class QoMsg final : public DisplayObject {
    Q_OBJECT

public:
    QoMsg();

    /// Shows the newest message in full, with the arrival sound.
    void popUpTheMessage();

    /// "17/5/2024 9.7". A date or time that lacks fields stays as it came; one that never came is left out.
    static QString dateLine(const QoMessage& message);

    QoSimpleButton* const btnLeft;
    QoSimpleButton* const btnRight;
    QoSimpleButton* const btnEliminaMsg;

private:
    void select(qsizetype index);
    void deleteShown();
    void display();
    QRectF layOutBig();
    QRectF layOutSmall();

    TextField* m_titolo;
    TextField* m_testo;
    TextField* m_dataora;
    Sound* m_audio;
    /// A copy, since a rebuilt link empties the list under the panel.
    QoMessage m_msg;
    qsizetype m_index = 0;
    bool m_bigMsg = false;
};
