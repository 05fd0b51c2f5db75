/*
 * Builds a row of four tool tiles on a panel, with the server's serial number below and the close
 * button in the footer. Three tiles open something of their own, while the size tile opens a
 * slider over the panel. Each change of the slider goes into the settings first; the tile's sample
 * is then redrawn from there and the app is told to refresh its icons.
 */
#include "UI/panels/QoPanel_Utility.h"

#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Stage/Tween.h"
#include "Platform/Store/LocalStore.h"
#include "Toolkit/QoSimpleButton.h"
#include "Toolkit/ThemedSlider.h"
#include "UI/panels/Flags.h"
#include "UI/panels/QoPanel_Languages.h"
#include "UI/screens/QoBoard.h"
#include "UI/screens/QoLockedScreen.h"

#include <cmath>

namespace {

constexpr QRectF card{170, 46, 684, 530};
constexpr qreal toolSize = 128;
constexpr qreal toolPitch = 164;
constexpr int sizeToolPosition = 2;
constexpr QRectF sliderRect{725, 170, 44, 260};
constexpr qreal smallestPercent = 75;
constexpr qreal largestPercent = 200;
constexpr qreal percentStep = 10;
constexpr int cleaningSeconds = 20;

QRectF toolRect(int position)
{
    return {202 + position * toolPitch, 130, toolSize, toolSize};
}

bool showsMap()
{
    const double section = qoSettings().currentFuncZoneNum;
    return section == 1 || section == 2 || section == 5;
}

void openLock()
{
    // A second lock would take the PIN dialog of the first, which could then never end.
    if (!qoApp().findOpen<QoLockedScreen>())
        qoApp().open<QoLockedScreen>(cleaningSeconds, !qoSettings().glenvar);
}

void openLanguages()
{
    if (qoApp().findOpen<QoPanel_Languages>())
        return;
    auto* chooser = qoApp().open<QoPanel_Languages>();
    chooser->setY(-765);
    Tween::to(chooser, 500ms, {.y = 0});
}

/// The customer's installation has one client number for each season.
void switchSeason()
{
    // Client 1 becomes 2, and any other number becomes 1. It is flushed first, so that the new
    // number is already stored when the reset runs.
    localStore().setText("glenvarClient", qoSettings().cliNum == "1" ? "2" : "1");
    localStore().flush();
    qoApp().resetSystem();
}

} // namespace

QoPanel_Utility::QoPanel_Utility() : Panel(card, texts().utili)
{
    addTool(0, "icoClean", texts().bloccoSchermo, Glyph::CleaningServices)->onTap(this, openLock);
    addTool(1, "icoPaint", texts().lavagna, Glyph::Draw)->onTap(this, QoBoard::open);
    addSizeTool();
    QoSimpleButton* flags = addTool(3, "flags", texts().lingua);
    Art::addFlag(flags, qoSettings().chosenLanguage, {25, 38, 78, 52});
    flags->onTap(this, openLanguages);

    addSerial();
    if (qoSettings().glenvar) {
        add<QoSimpleButton>(footerSlot(-1, 260), texts().cambia_stagione, ButtonLook::Plain, Glyph::SwapHoriz)
            ->onTap(this, switchSeason);
    }
    add<QoSimpleButton>(footerSlot(0), texts().chiudi_upper)->onTap(this, &DisplayObject::dispose);
}

QoSimpleButton* QoPanel_Utility::addTool(int position, const QString& name, const QString& label, Glyph glyph)
{
    const QRectF rect = toolRect(position);
    auto* tool = add<QoSimpleButton>(rect, glyph, ButtonLook::Plain);
    tool->setName(name);
    tool->setCorner(Theme::largeCorner);
    // The label is wider than its tile, 164 - 8 = 156 against 128, and centred below it, which
    // still leaves 8 between neighbours.
    add<TextField>(QRectF(rect.center().x() - toolPitch / 2 + 4, rect.bottom() + 6, toolPitch - 8, 32),
                   Theme::button, label);
    return tool;
}

void QoPanel_Utility::addSizeTool()
{
    m_icoSize = addTool(sizeToolPosition, "icoSize", texts().dim_icone);
    m_icoSize->onTap(this, &QoPanel_Utility::openSlider);
    // Drawn around its own origin, so that scaling grows it evenly about the point set below. At
    // the largest scale of 2 it is 80 high and, centred on 52, ends at 92, above the percentage at
    // 96.
    m_sample = m_icoSize->add<Shape>(Art::squareAt({}, 40), [](QPainter& painter) {
        Art::drawCard(painter, Art::squareAt({}, 40), {Theme::accent, {}, 20});
        Art::drawGlyph(painter, Glyph::Lightbulb, Art::squareAt({}, 22), Theme::textOnAccent);
    });
    m_sample->setPos(toolSize / 2, 52);
    m_percent = m_icoSize->add<TextField>(QRectF(0, 96, toolSize, 24), Theme::button);
    showIconSize();

    if (!showsMap())
        Art::addCard(this, toolRect(sizeToolPosition), {Qt::black, {}, Theme::largeCorner})->setAlpha(0.6);
}

void QoPanel_Utility::addSerial()
{
    const QRectF box(contentRect().left(), 324, contentRect().width(), 136);
    Art::addCard(this, box);
    add<TextField>(box.adjusted(24, 16, -24, -72), Theme::title.centered().colored(Theme::accent),
                   qoApp().qoManager() ? qoSettings().shownSerial() : texts().non_connesso);
    add<TextField>(box.adjusted(24, 68, -24, -16), Theme::caption.sized(16).centered(), texts().serialInfo)
        ->setWordWrap(true);
}

void QoPanel_Utility::openSlider()
{
    // The tile lies in front of the shade, so a second tap on it comes back here and closes the
    // slider.
    if (m_esplosoMask) {
        drop(m_esplosoMask);
        return;
    }
    m_esplosoMask = Art::addShade(this);
    m_esplosoMask->onTap(this, [this] { drop(m_esplosoMask); });
    // Adding the tile again moves it in front of the shade, which keeps the sample and percentage
    // in view while the slider moves.
    addChild(m_icoSize);

    const QRectF pad = sliderRect.adjusted(-22, -40, 22, 40);
    Art::addCard(m_esplosoMask, pad, {Theme::card, Theme::outline, Theme::largeCorner});
    Art::addGlyph(m_esplosoMask, Glyph::ZoomIn, Art::squareAt({pad.center().x(), pad.top() + 24}, 24),
                  Theme::mutedText);
    Art::addGlyph(m_esplosoMask, Glyph::ZoomOut, Art::squareAt({pad.center().x(), pad.bottom() - 22}, 24),
                  Theme::mutedText);

    SkinnedSlider* slider = Toolkit::addSlider(m_esplosoMask, sliderRect);
    // The slider works in percent and the setting is a factor: a size of 1.2 starts it at 120.
    slider->setSliderParams(smallestPercent, largestPercent, qoSettings().icosize * 100);
    tintClip(slider, QColor(0xCCCCCC));
    connect(slider, &SkinnedSlider::changed, this, &QoPanel_Utility::setIconSize);
    connect(slider, &SkinnedSlider::released, this, [this] { drop(m_esplosoMask); });
}

void QoPanel_Utility::setIconSize(qreal percent)
{
    // Rounded down to whole tens: 119 gives 1.1 and 200 gives 2. The slider's least value of 75
    // gives 0.7.
    qoSettings().icosize = std::floor(percent / percentStep) * percentStep / 100;
    // Must follow the assignment, as it reads the size back from the settings.
    showIconSize();
    qoApp().refreshIcoSize();
}

void QoPanel_Utility::showIconSize()
{
    const double size = qoSettings().icosize;
    // The server may ask for a size that would not fit the tile.
    m_sample->setScale(std::min(size, largestPercent / 100));
    // Shows the true size even where the sample is capped: 2.5 draws the sample at 2 but reads
    // 250.
    m_percent->setText(Numbers::toText(Numbers::roundHalfUp(size * 100)));
}
