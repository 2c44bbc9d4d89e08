// The Persian captions of the designable screen and print numbers (the
// kinds of form definitions, print templates and column sets), as the
// designers, the settings' definition pages and the definition import show
// them.
//
//   GetFormKindCaption(9, true);    // "فهرست محلهاي جغرافيايي"
//   GetFormKindCaption(9, false);   // "درخت محلهاي جغرافيايي"
#pragma once

#include <QString>

// The caption of `number`; empty for a number the catalogue does not hold.
// `isPrint` matters only for a number with a print caption of its own: set,
// the kind seen as a printed report; clear, the screen.
QString GetFormKindCaption(int number, bool isPrint);
