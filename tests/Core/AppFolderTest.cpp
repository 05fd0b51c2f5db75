/*
 * Checks that a name resolves below its folder, even with a leading slash, and that an empty or
 * escaping name gives nullopt.
 */
#include "Core/AppFolder.h"

#include "support/Testing.h"

TEST(AppFolder, NamesStayInsideTheirFolder)
{
    AppFolder::setPath("/opt/tesmora");
    EXPECT_EQ(AppFolder::resolve("client", "maps/../a b.png"), "/opt/tesmora/client/a b.png");
    EXPECT_EQ(AppFolder::resolve("client", "/etc/passwd"), "/opt/tesmora/client/etc/passwd");
    // The name client2 begins with client, so comparing paths by plain text prefix would let it
    // through.
    for (const char* name : {"../apps/App1.so", "a/../../client2/x", "", ".."})
        EXPECT_EQ(AppFolder::resolve("client", name), std::nullopt) << name;
}
