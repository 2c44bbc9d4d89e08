// The texts of an account or a detail as the balance calculators carry them
// from a row or from a node of its tree.
#pragma once

#include "accounting/accounts/AccTreeAccess.h"
#include "client/TreeAccess.h"

#include <QString>

struct TBalNodeTexts {
  int Key = 0;
  QString Code, Name, OCode, OName, GovCode, GovDesc, Shaba, GovAccCode;
};

// A tree node's texts; a detail's node leaves the account's own texts
// (other code, government description, Shaba, government account code)
// empty.
inline TBalNodeTexts BalNodeTexts(const TTreeAccessInf& inf) {
  TBalNodeTexts t;
  t.Key = inf.Key;
  t.Code = inf.Code;
  t.Name = inf.Name;
  t.OName = inf.OtherName;
  if (auto* b = dynamic_cast<const TBaseAccDetTreeAccessInf*>(&inf))
    t.GovCode = b->GovCode;
  if (auto* a = dynamic_cast<const TAccTreeAccessInf*>(&inf)) {
    t.OCode = a->OCode;
    t.GovDesc = a->GovDesc;
    t.Shaba = a->Shaba;
    t.GovAccCode = a->GovAccCode;
  }
  return t;
}
