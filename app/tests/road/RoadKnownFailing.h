// The road's steps that fail today for a fault another change mends, each
// with the fault's name. ROAD_STEP skips the rest of a road at a listed
// step; once the fault is mended, its line goes and the step runs.
#pragma once

namespace road {

struct TKnownFailingStep {
  const char* Step;
  const char* Fault;
};

inline constexpr TKnownFailingStep KnownFailingSteps[] = {
    {"detail tree: new detail group",
     "the detail tree's edit dialog has no form of its own: Insert opens the sample form «نمونه» with the account "
     "fields acc_Code and acc_Name and no save button (the trees' edit dialogs, shipped screen forms)"},
    {"voucher editor",
     "the new voucher's header dialog offers no OK button: closing it cancels the voucher, and its save (F2) says "
     "«\"بخش (شعبه)\" يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.» (the voucher and line dialogs' shipped "
     "forms, kinds 104 and 105)"},
    {"four-column trial balance",
     "on a fresh local system the range dialog of the four-column balances opens on «يك بخش خاص» with an empty "
     "department box, and its OK says «\"بخش\" تعيين نشده است.» (the report dialogs' department box)"},
    {"eight-column trial balance", "as the four-column one: its range dialog's OK says «\"بخش\" تعيين نشده است.»"},
};

}  // namespace road
