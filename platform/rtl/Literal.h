#pragma once

#include <QString>

// The short forms the source files write their literal texts with: u() and
// u8() read UTF-8 (the Persian texts), l1() Latin-1 (field and object names).
// A file that uses them includes this header rather than keeping a copy.
inline QString u(const char* s) { return QString::fromUtf8(s); }
inline QString u8(const char* s) { return QString::fromUtf8(s); }
inline QString l1(const char* s) { return QString::fromLatin1(s); }
