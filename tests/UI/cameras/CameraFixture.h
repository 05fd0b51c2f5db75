#pragma once

#include "support/AppTest.h"
#include "support/LoopbackCamera.h"

/// The client, and cameras for it to look at.
class CameraFixture : public AppTest {
protected:
    /// Within what JPEG does to a colour.
    static bool shows(QPoint pos, const QColor& color)
    {
        const QColor seen = ui::pixelAt(pos);
        return std::abs(seen.red() - color.red()) + std::abs(seen.green() - color.green()) +
                   std::abs(seen.blue() - color.blue()) <
               12;
    }
    [[nodiscard]] static bool comesToShow(QPoint pos, const QColor& color)
    {
        return waitUntil([&] { return shows(pos, color); });
    }
    [[nodiscard]] static bool comesToLog(const QString& text, int times = 1)
    {
        return waitUntil([&] { return loggedLines().filter(text).size() >= times; });
    }

    LoopbackCamera camera;
};
