#pragma once

#include "Platform/Stage/DisplayObject.h"

class QoPrefDevice;
class QoPrefPresetButton;

/// Lifts a tile to the middle of the screen, with a button for each of its presets on either side.
/// It ends by itself once the tile is back in the grid.
class PresetOverlay : public DisplayObject {
    Q_OBJECT

public:
    explicit PresetOverlay(QoPrefDevice& tile);

    void open();

private:
    void addButtons();
    void presetSelected(size_t index);
    void close();

    QoPrefDevice& m_tile;
    DisplayObject* m_grid;
    QPointF m_gridPos;
    /// Shown on the tile: keeps taps from its controller and carries the buttons.
    DisplayObject* m_catcher;
    std::vector<QoPrefPresetButton*> m_buttons;
};
