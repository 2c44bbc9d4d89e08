// Writes a DOM tree as HTML text: elements with their attributes, text
// escaped for HTML, and an end tag for every element but the void ones
// (BR, IMG, META, COL, HR, INPUT, LINK): the DOM's own XML form writes an
// empty element as "<DIV/>", which an HTML reader takes as an open tag
// that swallows what follows. SVG content keeps "<X/>" (foreign content
// is read as XML).
#pragma once

#include "platform/xml/DOMDocument.h"

#include <QString>

QString HtmlText(const TDOMNode& element);
