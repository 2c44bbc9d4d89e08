// The prints of the account broken down by one detail number: a range of
// accounts, each with its breakdown (the totals: one row per detail; the
// grouped: its lines by detail with the group and running remainders).
// The frame hands its choices to a new template, the print dialog edits
// them, and the template's query reads the accounts in packets of ten with
// their rows nested under each:
//
//   auto* t = Create<TAccDet_n_PrnTmpl>(nullptr);   // 245 and 248, else the refusal and a silent stop
//   frame->PreparePrnTemplate(t);
//   dlg->LoadSetup(frame, t); ... dlg->ApplySetup(t);  // PrepareQuery
//   RunPrnTemplate(t, PrnModePrint);
//
// The print options (empty accounts, new page and page numbers per
// account) are the user's settings, written when a print is prepared.
#pragma once

#include "accounting/breakdowns/ui/AccDet_n_DD_DM.h"
#include "accounting/breakdowns/ui/DetTransAccDD_DM.h"
#include "ui/framework/PrnTemplate.h"

#include <memory>

class TAccDetNParams;
class TBal4RangeFrame;
class TBRCustomBand;
class TCheckBox;
class TClientDataSet;
class TComboBox;
class TFilterCDSFrame;
class TFilterDef;
class TLabel;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TTagsAggFrame;
class TZfdCodeEdit;
class TZfdNumEdit;

inline constexpr char SAccDetNPrnTitle[] = "گزارش تفكيك عمليات حساب(ها) به يك شماره تفصيلي (سرجمع)";
inline constexpr char SAccTransDetNPrnTitle[] = "گزارش تفكيك عمليات حساب(ها) به يك شماره تفصيلي (گروهبندي شده)";
inline constexpr char SAccDetNReportTitle[] = "تفكيك عمليات حساب به تفصيلي %d (سرجمع)";
inline constexpr char SAccTransDetNReportTitle[] = "تفكيك عمليات حساب به تفصيلي %d (گروهبندي شده)";
inline constexpr char SBreakdownBadAccRange[] = "\"کد حساب\" شروع بايد کوچکتر از \"کد حساب\" خاتمه باشد.";
inline constexpr char SBreakdownNoDetailName[] = "فاقد تفصيلي %d";

// The print's content page: the range of accounts, which of them print,
// the print options, and the detail choices of the screen's page.
class TAccDet_n_PrnContentFrame : public TFrame {
  VIVUR_CLASS(TAccDet_n_PrnContentFrame)
 public:
  explicit TAccDet_n_PrnContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_StAccCode = nullptr, *lbl_EndAccCode = nullptr;
  TZfdCodeEdit *edt_StAccCode = nullptr, *edt_EndAccCode = nullptr;
  TLabel* lbl_AccMode = nullptr;
  TComboBox* cb_AccMode = nullptr;
  TLabel* lbl_AccLevel = nullptr;
  TZfdNumEdit* edt_AccLevel = nullptr;
  TCheckBox* cb_AccIPL = nullptr;
  TCheckBox *cb_HideEmptyAccs = nullptr, *cb_ForceNewPage = nullptr, *cb_ResetPageNum = nullptr;
  TLabel* lbl_DetNum = nullptr;
  TComboBox* cb_DetNum = nullptr;
  TLabel* lbl_DetMode = nullptr;
  TComboBox* cb_DetMode = nullptr;
  TLabel* lbl_DetLevel = nullptr;
  TZfdNumEdit* edt_DetLevel = nullptr;
  TCheckBox *cb_DetIPL = nullptr, *cb_IncludeNull = nullptr, *cb_NoZeroRem = nullptr;

  // The grouped print: the box of rows without remainder is disabled.
  bool Grouped = false;

  // The account level whatever the mode, the detail level rules, then the
  // range's order.
  void CheckParams() const;
  void ControlsToParams(TMstAccDefRec& mst, TDetNLevelDefRec& lvl) const;
  void ParamsToControls(const TMstAccDefRec& mst, const TDetNLevelDefRec& lvl);
  // A spreadsheet has no pages: the page options go.
  void SetExcelMode();

  void cb_AccModeChange(TObject* Sender);
  void cb_ForceNewPageClick(TObject* Sender);
  void cb_DetModeChange(TObject* Sender);
  void cb_DetNumChange(TObject* Sender);
};

// The template of both prints; a descendant names its kind.
class TAccDetNPrnTmpl : public TMDTemplate, public IBreakdownStatusHolder {
  VIVUR_CLASS(TAccDetNPrnTmpl)
 public:
  // The print: facilities 245 and 248 (the refusal message and a silent
  // stop without them).
  TAccDetNPrnTmpl(TComponent* owner, bool grouped);
  // The design only.
  TAccDetNPrnTmpl(TComponent* owner, TDataDef* dataDef, bool grouped);
  ~TAccDetNPrnTmpl() override;

  const bool Grouped;
  std::unique_ptr<TAccDetNParams> Params;
  TFilterDef* AccFilter = nullptr;
  TSortDef* AccSort = nullptr;
  // The running dataset's definitions.
  TDataSetDef *MasterDef = nullptr, *LinesDef = nullptr;

  int BreakdownDDId() const override;
  const TA_StatusRec& BreakdownStatus() const override;

  // The spreadsheet path: the rights as an exception.
  void CreateParams(TDataDef* dataDef) override;
  // The print options to the settings and back, the nested query as the
  // frame builds it, the range of accounts and their order.
  virtual void PrepareQuery();
  // The master's condition and order of the print.
  QString MasterWhere() const;
  QString MasterOrder() const;
  void PrepareTheReport(bool background) override;
  // The passes over every account's rows, after the data open.
  void DynCDSAfterOpen(TDataSet* DataSet);
  // True when the current account prints: with its rows, or always when
  // accounts without lines print.
  bool CheckHasData();
  void MasterBndBeforePrint(TBRCustomBand* Sender, bool& printIt);
  void LinesCalcFields(TDataSet* DataSet);

 protected:
  void BindDataDef(TDataDef* dataDef) override;

 private:
  void findDefs();
  // The grouped lines without a detail n print "فاقد تفصيلي n" as their
  // detail's name.
  void nameNoDetailGroups(TClientDataSet* master, TClientDataSet* lines);
  void followMasterWithChildren();
  TComponent* holder_ = nullptr;
  // Whether the current account's band printed: its child bands (the
  // column set's rows among them) print only with it.
  bool masterPrinted_ = true;
};

class TAccDet_n_PrnTmpl : public TAccDetNPrnTmpl {
  VIVUR_CLASS(TAccDet_n_PrnTmpl)
 public:
  explicit TAccDet_n_PrnTmpl(TComponent* owner) : TAccDetNPrnTmpl(owner, false) {}
  TAccDet_n_PrnTmpl(TComponent* owner, TDataDef* dataDef) : TAccDetNPrnTmpl(owner, dataDef, false) {}
};

class TAccTransDet_n_PrnTmpl : public TAccDetNPrnTmpl {
  VIVUR_CLASS(TAccTransDet_n_PrnTmpl)
 public:
  explicit TAccTransDet_n_PrnTmpl(TComponent* owner) : TAccDetNPrnTmpl(owner, true) {}
  TAccTransDet_n_PrnTmpl(TComponent* owner, TDataDef* dataDef) : TAccDetNPrnTmpl(owner, dataDef, true) {}
};

class TAccDetNPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TAccDetNPrnDlg)
 public:
  explicit TAccDetNPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr, *ts_Tags = nullptr;
  TAccDet_n_PrnContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame *DetFilterFrame = nullptr, *TransFilterFrame = nullptr, *AccFilterFrame = nullptr;
  TSortOrderFrame *DetSortFrame = nullptr, *TransSortFrame = nullptr, *AccSortFrame = nullptr;
  TTagsAggFrame* TagsFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 protected:
  void build(bool grouped);
};

class TAccDet_n_PrnDlg : public TAccDetNPrnDlg {
  VIVUR_CLASS(TAccDet_n_PrnDlg)
 public:
  explicit TAccDet_n_PrnDlg(TComponent* owner) : TAccDetNPrnDlg(owner) {}
  void AfterConstruction() override;
};

class TAccTransDet_n_PrnDlg : public TAccDetNPrnDlg {
  VIVUR_CLASS(TAccTransDet_n_PrnDlg)
 public:
  explicit TAccTransDet_n_PrnDlg(TComponent* owner) : TAccDetNPrnDlg(owner) {}
  void AfterConstruction() override;
};
