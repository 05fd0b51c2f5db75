/*
 * Lets the monkey loose once in each setting; MONKEY_SEED and MONKEY_STEPS replace the default
 * seed of 1 and length of 2000, so a failing run can be repeated.
 */
#include "Shell/monkey/Monkey.h"

#include <iostream>

namespace {

int setting(const char* variable, int fallback)
{
    // A variable that is set but is no number gives 0, not the fallback.
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : fallback;
}

/// A short run here; scripts/monkey makes the long ones.
void letLoose(Monkey::Setting where)
{
    const int seed = setting("MONKEY_SEED", 1);
    SCOPED_TRACE("seed " + std::to_string(seed));
    Monkey monkey(where, seed);
    monkey.run(setting("MONKEY_STEPS", 2000));
    std::cout << "Reached: " << monkey.reached().join(' ').toStdString() << '\n';
}

} // namespace

TEST(AnyFinger, Normal)
{
    letLoose(Monkey::Setting::Normal);
}

TEST(AnyFinger, Favourites)
{
    letLoose(Monkey::Setting::Favourites);
}

TEST(AnyFinger, Panel)
{
    letLoose(Monkey::Setting::Panel);
}

TEST(AnyFinger, Demo)
{
    letLoose(Monkey::Setting::Demo);
}
