/*
 * Checks how each kind of icon draws its device: which visual an icon id leads to, and how labels,
 * figures, presets, animations and host commands follow the state. Most tests put devices on a map
 * and push states to them; the counter and the catalogue instead build their own configurations
 * and open icons outside any map. The catalogue test relies on addSample to make an off and an on
 * version of each row, then compares the two in a single screenshot.
 */
#include "Art/Shapes.h"
#include "QoDevices/IconFactory.h"
#include "QoDevices/ToolTipUp.h"
#include "QoDevices/visual/Anim2way.h"
#include "QoDevices/visual/Energy.h"
#include "support/MapTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using VisualsTest = MapTest;

TEST_F(VisualsTest, AnUnknownIconIdGetsTheVisualOfItsDeviceType)
{
    const QMap<QString, QString> visuals{{"qodAnalogButtons", "Anim2way"}, {"qodAnalogNumber", "NumbersIcon"},
                                         {"qodText", "TextLabel"},         {"qodMediaCat", "MediaCat"},
                                         {"qodAnalogSlider", "BiState"},   {"other", "BiState"}};
    QList<Doc::Device> devices;
    // The id is taken from the list's size before the append, so the six types get ids 1 to 6. The
    // malformed icon names that follow share id 99 and must yield no icon.
    for (const QString& type : visuals.keys())
        devices.append({.id = int(devices.size()) + 1, .icon = "ico987", .type = type});
    for (const char* noIcon : {"ico", "ico1x", "icoCounter", "Ico1000"})
        devices.append({.id = 99, .icon = noIcon});
    show(devices);

    EXPECT_THAT(iconsOf(99), IsEmpty());
    for (const Doc::Device& device : devices.first(visuals.size()))
        EXPECT_EQ(icon(device.id)->metaObject()->className(), visuals[device.type]);
}

TEST_F(VisualsTest, ASensorAtRestTakesNoTouch)
{
    show({{.id = 1, .icon = "ico5000", .locked = true}});
    const auto takesTouch = [this] {
        ui::press(middleOf(icon(1)));
        // The flag is read between press and release, since it tells whether the icon has claimed
        // the touch only while the finger is down.
        const bool isHeld = app().stopGesture;
        ui::release();
        return isHeld;
    };
    EXPECT_EQ(icon(1)->currentLabel(), "blockOff");
    EXPECT_FALSE(takesTouch());
    push(Doc::S(1, 0, 1));
    EXPECT_EQ(icon(1)->currentLabel(), "blockOn");
    EXPECT_TRUE(takesTouch());
    push(Doc::S(1, 0, 0));
    EXPECT_FALSE(takesTouch());
}

TEST_F(VisualsTest, AShutterTravelsTheWayItsMotorRuns)
{
    show({{.id = 1, .icon = "ico3000", .type = "qodAnalogButtons", .max = 2}});
    const Clip* travel = ui::find<Anim2way>()->mcAnim();
    const auto shareAfter = [&](Milliseconds span) {
        advance(span);
        return double(travel->currentFrame()) / travel->totalFrames();
    };
    // The clip stands on whole frames, so a share read in mid-run can only be near the ideal one;
    // at rest it must be exactly one half.
    constexpr double frame = 0.04;
    EXPECT_EQ(shareAfter(0ms), 0.5);

    // Opening runs the clip backwards. From 0.5 the first run needs 2 s to reach 0, which gives
    // 0.25 after 1 s. Later runs go from 1 to 0 in 2 s, so at 2.5 s the share is 1 - 0.5 / 2 =
    // 0.75, and at 3 s it is 0.5.
    push(Doc::S(1, 1, 1));
    EXPECT_EQ(icon(1)->currentLabel(), "On");
    EXPECT_NEAR(shareAfter(1000ms), 0.25, frame);
    EXPECT_NEAR(shareAfter(1500ms), 0.75, frame) << "repeats opening in 2 s";
    push(Doc::S(1, 1, 5));
    EXPECT_NEAR(shareAfter(500ms), 0.5, frame) << "another value changes nothing";

    // Closing runs forwards from 0.5 and reaches the end after 2 s, so 1 s gives 0.75. The next
    // run starts at 0 and takes 4 s, so 1 s into it the share is 0.25.
    push(Doc::S(1, 1, 2));
    EXPECT_NEAR(shareAfter(1000ms), 0.75, frame);
    EXPECT_NEAR(shareAfter(2000ms), 0.25, frame) << "repeats closing in 4 s";

    push(Doc::S(1, 1, 0));
    EXPECT_EQ(shareAfter(1000ms), 0.5);
    EXPECT_EQ(icon(1)->currentLabel(), "Off");
}

TEST_F(VisualsTest, ANumberShowsItsDigitsUnitAndPreset)
{
    show({{.id = 1,
           .label = "Sala",
           .icon = "ico20000",
           .type = "qodAnalogNumber",
           .max = 500,
           .step = 0.5,
           .value = "21.3",
           .uom = "°C",
           .presets = {{"21.5", "Comfort"}}},
          {.id = 2,
           .label = "Camera",
           .icon = "ico20000",
           .type = "qodPopup",
           .uom = "jpg:http://a:secret@x/"}});
    // The value is brought to the nearest step before anything else: 21.3 / 0.5 = 42.6, rounded to
    // 43, gives 21.5. That result matches the preset, so Comfort appears although the raw value
    // would not have matched.
    EXPECT_THAT(ui::shownTexts(icon(1)), ElementsAre("21.5", "°C", "Sala", "Comfort"));
    // The figures have the sizes of the number's own formats; what is written around them reads.
    for (const QString text : {"°C", "Sala", "Comfort"})
        EXPECT_GE(ui::findText(text, icon(1))->shownSize(), 12) << text.toStdString();
    push(Doc::S(1, 1, 123.4));
    // Rounding turns 123.4 into 123.5. With three digits before the point the decimal becomes a
    // text of its own, and no preset fits any more.
    EXPECT_THAT(ui::shownTexts(icon(1)), ElementsAre("123.", "5", "°C", "Sala"));
    push(Doc::S(1, 1, "guasto"));
    EXPECT_THAT(ui::shownTexts(icon(1)), ElementsAre("°C", "Sala"));
    // A popup's address is given as its unit but is not printed, and without a value the figure is
    // 0.
    EXPECT_THAT(ui::shownTexts(icon(2)), ElementsAre("0", "Camera"));
}

TEST_F(VisualsTest, SelectorAndTextLabelNameTheirPresets)
{
    server.setSections({{.id = 1, .color = 0x123456}});
    show({{.id = 1,
           .label = "Modo",
           .icon = "ico21000",
           .type = "qodAnalogNumber",
           .max = 2,
           .value = "1",
           .presets = {{"0", "Ferma"}, {"1", "Bassa"}, {"2", "Alta"}}},
          {.id = 2,
           .label = "Vacanza",
           .description = "Casa vuota",
           .icon = "ico30001",
           .type = "qodText",
           .presets = {{"0", "No"}, {"1", "Sì"}}}});
    // The selector lists all its presets whatever the value, while the text label names just the
    // one that matches its value.
    EXPECT_THAT(ui::shownTexts(icon(1)), ElementsAre("Alta", "Bassa", "Ferma", "Modo"));
    EXPECT_THAT(ui::shownTexts(icon(2)), ElementsAre("Vacanza", "Casa vuota", "No"));
    EXPECT_EQ(ui::findText("Casa vuota")->textColor(), QColor(0x123456));

    push(Doc::S(2, 1, 1));
    EXPECT_THAT(ui::shownTexts(icon(2)), ElementsAre("Vacanza", "Casa vuota", "Sì"));
    // The description has the section's colour while the value is 0 and turns yellow at 1.
    EXPECT_EQ(ui::findText("Casa vuota")->textColor(), QColor(0xFFFF00));
}

TEST_F(VisualsTest, APlayerNamesItsFileAndTellsTheHostWhatToShow)
{
    FakeHost& container = useHost();
    show({{.id = 9, .icon = "ico16000", .type = "qodMediaCat", .uom = "http://tv"},
          {.id = 10, .icon = "ico16000", .type = "qodMediaCat", .locked = true, .x = 400}});
    // Returns the icon's label, the file name shown or a dash, and then the commands that this one
    // push sent to the host; clearing the host first keeps earlier commands out.
    const auto play = [&](int id, int type, const QString& value) {
        container.clear();
        push(Doc::S(id, type, value));
        const ToolTipUp* tip = icon(id)->iconaToolTip();
        return QStringList{icon(id)->currentLabel(), tip ? tip->text() : "-"} + container.commands();
    };
    EXPECT_THAT(play(9, 151, "/v/film.mp4"), ElementsAre("videoOn", "film.mp4", "showmedia http://tv"));
    EXPECT_THAT(play(9, 150, "a.mp3"), ElementsAre("musicaOn", "a.mp3", "showmedia off", "showmedia off"));
    ui::tapText("a.mp3");
    EXPECT_TRUE(ui::findText("a.mp3")) << "the name comes back";
    EXPECT_THAT(play(9, 0, "0"), ElementsAre("Off", "-", "showmedia off", "showmedia off"));
    // A locked player stays at its block picture, names no file and sends the host nothing.
    EXPECT_THAT(play(10, 151, "/v/film.mp4"), ElementsAre("block", "-"));
}

TEST_F(VisualsTest, ACounterKeepsCountingUnderAMessageAndFitsItsText)
{
    start();
    const auto config = std::make_shared<QoDvConfig>();
    config->shortLabel = "Rete";
    config->description = "Contatore";
    config->maxValue = 1000;
    // Both icons share this configuration, so a change made through the reference reaches an
    // icon's picture only when its setDvState is called.
    QoDvState& state = *config->qoDvState;
    state = {
        .stateValue = 553, .uom = "%", .messageState = QoDvState::stateTypeText, .messageString = "Ciao"};
    auto* gauge = app().open<Energy>(config, true);
    auto* plain = app().open<Energy>(config, false);
    EXPECT_THAT(ui::shownTexts(gauge), ElementsAre("55.3% ", "Rete", "Contatore"));
    // 553 of 1000 is 55.3 %, and that share of 200 frames is 110.6, hence frame 111. The icon
    // opened with false stays on its first frame.
    EXPECT_EQ(gauge->currentFrame(), 111);
    EXPECT_EQ(plain->currentFrame(), 1);
    EXPECT_EQ(ui::find<ToolTipUp>(), nullptr);
    // Lets the time of an ordinary text message pass, after which the counter must still show its
    // value.
    advance(7000ms);

    const TextField* value = ui::findText("55.3% ", gauge);
    const int ownSize = value->shownSize();
    state.uom = "chilowattora equivalenti";
    gauge->setDvState();
    EXPECT_LT(value->shownSize(), ownSize);
    EXPECT_FALSE(value->isElided());

    // A value far beyond the maximum gives way to a fixed text and the last frame. That text is
    // short, so the size must also return from the reduced one to the field's own.
    state.stateValue = 1e300;
    gauge->setDvState();
    EXPECT_EQ(value->text(), "limite max");
    EXPECT_EQ(value->shownSize(), ownSize);
    EXPECT_EQ(gauge->currentFrame(), 200);
}

/// An icon of that row outside any map, so that a whole catalogue fits on the stage.
QoDevice* addSample(DisplayObject* sheet, const IconKind& kind, bool isOn, QPointF pos)
{
    const auto config = std::make_shared<QoDvConfig>();
    config->idIcon = kind.id;
    config->maxValue = 30;
    config->step = 1;
    config->isLocked = kind.visual == IconKind::Visual::BiStateTraspLocked;
    config->dvGeoZone = {.xPos = pos.x(), .yPos = pos.y()};
    if (kind.visual != IconKind::Visual::Numbers)
        config->presets = {{"Off", "0", 0}, {"On", "1", 1}};
    config->qoDvState->stateValue = isOn;
    // The on version gets the video type as well as the value 1, because a player's picture
    // depends on the type of the state and not just on its value.
    config->qoDvState->stateType = isOn ? QoDvState::stateTypeVideo : QoDvState::stateTypeDigital;
    QoDevice* icon = makeIcon(sheet, config, 1);
    sheet->addChild(icon);
    // A bubble would lie over neighbouring samples and spoil both the comparison and the picture.
    if (icon->iconaToolTip())
        icon->iconaToolTip()->setVisible(false);
    return icon;
}

// With TESMORA_ICON_SHEET set to a path, this also writes the picture of docs/icons.md.
TEST_F(VisualsTest, EveryIconOfTheCatalogueLooksDifferentWhenOn)
{
    constexpr qreal gap = 12;
    constexpr QSizeF spacing(32, 88);
    start();
    auto* sheet = app().open<DisplayObject>();
    sheet->setLayer(QoApp::DropDownLayer + 1);
    Art::addBackdrop(sheet);

    QList<std::pair<QoDevice*, QoDevice*>> pairs;
    QPointF pos(spacing.width(), spacing.width());
    for (const IconKind& kind : IconCatalogue::rows()) {
        const qreal width = 2 * kind.width + gap;
        // A pair is never split: if both icons and the gap between them would pass the right edge,
        // the pair starts a new row 88 further down.
        if (pos.x() + width > Stage::rect.right())
            pos = {spacing.width(), pos.y() + spacing.height()};
        pairs.emplaceBack(addSample(sheet, kind, false, pos),
                          addSample(sheet, kind, true, pos + QPointF(kind.width + gap, 0)));
        sheet->add<TextField>(QRectF(pos.x(), pos.y() + 46, width, 18), Theme::caption.centered(), kind.id);
        pos.rx() += width + spacing.width();
    }

    const QImage picture = ui::screenshot();
    // Cuts 8 pixels off each side so that the rim does not count, and drops the colours, so that
    // on and off must differ in shape or brightness. Moving the face by the icon's position gives
    // picture coordinates because the sheet lies at the stage's origin.
    const auto faceOf = [&](const QoDevice* icon) {
        const QImage face =
            picture.copy(icon->face().translated(icon->pos()).toRect().adjusted(8, 8, -8, -8));
        return face.convertToFormat(QImage::Format_Grayscale8);
    };
    for (const auto& pair : pairs)
        EXPECT_NE(faceOf(pair.first), faceOf(pair.second)) << pair.first->kind().id;
    if (const QString path = qEnvironmentVariable("TESMORA_ICON_SHEET"); !path.isEmpty())
        picture.copy(0, 0, picture.width(), qRound(pos.y() + spacing.height())).save(path);
}

} // namespace
