// What the prints of the breakdown reports share: a range of subjects
// (accounts or details), each with its breakdown (the totals: one row per
// item; the grouped: its lines by item with the group and running
// remainders). The frame hands its choices to a new template, the print
// dialog edits them, and the template's query reads the subjects in
// pages of 200 with their rows nested under each:
//
//   auto* t = Create<TDetDet_n_PrnTmpl>(nullptr);   // the family's rights and 248, else the refusal and a silent stop
//   frame->PreparePrnTemplate(t);
//   dlg->LoadSetup(frame, t); ... dlg->ApplySetup(t);  // PrepareQuery
//   RunPrnTemplate(t, PrnModePrint);
//
// The print options (empty subjects, new page and page numbers per
// subject) are the user's settings, written when a print is prepared. A
// detail subject's output is split per detail for files and mail through
// TDetHTMLFileMngr (the files stay in the chosen folder).
#pragma once

#include "accounting/breakdowns/ui/BreakdownCDSFrame.h"
#include "ui/framework/PrnTemplate.h"

#include <memory>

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

inline constexpr char SBreakdownBadAccRange[] = "\"کد حساب\" شروع بايد کوچکتر از \"کد حساب\" خاتمه باشد.";
inline constexpr char SBreakdownBadDetRange[] = "\"کد تفصيلي\" شروع بايد کوچکتر از \"کد تفصيلي\" خاتمه باشد.";
inline constexpr char SBreakdownNoDetailName[] = "فاقد تفصيلي %d";
inline constexpr char SBreakdownNoDetailsName[] = "فاقد تفصيليهاي گزارش";

// The subjects' part of a print's content page: their range, which of
// them print and the print options. A page places the part and names its
// controls.
class TBreakdownPrnContentFrame : public TFrame {
  VIVUR_CLASS(TBreakdownPrnContentFrame)
 public:
  explicit TBreakdownPrnContentFrame(TComponent* owner) : TFrame(owner) {}

  TCheckBox *cb_ForceNewPage = nullptr, *cb_ResetPageNum = nullptr;

  // The grouped print: the box of rows without remainder is disabled.
  bool Grouped = false;

  // A spreadsheet has no pages: the page options go.
  void SetExcelMode();
  void MstModeChanged();
  void cb_ForceNewPageClick(TObject* Sender);

 protected:
  // The part's controls, named and captioned for accounts or details.
  struct TMasterControls {
    TLabel *StLabel = nullptr, *EndLabel = nullptr, *ModeLabel = nullptr, *LevelLabel = nullptr;
    TZfdCodeEdit *StCode = nullptr, *EndCode = nullptr;
    TComboBox* Mode = nullptr;
    TZfdNumEdit* Level = nullptr;
    TCheckBox *IPL = nullptr, *HideEmpty = nullptr;
  };
  // The part from the page's top; answers the controls (the next free top
  // is 256).
  TMasterControls placeMaster(bool accounts);
  // The subjects' level whatever the mode (after it the page's own rules),
  // then the range's order.
  void checkLevel() const;
  void checkRange() const;
  void masterToParams(TMstAccDefRec& mst) const;
  void paramsToMaster(const TMstAccDefRec& mst);

 private:
  TMasterControls m_;
  bool accounts_ = false;
};

// A print's content page of a report broken down by one detail number:
// the subjects' part and the detail choices of the screen's page.
class TDetNPrnContentFrame : public TBreakdownPrnContentFrame {
  VIVUR_CLASS(TDetNPrnContentFrame)
 public:
  explicit TDetNPrnContentFrame(TComponent* owner) : TBreakdownPrnContentFrame(owner) {}

  TLabel* lbl_DetNum = nullptr;
  TComboBox* cb_DetNum = nullptr;
  TLabel* lbl_DetMode = nullptr;
  TComboBox* cb_DetMode = nullptr;
  TLabel* lbl_DetLevel = nullptr;
  TZfdNumEdit* edt_DetLevel = nullptr;
  TCheckBox *cb_DetIPL = nullptr, *cb_IncludeNull = nullptr, *cb_NoZeroRem = nullptr;

  // The subjects' level whatever the mode, the detail level rules, then
  // the range's order.
  void CheckParams() const;
  void ControlsToParams(TMstAccDefRec& mst, TDetNLevelDefRec& lvl) const;
  void ParamsToControls(const TMstAccDefRec& mst, const TDetNLevelDefRec& lvl);

  void cb_DetModeChange(TObject* Sender);
  void cb_DetNumChange(TObject* Sender);

 protected:
  // The subjects' part, then the detail controls below it.
  TMasterControls placeAll(bool accounts);
};

// What tells a family's two prints apart, the totals' first: their
// kinds, definitions and right, and the texts of their dialogs.
struct TBreakdownPrnFamily {
  TBreakdownSubject Subject = TBreakdownSubject::Account;
  int Kind[2] = {}, DDId[2] = {};
  int Facility = 0;
  // The data definition and the lines' definition; raise when not made.
  TDataDef* (*DataDef)(bool grouped) = nullptr;
  TDataSetDef* (*LinesDef)(bool grouped) = nullptr;
  // The dialog's title, its content page's caption, the subjects' caption
  // on the condition and order pages, and whether the items are accounts.
  const char* PrnTitle[2] = {};
  const char* ContentCaption = "";
  const char* MstCaption = "";
  bool ItemsAreAccounts = false;
  // The captions of the print's progress gauges of the subjects and of
  // each subject's rows, the totals' first.
  const char* MstGauge[2] = {};
  const char* LinesGauge[2] = {};
};

// The template of a family's two prints; a descendant names its kind.
class TBreakdownPrnTmpl : public TMDTemplate, public IBreakdownStatusHolder {
  VIVUR_CLASS(TBreakdownPrnTmpl)
 public:
  // What a family's print is made of.
  struct TKind {
    bool Grouped = false;
    TBreakdownSubject Subject = TBreakdownSubject::Account;
    int Kind = 0, DDId = 0, Facility = 0;
    // Its data definition and lines' definition; raise when not made.
    TDataDef* (*DataDef)(bool grouped) = nullptr;
    TDataSetDef* (*LinesDef)(bool grouped) = nullptr;
    // The captions of the subjects' and the rows' progress gauges; without
    // them the bands keep the template's gauges, uncaptioned.
    const char* MstGauge = nullptr;
    const char* LinesGauge = nullptr;
  };
  static TKind KindOf(const TBreakdownPrnFamily& family, bool grouped);
  // The print: the family's facility and 248 (the refusal message and a
  // silent stop without them).
  TBreakdownPrnTmpl(TComponent* owner, const TKind& kind);
  // The design only.
  TBreakdownPrnTmpl(TComponent* owner, TDataDef* dataDef, const TKind& kind);
  ~TBreakdownPrnTmpl() override;

  const bool Grouped;
  const TKind Kind;
  // The subjects' filter and order.
  TFilterDef* MstFilter = nullptr;
  TSortDef* MstSort = nullptr;
  // The running dataset's definitions.
  TDataSetDef *MasterDef = nullptr, *LinesDef = nullptr;

  TBreakdownParams* BaseParams() const { return params_.get(); }
  int BreakdownDDId() const override { return Kind.DDId; }
  const TA_StatusRec& BreakdownStatus() const override;

  // The spreadsheet path: the rights as an exception.
  void CreateParams(TDataDef* dataDef) override;
  // The nested query as the frame builds it, the range of subjects and
  // their order; the settings are left alone.
  virtual void PrepareQuery();
  // The master's condition and order of the print.
  QString MasterWhere() const;
  QString MasterOrder() const;
  void PrepareTheReport(bool background) override;
  // The passes over every subject's rows, after the data open.
  void DynCDSAfterOpen(TDataSet* DataSet);
  // True when the current subject prints: with its rows, or always when
  // subjects without lines print.
  bool CheckHasData();
  void MasterBndBeforePrint(TBRCustomBand* Sender, bool& printIt);
  void LinesCalcFields(TDataSet* DataSet);

 protected:
  void BindDataDef(TDataDef* dataDef) override;
  // The family's choices, new.
  virtual std::unique_ptr<TBreakdownParams> makeParams() = 0;
  // The family's passes over the open data.
  virtual void afterOpen(TClientDataSet* master, TClientDataSet* lines) = 0;
  virtual QString reportTitle() const = 0;
  // The grouped lines without a detail n print "فاقد تفصيلي n" as their
  // detail's name (detNum 0: without any of the report's details).
  void nameNoDetailGroups(TClientDataSet* master, TClientDataSet* lines, int detNum);

 private:
  void findDefs();
  void followMasterWithChildren();
  std::unique_ptr<TBreakdownParams> params_;
  TComponent* holder_ = nullptr;
  // Whether the current subject's band printed: its child bands (the
  // column set's rows among them) print only with it.
  bool masterPrinted_ = true;
};

// The template of a family whose choices are `Choices`.
template <class Choices>
class TBreakdownFamilyPrnTmpl : public TBreakdownPrnTmpl {
 public:
  // The print: the family's facility and 248 (the refusal message and a
  // silent stop without them).
  TBreakdownFamilyPrnTmpl(TComponent* owner, const TBreakdownPrnFamily& family, bool grouped)
      : TBreakdownPrnTmpl(owner, KindOf(family, grouped)) {
    CreateParams(nullptr);
  }
  // The design only.
  TBreakdownFamilyPrnTmpl(TComponent* owner, TDataDef* dataDef, const TBreakdownPrnFamily& family, bool grouped)
      : TBreakdownPrnTmpl(owner, dataDef, KindOf(family, grouped)) {}

  // The choices (the base owns them); none before CreateParams.
  Choices* Params = nullptr;

 protected:
  std::unique_ptr<TBreakdownParams> makeParams() override {
    auto p = std::make_unique<Choices>(Grouped);
    Params = p.get();
    return p;
  }
};

// The print dialog of a family: its content page, the voucher range, the
// conditions and orders of the items, the lines and the subjects, and
// (totals) the tags.
class TBreakdownPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TBreakdownPrnDlg)
 public:
  explicit TBreakdownPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr, *ts_Tags = nullptr;
  // The items' (totals) and the lines' pages, and the subjects'.
  TFilterCDSFrame *ItemFilterFrame = nullptr, *TransFilterFrame = nullptr, *MstFilterFrame = nullptr;
  TSortOrderFrame *ItemSortFrame = nullptr, *TransSortFrame = nullptr, *MstSortFrame = nullptr;
  TTagsAggFrame* TagsFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  // The pages into the template's parameters (the print options also into
  // the user settings: they are the user's choice), then its query.
  void ApplySetup(IZpdPrintTarget* tpl) override;

 protected:
  // The pages; the family then makes the content page's and the range
  // page's frames and hands them to endPages.
  void beginPages(const char* title, const char* contentCaption);
  void endPages(TBreakdownPrnContentFrame* content, TBal4RangeFrame* range, bool grouped, bool itemsAreAccounts,
                const char* mstCaption);
  // The content page's own records.
  virtual void contentToParams(TBreakdownParams& p) = 0;
  virtual void paramsToContent(TBreakdownParams& p) = 0;
  virtual void checkContent() = 0;
  // After the range's own check.
  virtual void checkRangeChoices() {}

 private:
  TBreakdownPrnContentFrame* content_ = nullptr;
  TBal4RangeFrame* range_ = nullptr;
};

// The print dialog of a family: its content frame and range frame on the
// family's pages, the content page's records kept in `Choices`'s Lvl. The
// members are made in the family's source (BreakdownFamilyPrn_p.h), which
// instantiates the dialog once.
template <class Content, class Range, class Choices>
class TBreakdownFamilyPrnDlg : public TBreakdownPrnDlg {
 public:
  TBreakdownFamilyPrnDlg(TComponent* owner, const TBreakdownPrnFamily& family, bool grouped)
      : TBreakdownPrnDlg(owner), family_(family), grouped_(grouped) {}
  void AfterConstruction() override;

  Content* ContentFrame = nullptr;
  Range* RangeFrame = nullptr;

 protected:
  void contentToParams(TBreakdownParams& p) override;
  void paramsToContent(TBreakdownParams& p) override;
  void checkContent() override;

 private:
  const TBreakdownPrnFamily& family_;
  const bool grouped_;
};

// A frame's print of a family: the totals' or the grouped template (or
// dialog), and the frame's choices handed to the template.
template <class Base, class Totals, class Grouped>
Base* CreateBreakdownPrn(bool grouped) {
  if (grouped)
    return Create<Grouped>(nullptr);
  return Create<Totals>(nullptr);
}
template <class Tmpl, class Choices>
void PrepareBreakdownPrnTemplate(TPrnTemplate* tmpl, const Choices& choices) {
  if (auto* t = dynamic_cast<Tmpl*>(tmpl); t && t->Params)
    t->Params->AssignChoices(choices);
}
