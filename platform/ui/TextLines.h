// The program's texts break their lines with "\r" (or "\r\n"), as its
// messages and stored captions are written; Qt's text layout breaks only at
// "\n" and draws a lone "\r" as a space. Controls hand Qt the text through
// QtLineBreaks, so a message keeps its lines.
#pragma once

#include <QString>

// "\r\n" and "\r" as "\n"; everything else as it stands.
QString QtLineBreaks(const QString& text);
