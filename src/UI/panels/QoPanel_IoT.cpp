/*
 * Lists the cloud services as rows, each with a state text and a button, and puts a binding
 * request beneath them. A button sends the opposite of the service's stored flag and leaves its
 * row alone. The rows are painted from the settings, once at construction and again at each
 * iotServicesReceived. The number of rows so far sets the place of the next, so addBinding has to
 * follow the last addService.
 */
#include "UI/panels/QoPanel_IoT.h"

#include "Connection/QoManager.h"
#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Toolkit/QoSimpleButton.h"

namespace {

constexpr qreal rowHeight = 72;
constexpr qreal rowPitch = 80;
constexpr QSizeF buttonSize{190, 48};
// (72 - 48) / 2 = 12, used above and below the button and also to its right.
constexpr qreal inset = (rowHeight - buttonSize.height()) / 2;

QRectF buttonIn(const QRectF& row)
{
    return {QPointF(row.right() - inset - buttonSize.width(), row.center().y() - buttonSize.height() / 2),
            buttonSize};
}

void sendToSocketServiceModify(CloudService service)
{
    // The flag is read at the tap, not when the row is built, so the request follows the latest
    // report: 1 asks for off, 0 for on.
    if (QoManager* manager = qoApp().qoManager())
        manager->sendServiceIOTPermission(service, qoSettings().iotServices.cloudFlag(service) <= 0);
}

} // namespace

QoPanel_IoT::QoPanel_IoT() : Panel(centred({720, 620}), texts().iot_long)
{
    addService(CloudService::GoogleHome, "Google Home", Glyph::Speaker);
    addService(CloudService::AmazonAlexa, "Alexa", Glyph::RecordVoiceOver);
    addService(CloudService::Telegram, "Telegram", Glyph::Send);
    addService(CloudService::Ifttt, "IFTTT", Glyph::Bolt);
    addBinding();

    const QRectF closeRect = footerSlot(0);
    add<TextField>(footerSlot(-1, contentRect().width() - closeRect.width() - inset), Theme::body,
                   "Serial: " + qoSettings().shownSerial());
    add<QoSimpleButton>(closeRect, texts().chiudi_upper)->onTap(this, &DisplayObject::dispose);

    // The first drawing uses what the settings already hold; the signal brings only later reports.
    DrawServicesState();
    connect(&qoApp(), &QoApp::iotServicesReceived, this, &QoPanel_IoT::DrawServicesState);
}

void QoPanel_IoT::addService(CloudService service, const QString& name, Glyph glyph)
{
    // The area is relative to the row, whose own position carries the offset: the third row stands
    // 2 * 80 = 160 below the first.
    const QRectF area({}, QSizeF(contentRect().width(), rowHeight));
    auto* row = add();
    row->setName(name);
    row->setPos(contentRect().topLeft() + QPointF(0, qreal(m_rows.size()) * rowPitch));
    Art::addCard(row, area);
    Art::addGlyph(row, glyph, Art::squareAt({38, rowHeight / 2}, 30), Theme::accent);
    row->add<TextField>(QRectF(72, 12, 340, 26), Theme::strong.sized(18), name);
    auto* state = row->add<TextField>(QRectF(72, 38, 340, 22), Theme::caption, texts().disattiva);

    auto* toggle = row->add<QoSimpleButton>(buttonIn(area), texts().abilita_schedulazioni.toUpper());
    toggle->onTap(this, [service] { sendToSocketServiceModify(service); });
    // A card of the panel's colour at 0.7 opacity dims the button from the start, until a report
    // shows that the service is offered.
    Shape* blocker = Art::addCard(toggle, {{}, buttonSize}, {Theme::withAlpha(Theme::card, 0.7), {}});
    blocker->setName("blocker");
    m_rows.push_back({service, state, toggle, blocker});
}

void QoPanel_IoT::addBinding()
{
    const QRectF content = contentRect();
    // After four rows the box begins 4 * 80 + 8 = 328 below the top of the content.
    const QRectF area(content.left(), content.top() + qreal(m_rows.size()) * rowPitch + 8, content.width(),
                      96);
    Art::addCard(this, area, {{}, Theme::outline});
    // The right margin of 190 + 2 * 12 = 214 keeps the wrapped text clear of the button.
    add<TextField>(area.adjusted(20, 4, -buttonSize.width() - 2 * inset, -4), Theme::caption.sized(15),
                   texts().iot_associa_info)
        ->setWordWrap(true);
    auto* bind = add<QoSimpleButton>(buttonIn(area), texts().iot_associa, ButtonLook::Plain, Glyph::Link);
    bind->setName("btnBinding");
    // The server answers nothing, so the button itself shows that the request went out.
    bind->onTap(this, [bind] {
        QoManager* manager = qoApp().qoManager();
        // Without a manager, or when the call returns false, the button keeps its plain look and
        // can be pressed again.
        if (manager && manager->setIoTBinding()) {
            bind->setButtonLook(ButtonLook::Primary);
            bind->setGlyph(Glyph::Check);
        }
    });
}

void QoPanel_IoT::DrawServicesState()
{
    for (const ServiceRow& row : m_rows) {
        const int value = qoSettings().iotServices.cloudFlag(row.service);
        // A service that is not offered keeps the row it has.
        if (value < 0)
            continue;
        const bool isOn = value > 0;
        // Once uncovered, a button stays so: a later negative flag leaves the loop before this
        // point, and nothing here shows the cover again.
        row.blocker->setVisible(false);
        row.state->setText(isOn ? texts().attiva : texts().disattiva);
        row.state->setTextColor(isOn ? Theme::success : Theme::mutedText);
        row.toggle->setLabel(
            (isOn ? texts().disabilita_schedulazioni : texts().abilita_schedulazioni).toUpper());
        row.toggle->setButtonLook(isOn ? ButtonLook::Primary : ButtonLook::Plain);
    }
}
