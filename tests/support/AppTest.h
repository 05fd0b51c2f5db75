#pragma once

#include "Info/QoSettings.h"
#include "Info/language.h"
#include "support/TestApp.h"

/// The fixture for tests of screens: see TestApp.
class AppTest : public testing::Test, public TestApp {};
