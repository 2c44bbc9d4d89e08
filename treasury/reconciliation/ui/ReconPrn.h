// The prints of the reconciliation workspace's two lists: the voucher lines
// under reconciliation (kind 213) and the statement lines (kind 215). Each
// template keeps its own copy of the workspace's parameters and number
// kind, reads the same rows the list shows (its clauses and row source),
// computes the same calculated amounts row by row, prints its amounts in
// the reconciled currency and a cleared row on pale green.
//
//   auto* t = Create<TReconTransesPrnTmpl>(nullptr);
//   t->Prepare(params, numKind);   // what the list's print command does
//   RunPrnTemplate(t, PrnModePreview);
#pragma once

#include "ui/framework/PrnTemplate.h"

#include <memory>

class TBRCustomBand;
class TReconParams;

// Every expression of the print (nested ones too) over one of the amounts
// gets the currency's unit relation, its unit field the one the adapted
// definitions name.
void ApplyReconAmountUnits(TComponent* tmpl, bool mainCurr, const QStringList& amounts);

// RGB 226, 239, 226: the printed row of a cleared line.
inline constexpr int ReconPrnClearedColor = 0xE2EFE2;

// The parts of a reconciliation list's print shared by both kinds.
class TReconLinesPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TReconLinesPrnTmpl)
 public:
  TReconLinesPrnTmpl(TComponent* owner, int kind, TDataDef* dataDef);
  TReconLinesPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TReconLinesPrnTmpl() override;

  void PrepareTheReport(bool background) override;
  void OpenData(bool inThread) override;
  // The detail band and its children: pale green for a cleared row.
  void DetailBandBeforePrint(TBRCustomBand* Sender, bool& PrintBand);

  TReconParams* Params() const { return params_.get(); }
  int NumKind = 0;

 protected:
  // Whether the row under the print's cursor is cleared.
  virtual bool RowCleared(TDataSet* ds) const = 0;
  // The amounts printed in the reconciled currency and the field naming
  // the other currency.
  virtual QStringList AmountFields() const = 0;
  virtual QString UnitField() const = 0;
  // Every expression of the report over one of the amounts gets the
  // currency's unit relation.
  void applyAmountUnits();

 private:
  std::unique_ptr<TReconParams> params_;
};

class TReconTransesPrnTmpl : public TReconLinesPrnTmpl {
  VIVUR_CLASS(TReconTransesPrnTmpl)
 public:
  explicit TReconTransesPrnTmpl(TComponent* owner);
  TReconTransesPrnTmpl(TComponent* owner, TDataDef* dataDef);
  // The list's parameters and number kind, its clauses and row source.
  void Prepare(const TReconParams& params, int numKind);

 protected:
  bool RowCleared(TDataSet* ds) const override;
  QStringList AmountFields() const override;
  QString UnitField() const override { return QStringLiteral("tr_Curr"); }
};

class TExtTransesPrnTmpl : public TReconLinesPrnTmpl {
  VIVUR_CLASS(TExtTransesPrnTmpl)
 public:
  explicit TExtTransesPrnTmpl(TComponent* owner);
  TExtTransesPrnTmpl(TComponent* owner, TDataDef* dataDef);
  void Prepare(const TReconParams& params, int numKind);

 protected:
  bool RowCleared(TDataSet* ds) const override;
  QStringList AmountFields() const override;
  QString UnitField() const override { return QStringLiteral("eb_CurrUnit"); }
};

// The lists' print dialog: the printer's page alone, its tab hidden.
TZpdPrintDlg* CreateReconListPrnDlg();

// Registers kinds 213 and 215 for their templates and column sets.
void RegisterReconPrints();
