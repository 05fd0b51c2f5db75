/*
 * Lights the symbol's disc by the same on/off rule as the switch controller; `refresh` picks the
 * frame and `showFrame` draws it.
 */
#include "Apps/Preferiti/visual/PrefBiState.h"

#include "Apps/Preferiti/PrefArt.h"
#include "Info/DeviceRules.h"

PrefBiState::PrefBiState(const QoDvConfig& preferito, const IconKind& kind) : PrefVisual(preferito, kind)
{
    PrefBiState::showFrame();
}

void PrefBiState::refresh()
{
    const bool isOn = DeviceRules::isOn(preferito(), liveValue(), preferito().qoDvState->stateValueStr);
    gotoAndStop(isOn ? "On" : "Off");
}

void PrefBiState::showFrame()
{
    PrefArt::setDisc(this, face, &kind(), isLit());
}
