/*
 * Holds one settings object for the process, built on first use, and resets four of its fields on
 * request.
 */
#include "platform/rtl/FormatSettings.h"

TFormatSettings& FormatSettings() {
  static TFormatSettings settings;
  return settings;
}

void SetProgramFormatSettings() {
  TFormatSettings& fs = FormatSettings();
  fs.DecimalSeparator = QLatin1Char('.');
  fs.DateSeparator = QLatin1Char('/');
  fs.ShortDateFormat = QStringLiteral("yyyy/mm/dd");
  fs.TimeSeparator = QLatin1Char(':');
}
