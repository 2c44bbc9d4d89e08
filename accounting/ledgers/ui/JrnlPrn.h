// The journal's print: a simple template over the journal's rows, built as
// the screen builds them (row source, account join and level condition of
// the kind, the rows of the sums by the till-sum state), which reads every
// row of the journal; the name of a credit row stands indented by the
// user's credit indentation. Its dialog chooses the content, the range and
// the printer.
//
//   auto* t = Create<TJrnlPrnTmpl>(nullptr, JrnlFormKind(kind), columnSet, JrnlDataDef(kind), kind);
//   t->SetContent(rec, artParams);      // facilities 220 and 224 asked above
//   t->ApplyContent(rec, 5.0);
//   RunPrnTemplate(run, PrnModePrint);
#pragma once

#include "accounting/ledgers/ui/Jrnl.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/XLExport.h"

#include <memory>
#include <vector>

class TBRCustomBand;
class TBRPrintable;

inline constexpr char SJrnlPrnDlgCaption[] = "چاپ دفتر روزنامه";
// The credit rows' indentation the print dialog offers first (millimetres).
inline constexpr double JrnlDefaultCreIndent = 12.0;

class TJrnlPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TJrnlPrnTmpl)
 public:
  // The user must hold facilities 220 and 224 (the refusal message and a
  // silent abort).
  TJrnlPrnTmpl(TComponent* owner, int printKind, int columnSet, TDataDef* dataDef, int jrnlKind);
  // For an export into a workbook: the parameter hook asks the rights, as
  // errors; no column set.
  struct ForExport {};
  TJrnlPrnTmpl(TComponent* owner, TDataDef* dataDef, ForExport);
  ~TJrnlPrnTmpl() override;

  // The journal of `dataDef` (its kind's) made for an export into
  // `listObjects` with the screen's record and voucher choice, its query
  // built as the screen builds it.
  static std::unique_ptr<TXLTemplateExport> CreateForExcel(TDataDef* dataDef, const TXLListObjects& listObjects,
                                                           const TJ_StatusRec& rec, const TArtParams& artParams);

  std::unique_ptr<TJrnlParams> Params;
  // Millimetres the names of credit rows stand further in.
  double CreIndent = 0;

  // Asks both facilities as errors, takes the kind from the definition and
  // the record's defaults.
  void CreateParams(TDataDef* dataDef) override;
  // The record and the voucher choice; the indentation from the settings.
  void SetContent(const TJ_StatusRec& rec, const TArtParams& artParams);
  // Keeps the indentation in the settings and builds the query as the
  // screen does.
  void ApplyContent(const TJ_StatusRec& rec, double creIndent);
  void PrepareTheReport(bool background) override;
  // A workbook gets no blank rows: they only keep a grid's totals right.
  void AcceptMasterRecord(int level, TComponent* dataSetDef, bool& accept) override;
  void DetailBandBeforePrint(TBRCustomBand* Sender, bool& PrintBand);

  TDataSetDef* RunTimeDef() const;
  // The sums the rows of the sums showed at the last open.
  TJrnlSums OpeningSums() const { return opening_; }

 protected:
  void BindDataDef(TDataDef* dataDef) override;

 private:
  void init(TDataDef* dataDef, int jrnlKind);
  void buildQuery();
  void dataOpened();
  QString where_;
  TJrnlSums opening_;
  std::vector<TBRPrintable*> amountControls_, nameControls_;
};

// The print dialog's content page: the screen dialog's content without the
// kind and the form, and the credit rows' indentation.
class TJrnlPrnContentFrame : public TJrnlContentFrame {
  VIVUR_CLASS(TJrnlPrnContentFrame)
 public:
  explicit TJrnlPrnContentFrame(TComponent* owner) : TJrnlContentFrame(owner) {}
  void AfterConstruction() override;
  bool HasKindAndForm() const override { return false; }

  TLabel* lbl_CreLineIndent = nullptr;
  TZfdNumEdit* edt_CreLineIndent = nullptr;

  // forExcel: the indentation means nothing in a workbook.
  void LoadPrn(const TJ_StatusRec& rec, double creIndent, bool forExcel);
  // The content's checks, then the indentation's range.
  void Check() const override;
  double CreIndent() const;
};

class TJrnlPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TJrnlPrnDlg)
 public:
  explicit TJrnlPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr;
  TJrnlPrnContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
  void SetExcelMode() override;
};

// The dialog's caption for a journal kind.
QString JrnlPrnDlgCaption(int kind);
