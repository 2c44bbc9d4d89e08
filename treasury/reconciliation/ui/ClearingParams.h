// The parameters of the clearing worksheet and of its prints: one account
// (and optionally one detail account) in one currency, whose voucher lines
// are grouped by one of their three numbers (the clearing number), with
// each number's debit and credit totals read beside every line.
//
//   TCLRTransParams p;
//   p.AccKey = bank; p.NumKind = 1;
//   QString where, order;
//   p.Apply(dsd, false, where, order);   // the lines' request
//
// The number column comes from the kind (0 to 2), never from text; the
// statements run read-only under the caller's read confinement.
#pragma once

#include "ui/framework/ReportCDSFrame.h"

#include <memory>

class TArtParams;
class TFilterDef;
class TSortDef;

// The form settings of the two lists (and their prints).
inline constexpr int CLRTransesKind = 893, CLRFNumsKind = 894;
// The report group of the lines' filter.
inline constexpr int CLRTransFilterKind = 4;

// The number column of a kind: tr_DueNum, tr_RefNum or tr_OtherNum.
const char* CLRNumColumn(int numKind);

class TCLRTransParams : public TReportParams {
 public:
  TCLRTransParams();
  ~TCLRTransParams() override;
  TCLRTransParams(const TCLRTransParams&) = delete;
  TCLRTransParams& operator=(const TCLRTransParams&) = delete;

  int NumKind = 0;  // 0 due, 1 reference, 2 referral number
  int ExcludedArtKey = 0;
  QString AccCode, AccName;
  int AccKey = 0;
  QString DetCode, DetName;
  int DetKey = 0;
  bool MainCurr = true;
  int CurrUnit = 0;
  int ClearingKind = 0;
  bool IncludeCleared = false;
  bool IncludeWithoutNum = true;
  int CurrFracDigits = 0;
  QString CurrName;
  int CurrCode = 0;
  int FNumsZfdNum = 0;
  QString NumColumn = QStringLiteral("tr_DueNum");
  // Captions for printing, kept by Apply.
  QString NumKindText, PeriodText, KindsText, StatesText, DeptText, FilterText, SortText, ClearedText;
  TDateTime StartDate = 0, EndDate = 0;

  TArtParams& ArtParams() const { return *artParams_; }
  TFilterDef* Filter() const { return filter_; }
  TSortDef* Sort() const { return sort_; }

  void Assign(const TCLRTransParams& s);
  // The account or detail of the key, its code and name read; an unknown
  // key leaves them empty.
  void SetAccountByKey(int key);
  void SetDetailByKey(int key);
  // The request over `dsd` (a run-time copy of dsd_CLRTranses): the row
  // source, the numbers' subquery joined as _FNSQ, the expressions of the
  // currency and clearing kind, the conditions into `where` and, when
  // `withOrder`, the order into `order` (else it is left empty and only the
  // sort's fields are selected). Loads the currency and the captions and
  // adapts the amounts' units.
  void Apply(TDataSetDef* dsd, bool withOrder, QString& where, QString& order);
  // The lines' conditions without the filter (also the subquery's).
  QString LinesWhere() const;
  QString CurrencyText() const;
  static QString NumKindName(int numKind);
  // The virtual header fields of both lists.
  void GetVirtualValue(int contentId, QVariant& value) const;

 private:
  std::unique_ptr<TArtParams> artParams_;
  TComponent* holder_ = nullptr;
  TFilterDef* filter_ = nullptr;
  TSortDef* sort_ = nullptr;
};
