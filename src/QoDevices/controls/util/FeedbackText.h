#pragma once

#include "Platform/Stage/TextField.h"

/// The label that rises and fades near the finger after a command. There is never more than one.
class FeedbackText : public TextField {
    Q_OBJECT

public:
    /// With its top left at `offset` from the pointer, or as near as keeps it on the stage.
    static void show(const QString& text, QPointF offset);

    FeedbackText(const QString& text, QPointF point);
};
