#pragma once

/// What the scenes section needs of a scene's detail view.
namespace SceneDetail {

/// True while a scene's view, or the panel of its actions, is on show: a swipe then belongs to that.
bool isOpen();
/// The cloud permissions of the scene with this id have changed.
void cloudStateChanged(int id);

} // namespace SceneDetail
