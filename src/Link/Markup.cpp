/*
 * Builds elements and attributes as strings, nested by passing one call's result as another's
 * `content`. Text has to go through `escaped`, which `textElement` and `attribute` do themselves.
 */
#include "Link/Markup.h"

#include "Core/Numbers.h"

namespace {

bool isAllowedAlone(QChar character)
{
    const char16_t code = character.unicode();
    if (code < u' ')
        return code == u'\t' || code == u'\n' || code == u'\r';
    return !character.isSurrogate() && code < 0xFFFE;
}

} // namespace

QString Markup::escaped(const QString& text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character and is copied whole, with `i++` skipping its second
        // half; a half on its own is dropped.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            result += text.sliced(i++, 2);
        else if (isAllowedAlone(text[i]))
            result += text[i];
    }
    // The ampersand goes first: done last, it would turn "&lt;" into "&amp;lt;".
    return result.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

QString Markup::attribute(const QString& name, const QString& value)
{
    // Quotes are replaced after `escaped`, so the ampersand of "&quot;" is not escaped again.
    return ' ' + name + "=\"" + escaped(value).replace('"', "&quot;") + '"';
}

QString Markup::element(const QString& name, const QString& content, const QString& attributes)
{
    return '<' + name + attributes + '>' + content + "</" + name + '>';
}

QString Markup::textElement(const QString& name, const QString& text)
{
    return element(name, escaped(text));
}

QString Markup::numberElement(const QString& name, double value)
{
    return element(name, Numbers::toText(value));
}

QString Markup::flagElement(const QString& name, bool flag)
{
    return element(name, flag ? "1" : "0");
}
