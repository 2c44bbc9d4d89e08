// The prints of the ledgers (books): a code range of accounts or detail
// accounts, one master after the other, each with its lines, running
// columns and sum rows as the screen computes them. The masters come one at
// a time from the server, each with its own lines, so a print of any length
// holds one master's lines at once; the sums before the range of every
// master of the run are read in one grouped statement before the first.
//
//   auto* t = Create<TAccLedgerMDRepPrnTmpl>(nullptr);   // rights 221, 224
//   t->LedgerParams().TillSumState = 0;  ...
//   t->PrepareQuery();
//   RunPrnTemplate(run, PrnModePrint);
//
// Row formatting: the amounts of the blank rows (kind -4) are not printed;
// the descriptions of the sum rows (-2, -3) are bold, those of credit rows
// indented by the user's credit indentation.
#pragma once

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/LedgerCalcer.h"

#include <memory>
#include <optional>
#include <vector>

class TLedgerMDRepParams;

class TLedgerMDRepPrnTmpl : public TBaseTransMDRepPrnTmpl {
  VIVUR_CLASS(TLedgerMDRepPrnTmpl)
 public:
  TLedgerMDRepPrnTmpl(TComponent* owner, int formIndex, TDataSetDef* linesDSD, TDataDef* dataDef);
  // The design only.
  TLedgerMDRepPrnTmpl(TComponent* owner, TDataSetDef* linesDSD, TDataDef* dataDef);
  TLedgerMDRepParams& LedgerParams() const;

  // The print controls of the amounts that blank rows leave empty.
  std::vector<TBRPrintable*> AmountControls;

  // A new calculator over the current master's lines; the caller runs and
  // frees it.
  virtual std::unique_ptr<TBaseLedgerCalcer> CreateCalcer(TDataSet* lines);

  void PrepareQuery() override;
  void PrepareTheReport(bool background) override;
  // Each master's lines calculated as it becomes current.
  void DSFirst(TDataSet* dataSet) override;
  void DSNext(TDataSet* dataSet) override;
  void LinesBndBeforePrint(TBRCustomBand* Sender, bool& printIt);

  // Statements the run sent for the sums before the range.
  int OpeningStatements() const { return openingStatements_; }

 protected:
  void BindDataDef(TDataDef* dataDef) override;
  // The keys of every master the run may print, for reading their sums
  // before the range in one grouped statement; empty: each master's sums
  // are read with it.
  virtual QString OpeningMastersSelect();
  // The master's name the progress message shows.
  virtual const char* MasterNameField(TDataDef* dataDef) const;

 private:
  void calcCurrentMaster(TDataSet* dataSet);
  void collectAmountControls(TComponent* owner);
  // The run's sums before the range, read at its first master.
  std::optional<TBaseLedgerCalcer::TOpenings> openings_;
  bool openingsByMaster_ = false;
  int openingStatements_ = 0;
};

// The rights (the report's and 224) and the parameters of one family.
class TBaseAccLedgerMDRepPrnTmpl : public TLedgerMDRepPrnTmpl {
  VIVUR_CLASS(TBaseAccLedgerMDRepPrnTmpl)
 public:
  // ledgerKind 0 one row per line, 1 per voucher and side.
  TBaseAccLedgerMDRepPrnTmpl(TComponent* owner, int ledgerKind);
  // The design only: no rights asked, no parameters.
  TBaseAccLedgerMDRepPrnTmpl(TComponent* owner, int ledgerKind, TDataDef* dataDef);
  using TBaseTransMDRepPrnTmpl::CreateParams;
  // The spreadsheet path: the rights as an exception, then the parameters
  // of the template's kind.
  void CreateParams(TDataDef* dataDef) override;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;

 private:
  int kind_;
};

class TBaseDetLedgerMDRepPrnTmpl : public TLedgerMDRepPrnTmpl {
  VIVUR_CLASS(TBaseDetLedgerMDRepPrnTmpl)
 public:
  TBaseDetLedgerMDRepPrnTmpl(TComponent* owner, int ledgerKind);
  TBaseDetLedgerMDRepPrnTmpl(TComponent* owner, int ledgerKind, TDataDef* dataDef);
  using TBaseTransMDRepPrnTmpl::CreateParams;
  void CreateParams(TDataDef* dataDef) override;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;

 protected:
  // Pages sent or saved one detail account at a time.
  void BindDataDef(TDataDef* dataDef) override;

 private:
  int kind_;
};

class TAccLedgerMDRepPrnTmpl : public TBaseAccLedgerMDRepPrnTmpl {
  VIVUR_CLASS(TAccLedgerMDRepPrnTmpl)
 public:
  explicit TAccLedgerMDRepPrnTmpl(TComponent* owner) : TBaseAccLedgerMDRepPrnTmpl(owner, 0) {}
  TAccLedgerMDRepPrnTmpl(TComponent* owner, TDataDef* dataDef) : TBaseAccLedgerMDRepPrnTmpl(owner, 0, dataDef) {}
};

class TAccArtLedgerMDRepPrnTmpl : public TBaseAccLedgerMDRepPrnTmpl {
  VIVUR_CLASS(TAccArtLedgerMDRepPrnTmpl)
 public:
  explicit TAccArtLedgerMDRepPrnTmpl(TComponent* owner) : TBaseAccLedgerMDRepPrnTmpl(owner, 1) {}
  TAccArtLedgerMDRepPrnTmpl(TComponent* owner, TDataDef* dataDef) : TBaseAccLedgerMDRepPrnTmpl(owner, 1, dataDef) {}
};

class TDetLedgerMDRepPrnTmpl : public TBaseDetLedgerMDRepPrnTmpl {
  VIVUR_CLASS(TDetLedgerMDRepPrnTmpl)
 public:
  explicit TDetLedgerMDRepPrnTmpl(TComponent* owner) : TBaseDetLedgerMDRepPrnTmpl(owner, 0) {}
  TDetLedgerMDRepPrnTmpl(TComponent* owner, TDataDef* dataDef) : TBaseDetLedgerMDRepPrnTmpl(owner, 0, dataDef) {}
};

class TDetArtLedgerMDRepPrnTmpl : public TBaseDetLedgerMDRepPrnTmpl {
  VIVUR_CLASS(TDetArtLedgerMDRepPrnTmpl)
 public:
  explicit TDetArtLedgerMDRepPrnTmpl(TComponent* owner) : TBaseDetLedgerMDRepPrnTmpl(owner, 1) {}
  TDetArtLedgerMDRepPrnTmpl(TComponent* owner, TDataDef* dataDef) : TBaseDetLedgerMDRepPrnTmpl(owner, 1, dataDef) {}
};
