// What the receipt list and its prints show: receipt dates, numbers and
// series, the vouchers (one, a date range, or the current fiscal year),
// all departments or one, all categories (by nature) or one, cancelled
// receipts or not, the user's conditions and sort order. The choices become
// the WHERE and ORDER BY of a dataset definition over dd_Rcts; dates enter
// the SQL as the stored day whatever calendar the client shows, numbers
// and keys as the program's integers.
//
//   TRctsParams p;
//   p.IncludePayments = false;
//   p.ApplyWhere(dsd);   // ... AND (rcc_DDKind <> 232) AND (rc_Canceled = 0)
#pragma once

#include "platform/rtl/DateTime.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QVariant>

#include <array>

class TComponent;
class TDataSetDef;
class TFilterDef;
class TSortDef;

// Which vouchers' receipts.
enum : int { RctArtScopeOne = 0, RctArtScopeRange = 1, RctArtScopeFiscalYear = 2 };
// Which receipts by their cancel flag.
enum : int { RctNotCanceled = 0, RctCanceled = 1, RctCanceledBoth = 2 };

class TRctsParams : public TReportParams {
 public:
  TRctsParams();
  ~TRctsParams() override;

  bool AllDepts = false;
  int DeptNum = 0;
  bool AllRctCats = true;
  int RctCatKey = 0;
  int StNum = 0, EndNum = 0;
  int ArtScope = RctArtScopeFiscalYear;
  int StSeries = 0, EndSeries = 0;
  bool IncludeReceipts = true, IncludePayments = true;
  int CanceledChoice = RctNotCanceled;
  int ArtKey = 0, ArtNum = 0;
  TDateTime StArtDate = 0, EndArtDate = 0, StDate = 0, EndDate = 0;
  TFilterDef* Conditions = nullptr;
  TSortDef* SortOrder = nullptr;
  bool SingleRct = false;
  int RctKey = 0;
  bool ColorCanceled = false, EachRctInNewPage = false, ResetPageNum = false, HideMinorPart = false;
  int DlgZfdNum = 0;
  bool ArtFixed = false;
  // The header texts of contents 250 to 259.
  std::array<QString, 10> Captions;

  // Everything but the captions.
  void Assign(const TRctsParams& s);
  QString WhereText(TDataSetDef* dsd) const;
  void ApplyWhere(TDataSetDef* dsd) const;
  void ApplyOrder(TDataSetDef* dsd) const;
  void PrepareCaptions(TDataSetDef* dsd);
  void GetVirtualValue(int content, QVariant& value) const;

 private:
  TComponent* holder_ = nullptr;
};
