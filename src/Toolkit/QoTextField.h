#pragma once

#include "Toolkit/InputField.h"

class NativeTextBox;

/// The overlay in which a field's text is typed, clear of the device's keyboard.
/// A tap beside its box writes the text back and closes it. It ends with its field.
class QoTextField final : public DisplayObject {
    Q_OBJECT

public:
    QoTextField(TextField* caller, EntryKind kind);

    /// Makes the panel's editable direct children open an overlay instead; each write-back raises the
    /// field's `changed`. On a Windows desktop it does nothing and returns false.
    static bool autoFill(DisplayObject* panel);

    void confirmed();

    /// Holds the text while the overlay is open.
    TextField* const inputText;

private:
    TextField* m_caller;
    NativeTextBox* m_box;
};
