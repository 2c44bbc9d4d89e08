// The print of the inventory transaction reports: every master of the
// chosen ranges, one after another, each over its lines, its summed rows
// or its date ledger with the running remainders the screen shows. The
// template reads its masters and rows through its own dataset, runs the
// screen's calculators over them and prints, previews or exports.
//
//   auto* t = Create<TMatTransPrnTmpl>(nullptr);   // facilities 224 and 396
//   t->MatParams().MatMaster().StCode = "1";
//   t->SetDataDefs(412, TMatTransCDSFrame::DataDefOfKind(0), TMatTransCDSFrame::DetailOfKind(0));
//   RunPrnTemplate(tmpl, PrnModePrint);
//
// A user without facility 378 prints no control of a monetary field
// (tag 65536); the quantity-only forms leave them out to begin with.
#pragma once

#include "inventory/reports/ui/InvTransMDCalcers.h"
#include "inventory/reports/ui/InvTransMDRepParams.h"
#include "ui/framework/PrnTemplate.h"

#include <functional>
#include <memory>
#include <vector>

class TBRCustomBand;
class TXLTemplateExport;
class TXlsxTable;
class TBRPrintable;
class TDataSetDef;
class TDDField;

inline constexpr int FacPrintInvBooks = 224;
// The monetary mark of a field definition's tag.
inline constexpr int InvMonetaryFieldTag = 65536;
// The print's first form-setting index (the goods card's lines).
inline constexpr int InvTransPrnFormIndex = 412;

class TInvTransMDRepPrnTmpl : public TMDTemplate {
  VIVUR_CLASS(TInvTransMDRepPrnTmpl)
 public:
  // With data: the report definition dd_MatTranses at form index 412, the
  // masters' band over its master, the rows' band over `detailDSD`. The
  // family checks its facilities before.
  TInvTransMDRepPrnTmpl(TComponent* owner, TDataSetDef* detailDSD);
  // The design only, over a definition of the family.
  TInvTransMDRepPrnTmpl(TComponent* owner, TDataSetDef* detailDSD, TDataDef* dataDef);
  ~TInvTransMDRepPrnTmpl() override;

  std::unique_ptr<TInvTransMDRepParams> Params;
  // The design definition of the rows and its run-time copy.
  TDataSetDef* DetailDSD = nullptr;
  TDataSetDef* RunDetailDSD = nullptr;
  // Kind 4: the run-time definition of the day totals.
  TDataSetDef* DayTotalsDSD = nullptr;
  // The Excel base name of the definition asked for.
  QString ExcelBaseName;
  // The controls of the descriptions, indented on value-decreasing rows.
  std::vector<TBRPrintable*> IndentControls;

  // ---- virtual operations ----
  // The family's parameter object.
  virtual std::unique_ptr<TInvTransMDRepParams> NewReportParams() = 0;
  // The voucher number of the current row: art_Num across departments,
  // else art_NumInDept; 0 without rows.
  virtual int GetCurrentArtNum();
  // As the screen's query, for every master of the ranges.
  virtual void PrepareQuery();

  // The form-setting index, the report definition and its rows' definition
  // of the kind to print.
  void SetDataDefs(int formIndex, TDataDef* dataDef, TDataSetDef* detailDSD);
  // The rows' dataset of the run; none before it is read.
  TDataSet* LinesDataSet();
  // Something to print: empty masters print, or there are rows.
  bool CheckHasData();

  // The definition's group decides the facility and the kind; a definition
  // of no inventory transaction report aborts.
  void CreateParams(TDataDef* dataDef) override;
  TDataDef* AdjustDataDef(TDataDef* dataDef) override;
  // A print control of a monetary field prints only for a user with 378.
  bool CanPrint(TComponent* control, TComponent* dataSetDef) override;
  void OpenData(bool inThread) override;
  void PrepareTheReport(bool background) override;
  void DSNext(TDataSet* dataSet) override;

  void DynCDSAfterOpen(TDataSet* DataSet);
  void MasterBndBeforePrint(TBRCustomBand* Sender, bool& printIt);
  void DetailBndBeforePrint(TBRCustomBand* Sender, bool& printIt);

 protected:
  void BindDataDef(TDataDef* dataDef) override;
  // The family's rows definition of an aggregation kind.
  virtual TDataSetDef* RowsDSDOfKind(int aggKind) const = 0;
  // The master's name for the progress window; empty: none.
  virtual const char* MasterNameField() const { return nullptr; }

 private:
  void findDefs();
  void hidePrintBarred();
  TDataSet* lines_ = nullptr;
  bool masterPrinted_ = true;
  bool background_ = false;
  TInvLinesCalcNum calcNum_;
  // The rows before the range of every goods item (or centre, batch) the
  // print goes through, read with its first packet.
  std::unique_ptr<TInvBeforeRangeRows> beforeRows_;
};

// What a report definition prints as: the facility of its family and the
// aggregation kind; false for a definition of no such report.
bool InvTransPrnKindOf(TDataDef* dataDef, int& facility, int& aggKind);

class TMatTransPrnTmpl : public TInvTransMDRepPrnTmpl {
  VIVUR_CLASS(TMatTransPrnTmpl)
 public:
  // Needs facilities 224 and 396 (the refusal message and a silent abort).
  explicit TMatTransPrnTmpl(TComponent* owner);
  // The design only: the rows' band over the definition's rows.
  TMatTransPrnTmpl(TComponent* owner, TDataDef* dataDef);
  std::unique_ptr<TInvTransMDRepParams> NewReportParams() override;
  // The export into the workbook's tables of a goods report definition
  // (a summed one by its basis); the template's parameters are set after.
  static std::unique_ptr<TXLTemplateExport> CreateForExcel(TDataDef* dataDef,
                                                           const std::vector<TXlsxTable*>& listObjects);
  TMatTransParams& MatParams() const { return static_cast<TMatTransParams&>(*Params); }

 protected:
  TDataSetDef* RowsDSDOfKind(int aggKind) const override;
  const char* MasterNameField() const override { return "mat_Name"; }
};

// The export into a workbook's tables of the print `make` creates, over a
// report definition of its family (a summed one by its basis); the
// template's parameters are set after.
std::unique_ptr<TXLTemplateExport> CreateInvTransForExcel(const std::function<TPrnTemplate*()>& make, TDataDef* dataDef,
                                                          const std::vector<TXlsxTable*>& listObjects);

// The goods card's print kinds (412-414 and the quantity-only 424-426) for
// the designers and the column-set dialog.
void RegisterMatTransPrintKinds();
