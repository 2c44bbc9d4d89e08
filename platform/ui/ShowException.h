// How the program shows an error that ends a user's action, and the guard
// at every place where Qt calls into the program: a widget's event, a
// signal of one of Qt's own objects (a tab bar, a header, a menu's action,
// a timer) or a deferred call. Qt does not let an exception pass through
// its event loop (the program ends), so each of these runs its work through
// RunShowingException: an error is shown as the program shows errors (the
// client's message box with the exception's text; EAbort shows nothing) and
// the event loop goes on. Code that runs a control's routine itself (Click)
// still gets the exception.
//
//   QObject::connect(tabs_, &QTabBar::currentChanged, tabs_,
//                    [this](int i) { RunShowingException([&] { Change(i); }); });
#pragma once

#include "platform/rtl/Exception.h"

#include <exception>
#include <functional>
#include <utility>

// The client installs its message box; the default writes to the log.
using TShowExceptionHandler = std::function<void(const Exception& e)>;
void SetShowExceptionHandler(TShowExceptionHandler handler);
void ShowException(const Exception& e);
// A standard library error (std::bad_alloc, std::out_of_range) shown as one
// of the program's own, with its text.
void ShowException(const std::exception& e);

// Runs `fn`; an exception it raises is shown and answered with false.
template <class F>
bool RunShowingException(F&& fn) {
  try {
    std::forward<F>(fn)();
    return true;
  } catch (const Exception& e) {
    ShowException(e);
  } catch (const std::exception& e) {
    ShowException(e);
  }
  return false;
}
