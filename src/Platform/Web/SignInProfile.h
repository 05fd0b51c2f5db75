#pragma once

#include <QString>

/// Where the sign-in view keeps its cookies between runs. They are a credential.
namespace SignInProfile {

/// An owner-only folder, made if need be. Empty when that fails: the cookies then stay in memory.
QString folder();
/// Erases the cookies. Views opened from now on start signed out. It does not start the web engine.
void clear();

} // namespace SignInProfile
