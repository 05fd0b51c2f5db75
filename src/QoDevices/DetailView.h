#pragma once

#include "Context/Factory.h"
#include "Info/QoDvState.h"

class QoDevice;

/// What a detail view is to offer.
struct DetailOptions {
    int prNumOfRow = 6;
    int prNumOfCol = 2;
    /// No state bar and no schedules.
    bool presetOnly = false;
    /// A tap on a preset sends nothing.
    bool readOnly = false;
};

/// A device's detail view as its icon and its controller see it. The icon owns it, shows it in the root
/// beneath itself when its flight ends, closes it on any click that bubbles up to it, and disposes of it.
class DetailView : public DisplayObject {
    Q_OBJECT

public:
    /// Set by the icon before the view comes on the stage.
    DetailOptions options;

    /// While true, icon and controller show and change a scheduled action instead of the device.
    virtual bool editMode() const = 0;
    virtual double tempStateValue() const = 0;
    virtual QString tempStateValueStr() const = 0;
    /// The state of the scheduled action being edited; null without one.
    virtual const QoDvState* editedState() const = 0;
    /// Takes a controller's command as the edited action's future value.
    virtual void manageIconClick(const QoDvState& state) = 0;

    /// After each state update of the device, also while the icon is still flying.
    virtual void valueRefreshed() = 0;
    /// The icon has taken a new record of its device.
    virtual void relabel() = 0;

    /// Unsaved changes: the icon then blinks the confirm panel instead of closing the view.
    virtual bool isScheduleModified() const = 0;
    virtual void viewLampeggiaPannelloConferma() = 0;
    /// The icon calls these two, in this order, just before the view fades out.
    virtual void undoChanges() = 0;
    virtual void closeEsploso() = 0;
};

/// The views by section number, written as text ("1"). Icons of a section without one open nothing.
Factory<DetailView, QoDevice*>& detailViews();
