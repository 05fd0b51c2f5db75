#pragma once

#include "Context/QoApp.h"

class QoSimpleButton;

/// Asks for a PIN, compares it with the server's list, and lets the user change it.
/// It starts when it reaches the stage. After a pass it stays until its owner removes it.
class QoPwCheck final : public DisplayObject {
    Q_OBJECT

public:
    /// `key` is the index in the PIN list; the security mode has its own.
    QoPwCheck(std::function<void()> passed, const QString& key, PinMode mode);

    PinMode mode() const { return m_mode; }

    /// The card that slides in.
    DisplayObject* const box;
    TextField* const txtLabel;
    TextField* const pinField;
    QoSimpleButton* const btnChange;
    QoSimpleButton* const btnOk;

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    enum class Step { Waiting, Entering, OldPin, NewPin, Repeat, Sending };

    QString openingPrompt() const;
    /// What lets the family in without asking, when the server's list holds it for this key.
    QString storedPin() const;
    QString entry() const;
    void pass();
    void askList();
    void onPin(const QString& list);
    void goTo(Step step, const QString& prompt);
    void refuse(const QString& prompt);
    void submit();
    void checkPin(const QString& typed);
    void confirmChange(const QString& typed);
    void changePin();
    void sendNewPin();
    void finishSending(bool accepted);
    void onOtherTap(const PointerEvent& event);

    std::function<void()> m_passed;
    PinMode m_mode;
    DisplayObject* m_leave = nullptr;
    std::optional<int> m_pinKey;
    Step m_step = Step::Waiting;
    QString m_pinStr;
    QString m_tmpPin;
    QPointer<QoManager> m_manager;
    Timer m_answerTimeout;
};
