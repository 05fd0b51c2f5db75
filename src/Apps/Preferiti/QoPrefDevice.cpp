/*
 * Builds a favourite device's tile and keeps it in step with the state held in the settings'
 * device list. The constructor looks the device up by id, then adds the texts, the picture, the
 * controller and the lock badge, and ends with setDvState(), which later state changes go through
 * as well. That method passes the state on to the tooltip, the visual, the error badge and the
 * controller. In the other direction, sendDvState() hands commands to the manager. A device absent
 * from the list gets an error text and a lock badge, but no visual and no controller.
 */
#include "Apps/Preferiti/QoPrefDevice.h"

#include "Apps/Preferiti/PrefArt.h"
#include "Apps/Preferiti/PresetOverlay.h"
#include "Apps/Preferiti/controller/QoPrefUserInteraction.h"
#include "Apps/Preferiti/visual/PrefVisual.h"
#include "Art/IconCatalogue.h"
#include "Connection/QoManager.h"
#include "Context/QoApp.h"
#include "Info/QoSettings.h"

#include <cmath>

namespace {

constexpr QRectF nameBox(68, 22, 244, 44);
constexpr QRectF descriptionBox(26, 68, 328, 50);
constexpr QRectF toolTipBox(26, 316, 328, 44);
constexpr QRectF errorBadge(22, 22, 44, 44);
constexpr QRectF lockBadge(314, 22, 44, 44);
constexpr int smallestText = 15;
constexpr IconKind plainIcon{"plain", Glyph::Widgets, Glyph::Widgets};

TextField* addText(DisplayObject* tile, const QRectF& box, const TextFormat& format, const QString& text = {})
{
    auto* field = tile->add<TextField>(box, format.colored(prefTheme().lightColor), text);
    // Text may shrink to two thirds of its size but not below 15: size 24 gives 16, while size 20
    // gives 13 and is held at 15.
    field->setSmallestSize(std::max(smallestText, format.size * 2 / 3));
    return field;
}

DisplayObject* addBadge(DisplayObject* tile, const QString& name, const QRectF& rect, Glyph glyph,
                        const QColor& color)
{
    auto* badge = tile->add();
    badge->setName(name);
    badge->setTouchable(false);
    Art::addCard(badge, rect, {color, {}, rect.width()});
    Art::addGlyph(badge, glyph, rect.adjusted(9, 9, -9, -9), Theme::textOn(color));
    return badge;
}

/// These have nothing beside their picture.
bool isPictureAlone(const QoDvConfig& config)
{
    const QString& type = config.dvType;
    return (config.isLocked && type != "qodAnalogSlider") || type == "qodMediaCat" || type == "qodScene" ||
           type == "qodPopup";
}

} // namespace

QoPrefDevice::QoPrefDevice(QoPreferiti& screen, const QoPreferito& node) : m_screen(screen), m_config(node)
{
    const auto* listed = qoSettings().dvConfigList.find(node.idDv);
    m_isMissing = !listed;
    if (listed)
        m_config.qoDvState = listed->front()->qoDvState;
    // NaN is not equal to 0, so it takes the finite check to replace it.
    if (m_config.step == 0 || !std::isfinite(m_config.step))
        m_config.step = 1;

    Art::addCard(this, PrefArt::tileCard, {Theme::card, prefTheme().mainColor, PrefArt::tileCorner});
    addText(this, nameBox, Theme::title.centered(), listed ? node.shortLabel : "ERRORE!");
    addText(this, descriptionBox, Theme::body.sized(20).aligned(Qt::AlignHCenter | Qt::AlignTop),
            listed ? node.description : "Dispositivo non trovato! Controlla configuratore!")
        ->setWordWrap(true);
    m_lblToolTip = addText(this, toolTipBox, Theme::heading.sized(24).centered());

    addPicture();
    // The picture has to be there first, because a controller may look at visual() while it is
    // being built.
    if (listed)
        m_controller = QoPrefUserInteraction::addTo(*this, node);
    if (!listed || node.isLocked)
        addBadge(this, "maskLocked", lockBadge, Glyph::Lock, prefTheme().mainColor);
    setDvState();
}

void QoPrefDevice::addPicture()
{
    const IconKind* kind = IconCatalogue::find(m_config.idIcon, m_config.dvType);
    const bool isCentred = m_isMissing || isPictureAlone(m_config);
    if (kind && !m_isMissing)
        m_visual = PrefVisual::addTo(*this, m_config, *kind);
    if (m_visual) {
        if (isCentred)
            m_visual->centerIt();
        return;
    }
    m_icoSet = add<Shape>(QRectF(), Draw());
    PrefArt::setDisc(m_icoSet, PrefArt::picture, kind ? kind : &plainIcon, false);
    // The disc is drawn at its usual place in the tile, so the shift is the distance from its
    // centre to the tile's middle.
    if (isCentred)
        m_icoSet->setX(PrefArt::tileSize / 2 - PrefArt::picture.center().x());
}

DisplayObject* QoPrefDevice::picture() const
{
    return m_visual ? m_visual : m_icoSet;
}

void QoPrefDevice::setDvState()
{
    // A missing device took no state from the list, so the pointer below must not be followed.
    if (m_isMissing)
        return;
    const QoDvState& state = *m_config.qoDvState;
    if (state.messageState == QoDvState::stateTypeWarning)
        m_lblToolTip->setText(state.messageString);
    // For stateTypeTrans the visual keeps its last look, but the badge and the controller are
    // still brought up to date.
    if (m_visual && state.stateType != QoDvState::stateTypeTrans)
        m_visual->refresh();
    showErrorBadge(state.stateType == QoDvState::stateTypeError ||
                   state.messageState == QoDvState::stateTypeMsgError);
    if (m_controller)
        m_controller->valueRefreshed();
}

void QoPrefDevice::showErrorBadge(bool shown)
{
    if (!shown)
        drop(m_errorBadge);
    else if (!m_errorBadge)
        m_errorBadge = addBadge(this, "iconaStatoErroreBig", errorBadge, Glyph::PriorityHigh, Theme::danger);
}

void QoPrefDevice::sendDvState(const QoDvState& state) const
{
    if (QoManager* manager = qoApp().qoManager())
        manager->sendDvState(state);
}

QString QoPrefDevice::verifyAndGetPreset(double value) const
{
    // The match is exact: with presets at 10 and 20, a value of 20.5 gives an empty string.
    const auto preset = std::ranges::find(m_config.presets, value, &QoPreset::number);
    return preset == m_config.presets.end() ? QString() : preset->label;
}

bool QoPrefDevice::isLifted() const
{
    // An overlay can still be alive without a display parent, and then it does not count as
    // lifted.
    return isAlive(m_overlay) && m_overlay->displayParent();
}

void QoPrefDevice::startEsploso()
{
    if (isAlive(m_overlay))
        return;
    m_overlay = make<PresetOverlay>(*this);
    m_overlay->open();
}
