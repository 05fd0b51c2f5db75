/*
 * Builds the three-button menu at the right end of a schedule row and passes its choices on: to
 * the Utili grid for deleting and switching, or to the shell for the map. The item is copied into
 * each action, because the menu is gone by the time a popup is answered.
 */
#include "Apps/Utili/QoScheduleFM.h"

#include "Apps/Utili/QoScheduleDisplay.h"
#include "Apps/Utili/Utili.h"
#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Stage/Stage.h"
#include "Toolkit/QoPopup.h"
#include "Toolkit/QoSimpleButton.h"

namespace {

constexpr QSizeF buttonSize(64, 48);
constexpr qreal gap = 8;

void showOnMap(const QoDvConfig& device)
{
    // The first functional zone decides the section; a device that yields no section number leaves
    // the press without effect.
    const auto section =
        device.dvFuncZones.empty() ? std::nullopt : Numbers::exactInt(device.dvFuncZones.front().nIdFuncZone);
    if (!section)
        return;
    // The device and the zone are set first, so that they are in place when the section's map is
    // drawn.
    QoSection::deviceToGlow = Numbers::toInt32(device.idDv);
    qoSettings().currentGeoZone = device.dvGeoZone.idGeoZone;
    qoApp().selectSection(*section);
}

} // namespace

QoScheduleFM::QoScheduleFM(Utili& grid, const QoScheduleGrid& gridItem)
{
    const QColor color = Theme::sectionColor(grid.functionID());
    QRectF pad = QoScheduleDisplay::card;
    // Three buttons of 64 and four gaps of 8 make 224, so on the 784-wide card the pad starts at
    // 560.
    pad.setLeft(pad.right() - 3 * (buttonSize.width() + gap) - gap);
    Art::addCard(this, pad, {Theme::wash(color), color});

    QRectF place(pad.topLeft() + QPointF(gap, gap), buttonSize);
    const auto addButton = [&](const char* name, Glyph glyph, ButtonLook look, bool enabled, auto action) {
        auto* button = add<QoSimpleButton>(place, glyph, look);
        button->setName(name);
        button->setColor(color);
        button->setEnabled(enabled);
        // Waiting for the click would be too late, as the press itself already disposes of the
        // menu.
        if (enabled)
            button->on(Pointer::Press, this, action);
        place.translate(buttonSize.width() + gap, 0);
    };

    const bool isOpen = !gridItem.schedConfig->isLocked;
    addButton("btnElimina", Glyph::Delete, ButtonLook::Danger, isOpen, [&grid, gridItem] {
        QoPopup::instance().show(texts().sicuro_elimina_sched, QoPopup::OK_CANCEL, &grid,
                                 [&grid, gridItem] { grid.elimina(gridItem); });
    });
    addButton("btnToggle", gridItem.enabled() ? Glyph::Pause : Glyph::PlayArrow, ButtonLook::Plain, isOpen,
              [&grid, gridItem] {
                  // Switching only informs the user and goes ahead, where deleting waits for the
                  // OK.
                  QoPopup::instance().show(texts().war_toggleSchedule);
                  grid.toggle(gridItem);
              });
    addButton("btnEye", Glyph::Visibility, ButtonLook::Plain, true,
              [gridItem] { showOnMap(*gridItem.dvConfig); });

    Stage::instance()->on(Pointer::Press, this, &QoScheduleFM::dispose);
}
