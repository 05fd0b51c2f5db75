#pragma once

#include "Platform/Stage/DisplayObject.h"

class QoSimpleButton;

/// The demo's guided tour: twelve pages, each pointing at something that can be tried at once.
class Help final : public DisplayObject {
    Q_OBJECT

public:
    Help();

private:
    void next();
    void showWelcome();
    void showPage();
    void point();

    DisplayObject* m_content;
    QoSimpleButton* m_btnNext;
    QPointer<DisplayObject> m_pointer;
    Timer m_pointing;
    int m_page = 1;
};
