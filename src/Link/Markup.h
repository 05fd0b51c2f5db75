#pragma once

#include <QString>

/// The pieces of an outgoing message. Qt's XML writer would self-close empty elements and escape
/// differently.
namespace Markup {

/// With & < > as entities, and without the characters that XML forbids: a zero would end the frame.
QString escaped(const QString& text);
/// ` name="value"`, the value escaped, quotes included.
QString attribute(const QString& name, const QString& value);

/// `content` and `attributes` are markup and go in unchanged.
QString element(const QString& name, const QString& content = {}, const QString& attributes = {});
QString textElement(const QString& name, const QString& text);
QString numberElement(const QString& name, double value);
/// Holds "1" or "0".
QString flagElement(const QString& name, bool flag);

} // namespace Markup
