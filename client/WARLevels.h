// The levels of the payroll aggregated reports, kept with the user settings:
// for main payroll data and for payroll events, one collection each.
#pragma once

#include "platform/ui/Collection.h"

class TWARLevel : public TCollectionItem {
  VIVUR_CLASS(TWARLevel)
 public:
  explicit TWARLevel(TCollection* c) : TCollectionItem(c) {}
  int Kind = 0;
  int OUMode = 0;
  int OULevel = 3;
  bool HideNulls = true;
  bool HideKindStr = false;
  int EnumWFC = 3;
  int EnumFieldNum = 0;
};

class TWARLevels : public TOwnedCollection<TWARLevel> {
 public:
  // forTranses: the levels of the payroll event report (else main data).
  TWARLevels(TPersistent* owner, bool forTranses) : TOwnedCollection<TWARLevel>(owner), forTranses_(forTranses) {}
  bool ForTranses() const { return forTranses_; }

 private:
  bool forTranses_;
};
