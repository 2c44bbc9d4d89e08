// The parameters of the inventory transaction master-detail reports: one
// master (a goods item, a centre, a batch, a goods set or an account with
// detail accounts) over its inventory lines or over its lines summed by
// centre, goods, batch or date period. The object owns the master choice,
// the transaction parameters, the user's filter of the lines and the four
// orders, and turns them into the clauses of the master and the detail
// dataset definitions:
//
//   TMatTransParams p;                       // print options from the settings
//   p.MatMaster().SetMat(key);
//   p.TransParams.AggKind = 0;
//   p.PrepareQuery(masterDSD, linesDSD, false);
//
// The lines follow their master by the master's key as a parameter; codes
// and keys of the master choice enter the texts quoted or as integers.
// User-interface thread only.
#pragma once

#include "inventory/reports/ui/InvVQAggedParams.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QString>
#include <QVariant>

#include <memory>

class TBaseInvMstParams;
class TComponent;
class TDataDef;
class TDataSet;
class TDataSetDef;
class TFilterDef;
class TMstBatchParams;
class TMstICParams;
class TMstInvAccDetsParams;
class TMstMatParams;
class TMstMatSetParams;
class TSortDef;

// The condition sets of the report's line filter.
inline constexpr int InvTransLinesFilterGroup = 25;

class TInvTransMDRepParams : public TReportParams {
 public:
  // The report's definition dd_MatTranses, tree image 3, no form-setting
  // index until the family's screen sets its mode; the print options are
  // read from the user settings.
  TInvTransMDRepParams();
  ~TInvTransMDRepParams() override;
  TInvTransMDRepParams(const TInvTransMDRepParams&) = delete;
  TInvTransMDRepParams& operator=(const TInvTransMDRepParams&) = delete;

  // Made by the family's CreateMasterParams.
  std::unique_ptr<TBaseInvMstParams> MasterParams;
  TInvAggedTransParams TransParams;
  TFilterDef* LinesFilter = nullptr;
  // The rows of kind 0, of kinds 1 to 3, of the date ledger (edited, not
  // read by the statements) and the masters when printing.
  TSortDef *LinesSort = nullptr, *AggSort = nullptr, *LedgerSort = nullptr, *MasterSort = nullptr;
  QString LinesCondCaption, LinesOrderCaption;

  bool EachMasterInNewPage() const { return eachMasterInNewPage_; }
  bool ResetPageNum() const { return resetPageNum_; }
  bool PrintEmptyMasters() const { return printEmptyMasters_; }
  long double CreLineIndent() const { return creLineIndent_; }
  // Each setter writes the user settings too: it is the user's choice.
  void SetEachMasterInNewPage(bool value);
  void SetResetPageNum(bool value);
  void SetPrintEmptyMasters(bool value);
  void SetCreLineIndent(long double value);

  // ---- virtual operations ----
  virtual std::unique_ptr<TBaseInvMstParams> CreateMasterParams() const = 0;
  // The masters' WHERE (one key on screen, the ranges when printing) and,
  // when printing, their order: the user's, then the master's own.
  virtual void SetMasterWhere(TDataSetDef* dsd, bool print);
  // The statement of the lines (kind 0).
  virtual void SetLinesQuery(TDataSetDef* dsd, bool print);
  // The statement of the summed rows (kinds 1 to 4): a derived table of
  // the chosen lines grouped by the definition.
  virtual void SetAggregatedQuery(TDataSetDef* dsd, bool print);
  // The master choice, the transaction parameters, the filter and the
  // orders; the print options stay this object's.
  virtual void Assign(const TInvTransMDRepParams& source);
  // Variables 400 (line conditions) and 401 (row order) after the
  // transaction parameters'.
  virtual void DeclarePrintVars(TDataDef* dd) const;
  virtual void GetPrintVarValue(int id, QVariant& value) const;
  virtual void BuildCaptions(TDataSetDef* masterDSD, TDataSetDef* detailDSD);

  // The master's WHERE, the detail's statement of the kind, the captions.
  void PrepareQuery(TDataSetDef* masterDSD, TDataSetDef* detailDSD, bool print);
  bool IsMatMaster() const;
  bool IsICMaster() const;
  bool IsMatSetMaster() const;
  // Whether the master at the cursor is one operational goods item (no
  // items under it), whose quantities have one unit.
  bool IsSingleGoodsMaster(TDataSet* master) const;

  // The lines' condition: the filter's, the range's and the link to the
  // master, each in parentheses.
  QString LinesWhere(TDataSetDef* dsd) const;

 protected:
  // Called by the family's constructor: the master choice it reports on.
  void InitMaster() { MasterParams = CreateMasterParams(); }

 private:
  TComponent* holder_ = nullptr;  // owns the filter and the orders
  bool eachMasterInNewPage_ = false, resetPageNum_ = false, printEmptyMasters_ = true;
  long double creLineIndent_ = 0;
};

// The conditions that narrow the lines to a summed row's (the current row
// of `row` under the summing of `trans`): its centre, goods item, batch or
// period, and its unit when amounts are totalled by unit. Codes of a level
// take the code and every code under it, "_" and "%" matching themselves.
void AddDrillDownConds(const TInvAggedTransParams& trans, TDataSet* row, TFilterDef* filter);

// The families whose masters have a filter and an order of their own add
// variables 402 (the masters' conditions) and 403 (their order).
class TInvTransMDRangedParams : public TInvTransMDRepParams {
 public:
  QString MastersCondCaption, MastersOrderCaption;
  void DeclarePrintVars(TDataDef* dd) const override;
  void GetPrintVarValue(int id, QVariant& value) const override;
  void BuildCaptions(TDataSetDef* masterDSD, TDataSetDef* detailDSD) override;

 protected:
  // The captions of variables 402 and 403.
  virtual const char* MastersCondVar() const = 0;
  virtual const char* MastersOrderVar() const = 0;
  // The master parameters' filter.
  virtual const TFilterDef* MastersFilter() const = 0;
};

// The goods card: one goods item (or a group by level) a master.
class TMatTransParams : public TInvTransMDRangedParams {
 public:
  TMatTransParams();
  std::unique_ptr<TBaseInvMstParams> CreateMasterParams() const override;
  TMstMatParams& MatMaster() const;

 protected:
  const char* MastersCondVar() const override;
  const char* MastersOrderVar() const override;
  const TFilterDef* MastersFilter() const override;
};

// A consumption or supply centre a master.
class TICTransParams : public TInvTransMDRangedParams {
 public:
  TICTransParams();
  std::unique_ptr<TBaseInvMstParams> CreateMasterParams() const override;
  TMstICParams& ICMaster() const;

 protected:
  const char* MastersCondVar() const override;
  const char* MastersOrderVar() const override;
  const TFilterDef* MastersFilter() const override;
};

class TBatchTransParams : public TInvTransMDRangedParams {
 public:
  TBatchTransParams();
  std::unique_ptr<TBaseInvMstParams> CreateMasterParams() const override;
  TMstBatchParams& BatchMaster() const;

 protected:
  const char* MastersCondVar() const override;
  const char* MastersOrderVar() const override;
  const TFilterDef* MastersFilter() const override;
};

class TMatSetTransParams : public TInvTransMDRepParams {
 public:
  TMatSetTransParams();
  std::unique_ptr<TBaseInvMstParams> CreateMasterParams() const override;
  TMstMatSetParams& MatSetMaster() const;
};

// One combination of an account with detail accounts a master.
class TInvAccDetsTransParams : public TInvTransMDRepParams {
 public:
  TInvAccDetsTransParams();
  std::unique_ptr<TBaseInvMstParams> CreateMasterParams() const override;
  TMstInvAccDetsParams& AccDetsMaster() const;
};
