// The parameters of the goods-request sheet and line lists: the joins
// they switch on (the open lines of a sheet, its not-invoiced lines, what
// was delivered of each line, by inventory lines and by open temporary
// receipts), the conditions they append and the captions of their prints.
//
//   TInvPreTransParams p;                 // defaults from the user settings
//   p.HasRemain = true;
//   p.AddJoins(dsd, false);               // _IPTRemain, _IQTRemain, ...
//   QString where;
//   p.BuildWhere(where, false);
//   p.BuildCaptions(false);               // variables 300-306, 135, 136
//
// Values enter as integers, quoted texts and stored-form dates; the kind
// keys are rebuilt from their integers.
#pragma once

#include "inventory/base/ui/InvDocParams.h"

#include <QVariant>

#include <cstdint>

class TDataDef;
class TDataSetDef;

class TInvPreArtsParams : public TInvDocParams {
 public:
  TInvPreArtsParams();
  virtual ~TInvPreArtsParams() = default;

  QString PreArtKindKeys;
  int StockCtrl = 3;
  bool HideClosedArts = false;
  bool IncQrtArts = false;
  bool SRevDisabled = false;
  bool FactoredCtrlFixed = false;
  int FactoredCtrl = 0;
  int FactoredCustomer = 0;
  bool ICStrict = false;
  TDateTime PrePeriodStDate = 0;

  virtual QString GetCenterCodeCol() const { return QStringLiteral("ic_Code"); }
  virtual QString GetStockKeyCol() const { return QStringLiteral("ipart_StockKey"); }
  virtual void Assign(const TInvPreArtsParams& source);
  virtual void AddJoins(TDataSetDef* dsd, bool withPrePeriod);
  virtual void BuildWhere(QString& where, bool withPrePeriod) const;
  virtual void DeclarePrintVars(TDataDef* dd) const;
  virtual void GetPrintVarValue(int id, QVariant& value) const;
  virtual void BuildCaptions(bool withPrePeriod);

  // "از ... تا ... (سال مالي ...)" with the latest request date at the open
  // end.
  QString RangeCaption() const;
  TDateTime LastDateInFY() const;
  TDateTime LastDate() const;
  // The texts of the derived tables.
  QString OpenIPASQL() const;
  QString NFCSQL() const;
};

// The request-line kinds 0 to 23 and states 0 to 2.
inline constexpr uint64_t InvPreAllTransKinds = 0xFFFFFF;
inline constexpr int InvPreAllStates = 7;

class TInvPreTransParams : public TInvPreArtsParams {
 public:
  TInvPreTransParams();

  QString MatStCode, MatEndCode, MatCodePat;
  uint64_t TransKinds = InvPreAllTransKinds;
  int BatchCtrl = 3;
  int BatchStCode = 0, BatchEndCode = 0;
  int States = InvPreAllStates;
  int ReservedCtrl = 3, ConfirmedCtrl = 3;
  bool HasRemain = false;
  bool LineIncQrtArts = false;
  bool SingleUnit = false;
  int Unit = 0;
  int ExclInvTransKey = 0, ExclQrtTransKey = 0, ExclSalesTransKey = 0, ExclSalesAuxTransKey = 0;
  bool NotInvoiced = false;

  QString StatesCaption, UnitCaptionText;

  QString GetCenterCodeCol() const override {
    return QStringLiteral("(case when iptr_InvCenterKey is null then ica.ic_Code else ict.ic_Code end)");
  }
  QString GetStockKeyCol() const override {
    return QStringLiteral("(case when iptr_StockKey is null then ipart_StockKey else iptr_StockKey end)");
  }
  void Assign(const TInvPreArtsParams& source) override;
  void AddJoins(TDataSetDef* dsd, bool withPrePeriod) override;
  void BuildWhere(QString& where, bool withPrePeriod) const override;
  void DeclarePrintVars(TDataDef* dd) const override;
  void GetPrintVarValue(int id, QVariant& value) const override;
  void BuildCaptions(bool withPrePeriod) override;

  QString IPTRemainSQL() const;
  QString IQTRemainSQL() const;
};
