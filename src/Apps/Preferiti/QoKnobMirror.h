#pragma once

#include "Platform/Stage/DisplayObject.h"

class KnobDial;

/// The enlarged copy of a knob that is being worked, drawn around it over the dimmed screen. It lies at
/// the stage's origin and takes the pointer everywhere but on the knob itself.
class QoKnobMirror : public DisplayObject {
    Q_OBJECT

public:
    explicit QoKnobMirror(const KnobDial& knobParent);

    /// Held within 0 to 100.
    void setValue(int value);
    /// From now on the knob beneath gets nothing either.
    void coverKnob();
    const KnobDial& dial() const;

private:
    class Dial;
    Dial* m_dial;
};
