#include "Apps/QoSection.h"
#include "Shell/ModuleLoader.h"
#include "UI/screens/QoMenu.h"
#include "support/AppTest.h"

using namespace testing;

namespace {

class Connecting : public AppTest {};

TEST_F(Connecting, LoadsEverySectionOnceAndKeepsThemAcrossAReset)
{
    connect();
    QList<QPointer<QoSection>> sections;
    for (int id = 1; id <= 8; ++id) {
        sections.append(openSection(id));
        EXPECT_EQ(sections.last()->functionID(), id);
        EXPECT_EQ(ui::findAll<QoSection>().size(), 1);
    }

    app().resetSystem();
    EXPECT_FALSE(app().qoManager());
    EXPECT_FALSE(ui::find<QoSection>());
    EXPECT_FALSE(ui::find<QoMenu>());

    startDemo();
    for (int id = 1; id <= 8; ++id)
        EXPECT_EQ(app().modules().functionApp(id), sections[id - 1]);

    app().resetSystem();
    connect();
    EXPECT_TRUE(ui::find<QoMenu>());
}

TEST_F(Connecting, AFavouritesSystemLoadsNoSection)
{
    connectToFavourites();
    EXPECT_TRUE(ui::isSeen(app().preferitiApp()));
    EXPECT_FALSE(app().startScreen());
    EXPECT_FALSE(ui::find<QoMenu>());
    EXPECT_FALSE(app().modules().functionApp(1));
}

TEST_F(Connecting, ThePanelNeedsNoPin)
{
    usePanel();
    QoAddress system = server.address();
    system.userPwd = "wrong";
    connect(system);
    EXPECT_FALSE(server.bytes().contains("pw-ask"));
    EXPECT_FALSE(stage.isCursorVisible());
}

} // namespace
