/*
 * Checks that the horizontal offset depends on the ratio of the longer side to the shorter, so
 * turning the screen changes nothing.
 */
#include "Info/QoUiPosition.h"

#include "support/Testing.h"

TEST(QoUiPosition, ChoosesTheLayoutByRatioWhicheverWayUp)
{
    // 1400 by 1000 is 1.4, between 4:3 and 3:2, yet it takes the same offset as 16:9 and not that
    // of a nearer ratio.
    for (const auto& [width, height, sectionX] :
         std::initializer_list<std::array<double, 3>>{{1024, 768, 0},
                                                      {768, 1024, 0},
                                                      {1080, 720, 129},
                                                      {720, 1080, 129},
                                                      {1400, 1000, 338},
                                                      {1920, 1080, 338}}) {
        QoUiPosition::setDimension(width, height);
        EXPECT_EQ(QoUiPosition::getAppCoord(), QPointF(sectionX, 118)) << width << " x " << height;
    }
}
