/*
 * Looks up the open scene overlays on each call and keeps no state; isOpen() does not count a view
 * that is fading out.
 */
#include "UI/esploso/SceneDetail.h"

#include "Context/QoApp.h"
#include "UI/esploso/QoSceneDetailPanel.h"
#include "UI/esploso/s3_QoEsploso.h"

bool SceneDetail::isOpen()
{
    const auto* view = qoApp().findOpen<s3_QoEsploso>();
    return (view && !view->isClosed()) || qoApp().findOpen<QoSceneDetailPanel>();
}

void SceneDetail::cloudStateChanged(int id)
{
    if (auto* view = qoApp().findOpen<s3_QoEsploso>())
        view->drawIoTStates(id);
}
