// The regional format of the process, standing for the platform's thread
// locale: the locale that dates and numbers are set to, taken from the
// environment as the C library takes it (LC_ALL, else LC_TIME or LC_NUMERIC,
// else LANG). Persian (Iran), fa_IR, is locale 1065.
#pragma once

#include <QString>

constexpr unsigned LOCALE_PERSIAN = 1065;  // fa-IR

// "fa_IR" for fa_IR.UTF-8 or fa_IR@x: language and territory of the
// category; "C" when nothing is set.
QString RegionalFormatName(int category);
// The locale id of a "language_TERRITORY" name; 0 when unknown.
unsigned LocaleNameToLcid(const QString& name);
// The locale id of the regional format when dates and numbers agree on it;
// 0 when they differ or the locale is unknown.
unsigned GetThreadLocale();

// Qt's own texts (standard dialog buttons, the edit menus of text fields,
// its dialogs) in `language` ("fa"), from the translations installed with
// Qt; the names of keys in short cuts stay as the program's hints write
// them ("Ctrl+="). Replaces the ones installed before. False (and Qt's
// English texts) when the translation is not installed.
bool InstallQtTranslation(const QString& language);
void RemoveQtTranslation();
