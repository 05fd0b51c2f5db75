/*
 * Pumps events after the stage's window shows and before it goes.
 */
#include "support/StageTest.h"

#include "Art/Theme.h"

#include <QWidget>

ShownStage::ShownStage()
{
    stage.setBackdrop(Theme::backdrop());
    stage.window()->show();
    pumpEvents();
}

ShownStage::~ShownStage()
{
    pumpEvents();
}
