#pragma once

#include "Info/QoDvConfig.h"
#include "QoDevices/DetailView.h"

class ChoiceButton;
struct DetailLayout;

/// A device's presets, column by column beneath its icon. Those beyond the last cell get no button.
class PresetGrid : public DisplayObject {
    Q_OBJECT

public:
    PresetGrid(std::vector<QoPreset> presets, const DetailOptions& options, const DetailLayout& layout);

    /// Selects every preset that stands for the value.
    void highlight(double value, const QString& text);

signals:
    /// Its button is the only selected one by then.
    void presetSelected(const QoPreset& preset);

private:
    void choose(std::size_t index);

    std::vector<QoPreset> m_presets;
    std::vector<ChoiceButton*> m_buttons;
};
