#pragma once

#include "Apps/PrefTheme.h"
#include "Toolkit/Panel.h"

#include <map>

class checkBox;

/// Chooses the favourites' main colour and knob movement. Closing it stores them and redraws the screen.
class QoPanel_PrefSettings : public Panel {
    Q_OBJECT

public:
    QoPanel_PrefSettings();

private:
    void addKnobModes();
    void addSwatches();
    void changedKnobType(KnobMode mode);
    void chooseColor();
    void refreshColors();
    void closeThis();

    QColor m_mainColor;
    std::map<KnobMode, checkBox*> m_modeBoxes;
    QoSimpleButton* m_colorPicker = nullptr;
    DisplayObject* m_colorLighter = nullptr;
    DisplayObject* m_colorDarker = nullptr;
};
