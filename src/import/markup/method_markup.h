#pragma once
// Imported methods: outside markup reduced to the elements the method editor holds, and
// Paprika directions converted from GitHub Flavored Markdown.
#include <QString>

namespace pantrel::import {

// Keeps p, h1-h6, strong, em, s, code, pre, blockquote, ul, ol, li, hr and br without
// attributes (an ol keeps a numeric start); other elements give way to their content,
// script and style vanish with theirs.
QString reduceMethodMarkup(const QString& markup);

// GitHub Flavored Markdown to HTML with the converter's defaults (soft line breaks stay
// soft, raw HTML is left out).
QString markdownToHtml(const QString& markdown);

// Paprika directions as stored: every line its own paragraph, Markdown honoured, reduced.
QString directionsToMethod(const QString& directions);

} // namespace pantrel::import
