/*
 * Reads a settings file with awkward but valid lines and with bad ones, and checks that each bad
 * line is warned about by number.
 */
#include "Platform/Store/Deployment.h"

#include "Platform/Store/UserFolders.h"
#include "support/Testing.h"

TEST(Deployment, TakesValuesAsWrittenAndKeepsTheDefaultForBadOnes)
{
    const QString path = UserFolders::config() + "/settings.ini";
    ASSERT_TRUE(UserFolders::writePrivate(path,
                                          "\xEF\xBB\xBF# note\r\n[General]\n ptzPwd = a;b, \"c\"=#è \r\n"
                                          "offLinePin=0042\ndefaultUserPin=98765\nptzUser\nptzuser=x\n"
                                          "onScreenKeyboard = on\nonScreenKeyboard = always\n"));
    const ExpectedWarning badValue("line 5"), noValue("line 6"), badKey("line 7"), badChoice("line 9");
    const Deployment settings = Deployment::read(path);
    // Outer spaces are trimmed, but semicolons, quotes and # belong to the value.
    EXPECT_EQ(settings.ptzPwd, "a;b, \"c\"=#è");
    EXPECT_EQ(settings.offLinePin, "0042");
    EXPECT_EQ(settings.defaultUserPin, "7162");
    EXPECT_EQ(settings.ptzUser, "admin");
    // A bad later line leaves the good earlier value, not the default.
    EXPECT_EQ(settings.onScreenKeyboard, "on");
    // A rejected PIN must not reach the log.
    EXPECT_FALSE(loggedLines().join(' ').contains("98765"));
}
