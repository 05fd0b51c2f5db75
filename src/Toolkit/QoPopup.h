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

    void show(const QString& text, Type type = OK);
    /// A callback runs when the box has slid out, unless `owner` has ended by then.
    void show(const QString& text, Type type, const QObject* owner, Callback onConfirm,
              Callback onCancel = {});
    /// Both change the box in place, without a new slide.
    void setMessage(const QString& text);
    void setButtonsType(Type type, const QObject* owner = nullptr, Callback onConfirm = {},
                        Callback onCancel = {});
    /// At once. The callback of a button already tapped still runs.
    void hide();
    /// As `hide`, and no callback runs.
    void reset();
    /// A box on show keeps its place when shown again; this puts it above what was shown since.
    void raise();
    /// On the display with this message, also while it slides out after a tap, until its callback has run.
    bool shows(Type type, const QString& text) const;
    /// Grows with every `show`.
    int shownCount() const { return m_shownCount; }

    /// The card that slides.
    DisplayObject* const box;
    TextField* const txtLabel;
    QoSimpleButton* const btnOk;
    QoSimpleButton* const btnCancel;
    QoSimpleButton* const btnConfirm;

private:
    void confirmed();
    void chiudiPopup();
    void slideOut(Callback callback);
    void slide(qreal y, qreal alpha, Callback done = {});

    DisplayObject* m_root;
    DisplayObject* m_shade;
    QPointer<const QObject> m_owner;
    Callback m_onConfirm;
    Callback m_onCancel;
    Type m_popupType = OK;
    QString m_msg;
    bool m_confirmRefused = false;
    int m_shownCount = 0;
};
