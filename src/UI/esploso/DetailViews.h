#pragma once

namespace DetailViews {

/// Gives the icons of sections 1 to 5 their detail views.
void install();

} // namespace DetailViews
