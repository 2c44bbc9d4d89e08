// The server's judgement of a stored payroll import definition's text: one
// object of its kind's class, with the definition's own settings and its
// collection of field mappings and nothing else, within a size limit. The
// text is parsed only; no component is made from it.
#pragma once

#include <QString>

// Texts longer than this are refused unread.
inline constexpr int MaxWImpDefTextLength = 256 * 1024;

// The four classes' names, kinds 0 to 3.
inline constexpr const char* WImpDefClassNames[] = {"TWFixImpDef", "TWWRImpDef", "TWBPWRImpDef", "TWTRImpDef"};

// Raises EReadError naming what the text holds that the class does not.
void CheckWImpDefText(const QString& className, const QString& dfm);

// The checks of the four classes with the server (once per process).
void RegisterWImpDefTextChecks();
