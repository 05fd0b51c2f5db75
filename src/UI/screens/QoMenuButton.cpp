/*
 * Draws one menu button with two faces, a large tile and a small bar entry, and crosses over from
 * one to the other as the menu flies. The constructor builds the faces for its section;
 * `showFlight` then moves the button and sets their scale and alpha. The painters read `m_pressed`
 * and `m_current` when they run, so a change of either must be followed by a redraw, which
 * `setPressed` and `setCurrent` request through `showState`.
 */
#include "UI/screens/QoMenuButton.h"

#include "Art/Shapes.h"
#include "Info/language.h"
#include "UI/screens/QoMenu.h"

#include <cmath>

namespace {

constexpr QRectF tileRect{-110, -110, 220, 220};
constexpr qreal entryHeight = 68;
/// At this scale a tile is as high as an entry.
constexpr qreal landedScale = entryHeight / tileRect.height();

QRectF entryRect(int section)
{
    const qreal width = section == QoMenu::clockSection ? 184 : section == QoMenu::home ? 76 : 100;
    return {-width / 2, -entryHeight / 2, width, entryHeight};
}

Glyph glyphOf(int section)
{
    // Holds sections 0 to 7. Section 8, the clock, has no glyph, and `at` would throw for it.
    constexpr std::array glyphs{Glyph::Home, Glyph::Lightbulb, Glyph::Shield,    Glyph::AutoAwesome,
                                Glyph::Eco,  Glyph::Videocam,  Glyph::MusicNote, Glyph::EventRepeat};
    return glyphs.at(section);
}

QString captionOf(int section)
{
    const language& text = texts();
    // Section 1 is the first in the list; home and the clock would get an empty text.
    return QStringList{text.gestione, text.sicurezza, text.scenari, text.risparmio,
                       text.media,    "MUSIC",        text.utility}
        .value(section - 1);
}

void writeIfChanged(const QList<TextField*>& fields, const QString& text)
{
    // The clock writes at each tick, but the date changes once a day, so an unchanged field is
    // left alone.
    for (TextField* field : fields) {
        if (field->text() != text)
            field->setText(text);
    }
}

} // namespace

QoMenuButton::QoMenuButton(int section, const Places& places)
    : m_section(section), m_places(places), m_tile(add()), m_entry(add())
{
    setName('b' + QString::number(section));
    // The faces must not take the pointer, so that presses and taps count for the button itself.
    setChildrenPointerEnabled(false);
    addPlates();
    if (section == QoMenu::home)
        Art::addGlyph(m_entry, glyphOf(section), Art::squareAt({}, 32), Theme::mutedText);
    else if (section == QoMenu::clockSection)
        addClockFaces();
    else
        addSectionFaces();

    on(Pointer::Press, this, [this] { setPressed(true); });
    for (const Pointer end : {Pointer::Release, Pointer::ReleaseOutside, Pointer::Out})
        on(end, this, [this] { setPressed(false); });
    showState();
}

void QoMenuButton::addPlates()
{
    const QColor color = Theme::sectionColor(m_section);
    if (m_section != QoMenu::home) {
        m_tile->setArt(tileRect, [this, color](QPainter& painter) {
            Art::drawCard(painter, tileRect,
                          m_pressed ? Art::Card{Theme::wash(color), color, Theme::largeCorner}
                                    : Art::Card{.corner = Theme::largeCorner});
        });
    }
    m_entry->setArt(entryRect(m_section), [this, color](QPainter& painter) {
        if (m_pressed || m_current)
            Art::drawCard(painter, entryRect(m_section), {Theme::wash(color), m_pressed ? color : QColor()});
    });
}

void QoMenuButton::addSectionFaces()
{
    constexpr QPointF disc{0, -21};
    constexpr TextFormat tileCaption{
        .size = 19, .weight = QFont::DemiBold, .color = Theme::text, .letterSpacing = 0.8};
    const QColor color = Theme::sectionColor(m_section);

    Art::addCard(m_tile, Art::squareAt(disc, 96), {Theme::withAlpha(color, 0.16), {}, 48});
    Art::addGlyph(m_tile, glyphOf(m_section), Art::squareAt(disc, 54), color);
    m_tile->add<TextField>(QRectF(-100, 43, 200, 30), tileCaption.centered(), captionOf(m_section));

    Art::addGlyph(m_entry, glyphOf(m_section), Art::squareAt({0, -10}, 30), color);
    m_entryCaption =
        m_entry->add<TextField>(QRectF(-50, 8, 100, 18), Theme::button.sized(12), captionOf(m_section));
}

void QoMenuButton::addClockFaces()
{
    const QString unknownTime = "--:--";
    TextFormat small = Theme::figures.sized(28);
    small.weight = QFont::Light;
    // Each face has its own fields, and `showClock` fills the two alike, so the time does not jump
    // when they cross over. The dashes stay until its first call.
    m_ore = {m_tile->add<TextField>(QRectF(-100, -58, 200, 76), Theme::figures, unknownTime),
             m_entry->add<TextField>(QRectF(-88, -27, 176, 36), small, unknownTime)};
    m_giorno = {m_tile->add<TextField>(QRectF(-104, 34, 208, 24), Theme::caption.sized(16).centered()),
                m_entry->add<TextField>(QRectF(-90, 9, 180, 18), Theme::caption.sized(12).centered())};
}

void QoMenuButton::showClock(const QString& time, const QString& date)
{
    writeIfChanged(m_ore, time);
    writeIfChanged(m_giorno, date);
}

void QoMenuButton::showFlight(qreal flight)
{
    setPos(m_places.tile + (m_places.bar - m_places.tile) * flight);
    // The faces change over late, when they are nearly of a size.
    const qreal landing = std::clamp((flight - 0.6) / 0.4, 0.0, 1.0);
    // `landing` stays 0 up to a flight of 0.6, is 0.5 at 0.8 and reaches 1 at the end. So the tile
    // is alone at first and both faces show in between, while the tile shrinks from 1 to 68 / 220,
    // about 0.31.
    m_tile->setScale(std::lerp(1.0, landedScale, flight));
    m_tile->setAlpha(1 - landing);
    m_tile->setVisible(landing < 1);
    m_entry->setAlpha(landing);
    m_entry->setVisible(landing > 0);
}

void QoMenuButton::setCurrent(bool current)
{
    if (std::exchange(m_current, current) != current)
        showState();
}

void QoMenuButton::setPressed(bool pressed)
{
    if (std::exchange(m_pressed, pressed) == pressed)
        return;
    // The tile shows a press but not the current section, so `setCurrent` does without this
    // redraw.
    m_tile->redraw();
    showState();
}

void QoMenuButton::showState()
{
    m_entry->redraw();
    // Home and the clock have no caption in their entries.
    if (m_entryCaption)
        m_entryCaption->setTextColor(m_current ? Theme::sectionColor(m_section) : Theme::mutedText);
}
