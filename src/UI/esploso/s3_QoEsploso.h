#pragma once

#include "Info/QoSceneConfig.h"
#include "UI/esploso/QoEsploso.h"

class QoSceneDetailPanel;
class TextField;
class checkBox;

/// A scene's detail view. Beside the schedules it offers the scene's own actions, and the cloud
/// services that may run it.
class s3_QoEsploso : public QoEsploso {
    Q_OBJECT

public:
    explicit s3_QoEsploso(QoDevice* device);

    /// Redraws the tick boxes if `id` is this scene's.
    void drawIoTStates(double id);

protected:
    void draw() override;
    void showEditPanes() override;
    void closeEditMode() override;
    void hideAllForWeekOrCalendar() override;

private:
    struct Permission {
        CloudService service;
        checkBox* box;
        TextField* label;
    };

    DisplayObject* addDetailsBar();
    DisplayObject* addVocalGroup();
    void onPermissionTapped(const Permission& permission) const;
    void openPanel();
    void onNewSceneListReceived();

    /// Null for an icon that is no scene.
    std::shared_ptr<QoSceneConfig> m_sceneConfig;
    std::vector<Movable> m_groups;
    std::vector<Permission> m_permissions;
    QPointer<QoSceneDetailPanel> m_panel;
};
