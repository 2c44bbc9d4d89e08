// The trace trees of an inventory line, which live in the report screens
// above this folder: the sheet editor and the line list call them through
// these routines, bound when the reports register. An unbound routine
// leaves its command without effect (the command is hidden).
#pragma once

#include <functional>

struct TInvTraceTreeHooks {
  // The inventory trace tree of a line in a new window.
  static inline std::function<void(int lineKey, bool excludeDraft)> ShowInvTransTree;
  // The trace tree of a line seen from the sales side, for a line kind
  // (3: an inventory line).
  static inline std::function<void(int lineKey, int lineKind)> ShowSalesTransTree;

  // The inventory tree of a line with drafts included, or its sales view;
  // nothing while the routine is unbound or the line is not saved.
  static void ShowLineTree(int lineKey, bool salesView) {
    if (lineKey < 1)
      return;
    if (salesView) {
      if (ShowSalesTransTree)
        ShowSalesTransTree(lineKey, 3);
    } else if (ShowInvTransTree) {
      ShowInvTransTree(lineKey, false);
    }
  }
};
