// The parameters of the bank reconciliation screen and its prints: the bank
// account (and detail account), currency and clearing kind whose voucher
// lines are matched against imported bank statement lines, which rows of
// each side are shown, the voucher choice, and a filter and sort definition
// for each side. They build the WHERE texts of the three lists (statement
// batches, statement lines, voucher lines), the header captions and the
// values of the report's virtual header fields.
//
//   TReconParams p;
//   p.AccKey = bank; p.ClearingKind = 2;
//   QString where;
//   p.AddTransWhereWithState(transDef, where);   // the voucher lines
//   p.AddExtWhereWithState(extDef, where2);      // the statement lines
//
// The texts are the definitions' SQL (VivURParams.h). User-interface thread
// only.
#pragma once

#include "ui/framework/VivURParams.h"

#include <QVariant>
#include <array>
#include <memory>

class TArtParams;
class TComponent;
class TDataSetDef;
class TFilterDef;
class TSortDef;

// Report groups of the two filters; the screen kinds of the three lists
// (voucher lines, statement lines, statements), FormDefNums in that order.
inline constexpr int ReconTransFilterKind = 4, ReconExtFilterKind = 12;
inline constexpr int ReconTransDDId = 213, ReconExtDDId = 215, ReconBatchDDId = 214;

class TReconParams : public TVivURParams {
 public:
  TReconParams();
  ~TReconParams();
  TReconParams(const TReconParams&) = delete;
  TReconParams& operator=(const TReconParams&) = delete;

  QString AccCode, AccName;
  int AccKey = 0;
  QString DetCode, DetName;
  int DetKey = 0;
  bool MainCurr = true;
  int CurrUnit = 0;
  int ClearingKind = 0;
  int TransClearState = 0;  // 0 not cleared, 1 both, 2 cleared
  TDateTime StatementDate = 0;
  int ExtClearState = 0;  // 0 unchecked, 1 both, 2 checked
  std::array<int, 3> FormDefNums{};
  int CurrFracDigits = 0;
  QString CurrName;
  int CurrCode = 0;

  // Captions kept by PrepareCaptions.
  QString PeriodText, KindsText, StatesText, DeptText, BreakdownText, SWDetailText, SWSummaryText;
  QString TransFilterText, TransSortText, ExtFilterText, ExtSortText;
  TDateTime StartDate = 0, EndDate = 0;

  TArtParams& ArtParams() const { return *artParams_; }
  TFilterDef* TransFilter() const { return transFilter_; }
  TSortDef* TransSort() const { return transSort_; }
  TFilterDef* ExtFilter() const { return extFilter_; }
  TSortDef* ExtSort() const { return extSort_; }

  void Assign(const TReconParams& source);

  void AddBatchWhere(QString& where) const;
  void AddExtWhere(TDataSetDef* extDef, QString& where) const;
  void AddExtWhereWithState(TDataSetDef* extDef, QString& where) const;
  void AddTransWhere(TDataSetDef* transDef, QString& where) const;
  void AddTransWhereWithState(TDataSetDef* transDef, QString& where) const;

  void LoadCurrency();
  QString GetCurrencyText() const;
  static QString GetClearStateText(int state);
  void PrepareCaptions(TDataSetDef* transDef, TDataSetDef* extDef);
  // The value of a virtual header field by its content id; other ids leave
  // the value as it is.
  void GetVirtualValue(int contentId, QVariant& value) const;
  // A copy of the voucher choice limited to the bank account; the caller
  // owns it.
  std::unique_ptr<TArtParams> CreateArtParamsForAcc() const;

 private:
  void addBatchConds(QString& where) const;
  std::unique_ptr<TArtParams> artParams_;
  // Owns the filter and sort definitions.
  TComponent* holder_ = nullptr;
  TFilterDef* transFilter_ = nullptr;
  TSortDef* transSort_ = nullptr;
  TFilterDef* extFilter_ = nullptr;
  TSortDef* extSort_ = nullptr;
};
