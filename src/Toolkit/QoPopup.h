#pragma once

#include "Platform/Stage/DisplayObject.h"

class QoSimpleButton;
class TextField;

/// The one message box. A new message replaces the one on show, whose callbacks then never run.
class QoPopup final : public DisplayObject {
    Q_OBJECT

public:
    enum Type { OK = 1, OK_CANCEL, NO_BUTTON, RESTART, CUSTOM2 };
    using Callback = std::function<void()>;

    /// The root makes the one instance; it shows itself in `root`, which lies at the stage's origin.
    explicit QoPopup(DisplayObject* root);
    ~QoPopup() override;
    static QoPopup& instance();

    /// `owner` is who asks. A box on show beneath the asker comes just above it, and no higher: the root
    /// asks for notices that keep their place, so its next message goes back where its last one lay, also
    /// once the asker's has been answered. A callback runs when the box has slid out, unless `owner` has
    /// ended by then.
    void show(const QString& text, Type type = OK, const QObject* owner = nullptr, Callback onConfirm = {},
              Callback onCancel = {});
    /// Both change the box in place, without a new slide.
    void setMessage(const QString& text);
    void setButtonsType(Type type, const QObject* owner = nullptr, Callback onConfirm = {},
                        Callback onCancel = {});
    /// At once. The callback of a button already tapped still runs. The root's next message comes on top.
    void hide();
    /// As `hide`, and no callback runs.
    void reset();
    /// Called after the `show` of a question whose every answer restarts. The mark holds until the next
    /// `show` or until the box leaves the display, so also while it slides out until its callback has run.
    void markRestartQuestion() { m_asksRestart = true; }
    bool asksRestart() const { return m_asksRestart; }
    /// The message on show rose from beneath the panel that asked it, where the box showed another.
    bool cameAboveAsker() const { return displayParent() && m_liftedOver; }
    /// Grows with every `show`.
    int shownCount() const { return m_shownCount; }

    /// The card that slides.
    DisplayObject* const box;
    TextField* const txtLabel;
    QoSimpleButton* const btnOk;
    QoSimpleButton* const btnCancel;
    QoSimpleButton* const btnConfirm;

protected:
    void onRemovedFromStage() override;

private:
    /// The root's child that lay just above the box, if it moved.
    const DisplayObject* comeAbove(const QObject* asker);
    void confirmed();
    void chiudiPopup();
    void slideOut(Callback callback);
    void slide(qreal y, qreal alpha, Callback done = {});

    DisplayObject* m_root;
    DisplayObject* m_shade;
    QPointer<const QObject> m_owner;
    Callback m_onConfirm;
    Callback m_onCancel;
    bool m_confirmRefused = false;
    bool m_asksRestart = false;
    /// What lay just above the root's message when a panel's lifted the box, until the root's next one.
    QPointer<const DisplayObject> m_liftedOver;
    int m_shownCount = 0;
};
