#pragma once

#include "Platform/Stage/TextFormat.h"
#include "Platform/Stage/WidgetHost.h"

#include <QStringList>

class QLineEdit;

/// A one-line entry box that brings up the device's own keyboard. It draws no background.
class NativeTextBox final : public WidgetHost {
    Q_OBJECT

public:
    /// A number asks for digits. A masked entry cannot be copied and teaches no input method. An address,
    /// mostly digits and dots, opens on digits and symbols with letters at hand.
    enum class Keyboard { Text, Number, MaskedNumber, Address };

    NativeTextBox(const QRectF& area, const TextFormat& format, Keyboard keyboard);

    /// The layout of Qt's on-screen keyboard from now on, by locale name, and those its language key offers.
    /// Does nothing with any other input method, and waits for the keyboard if it comes in later.
    static void setKeyboardLanguages(const QString& locale, const QStringList& offered);
    /// Gives the keyboard that has just come in the last languages set.
    static void reapplyKeyboardLanguages();

    Keyboard keyboard() const { return m_keyboard; }
    QString text() const;
    void setText(const QString& text);
    /// Opens the keyboard. The focus also comes back whenever the box is uncovered.
    void takeFocus();

signals:
    /// Only for the user's own changes.
    void edited(const QString& text);

protected:
    void onWidgetScaled(qreal scale) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focus();

    QLineEdit* m_edit;
    TextFormat m_format;
    Keyboard m_keyboard;
};
