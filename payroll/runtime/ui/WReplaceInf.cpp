/*
 * Keeps the shared settings and the registered dialog in function-local statics, built on first
 * use.
 */
#include "payroll/runtime/ui/WReplaceInf.h"

namespace {

TWReplaceDialog& replaceDialogSlot() {
  static TWReplaceDialog dialog;
  return dialog;
}

}  // namespace

TWReplaceInf& WReplaceInf() {
  static TWReplaceInf inf;
  return inf;
}

void SetWReplaceDialog(TWReplaceDialog dialog) { replaceDialogSlot() = std::move(dialog); }

// The reference stays live, so it shows later registrations too.
const TWReplaceDialog& WReplaceDialog() { return replaceDialogSlot(); }
