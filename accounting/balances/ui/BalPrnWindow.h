// What a balance print reads of its balance window (the balance rows, the
// shown texts, the dates, the department), copied when the report is
// prepared on the user-interface thread: a background print then works on
// its own copy while the window refreshes or closes. The flat prints
// (Rep4PrnTmpl.h) and the classified prints (BalMDPrnTmpl.h) share it.
#pragma once

#include "accounting/balances/ui/BalCenterFrame.h"
#include "platform/rtl/DateTime.h"

#include <QVariant>

#include <memory>

class TClientDataSet;
class TDataSet;

class TBalPrnWindowCopy {
 public:
  TBalPrnWindowCopy();
  ~TBalPrnWindowCopy();
  // Copies the window (none: nothing is taken).
  void Take(TBalCenterFrame* window, int cols8);
  bool Taken() const { return taken_; }
  // Before the copy is taken, the window's own choice.
  bool IsAllDepts(const TBalCenterFrame* window) const;
  int ReportDept(const TBalCenterFrame* window) const;
  TDataSet* Balance() const;
  // The print variables that come from the window: its texts (101 to 106,
  // detail 101 to 108), the states 130 to 132 and the dates 135 to 138
  // (Null for a date of 0). False for any other id.
  bool Value(int contentId, bool detail, int cols8, QVariant& value) const;

 private:
  bool taken_ = false;
  TBalShownTexts texts_;
  bool allDepts_ = true;
  int dept_ = -1;
  TDateTime start_ = 0, end_ = 0, beforeStart_ = 0, beforeEnd_ = 0;
  std::unique_ptr<TClientDataSet> balance_;
};

// The print template of class T that a header value is asked for: the
// asking control, or the component it names, lies under it; none when
// neither does.
template <class T>
T* BalPrnTemplateOf(TObject* Sender, TComponent* comp) {
  for (TComponent* start : {comp, dynamic_cast<TComponent*>(Sender)})
    for (TComponent* c = start; c; c = c->Owner())
      if (auto* t = dynamic_cast<T*>(c))
        return t;
  return nullptr;
}
