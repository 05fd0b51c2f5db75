#pragma once

#include "Toolkit/Panel.h"

class QoDoubleStateButton;

/// The language chooser. A new language is stored at once and takes effect through a reset.
class QoPanel_Languages final : public Panel {
    Q_OBJECT

public:
    QoPanel_Languages();

private:
    void addLanguage(const QString& code, const QString& name);
    void choose(const QString& code);
    void confirm();

    QList<QoDoubleStateButton*> m_flags;
    QString m_actualLanguage;
    QString m_chosenLanguage;
};
