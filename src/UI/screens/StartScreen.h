#pragma once

#include "Platform/Stage/DisplayObject.h"

class Clip;
class QoPanel_SystemIcons;
class QoSimpleButton;
class TextField;

/// The first screen: the saved systems, the demo button, and the progress of a connection.
/// It places itself, follows the language, and may start connecting as soon as it reaches the stage.
class StartScreen final : public DisplayObject {
    Q_OBJECT

public:
    StartScreen();

    /// Connects to the system in use.
    void startConnect();
    void enableDemo(bool enabled);
    /// The demo button turns into the caption of a link that is up.
    void showLinkUp();
    void setDownloadingText(const QString& text);
    void setDownloadingProgress(int percent);

    QoSimpleButton* btnDemo = nullptr;
    TextField* statusLine = nullptr;
    TextField* downloadLine = nullptr;
    /// Frame 1 is empty; frame 101 is full.
    Clip* progressBar = nullptr;
    /// Null once a connection has started.
    QPointer<QoPanel_SystemIcons> systemPanel;

protected:
    void onAddedToStage() override;

private:
    void drawIcons();
    void relabel();
    void connectTo(const QString& name, bool demo);

    DisplayObject* m_iconsContainer = nullptr;
    DisplayObject* m_btnStart = nullptr;
    DisplayObject* m_infoDisp = nullptr;
    Clip* m_logo = nullptr;
    bool m_started = false;
};
