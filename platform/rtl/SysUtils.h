// Text and number conversions with the platform's names and rules.
#pragma once

#include "platform/rtl/Currency.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>

QString IntToStr(int64_t v);
QString IntToHex(uint64_t v, int digits);
// Decimal, or hexadecimal with a leading "$" or "0x"; spaces around are
// allowed. StrToInt raises EConvertError "'%s' is not a valid integer value".
bool TryStrToInt(const QString& s, int& out);
bool TryStrToInt64(const QString& s, int64_t& out);
int StrToInt(const QString& s);
int64_t StrToInt64(const QString& s);
int StrToIntDef(const QString& s, int def);
int64_t StrToInt64Def(const QString& s, int64_t def);

// General format with 15 significant digits, as the platform prints doubles.
QString FloatToStr(long double v);
bool TryStrToFloat(const QString& s, long double& out);
long double StrToFloat(const QString& s);
long double StrToFloatDef(const QString& s, long double def);

// FormatFloat/FormatCurr with the platform's format strings: up to three
// sections (positive;negative;zero), "0" and "#" digit placeholders, "." the
// decimal point, "," thousand separators, "E+00" scientific, quoted literals.
// Rounds half away from zero on the decimal digits. Separators printed are
// those of the process format settings.
QString FormatFloat(const QString& format, long double value);
QString FormatCurr(const QString& format, Currency value);

// Format("%d items of %s", {3, name}): %[index:][-][width][.prec]type with
// d u e f g n m p s x and %%. Raises EConvertError on a bad format or an
// argument of the wrong kind.
QString Format(const QString& format, const QVariantList& args);
template <typename... Args>
QString FormatV(const QString& format, Args&&... args) {
  return Format(format, QVariantList{QVariant::fromValue(args)...});
}

bool SameText(const QString& a, const QString& b);
int CompareText(const QString& a, const QString& b);
// Quotes with the given character, doubling it inside.
QString QuotedStr(const QString& s, QChar quote = QLatin1Char('\''));
// Removes surrounding quotes and undoubles the inner ones; text that does not
// start with the quote is returned as it is.
QString DequotedStr(const QString& s, QChar quote = QLatin1Char('\''));
// Trims control characters and spaces (<= U+0020) as the platform's Trim does.
QString Trim(const QString& s);
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);
QString StringOfChar(QChar c, int count);
// A name made safe to stand as (part of) one file name in a folder: each of
// " * / : < > ? \ | becomes "-", control characters are dropped, a name of
// only dots becomes "-", leading dots go, and the name is cut to at most
// maxBytes bytes of UTF-8 (never inside a character). No result can leave
// the folder or name another one.
QString CleanFileNamePart(const QString& name, int maxBytes = 200);
