// One item of a radio group enabled or disabled on its own: a disabled item
// takes no click. Rebuilding the group's items enables them all again.
//
//   SetRadioGroupItemEnabled(rg_EditKind, 3, false);
#pragma once

class TRadioGroup;

bool RadioGroupItemEnabled(const TRadioGroup* group, int index);
void SetRadioGroupItemEnabled(TRadioGroup* group, int index, bool enabled);
