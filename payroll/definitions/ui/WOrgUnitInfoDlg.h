// The summary of one organisation unit (facility 899): its code and names,
// its place in the tree, its default department, the branch of the tree
// it stands on, and the personnel and main salary records of the unit and
// the units below it.
//
//   TWOrgUnitInfoDlg::ShowInfo(key);   // 0: the unit is chosen by tree first
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TLabel;
class TSingleWOrgUnitTreeFrame;

inline constexpr char SWOUInfoFixCount[] = "تعداد سوابق پرسنلي: %d";
inline constexpr char SWOUInfoMainCount[] = "تعداد سوابق حقوق و دستمزد: %d";

class TWOrgUnitInfoDlg : public TForm {
  VIVUR_CLASS(TWOrgUnitInfoDlg)
 public:
  explicit TWOrgUnitInfoDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Code_Name = nullptr, *lbl_OName = nullptr, *lbl_TreeState = nullptr, *lbl_Dept = nullptr,
         *lbl_FixCount = nullptr, *lbl_MainCount = nullptr;
  TSingleWOrgUnitTreeFrame* Tree = nullptr;
  TBitBtn* btn_Close = nullptr;

  // Reads the unit; raises when it is gone.
  virtual void LoadInfo(int key);

  static void ShowInfo(int key);
};
