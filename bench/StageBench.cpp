/*
 * Measures the cost of one frame of the stage while a single thing changes: the position, opacity
 * or scale of a crowded map, or the look of one icon. The scene is built and shown once before the
 * timed loop. Each benchmark then passes its own change to stageFrame, which applies it and draws
 * a frame per iteration.
 */
#include "Art/Shapes.h"
#include "Frames.h"
#include "Platform/Stage/Picture.h"
#include "support/StageTest.h"

#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

/// 150 labelled icons on a map, on the bare stage.
struct IconsOnAMap : ShownStage {
    IconsOnAMap()
    {
        QImage plan(799, 563, QImage::Format_RGB32);
        plan.fill(Theme::card);
        frame->setPos(0, 118);
        frame->setScrollRect(plan.rect());
        map->add<Picture>(plan);

        TextFormat label = Theme::body.sized(12).centered();
        label.outline = Theme::shade;
        for (int i = 0; i < 150; ++i) {
            auto* icon = map->add();
            // Fifteen columns, 52 apart, and ten rows, 56 apart. The last icon, 149, lands at
            // (736, 506), so its 40-wide disc still lies within the 799 by 563 plan.
            icon->setPos(8 + i % 15 * 52, 2 + i / 15 * 56);
            discs.push_back(icon->add());
            light(discs.back(), i % 2 == 0);
            icon->add<TextField>(QRectF(-20, 40, 80, 16), label, QString("Luce %1").arg(i));
        }
        runFrame();
    }

    static void light(DisplayObject* object, bool on)
    {
        constexpr QRectF disc(0, 0, 40, 40);
        // Captures by value, so the drawing does not depend on this call's locals once light() has
        // returned.
        const auto draw = [=](QPainter& painter) {
            if (on)
                Art::drawHalo(painter, disc, 10, Theme::sectionColor(1));
            Art::drawCard(painter, disc, {on ? Theme::sectionColor(1) : Theme::card, Theme::offOutline, 20});
            Art::drawGlyph(painter, Glyph::Lightbulb, disc.adjusted(9, 9, -9, -9), Theme::text);
        };
        // The margin follows the halo's 10 when the icon is lit and shrinks to 1 when it is not.
        object->setArt(disc, draw, on ? 10 : 1);
        object->setLook(on ? "on" : "off");
    }

    DisplayObject* frame = stage.add();
    DisplayObject* map = frame->add();
    std::vector<DisplayObject*> discs;
};

/// `change` gets a progress that runs from 0 to 1 in a third of a second, over and over.
void stageFrame(benchmark::State& state, void (*change)(IconsOnAMap&, qreal))
{
    IconsOnAMap scene;
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Frame 0 gives 0.05, frame 19 gives 1 and frame 20 starts again at 0.05, so 0 itself is
        // not passed.
        change(scene, (frame++ % 20 + 1) / 20.0);
        runFrame();
    }
}

BENCHMARK_CAPTURE(stageFrame, slide,
                  [](IconsOnAMap& scene, qreal progress) { scene.frame->setX(100 * progress); });
BENCHMARK_CAPTURE(stageFrame, fade,
                  [](IconsOnAMap& scene, qreal progress) { scene.map->setAlpha(progress); });
BENCHMARK_CAPTURE(stageFrame, zoom, [](IconsOnAMap& scene, qreal progress) {
    scene.map->scaleAbout({400, 280}, 1 + 3 * progress);
});
BENCHMARK_CAPTURE(stageFrame, oneIcon, [](IconsOnAMap& scene, qreal progress) {
    // Progress times 20 is the step from 1 to 20, whose parity flips at each frame, also from 20
    // back to 1. So the icon is relit or put out every time.
    IconsOnAMap::light(scene.discs[70], qRound(progress * 20) % 2 == 0);
});

} // namespace
