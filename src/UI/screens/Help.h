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

    DisplayObject* m_content;
    QoSimpleButton* m_btnNext;
    QPointer<DisplayObject> m_pointer;
    int m_page = 1;
};
