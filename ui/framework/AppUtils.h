// The application-wide services the main window installs for every window:
// right-to-left mode, the exception display and the confirmations through
// the program's message dialog, the grids' check-list box, and the
// environment check. Persian typing is the platform's hook
// (InstallPersianTyping). The platform chooses the keyboard layout itself,
// so no layouts are loaded here.
#pragma once

#include "platform/ui/Component.h"

#include <QString>

class Exception;
class TLabel;

// The text an error is shown with: a full stop is added when the last
// character's code is above the full stop's (a letter, a digit, ":" or
// "?"), never after ".", ")", "!", a quotation mark or a blank.
QString ExceptionDisplayText(const QString& message);

// " VQ اروا": the caption of the program's plain message boxes.
QString AppTitle();
// The message shown when the regional format is not Persian.
QString LocaleErrorText();
// True when the regional format is Persian (locale 1065); otherwise shows
// LocaleErrorText (also on standard error) and answers false.
bool CheckWindowsAndLocale();

class TAppUtils : public TComponent {
 public:
  // Installs the exception display and the confirmation handler.
  explicit TAppUtils(TComponent* owner);
  ~TAppUtils() override;

  // The error as an error message with an OK button; EAbort is silent.
  void ShowException(const Exception& e);
  // The start-up environment check while the application is left to right,
  // after showing "Testing Operating System, Locale and CodePage..." in the
  // label; right to left comes back afterwards, also on an error.
  bool CheckEnvironment(TLabel* label);
};
