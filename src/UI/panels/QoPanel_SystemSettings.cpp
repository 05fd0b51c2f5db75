/*
 * Edits one saved system in a full-screen form and, on confirming, stores it and makes it the one
 * in use. The constructor picks the record, a saved one or the default, builds the widgets and
 * then fills them. Confirming checks the input, turns the widgets back into a record, writes that
 * into the registry's list and saves it. Deleting takes the record out of the list and falls back
 * to the first one left.
 */
#include "UI/panels/QoPanel_SystemSettings.h"

#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Host/Host.h"
#include "Platform/Store/Deployment.h"
#include "Toolkit/QoPopup.h"
#include "Toolkit/QoSimpleButton.h"
#include "Toolkit/QoTextField.h"
#include "Toolkit/checkBox.h"
#include "UI/panels/SavedSystems.h"
#include "UI/screens/QoButtonSingleSystem.h"
#include "UI/screens/StartScreen.h"

#include <cmath>

namespace {

constexpr QRectF titleBox(88, 12, 912, 56);
constexpr QRectF iconCard(24, 88, 220, 332);
constexpr QRectF fieldsCard(256, 88, 744, 332);
constexpr QRectF pinHintBox(284, 366, 692, 42);
constexpr QRectF usersCard(24, 432, 976, 152);
constexpr QRectF flagsCard(24, 596, 976, 68);
constexpr QRectF deleteButton(24, 684, 190, 60);
constexpr QRectF cancelButton(608, 684, 190, 60);
constexpr QRectF confirmButton(810, 684, 190, 60);
constexpr qreal cardPadding = 24;

constexpr int highestUser = 16;
constexpr int usersPerRow = 9;

QRectF fieldRect(int row, int column)
{
    return {280.0 + 356 * column, 132.0 + 88 * row, 340, 52};
}

void addCaptionedCard(DisplayObject* parent, const QRectF& card, const QString& caption = {})
{
    Art::addCard(parent, card, {.corner = Theme::largeCorner});
    if (!caption.isEmpty()) {
        const QRectF box(card.left() + cardPadding, card.top() + 20, card.width() - 2 * cardPadding, 22);
        parent->add<TextField>(box, Theme::caption, caption);
    }
}

QString removeWhite(QString text)
{
    text.removeIf([](QChar character) { return character.isSpace(); });
    return text;
}

// A port of 0 or NaN counts as not set and shows as an empty field, which inputCorrect then
// reports as missing.
QString portText(double port)
{
    return port == 0 || std::isnan(port) ? QString() : Numbers::toText(port);
}

double portOf(const TextField* field)
{
    return field->text().toUInt();
}

/// Only digits: a port read up to its first letter would be stored as another port. Nor is a port that no
/// link can use stored, as it fails only later, on connecting.
bool isPort(const TextField* field)
{
    const QString& text = field->text();
    if (!std::ranges::all_of(text, [](QChar character) { return character >= u'0' && character <= u'9'; }))
        return false;
    // An empty field gets past the digit test, and so does a number too big for uint; toUInt fails
    // for both and sets this to false. 65535 passes, 0 and 65536 do not.
    bool isNumber = false;
    const uint port = text.toUInt(&isNumber);
    return isNumber && port >= 1 && port <= 65535;
}

bool isPin(const TextField* field)
{
    return field->text().isEmpty() || Numbers::isNumber(field->text());
}

void connectAtOnce()
{
    qoApp().resetApp();
    if (auto* start = qoApp().findOpen<StartScreen>())
        start->startConnect();
    else
        qoApp().startConnection(false);
    qoApp().pushPersistent();
}

QoAddress newSystem()
{
    return {.descrizione = "Impianto", .ipIn = deployment().defaultServerAddress, .userID = "0"};
}

} // namespace

QoPanel_SystemSettings::QoPanel_SystemSettings(int settingID) : m_record(newSystem())
{
    // Any other index leaves m_settingID empty, which later marks the record as new: no delete
    // button, and confirm appends.
    if (SavedSystems::contains(settingID)) {
        m_settingID = settingID;
        m_record = qoSettings().systemsArray[settingID];
    }
    Art::addBackdrop(this);
    setCoversWidgets(true);
    onTap(this, [] {});
    add<TextField>(titleBox, Theme::title.colored(Theme::accent), texts().cfg_impianto);

    addCaptionedCard(this, iconCard, texts().icona);
    iconSelector = add<QoButtonSingleSystem>();
    iconSelector->setPos(iconCard.topLeft() + QPointF(cardPadding, 44));
    // The fields and tick boxes must exist before fill writes to them, and addButtons needs
    // m_settingID as settled above.
    addFields();
    addTickBoxes();
    addButtons();
    fill();
}

void QoPanel_SystemSettings::addFields()
{
    using Toolkit::addInputField;
    const language& text = texts();
    addCaptionedCard(this, fieldsCard);
    inputNome = addInputField(this, text.nome_impianto, fieldRect(0, 0));
    inputIP = addInputField(this, text.ip_indirizzo, fieldRect(0, 1), EntryKind::ADDRESS);
    inputPort1 = addInputField(this, text.porta1, fieldRect(1, 0), EntryKind::NUMBER);
    inputPort2 = addInputField(this, text.porta2, fieldRect(1, 1), EntryKind::NUMBER);
    inputPassword = addInputField(this, text.inserisci_codicepin_fac, fieldRect(2, 0), EntryKind::PASSWORD);
    inputPasswordSic = addInputField(this, text.inserisci_codice_sicur, fieldRect(2, 1), EntryKind::PASSWORD);
    add<TextField>(pinHintBox, Theme::caption, text.descrizione_pin)->setWordWrap(true);

    QoTextField::autoFill(this);
    // White space is taken out on each change, so "10 20" becomes "1020". The name is left out, as
    // it may contain spaces.
    for (TextField* field : {inputIP, inputPort1, inputPort2, inputPassword, inputPasswordSic})
        connect(field, &TextField::changed, field, [field] { field->setText(removeWhite(field->text())); });
}

void QoPanel_SystemSettings::addTickBoxes()
{
    addCaptionedCard(this, usersCard, texts().seleziona_utente);
    // Eighteen boxes in two rows of nine. The one past highestUser is Web: i = 17 gives column 8,
    // row 1, the last cell.
    for (int i = 0; i <= highestUser + 1; ++i) {
        const QString user = i > highestUser ? "Web" : QString::number(i);
        const QPoint cell(104 * (i % usersPerRow), 50 * (i / usersPerRow));
        auto* box = add<checkBox>(usersCard.topLeft() + QPointF(cardPadding, 52) + cell);
        box->addLabel(user, 48);
        // The tap goes through chooseUser rather than flipping the box, so the boxes act as one
        // choice and a tap on the ticked one leaves it ticked.
        box->onTap(this, [this, user] { chooseUser(user); });
        chkId.insert(user, box);
    }

    addCaptionedCard(this, flagsCard);
    const auto addFlag = [this](qreal x, const QString& label) {
        auto* box = add<checkBox>(QPointF(x, flagsCard.center().y() - checkBox::boxSize / 2));
        box->addLabel(label, 350);
        box->onTap(box, [box] { box->setValore(!box->valore()); });
        return box;
    };
    // Lined up with the columns of users 0 and 4, so the user boxes must be made first: looking up
    // a missing key would yield a null box.
    chkAutostart = addFlag(chkId["0"]->x(), texts().connessione_avvio);
    chkPreferiti = addFlag(chkId["4"]->x(), texts().selez_preferiti);
}

void QoPanel_SystemSettings::addButtons()
{
    btnElimina =
        add<QoSimpleButton>(deleteButton, texts().elimina_upper_case, ButtonLook::Danger, Glyph::Delete);
    // The test is for an index being there, not for its value, so system 0 can be deleted too.
    btnElimina->setVisible(m_settingID && !qoSettings().isOnPanel());
    btnElimina->onTap(this, [this] {
        QoPopup::instance().show(texts().sicuro_voler_eliminare, QoPopup::OK_CANCEL, this,
                                 [this] { remove(); });
    });
    btnAnnulla = add<QoSimpleButton>(cancelButton, texts().annulla_upper);
    btnAnnulla->onTap(this, [this] { dispose(); });
    btnConferma =
        add<QoSimpleButton>(confirmButton, texts().conferma_upper, ButtonLook::Primary, Glyph::Check);
    btnConferma->onTap(this, &QoPanel_SystemSettings::confirm);
}

void QoPanel_SystemSettings::fill()
{
    inputNome->setText(m_record.descrizione);
    inputIP->setText(m_record.ipIn);
    inputPort1->setText(portText(m_record.port1));
    inputPort2->setText(portText(m_record.port2));
    inputPassword->setText(m_record.userPwd.text());
    inputPasswordSic->setText(m_record.userSecurePwd.text());
    iconSelector->setIcon(m_record.icon);
    chkAutostart->setValore(m_record.autoConnect);
    chkPreferiti->setValore(m_record.isPreferiti);

    // A stored user that is empty or holds the words null or undefined is taken as user 0. One
    // without a box, such as 20, ticks nothing but is stored again on confirming.
    const QString& user = m_record.userID;
    chooseUser(user.isEmpty() || user == "null" || user == "undefined" ? "0" : user);
}

void QoPanel_SystemSettings::chooseUser(const QString& user)
{
    m_tmpCliNum = user;
    for (auto box = chkId.cbegin(); box != chkId.cend(); ++box)
        box.value()->setValore(box.key() == user);
}

bool QoPanel_SystemSettings::inputCorrect() const
{
    // Order matters, as only the first failure is shown: an empty port also fails isPort, so the
    // tests for empty fields come first and give the more fitting message.
    const std::pair<bool, const QString&> checks[] = {
        {inputNome->text().isEmpty(), texts().err_nome_null},
        {inputIP->text().isEmpty(), texts().err_ip_null},
        {inputPort1->text().isEmpty(), texts().err_dati_null},
        {inputPort2->text().isEmpty(), texts().err_web_null},
        {!isPort(inputPort1), texts().err_nan_dati},
        {!isPort(inputPort2), texts().err_nan_web},
        {!isPin(inputPassword) || !isPin(inputPasswordSic), texts().err_nan_password},
    };
    for (const auto& [failed, message] : checks) {
        if (failed) {
            QoPopup::instance().show(message, QoPopup::OK, this);
            return false;
        }
    }
    return true;
}

QoAddress QoPanel_SystemSettings::editedRecord() const
{
    // From a copy, so that a PIN which could not be read and was left alone stays as it is stored.
    QoAddress record = m_record;
    record.selected = true;
    record.descrizione = inputNome->text();
    record.ipIn = inputIP->text();
    record.ipOut = "127.0.0.1";
    record.port1 = portOf(inputPort1);
    record.port2 = portOf(inputPort2);
    record.userID = m_tmpCliNum;
    record.userPwd = inputPassword->text();
    record.userSecurePwd = inputPasswordSic->text();
    record.icon = iconSelector->currentFrame();
    record.autoConnect = chkAutostart->valore() || qoSettings().isOnPanel();
    record.isPreferiti = chkPreferiti->valore();
    return record;
}

void QoPanel_SystemSettings::confirm()
{
    if (!inputCorrect())
        return;
    QoSettings& settings = qoSettings();
    std::vector<QoAddress>& systems = settings.systemsArray;
    const QoAddress record = editedRecord();
    // The index is tested again, because the list may have changed since the editor was opened; if
    // it no longer fits, the record is appended instead.
    if (m_settingID && SavedSystems::contains(*m_settingID)) {
        // If this record connects at start, the flag is cleared on the others; if not, theirs stay
        // as they are. The record is written after the loop, so its own flag survives.
        for (QoAddress& other : systems)
            other.autoConnect = other.autoConnect && !record.autoConnect;
        systems[*m_settingID] = record;
    } else {
        m_settingID = static_cast<int>(systems.size());
        systems.push_back(record);
    }
    SavedSystems::use(*m_settingID);
    dispose();

    if (settings.isSimulator) {
        qoApp().saveSystemDefault(record, record.autoConnect, false);
        connectAtOnce();
        return;
    }
    // Asked first, because the reset ends the demo.
    const bool restartsTerminal = settings.isOnPanel() && !settings.isDemo;
    // The save stands first in the condition, so it runs whether or not a reboot is due; the
    // reboot is sent only if it returned true.
    if (qoApp().saveSystemDefault(record, record.autoConnect, true) && restartsTerminal)
        host().send(Host::Command::reboot, "ewf");
}

void QoPanel_SystemSettings::remove()
{
    dispose();
    if (!m_settingID || !SavedSystems::contains(*m_settingID))
        return;
    qoApp().disableAutoConnect();
    std::vector<QoAddress>& systems = qoSettings().systemsArray;
    systems.erase(systems.begin() + *m_settingID);
    // The records after the erased one have moved down by one, so a kept index could point at the
    // wrong system.
    qoSettings().selectedSystem = 0;
    // The first record is passed as a copy, not as a reference into the list, so a change to the
    // list during the save cannot reach it.
    if (systems.empty())
        qoApp().clearSystemArray();
    else
        qoApp().saveSystemDefault(QoAddress(systems.front()), false, true);
}
