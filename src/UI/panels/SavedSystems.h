#pragma once

/// The registry's list of saved systems, by index.
namespace SavedSystems {

bool contains(int index);
/// Makes that record the registry's system in use.
void use(int index);

} // namespace SavedSystems
