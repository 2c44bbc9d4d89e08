// The short forms the inventory screens' tests read amounts and shown texts
// with: money() an amount written with a point, visible() a text without its
// direction marks.
#pragma once

#include "platform/rtl/Currency.h"

#include <QChar>
#include <QString>

inline Currency money(const char* s) { return Currency::fromString(QString::fromLatin1(s)); }
inline QString visible(QString text) { return text.remove(QChar(0x200F)).remove(QChar(0x200E)); }
