// The log of vivur-server: one line on standard error per event, beginning
// with its local time to the millisecond. Nothing secret goes into it, and
// a text that came from a client goes through ServerLogText first.
//
//   ServerLog("login of \"%s\" from %s refused: %s", name, addr, reason);
//   // 2024-03-20 09:15:02.118 vivur-server: login of "clerk" from 10.0.0.7 refused: ...
#pragma once

#include <QByteArray>
#include <QString>

void ServerLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A text a client sent, as the log may show it: at most maxChars
// characters, control characters replaced, so that no line is forged.
QByteArray ServerLogText(const QString& text, int maxChars = 64);
