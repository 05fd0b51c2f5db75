#include "UI/cameras/CallVolume.h"

#include "Core/Numbers.h"
#include "Info/language.h"
#include "Platform/Host/Host.h"
#include "Toolkit/QoDoubleStateButton.h"
#include "Toolkit/ThemedSlider.h"

#include <cmath>

namespace {

using Answer = std::optional<QJsonValue>;

constexpr QRectF cardRect(49, 88, 152, 432);
constexpr QRectF labelRect(57, 104, 136, 24);
constexpr QPointF glyphCentre(125, 160);
constexpr QRectF sliderRect(102.65, 196.5, 44, 228);
constexpr QRectF muteRect(65, 448, 120, 56);

double numberOf(const Answer& answer)
{
    if (!answer)
        return Numbers::NaN;
    if (answer->isBool())
        return answer->toBool() ? 1 : 0;
    return answer->isString() ? Numbers::toNumber(answer->toString()) : answer->toDouble(Numbers::NaN);
}

/// Only with its capital is "False" a no.
bool meansMuted(const Answer& answer)
{
    return numberOf(answer) != 0 && answer != QJsonValue("False");
}

} // namespace

CallVolume::CallVolume(const QColor& color)
{
    Art::addCard(this, cardRect);
    add<TextField>(labelRect, Theme::overline.centered(), texts().volume_u);
    Art::addGlyph(this, Glyph::VolumeUp, Art::squareAt(glyphCentre, 32), color);

    m_slider = Toolkit::addSlider(this, sliderRect, color);
    m_slider->setName("sldOut");
    m_slider->setValue(m_initVol);
    tintClip(m_slider, color);
    connect(m_slider, &SkinnedSlider::changed, this, &CallVolume::onSlide);

    m_mute = add<QoDoubleStateButton>(muteRect, QString(), ToggleLook::Filled, color);
    m_mute->setName("btnMute");
    m_mute->setGlyph(Glyph::VolumeOff, 28);
    m_mute->onTap(this, &CallVolume::onMute);

    if (host().isAvailable())
        askHost();
}

void CallVolume::restore() const
{
    if (std::isfinite(m_initVol) && m_initVol != 0)
        host().send(Host::Command::setVol, Numbers::toText(m_initVol));
}

void CallVolume::askHost()
{
    m_initVol = Numbers::NaN;
    host().call(this, Host::Call::volume, [this](const Answer& answer) {
        m_initVol = numberOf(answer);
        if (std::isfinite(m_initVol))
            m_slider->setValue(m_initVol);
    });
    // A call starts unmuted whatever the answer is.
    host().call(this, Host::Call::mute, [](const Answer&) {});
}

void CallVolume::onSlide(qreal value)
{
    const int volume = qRound(value);
    if (std::exchange(m_lastSent, volume) != volume)
        host().send(Host::Command::setVol, QString::number(volume));
}

void CallVolume::onMute()
{
    if (!host().isAvailable())
        return;
    // The host takes the state to leave, not the one to enter.
    host().send(Host::Command::setMute, m_isMute ? "true" : "false");
    host().call(this, Host::Call::mute, [this](const Answer& answer) {
        m_isMute = meansMuted(answer);
        m_mute->setSelected(m_isMute);
    });
}
