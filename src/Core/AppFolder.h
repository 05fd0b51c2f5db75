#pragma once

#include <QString>

#include <optional>

/// The folder beside the program that holds `apps/`, `client/`, `language/` and `plugins/`.
namespace AppFolder {

QString path();
/// For programs that do not live in the application folder themselves.
void setPath(const QString& path);

/// The full path of `name` within `subfolder`, or nothing when the name would lead out of it.
/// Every file name that comes from outside goes through here.
std::optional<QString> resolve(const QString& subfolder, const QString& name);

} // namespace AppFolder
