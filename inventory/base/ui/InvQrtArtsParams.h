// The parameters of the temporary-receipt sheet and line lists: goods
// received for inspection before a warehouse receipt or a return. The same
// scheme as the request and inventory parameters, without a period before
// the range: AddJoins on the run-time definition, BuildWhere on its where
// text, BuildCaptions before printing.
//
//   TInvQrtTransParams p;                 // defaults from the user settings
//   p.RctCtrl = 2;                        // lines not yet received
//   p.AddJoins(dsd);
//   QString where;
//   p.BuildWhere(where);
#pragma once

#include "inventory/base/ui/InvDocParams.h"

#include <QVariant>

#include <cstdint>

class TDataDef;
class TDataSetDef;

class TInvQrtArtsParams : public TInvDocParams {
 public:
  TInvQrtArtsParams();
  virtual ~TInvQrtArtsParams() = default;

  // 0 all sheets; 1 needing a warehouse receipt; 2 needing inspection; 3
  // needing a return; 4 returned.
  int StateCntCtrl = 0;
  bool StateCntCtrlLocked = false;

  virtual QString GetCenterCodeCol() const { return QStringLiteral("ica.ic_Code"); }
  virtual QString GetStockKeyCol() const { return QStringLiteral("iqart_StockKey"); }
  virtual void Assign(const TInvQrtArtsParams& source);
  virtual void AddJoins(TDataSetDef* dsd);
  virtual void BuildWhere(QString& where) const;
  virtual void DeclarePrintVars(TDataDef* dd) const;
  virtual void GetPrintVarValue(int id, QVariant& value) const;
  virtual void BuildCaptions();

  QString RangeCaption() const;
  // The line counts of each sheet by what it still needs.
  static QString IQSSQL();
};

// The kinds a temporary receipt line takes: receipts 0-5 and returns of
// the current period 18-23.
inline constexpr uint64_t InvQrtAllTransKinds = 0x3F | (uint64_t(0x3F) << 18);
inline constexpr int InvQrtAllStates = 7;

class TInvQrtTransParams : public TInvQrtArtsParams {
 public:
  TInvQrtTransParams();

  QString MatStCode, MatEndCode, MatCodePat;
  uint64_t TransKinds = InvQrtAllTransKinds;
  uint64_t AllowedTransKinds = 0;
  int BatchCtrl = 3;
  int BatchStCode = 0, BatchEndCode = 0;
  int States = InvQrtAllStates;
  bool SingleUnit = false;
  int Unit = 0;
  int ExclInvTransKey = 0;
  int RctCtrl = 3;
  int ReturnedCtrl = 3;
  int MovedCtrl = 3;

  QString StatesCaption, UnitCaptionText;

  QString GetCenterCodeCol() const override { return QStringLiteral("ict.ic_Code"); }
  QString GetStockKeyCol() const override { return QStringLiteral("iqtr_StockKey"); }
  void Assign(const TInvQrtArtsParams& source) override;
  void AddJoins(TDataSetDef* dsd) override;
  void BuildWhere(QString& where) const override;
  void DeclarePrintVars(TDataDef* dd) const override;
  void GetPrintVarValue(int id, QVariant& value) const override;
  void BuildCaptions() override;

  // Each line's warehouse receipt.
  QString RctTransesArtsSQL() const;
};
