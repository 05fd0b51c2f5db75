#pragma once

#include "support/Testing.h"
#include "support/Ui.h"

/// An empty stage in its window, with the theme's backdrop.
class ShownStage {
public:
    ShownStage();
    ~ShownStage();

    Stage stage;
};

class StageTest : public testing::Test, public ShownStage {};
