// 8-bit text in a code page (QByteArray), converted to and from wide text
// through iconv. Code page 1256 (Arabic, Windows) is the program's ANSI code
// page. A character the code page lacks becomes "?", as on the platform.
#pragma once

#include <QByteArray>
#include <QString>

using AnsiString = QByteArray;

constexpr int CP_ACP = 1256;  // the program's ANSI code page
constexpr int CP_UTF8 = 65001;

// True when iconv knows the code page on this machine.
bool CodePageSupported(int codePage);
// Raises EConvertError for a code page iconv does not know.
AnsiString UnicodeToAnsi(const QString& text, int codePage = CP_ACP);
QString AnsiToUnicode(const AnsiString& text, int codePage = CP_ACP);
