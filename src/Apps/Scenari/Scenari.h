#pragma once

#include "Apps/QoSection.h"

class Pager;
class SceneWheel;

/// The scenes section: every scene as an icon, on wheels that take turns at the front.
class Scenari : public QoSection {
    Q_OBJECT

public:
    int functionID() const override { return 3; }

    void redrawApp() override { draw(nullptr); }
    /// An open detail view stays, with its icon.
    void reloadApp() override;
    void ioTStateChanged(int id) override;
    void sceneListReceived() override;

protected:
    void startApp() override;
    void onRemovedFromStage() override;

private:
    void clear();
    void draw(QoDevice* kept);
    void addWheels();
    void addPager();
    void viewScrollWheel();

    /// Owns all of one drawing.
    QPointer<DisplayObject> m_container;
    std::vector<SceneWheel*> m_wheels;
    Pager* m_pager = nullptr;
    int m_currWheelNum = 0;
    /// The icon that the last reload kept, until the scene list that follows the reload.
    QPointer<QoDevice> m_keptForList;
};
