// The note and standard descriptions of one account, with its names, other
// code, government fields and tags: next and previous walk the accounts of
// the same level that the user may see, the jump picks any account. The
// note keeps within 200 KB and the descriptions within 64 KB (the server
// checks both again).
//
//   ShowAccAux(accKey);   // asks for an account when the key is not above 0
#pragma once

#include "accounting/accounts/ui/AccMsgs.h"
#include "ui/framework/MasterCDSFrame.h"

class TParentForm;

inline constexpr char SAccNoNext[] = "حساب \"بعدي\" وجود ندارد.";
inline constexpr char SAccNoPrev[] = "حساب \"قبلي\" وجود ندارد.";
inline constexpr int AccAuxFormKind = 130;

class TAccAuxCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TAccAuxCDSFrame)
 public:
  TAccAuxCDSFrame();
  void AfterConstruction() override;

  int AccKey = 0;
  QString AccCode;
  int AccLevel = 0;

  // Requires 148 and 141, and 151 for a department-free account or 161 for
  // one of another department; the dataset then reads that account.
  void SetAccount(int key);
  // The next or previous account by code at the same level; none: the
  // message and nothing else.
  void GoAdjacent(bool next);

  void DoCreate() override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
};

void ShowAccAux(int accKey);
// The account of the active screen of the main window (none: a picker asks).
void ShowAccAuxOfActive(TParentForm* mainForm);
