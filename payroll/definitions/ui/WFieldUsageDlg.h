// Where a payroll field is used: its number, name, data type and kind, the
// records holding a value in it, the definitions, voucher patterns and
// export definitions that name it, and on request the stored programs that
// read or write it (their symbol lists are read and parsed only then).
//
//   TWFieldUsageDlg::ShowUsage(key, 3);   // modal, hourglass while it reads
#pragma once

#include "ui/framework/BaseInfoDlg.h"

class TBitBtn;
class TLabel;

inline constexpr char SWFieldUsageTitle[] = "موارد کاربرد فيلد";
inline constexpr char SWFieldUsageCaption[] = "فيلد در موارد زير بكار رفته است";
inline constexpr char SWFieldUsedInNoProgram[] = "فيلد در هيچيک از برنامهها بکار نرفته است.";
inline constexpr char SWFieldUsageInPrgs[] = "کاربرد در برنامهها";
inline constexpr char SWFieldCountInMonths[] = "%d (در %d ماه براي %d نفر)";
inline constexpr char SWFieldCountForPersons[] = "%d (براي %d نفر)";

class TWFieldUsageDlg : public TBaseUsageDlg {
  VIVUR_CLASS(TWFieldUsageDlg)
 public:
  // kind: 1, 2, 3 or 7.
  TWFieldUsageDlg(TComponent* owner, int kind);
  void AfterConstruction() override;

  TLabel *lbl_NumName = nullptr, *lbl_NumNameValue = nullptr;
  TLabel *lbl_DataType = nullptr, *lbl_DataTypeValue = nullptr;
  TLabel *lbl_Kind = nullptr, *lbl_KindValue = nullptr;
  TLabel *lbl_Count = nullptr, *lbl_CountValue = nullptr;
  TLabel *lbl_BPCount = nullptr, *lbl_BPCountValue = nullptr;
  TLabel *lbl_BPWRCount = nullptr, *lbl_BPWRCountValue = nullptr;
  TBitBtn* btn_FieldUsageInPrgs = nullptr;

  int Kind() const { return kind_; }
  void FillUsage(int key) override;
  // Adds the programs that use the field (once).
  void btn_FieldUsageInPrgsClick(TObject* Sender);

  static void ShowUsage(int key, int kind);

 private:
  void fillHeader();
  void fillCounts();
  void fillGroups();
  int kind_;
  int num_ = 0, dataType_ = 0, transKindKey_ = 0;
  bool isRef_ = false, found_ = false;
};
