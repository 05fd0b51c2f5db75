#pragma once

#include "Art/Glyph.h"
#include "Toolkit/Panel.h"

/// The small tools: cleaning lock, drawing board, icon size and language, and the server's serial number.
class QoPanel_Utility final : public Panel {
    Q_OBJECT

public:
    QoPanel_Utility();

private:
    QoSimpleButton* addTool(int position, const QString& name, const QString& label,
                            Glyph glyph = Glyph::None);
    void addSizeTool();
    void addSerial();
    void openSlider();
    void setIconSize(qreal percent);
    void showIconSize();

    QoSimpleButton* m_icoSize = nullptr;
    DisplayObject* m_sample = nullptr;
    TextField* m_percent = nullptr;
    /// With the slider on it, while that is open.
    QPointer<DisplayObject> m_esplosoMask;
};
