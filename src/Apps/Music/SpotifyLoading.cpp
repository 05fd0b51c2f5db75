/*
 * Slides a banner with a spinner in from above and follows one Spotify object. A failure swaps the
 * spinner for a warning and leaves the banner up; completion slides it out and disposes of it.
 */
#include "Apps/Music/SpotifyLoading.h"

#include "Art/Shapes.h"
#include "Info/language.h"
#include "Platform/Stage/Tween.h"
#include "Spotify/Spotify.h"

namespace {
constexpr QPointF hiddenPos(290, -100);
constexpr QRectF banner(0, 10, 444, 60);
constexpr QRectF symbol(18, 25, 30, 30);
constexpr Milliseconds slideTime = 500ms;
} // namespace

SpotifyLoading::SpotifyLoading(const Spotify& spotify)
{
    const QColor color = Theme::sectionColor(6);
    Art::addCard(this, banner, {Theme::raisedCard, color});
    m_spinner = Art::addSpinner(this, symbol.center(), symbol.width() - 4, color);
    m_label = add<TextField>(banner.adjusted(64, 4, -16, -4), Theme::body, texts().caricamento);
    m_label->setWordWrap(true);
    setPos(hiddenPos);
    Tween::to(this, slideTime, {.y = 0});

    connect(&spotify, &Spotify::failed, this, &SpotifyLoading::showError);
    connect(&spotify, &Spotify::completed, this, [this, &spotify] {
        // Cut off first, so that no second completion restarts the exit and no late failure
        // changes the text. The banner rests for 500 ms and then takes 500 ms to leave.
        spotify.disconnect(this);
        Tween::to(this, slideTime, {.y = hiddenPos.y()}, {.delay = slideTime}).then(this, [this] {
            dispose();
        });
    });
}

void SpotifyLoading::showError(const QString& message)
{
    if (!message.isEmpty())
        m_label->setText(message);
    // The pointer is null after the first failure, so later ones change only the text and add no
    // second warning.
    if (DisplayObject* spinner = std::exchange(m_spinner, nullptr)) {
        spinner->dispose();
        Art::addGlyph(this, Glyph::Warning, symbol, Theme::danger);
    }
}
