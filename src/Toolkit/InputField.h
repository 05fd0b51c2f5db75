#pragma once

#include "Platform/Stage/TextField.h"

/// How text is typed. A field's name ends in this digit.
enum class EntryKind { TEXT = 1, NUMBER, PASSWORD, ADDRESS };

namespace Toolkit {

/// An editable field in a sunken well, as a direct child of `panel`, ready for `QoTextField::autoFill`.
/// A password is masked. The whole well takes the tap.
TextField* addInputField(DisplayObject* panel, const QRectF& rect, EntryKind kind = EntryKind::TEXT,
                         const QString& text = {});
/// The same with its caption in the 24 px above `rect`; the entry overlay repeats the caption.
TextField* addInputField(DisplayObject* panel, const QString& caption, const QRectF& rect,
                         EntryKind kind = EntryKind::TEXT);
/// What the entry overlay says above its box. A caption is the first title.
void setEntryTitle(TextField* field, const QString& title);
QString entryTitleOf(const TextField* field);

} // namespace Toolkit
