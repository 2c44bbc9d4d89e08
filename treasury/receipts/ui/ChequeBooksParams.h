// What the cheque-book list and its print show: all banks or one, the
// unfinished, the finished or both, disabled books or not, the user's
// conditions and sort order. The choices become the WHERE of the list's
// dataset definition; keys are the program's integers.
//
//   TChequeBooksParams p;
//   p.Status = 1;            // finished books only
//   p.ApplyWhere(dsd);       // (cfccb_Count <= cfcdc_Count) AND (cfccb_Disabled = 0)
#pragma once

#include "ui/framework/ReportCDSFrame.h"

#include <QVariant>

#include <array>

class TComponent;
class TDataSetDef;
class TFilterDef;
class TSortDef;

// Which books by their used sheets.
enum : int { CbStatusUnfinished = 0, CbStatusFinished = 1, CbStatusBoth = 2 };

class TChequeBooksParams : public TReportParams {
 public:
  TChequeBooksParams();
  ~TChequeBooksParams() override;

  TFilterDef* Conditions = nullptr;
  TSortDef* SortOrder = nullptr;
  bool AllBanks = true;
  QString BankCode;
  int Status = CbStatusUnfinished;
  int DlgFormNum = 0;
  bool BankFixed = false;
  bool StatusFixed = false;
  int BankKey = -1;
  bool HideDisabled = true;
  // The header texts of contents 225 to 228.
  std::array<QString, 4> Captions;

  // Everything but the captions.
  void Assign(const TChequeBooksParams& s);
  // The list held to one bank (its code and key), disabled books shown.
  void FixBank(const QString& code, int key);
  void SetFixedStatus(int status);
  QString WhereText(TDataSetDef* dsd) const;
  void ApplyWhere(TDataSetDef* dsd) const;
  void ApplyOrder(TDataSetDef* dsd) const;
  void PrepareCaptions(TDataSetDef* dsd);
  void GetVirtualValue(int content, QVariant& value) const;

 private:
  TComponent* holder_ = nullptr;
};
