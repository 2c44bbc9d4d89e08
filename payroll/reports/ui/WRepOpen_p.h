// How the payroll reports' screens open: from the main menu on the person
// of the active window with the dialog, docked; from another screen on its
// person without the dialog, docked or floating like it.
#pragma once

#include "platform/rtl/Exception.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/main/MainForm.h"

#include <functional>

// The person current in the main window's active frame; 0 without one.
inline int WActivePersonKey() {
  TParentForm* w = TReportParams::MainWindow;
  return w ? int(w->AskActiveFrameResult(fmPersonKey)) : 0;
}

// The new frame set and read, through its dialog when asked: false when the
// dialog was cancelled, the frame freed. A refusal or failure frees the
// frame and goes on; without the dialog a read that does not happen aborts.
template <class F>
bool WPrepareReport(F* f, bool withDialog, const std::function<void(F&)>& set) {
  try {
    set(*f);
    if (!f->PrepareReport(withDialog)) {
      if (!withDialog)
        Abort();
      f->Free();
      return false;
    }
  } catch (...) {
    f->Free();
    throw;
  }
  return true;
}

template <class F>
F* WShowReport(F* f, bool floating) {
  if (floating)
    f->Float();
  else
    f->Dock();
  return f;
}
