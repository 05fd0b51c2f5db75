#pragma once

#include "QoDevices/DetailView.h"
#include "UI/esploso/DetailParts.h"

class PresetGrid;
class QoScheduleItem;
class TextField;

/// The detail view of one device: its name, its presets, and its scheduled actions with their editor.
/// The server takes only whole lists, so every way out of an edit sends the whole list or nothing.
class QoEsploso : public DetailView {
    Q_OBJECT

public:
    explicit QoEsploso(QoDevice* device);

    bool editMode() const override { return m_draft.has_value(); }
    double tempStateValue() const override;
    QString tempStateValueStr() const override;
    const QoDvState* editedState() const override { return m_draft ? &m_draft->state() : nullptr; }
    void manageIconClick(const QoDvState& state) override;
    void valueRefreshed() override;
    void relabel() override;
    bool isScheduleModified() const override { return m_isModified; }
    void viewLampeggiaPannelloConferma() override { m_parts.blinkButtons(); }
    void undoChanges() override;
    void closeEsploso() override;

    /// True while it fades out.
    bool isClosed() const { return m_isClosed; }
    /// All but the backdrop.
    DisplayObject* content() const { return m_content; }

protected:
    void onAddedToStage() override;

    // A variant that extends one of these calls it first.
    virtual void draw();
    virtual void showEditPanes();
    virtual void closeEditMode();
    /// The week pane or the calendar comes in, and what a variant adds must make room.
    virtual void hideAllForWeekOrCalendar() {}

    const DetailLayout& layout() const { return m_layout; }

private:
    using Pane = DetailParts::Pane;

    void registerElementEvents();
    void presetSelected(const QoPreset& preset);
    /// While it waits for its list.
    void askForList();
    void onScheduleList(const QoScheduleConfig& list);
    void stopListening() const;
    void viewAsLocked(bool locked = true);
    // Taps are shut out while the editor moves.
    void disableClick() { setClickable(false); }
    void enableClickAfterMs(Milliseconds span);
    void setClickable(bool clickable);

    // Editing, in QoEsplosoEditing.cpp.
    bool mayEdit();
    void onRowTapped(QoScheduleItem* row);
    void onAdd();
    void edit(const QoSchedule& action);
    void showFutureState();
    void updateSelectedSchedule();
    void markModified();
    void onNewTime();
    void onEveryDay();
    void openPane(Pane pane);
    bool takeDatesOf(Pane pane);
    void closeWeekOrCalendar();
    void onConfirm();
    void onDelete();
    void abandonEditing();

    QoDevice& m_device;
    DetailLayout m_layout;
    DisplayObject* m_backdrop;
    DisplayObject* m_content;
    DetailParts m_parts;
    DisplayObject* m_shield;
    // Made when the view first comes on the stage.
    TextField* m_name = nullptr;
    TextField* m_description = nullptr;
    PresetGrid* m_presets = nullptr;
    Timer m_guard;

    std::optional<ScheduleDraft> m_draft;
    std::optional<Pane> m_pane;
    bool m_isModified = false;
    bool m_isLocked = false;
    bool m_isClosed = false;
};
