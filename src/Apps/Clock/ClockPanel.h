#pragma once

#include "Platform/Stage/DisplayObject.h"

class TextField;

/// The date and time being set: two cards that flank the clock face.
class ClockPanel : public DisplayObject {
    Q_OBJECT

public:
    ClockPanel();

    void setDate(CivilDateTime date);
    /// With seconds 0. A day past the end of the month carries over.
    CivilDateTime date() const;

signals:
    void timeStepped();
    void confirmed();
    void cancelled();

private:
    struct Field {
        int lowest;
        int highest;
        /// Otherwise it stops at its ends.
        bool wraps = true;
        int value = 0;
        TextField* label_tf = nullptr;

        void set(int wanted);
    };

    void addField(Field& field, const QString& name, QPointF pos, const QString& caption);

    Field m_fldGiorno{1, 31};
    Field m_fldMese{1, 12};
    Field m_fldAnno{1900, 9999, false};
    Field m_fldOra{0, 23};
    Field m_fldMin{0, 59};
};
