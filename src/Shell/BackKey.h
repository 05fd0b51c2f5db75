#pragma once

#include <QObject>
#include <QPointer>

class DisplayObject;

/// The Back key: the first press shows a hint, and a second one while it shows closes the program.
class BackKey : public QObject {
    Q_OBJECT

public:
    explicit BackKey(DisplayObject* root);

    void press();

signals:
    void exitRequested();

private:
    DisplayObject* m_root;
    QPointer<DisplayObject> m_popUpLight;
};
