/*
 * Offers three languages as tiles of which one is selected, starting with the one in use. Taps
 * only move the selection through choose(); nothing is stored before confirm(). Confirming the
 * language in use just closes the panel, while another one is saved and followed by the question
 * whether to restart.
 */
#include "UI/panels/QoPanel_Languages.h"

#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Toolkit/QoDoubleStateButton.h"
#include "Toolkit/QoPopup.h"
#include "Toolkit/QoSimpleButton.h"
#include "UI/panels/Flags.h"

namespace {

constexpr QSizeF tileSize{196, 180};
constexpr qreal tileGap = 16;

/// A flag over the language's own name for itself.
class LanguageTile final : public QoDoubleStateButton {
public:
    LanguageTile(QPointF pos, const QString& code, const QString& name)
        : QoDoubleStateButton({pos, tileSize}, {}, ToggleLook::Card, Theme::accent),
          m_name(add<TextField>(QRectF(0, 124, tileSize.width(), 40), Theme::button.sized(18), name))
    {
        // choose() finds the tile by this name, so the two must be built alike.
        setName("flag" + code);
        Art::addFlag(this, code, {35, 30, 126, 84});
    }

protected:
    void updateView() override
    {
        // The base goes first because it colours its own label, which is empty here; the visible
        // name then copies that colour.
        QoDoubleStateButton::updateView();
        m_name->setTextColor(label_tf->textColor());
    }

private:
    TextField* m_name;
};

void restart()
{
    if (!qoSettings().isOnPanel())
        qoApp().disableAutoConnect();
    // Demo mode is switched off before the reset, so that the system starts again without it.
    qoSettings().isDemo = false;
    qoApp().resetSystem();
}

} // namespace

QoPanel_Languages::QoPanel_Languages()
    : Panel(centred({3 * tileSize.width() + 2 * tileGap + 2 * padding, 384}), texts().lingua),
      m_actualLanguage(qoSettings().chosenLanguage)
{
    addLanguage("ITA", "Italiano");
    addLanguage("ENG", "English");
    addLanguage("RUS", "Русский");
    choose(m_actualLanguage);
    add<QoSimpleButton>(footerSlot(1), texts().annulla_upper)->onTap(this, &DisplayObject::dispose);
    add<QoSimpleButton>(footerSlot(0), texts().conferma_upper, ButtonLook::Primary, Glyph::Check)
        ->onTap(this, &QoPanel_Languages::confirm);
}

void QoPanel_Languages::addLanguage(const QString& code, const QString& name)
{
    // The tiles so far give the offset: 0, then 212, then 424.
    const QPointF offset(qreal(m_flags.size()) * (tileSize.width() + tileGap), 0);
    m_flags.append(add<LanguageTile>(contentRect().topLeft() + offset, code, name));
    m_flags.last()->onTap(this, [this, code] { choose(code); });
}

void QoPanel_Languages::choose(const QString& code)
{
    m_chosenLanguage = code;
    // Visits every tile, so the one selected before is cleared in the same pass.
    for (QoDoubleStateButton* flag : m_flags)
        flag->setSelected(flag->name() == "flag" + code);
}

void QoPanel_Languages::confirm()
{
    if (m_chosenLanguage == m_actualLanguage) {
        dispose();
        return;
    }
    // Saved before the question is asked, so the new language remains stored whatever the answer.
    qoApp().saveLanguageParam(m_chosenLanguage);
    QoPopup& popup = QoPopup::instance();
    popup.show(texts().war_serve_riavvio, QoPopup::RESTART, this, restart);
    popup.markRestartQuestion();
}
