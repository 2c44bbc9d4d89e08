// The parameters of the inventory sheet and line lists and reports: a
// parameter frame fills one, the report lets it switch on and fill the join
// tables of its run-time definition, append its conditions to the where
// text and build the captions its print template reads.
//
//   TInvTransParams p;                    // defaults from the user settings
//   p.StDate = from; p.MatStCode = "01";
//   p.AddJoins(dsd, false);               // _ITDiff, _ITSpDet, _STRefed, units
//   QString where;
//   if (p.BuildWhere(where, 0)) dsd->WhereClause = where;
//   p.BuildCaptions(false);               // variables 300-307, 135, 136
//
// The sheets' where text reads art_, iart_ and iak_ columns and the
// centre's ica.ic_Code; the lines' reads itr_ columns, mat_Code and the
// derived tables' columns. Values enter as integers, quoted texts and
// stored-form dates; kind-key lists are rebuilt from their integers.
#pragma once

#include "inventory/base/ui/InvDocParams.h"

#include <QVariant>

#include <cstdint>

class TDataDef;
class TDataSetDef;

// The sheet parts of BuildWhere.
enum : int { iapRange = 0, iapPrePeriod = 1, iapBoth = 2 };

class TInvArtsParams : public TInvDocParams {
 public:
  TInvArtsParams();
  virtual ~TInvArtsParams() = default;

  QString ArtKindKeys;
  int StArtNum = 0, EndArtNum = 0;
  int ArtStates = 7;
  bool StockLocked = false;
  bool ProcessOpenning = true;
  TDateTime PrePeriodStDate = 0;
  bool PrePeriod = false;
  bool FactoredCtrlFixed = false;
  int FactoredCtrl = 0;
  int FactoredCustomer = 0;

  // The captions BuildCaptions fills besides the shared ones.
  QString ArtNumCaption, StatesCaption;

  virtual QString GetCenterCodeCol() const { return QStringLiteral("ica.ic_Code"); }
  virtual QString GetStockKeyCol() const { return QStringLiteral("iart_StockKey"); }
  // The filter fields (not the captions).
  virtual void Assign(const TInvArtsParams& source);
  virtual void AddJoins(TDataSetDef* dsd, bool withPrePeriod);
  // The condition of `part` 0 (the report range), 1 (the period before it)
  // or 2 (both); false (and nothing appended) for an empty part.
  virtual bool BuildWhere(QString& where, int part) const;
  virtual void DeclarePrintVars(TDataDef* dd) const;
  virtual void GetPrintVarValue(int id, QVariant& value) const;
  virtual void BuildCaptions(bool withPrePeriod);

  QString RangeCaption(bool withPrePeriod) const;
  // The latest inventory voucher date of the department chosen (or all),
  // within the chosen fiscal year or overall; 0 for none.
  TDateTime LastDateInFY() const;
  TDateTime LastDate() const;
  // The number column of the voucher (in the department or overall).
  QString NumCol() const { return AllDepts ? QStringLiteral("art_Num") : QStringLiteral("art_NumInDept"); }
  // Whether the report spans more than one fiscal year.
  bool ManyYears() const { return !SingleFY; }

 protected:
  // The not-invoiced lines' kind condition of the factoring state.
  QString FactoredKindsCond() const;
  // "itr_InvCenterKey = customer" when the customer is judged; empty else.
  QString CustomerCond(const QString& column) const;
};

// Every transaction kind 0 to 51.
inline constexpr uint64_t InvAllTransKinds = (uint64_t(0xFFFFF) << 32) | 0xFFFFFFFFu;
// The counterparty kinds free, general and dedicated.
inline constexpr int InvAllOppKinds = 7;

class TInvTransParams : public TInvArtsParams {
 public:
  TInvTransParams();

  QString MatStCode, MatEndCode, MatCodePat;
  int MatKey = 0;
  uint64_t TransKinds = InvAllTransKinds;
  uint64_t AllowedTransKinds = InvAllTransKinds;
  int BatchCtrl = 3;
  int BatchStCode = 0, BatchEndCode = 0;
  bool HideNoRemains = false;
  bool HideSolds = false;
  bool HideSoldsLocked = false;
  int CostAbsorbCtrl = 0;
  bool SingleUnit = false;
  int Unit = 0;
  int ExclInvTransKey = 0;
  int EstPriceCtrl = 7;
  int OppKinds = InvAllOppKinds;
  bool MergeRets = false;
  bool MergeAdjPrices = false;
  bool MergeAdjAmounts = false;
  bool UseArtRangeInDiffs = false;
  int ExclSalesTransKey = 0, ExclSalesAuxTransKey = 0, ExclSalesArtKey = 0;

  QString UnitCaptionText;

  QString GetCenterCodeCol() const override { return QStringLiteral("ict.ic_Code"); }
  QString GetStockKeyCol() const override { return QStringLiteral("itr_StockKey"); }
  void Assign(const TInvArtsParams& source) override;
  void AddJoins(TDataSetDef* dsd, bool withPrePeriod) override;
  bool BuildWhere(QString& where, int part) const override;
  void DeclarePrintVars(TDataDef* dd) const override;
  void GetPrintVarValue(int id, QVariant& value) const override;
  void BuildCaptions(bool withPrePeriod) override;

  // The kinds folded into their source lines, as a condition; empty when
  // nothing is folded.
  QString GetMergedKindsCond() const;
  // Opening price corrections are folded only within one fiscal year.
  bool MergesOpenPriceCorr() const { return MergeAdjPrices && !(ProcessOpenning && ManyYears()); }
  static QString GetRetKindsCond();
  static QString GetAdjKindsCond();
  // The range condition R of the folded lines' vouchers.
  QString DiffRangeCond(bool withPrePeriod) const;
  // The derived tables' texts.
  QString SpDetSQL(bool withPrePeriod) const;
  QString STRefedSQL() const;
  QString DiffSQL(bool withPrePeriod) const;
};
