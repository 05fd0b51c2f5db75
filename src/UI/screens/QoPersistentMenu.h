#pragma once

#include "Art/Glyph.h"
#include "Platform/Stage/DisplayObject.h"

class QoSimpleButton;
class TextField;

/// The drop-down: a handle above every screen, and a sheet with the link's state and the settings.
class QoPersistentMenu final : public DisplayObject {
    Q_OBJECT

public:
    QoPersistentMenu();

    void connesso();
    void nonConnesso();
    void showPasswordItem(bool show);
    void showSettingsPref(bool show);
    void showIotOptions(bool show);

    /// Does nothing until the sheet has finished opening.
    void closeTendina();
    /// Slides the sheet away, then fades in `panel`, which has just been opened. Null only closes.
    void reveal(DisplayObject* panel);

    // Bottom first.
    DisplayObject* const bgMask;
    QoSimpleButton* const mainButton;
    DisplayObject* const tendina;
    DisplayObject* const persistentLogo;

signals:
    /// The theme panel belongs to the favourites; whoever opens it passes it to `reveal`.
    void themeRequested();

private:
    void addStatusLine();
    QoSimpleButton* makeEntry(Glyph glyph, std::function<void()> action);
    void showEntry(QoSimpleButton* entry, bool show);
    void refreshLanguage();
    void refreshStatus();

    void openTendina();
    void slideAway();
    void closeWithFb(std::function<void()> action);
    void showAsOpen(bool open, Milliseconds fade);

    void showImpianti();
    void showUtili();
    void showResetChoice();
    void showPasswordPanel();
    void showIoTMenu();

    DisplayObject* m_shade;
    DisplayObject* m_connectionDot = nullptr;
    TextField* m_lblStatoConnessione = nullptr;
    TextField* m_lblConnesso = nullptr;
    QoSimpleButton* m_btnImpianti;
    QoSimpleButton* m_btnUtili;
    QoSimpleButton* m_btnReset;
    QoSimpleButton* m_btnPassword;
    QoSimpleButton* m_btnSetPreferiti;
    QoSimpleButton* m_btnIoT;
    QList<QoSimpleButton*> m_entries;

    std::optional<QString> m_connectedTo;
    bool m_isTendinaOpen = false;
    bool m_isActionDue = false;
};
