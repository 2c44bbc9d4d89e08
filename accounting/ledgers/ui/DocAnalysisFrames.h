// The screens shared by the analyses by receipt and payment instruments
// (DocAnalysis.h): the totals per instrument (TDocAnalysisCDSFrame) and the
// lines grouped by instrument (TTransDocAnalysisCDSFrame). Each master's
// rows are read up to DocAnalysisTopRecCount; a master with more says so in
// a panel under the grid, and the line-by-line screen then takes its group
// rows from sums the server reads over all the master's lines. The account,
// detail and entity reports derive from these. User-interface thread only.
#pragma once

#include "accounting/ledgers/ui/DocAnalysis.h"
#include "accounting/ledgers/ui/DocAnalysisCalcers.h"

#include <QtGlobal>
#include <memory>

class TColumn;
class TField;
class TOrvaDragDBGridObject;
class TPanel;

// Row colours on screen and in spreadsheets (blue in the high byte).
inline constexpr unsigned DocSumRowColor = 0xC0DCC0;     // clMoneyGreen
inline constexpr unsigned DocDetSumRowColor = 0xAAFFFF;  // light yellow
inline constexpr char SDocDetViewHint[] = "ريز عمليات مدرک تحت مكان نما (Enter)";

// The panel under the grid that tells a master's rows were cut at the limit.
void ShowDocRowsLimit(TPanel* panel, TDataSet* rows, int limit);
// The cheque-book column (cfccb_Desc) of the document rows shows the labels
// of the total rows (SumRowCaption) while the rows are there.
void RouteDocRowCaptions(TDataSet* docs);

class TTransDocAnalysisCDSFrame : public TBaseTransMDRepCDSFrame {
  VIVUR_CLASS(TTransDocAnalysisCDSFrame)
 public:
  explicit TTransDocAnalysisCDSFrame(std::unique_ptr<TTransDocAnalysisParams> params);
  ~TTransDocAnalysisCDSFrame() override;
  TTransDocAnalysisParams& DocParams() const { return static_cast<TTransDocAnalysisParams&>(GetParams()); }

  TField* LineKindField = nullptr;
  TPanel* pnl_LimitedRead = nullptr;

  void AfterConstruction() override;
  void DoCreate() override;
  // The fields the calculator reads are read whatever the form shows.
  void ApplyParams() override;
  // A new calculator over the lines with the frame's wait form.
  virtual std::unique_ptr<TTransDocAnalysisCalcer> CreateCalcer();
  void DynCDSSetUpRunTime();
  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSBeforeClose(TDataSet* DataSet);
  // The computed rows open no voucher.
  void btn_DetViewClick(TObject* Sender);
  void GridToExcelRow(bool& Export, TColor& Color) override;
  void GridToExcelCell(int ColumnIndex, bool& Export, TColor& Color) override;
  void LinesDrawColumnCell(TObject* Sender, const QRect& rect, int dataCol, TColumn* column, quint32 state);

  // The debit and credit of each instrument and due state over all the
  // current master's lines, summed by the server.
  TDocGroupSums ReadGroupSums();

 private:
  int lineKind();
  std::unique_ptr<TOrvaDragDBGridObject> dragSource_;
};

class TDocAnalysisCDSFrame : public TBaseTransMDRepCDSFrame {
  VIVUR_CLASS(TDocAnalysisCDSFrame)
 public:
  explicit TDocAnalysisCDSFrame(std::unique_ptr<TDocAnalysisParams> params);
  ~TDocAnalysisCDSFrame() override;
  TDocAnalysisParams& DocParams() const { return static_cast<TDocAnalysisParams&>(GetParams()); }

  TField *LineKindField = nullptr, *DueStateField = nullptr;
  TPanel* pnl_LimitedRead = nullptr;

  // ---- in slot order ----
  // The parameters of the line-by-line report opened from a row.
  virtual std::unique_ptr<TTransDocAnalysisParams> CreateDocParams() = 0;
  // Fills them from the current row: its due state only, its instrument,
  // the lines without one, or all lines of a summed due state.
  virtual void GetCurrentDocInfo(TTransDocAnalysisParams& params);
  virtual void ShowDocTrans(TTransDocAnalysisParams& params) = 0;

  void AfterConstruction() override;
  void DoCreate() override;
  void DynCDSSetUpRunTime();
  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSBeforeClose(TDataSet* DataSet);
  // The lines of the current row; nothing on a row of instruments without
  // remainder, a subtotal or a compensating row.
  void btn_DetViewClick(TObject* Sender);
  void GridToExcelRow(bool& Export, TColor& Color) override;
  void GridToExcelCell(int ColumnIndex, bool& Export, TColor& Color) override;
  void DocsDrawColumnCell(TObject* Sender, const QRect& rect, int dataCol, TColumn* column, quint32 state);

 private:
  int rowKind();
};
