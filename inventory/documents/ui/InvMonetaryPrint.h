// The inventory prints' rule on money: a print control bound to a field
// tagged monetary prints only for a user holding the monetary inventory
// reports (facility 378). A template answers CanPrint by it and disables
// the barred controls of its column set before it prints.
//
//   bool CanPrint(TComponent* c, TComponent*) override { return InvMonetaryControlPrints(c); }
//   DisableBarredInvPrintControls(this);    // in PrepareTheReport
#pragma once

class TComponent;

inline constexpr int FacInvMonetaryPrints = 378;
// The tag bit of monetary fields and dataset definitions.
inline constexpr int InvMonetaryTag = 65536;

bool InvMonetaryControlPrints(TComponent* control);
void DisableBarredInvPrintControls(TComponent* root);
