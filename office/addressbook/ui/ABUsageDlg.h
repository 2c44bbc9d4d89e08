// Where an address-book entry is used: its surname and name, then a group
// of the detail accounts that point to it (empty when none does).
//
//   ShowABUsage(key);   // modal, hourglass while it reads
#pragma once

#include "ui/framework/BaseInfoDlg.h"

class TLabel;

inline constexpr char SABUsageTitle[] = "موارد كاربرد سطر دفتر تلفن و نشاني";
inline constexpr char SABUsageDets[] = "تفصيليها";

class TABUsageDlg : public TBaseUsageDlg {
  VIVUR_CLASS(TABUsageDlg)
 public:
  explicit TABUsageDlg(TComponent* owner) : TBaseUsageDlg(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_SurnameFirm = nullptr, *lbl_SurnameFirmValue = nullptr;
  TLabel *lbl_Name = nullptr, *lbl_NameValue = nullptr;

  void FillUsage(int key) override;
};

// The dialog of the entry through the where-used routine.
void ShowABUsage(int key);
