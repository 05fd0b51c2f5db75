#pragma once

#include "Platform/Stage/DisplayObject.h"

class QoTextField;

/// An on-screen numeric keypad for an entry overlay.
class VirtualKeyboard final : public DisplayObject {
    Q_OBJECT

public:
    /// Types into the overlay's `inputText`; Enter confirms the overlay.
    explicit VirtualKeyboard(QoTextField* overlay);
};
