// The note and standard descriptions of one detail account, with its names
// and department shown: next and previous walk the details of the same
// level that the user may see, the jump picks any detail. The note keeps
// within 200 KB and the descriptions within 64 KB (the server checks both
// again).
//
//   ShowDetAux(detKey);   // asks for a detail when the key is not above 0
#pragma once

#include "accounting/accounts/ui/AccMsgs.h"
#include "ui/framework/MasterCDSFrame.h"

class TParentForm;

inline constexpr char SDetNoNext[] = "تفصيلي \"بعدي\" وجود ندارد.";
inline constexpr char SDetNoPrev[] = "تفصيلي \"قبلي\" وجود ندارد.";
inline constexpr int DetAuxFormKind = 131;

class TDetAuxCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TDetAuxCDSFrame)
 public:
  TDetAuxCDSFrame();
  void AfterConstruction() override;

  int DetKey = 0;
  QString DetCode;
  int DetLevel = 0;

  // Requires 178 and 171, and 181 for a department-free detail or 191 for
  // one of another department; the dataset then reads that detail.
  void ShowDet(int key);
  // The next or previous detail by code at the same level; none: the
  // message and nothing else.
  void GoAdjacent(bool next);

  void DoCreate() override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
};

void ShowDetAux(int detKey);
// The detail of the active screen of the main window (none: a picker asks).
void ShowDetAuxOfActive(TParentForm* mainForm);
