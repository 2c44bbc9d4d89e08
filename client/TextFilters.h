// Text routines every screen uses: Persian normalisation, character
// filters, amounts and number patterns typed or imported as text, and the
// user's wildcards against SQL's.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Currency.h"

#include <QString>
#include <cstdint>

// Keheh to Arabic kaf, the extended Arabic-Indic digits to "0".."9", and the
// left-to-right mark removed; everything else is kept.
QString NormalizePersianChars(const QString& text);
// Keheh to Arabic kaf and Farsi yeh to Arabic yeh.
QString ArabicizeKafYeh(const QString& text);
// Before conversion to the older DOS Persian code page: forms it lacks
// become their nearest neighbours.
QString PrepareForDOSCodePage(const QString& text);
// After that conversion: every byte 214 becomes 143.
AnsiString FixDOSCodePageByte(const AnsiString& text);

// Filters keep the characters of a set; a character above U+00FF is never
// in a set, even when `set` lists it.
QString KeepCharsInSet(const QString& text, const QString& set);
QString KeepCodeChars(const QString& text, bool allowWildcards);
// The separators of both the process and the solar format settings.
QString KeepDateTimeChars(const QString& text);
QString KeepTimeChars(const QString& text);
QString KeepDateChars(const QString& text);
QString KeepIdentChars(const QString& text);
// Not empty and only "$", digits, Latin letters and "_": a database name.
bool IsIdentText(const QString& text);
// The digits of the text as a number; 0 when there are none or too many.
int DigitsToInt(const QString& text);

// An amount kept in hundredths in an imported file ("/" may stand for the
// decimal point); 0 when the text is no number.
Currency ParseAmountDiv100(const QString& text);
Currency HundredthsToCurr(int64_t value);
// The digits of a non-negative value put into the placeholders ("?", "_",
// U+061F) of a pattern, left-padded with "0"; a longer value keeps its
// leading digits. EConvertError for a negative value.
QString FillNumberPattern(const QString& pattern, int64_t value);

QString WildcardsToSQL(const QString& text);
QString SQLToWildcards(const QString& text);
// Case-sensitive match of a text against a mask; a run of manyChar matches
// any text, the empty one included.
bool MatchWildcard(const QString& text, const QString& mask, QChar oneChar, QChar manyChar);
QString EscapeSQLQuotes(const QString& text);
