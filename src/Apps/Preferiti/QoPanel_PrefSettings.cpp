/*
 * Lets the user pick a knob movement on the left and a main colour on the right, and applies both
 * to the shared prefTheme(). The movement is written there as soon as a box is tapped. A colour
 * first waits in m_mainColor while the chooser is open, and refreshColors() derives the theme from
 * it once the chooser has gone. Nothing is saved until closeThis(), which stores the theme and
 * then has the favourites screen redraw itself.
 */
#include "Apps/Preferiti/QoPanel_PrefSettings.h"

#include "Apps/Preferiti/PrefArt.h"
#include "Apps/Preferiti/QoPreferiti.h"
#include "Info/language.h"
#include "Platform/Stage/Stage.h"
#include "QoDevices/controls/util/rgbChooser.h"
#include "Toolkit/QoSimpleButton.h"
#include "Toolkit/checkBox.h"

namespace {

constexpr QSizeF cardSize(720, 436);
constexpr qreal columnWidth = 312;
constexpr qreal headingHeight = 34;
constexpr qreal groupTop = 52;
constexpr qreal rowPitch = 70;
constexpr qreal gap = 12;
constexpr qreal rowHeight = rowPitch - gap;

void paintSwatch(DisplayObject* swatch, const QRectF& rect, const QColor& color)
{
    swatch->setArt(rect, [=](QPainter& painter) {
        Art::drawCard(painter, rect, {color, Theme::offOutline});
    });
}

} // namespace

QoPanel_PrefSettings::QoPanel_PrefSettings()
    : Panel(centred(cardSize), texts().impostazioni_preferiti), m_mainColor(prefTheme().mainColor)
{
    addCloseButton()->onTap(this, &QoPanel_PrefSettings::closeThis);
    addKnobModes();
    addSwatches();
    refreshColors();
    // Writes back the mode already in the theme; the call is there to tick its box.
    changedKnobType(prefTheme().knobControlType);
}

void QoPanel_PrefSettings::addKnobModes()
{
    struct Choice {
        KnobMode mode;
        QString label;
        Glyph glyph;
    };
    const Choice choices[] = {{KnobMode::HORIZONTAL, texts().orizzontale, Glyph::SwapHoriz},
                              {KnobMode::VERTICAL, texts().verticale, Glyph::SwapVert},
                              {KnobMode::ROTATE, texts().circolare, Glyph::RotateRight},
                              {KnobMode::COMBO, texts().combo, Glyph::OpenWith}};

    const QPointF corner = contentRect().topLeft();
    Art::addGroupHeading(this, {corner, QSizeF(columnWidth, headingHeight)}, texts().movimento_knob,
                         Theme::accent);
    QRectF row(corner.x(), corner.y() + groupTop, columnWidth, rowHeight);
    for (const Choice& choice : choices) {
        Art::addCard(this, row);
        Art::addGlyph(this, choice.glyph, Art::squareAt({row.right() - 30, row.center().y()}, 26),
                      Theme::mutedText);
        auto* box = add<checkBox>(QPointF(row.left() + 14, row.center().y() - checkBox::boxSize / 2));
        box->addLabel(choice.label, columnWidth - 110);
        // The hit area is in the box's own coordinates, so the row is moved back by the box's
        // position. A tap on the glyph at the far end then counts too.
        box->setHitArea(row.translated(-box->pos()));
        box->onTap(this, [this, mode = choice.mode] { changedKnobType(mode); });
        m_modeBoxes[choice.mode] = box;
        row.translate(0, rowPitch);
    }
}

void QoPanel_PrefSettings::addSwatches()
{
    const QPointF corner = contentRect().topRight() - QPointF(columnWidth, 0);
    Art::addGroupHeading(this, {corner, QSizeF(columnWidth, headingHeight)}, texts().colore_tema,
                         Theme::accent);
    // Three rows high, 3 * 70 - 12 = 198, so that with the gap the swatches below start level with
    // the fourth knob mode.
    const QRectF main(corner.x(), corner.y() + groupTop, columnWidth, 3 * rowPitch - gap);
    m_colorPicker = add<QoSimpleButton>(main, QString(), ButtonLook::Primary);
    m_colorPicker->setGlyph(Glyph::Palette, 56);
    m_colorPicker->setName("colorPicker");
    m_colorPicker->onTap(this, &QoPanel_PrefSettings::chooseColor);

    m_colorLighter = add();
    m_colorLighter->setPos(main.left(), main.bottom() + gap);
    m_colorDarker = add();
    m_colorDarker->setPos(main.center().x() + gap / 2, main.bottom() + gap);
}

void QoPanel_PrefSettings::changedKnobType(KnobMode mode)
{
    prefTheme().knobControlType = mode;
    // Setting every box, not just the tapped one, clears the previous choice.
    for (const auto& [boxMode, box] : m_modeBoxes)
        box->setValore(boxMode == mode);
}

void QoPanel_PrefSettings::chooseColor()
{
    // The shade keeps the panel out of reach, so there is never a second chooser.
    Shape* shade = Art::addShade(this);
    auto* chooser = add<rgbChooser>();
    chooser->setPos(Stage::rect.center() - chooser->bounds().center());
    // Choosing only notes the colour; the theme and the swatches change when the chooser leaves
    // the stage.
    connect(chooser, &rgbChooser::newRGBColor, this, [this](QRgb color) { m_mainColor = QColor(color); });
    connect(chooser, &DisplayObject::removedFromStage, this, [this, shade] {
        // The chooser may also leave the stage because the panel itself is going, and then there
        // is nothing left to redraw.
        if (isDisposed())
            return;
        shade->dispose();
        refreshColors();
    });
}

void QoPanel_PrefSettings::refreshColors()
{
    PrefTheme& theme = prefTheme();
    theme.deriveFrom(m_mainColor);
    m_colorPicker->setColor(theme.mainColor);
    // Each swatch is (312 - 12) / 2 = 150 wide, so the two and their gap fill the column.
    const QRectF swatch(0, 0, (columnWidth - gap) / 2, rowHeight);
    paintSwatch(m_colorLighter, swatch, theme.lightColor);
    paintSwatch(m_colorDarker, swatch, theme.darkColor);
}

void QoPanel_PrefSettings::closeThis()
{
    qoApp().savePrefParams(prefTheme().stored());
    dispose();
    // The cast gives null if the screen is absent or of another class. The redraw is then skipped,
    // but the theme has been handed over for saving already.
    if (auto* screen = qobject_cast<QoPreferiti*>(qoApp().preferitiApp())) {
        screen->drawToolBar();
        screen->drawPreferiti(screen->actualPreferiti());
    }
}
