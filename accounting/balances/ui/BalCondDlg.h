// The row conditions of a balance report and the dialog that edits them.
// A balance report has a kind (which accounts or detail accounts it lists)
// and a set of row conditions: code range, set, levels, the appearance and
// tree controls, name and code searches, the remainder controls. The
// content frames (TBalContentFrame for accounts, TDBalContentFrame for
// detail accounts) lay themselves out for one kind and edit those values;
// the conditions dialogs put a content frame beside the sort order and the
// account and amount conditions of the report.
//
//   TBalCondDlg* d = TBalCondDlg::Create(kind, params, columnsKind);
//   d->LoadConditions(conds, accFilter, amountFilter, sort, amountDef);
//   if (d->ShowModal() == mrOk) conds = d->ReadConditions(sort);
//   d->Free();
//
// Every check raises its Persian message; a dialog closed with OK stays
// open while a check fails, one closed otherwise is never checked.
#pragma once

#include "platform/ui/Forms.h"

#include <QString>

class TArtParams;
class TBitBtn;
class TCheckBox;
class TComboBox;
class TDataSetDef;
class TFilterCDSFrame;
class TFilterDef;
class TGroupBox;
class TLabel;
class TPageControl;
class TPanel;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TZfdCodeEdit;
class TEdit;
class TZfdNumEdit;
class TAccBalRepFrame;
class TRep4CDSFrame;
class TRep8CDSFrame;
class TDRep4CDSFrame;
class TDRep8CDSFrame;
class TCodeSetRepFrame;

inline constexpr char SBalBadAccRange[] = "\"کد حساب\" شروع بايد کوچکتر از \"کد حساب\" خاتمه باشد.";
inline constexpr char SBalBadDetRange[] = "\"کد تفصيلي\" شروع بايد کوچکتر از \"کد تفصيلي\" خاتمه باشد.";
inline constexpr char SBalBadLevel[] = "شماره \"سطح\" بايد بين يک و 20 باشد.";
inline constexpr char SBalNoSet[] = "مجموعه انتخاب نشده است.";
inline constexpr char SBalNoCodeSet[] = "مجموعه الگو انتخاب نشده است.";
inline constexpr char SBalBadLevelOrder[] = "شماره سطح اول بايد كوچكتر از شماره سطح دوم باشد.";
inline constexpr char SBalAllDetClasses[] = "تمام طبقات";

// Report kinds as the balance window's list numbers them.
enum TBalRepKind : int {
  brkGeneral = 0,
  brkOperational = 1,
  brkOneLevel = 2,
  brkFree = 3,
  brkSet = 4,
  brkCodeSet = 5,
  brkTree = 6,
  brkTwoLevelPrint = 7,
  brkThreeLevelPrint = 8,
  brkFreeLevelsPrint = 9,
  brkSummaryVoucher = 10,
  brkSubAccounts = 11,
};

// Remainder-control bits (four-column kind 3 only).
enum : int { brcMaxDebRem = 1, brcMaxCreRem = 2, brcDebRemCtrl = 4, brcCreRemCtrl = 8 };

// The row conditions that travel between report frames, prints and the
// content frames; each report keeps its own copy.
struct TBalRowConds {
  QString StartCode, EndCode;  // SQL form: "%" and "_" are the wildcards
  int RemCtrl = 0;
  QString SortList;
  int TwoLevelStart = -1;    // 1..19
  int ThreeLevelStart = -1;  // 1..18
  int FirstLevel = -1, SecondLevel = -1;
  bool IncludePrevLeaves = false;
  int Level = -1;
  int TreeCtrl = 0;
  bool KeepZeroedSum = false;
  int AppCtrl = 0;
  QString CodePattern;
  QString NameSearch;
  int CodeSetKey = -1;
  int SetKey = -1;
  // Detail side only: the first-level detail number (-2 all) and its caption.
  int RootDet = -2;
  QString RootDetCaption;
};

class TBalContentFrame : public TFrame {
  VIVUR_CLASS(TBalContentFrame)
 public:
  explicit TBalContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TPanel *pnl_MDLevel = nullptr, *pnl_MDDLevel = nullptr, *pnl_FMDLevel = nullptr, *pnl_CodeRange = nullptr,
         *pnl_Set = nullptr, *pnl_CodeSet = nullptr, *pnl_Srch = nullptr, *pnl_AppCtrl = nullptr,
         *pnl_RemCtrl = nullptr;
  TZfdNumEdit *edt_MDLevel = nullptr, *edt_MDDLevel = nullptr, *edt_FMDLevel1 = nullptr, *edt_FMDLevel2 = nullptr;
  TLabel *lbl_Level2 = nullptr, *lbl_Level2_3 = nullptr;
  TZfdCodeEdit *edt_StCode = nullptr, *edt_EndCode = nullptr;
  TComboBox *cb_Set = nullptr, *cb_CodeSet = nullptr;
  TBitBtn *btn_Set = nullptr, *btn_CodeSet = nullptr;
  TEdit* edt_NameSrchStr = nullptr;
  TZfdCodeEdit* edt_CodeSrchStr = nullptr;
  TComboBox *cb_AppCtrl = nullptr, *cb_TreeCtrl = nullptr;
  TCheckBox* cb_KeepZeroedSum = nullptr;
  TLabel *lbl_TreeCtrl = nullptr, *lbl_LevelNum = nullptr;
  TZfdNumEdit* edt_LevelNum = nullptr;
  TCheckBox* cb_IncludePrevLeaves = nullptr;
  TGroupBox* gb_RemCtrl = nullptr;
  TCheckBox *cb_MaxDebRem = nullptr, *cb_MaxCreRem = nullptr, *cb_DebRemCtrl = nullptr, *cb_CreRemCtrl = nullptr;

  bool AllDepts = false;
  int Dept = 0;
  int ReportKind() const { return kind_; }
  int Cols8 = 0;

  void Setup(bool allDepts, int kind, int cols8, int dept);
  void SetReportKind(int kind);
  void WriteControls(const TBalRowConds& c);
  // Only the values the kind uses are written into `c`.
  void ReadControls(TBalRowConds& c) const;
  virtual void ValidateContent();
  void FocusFirst();

  void btn_AccCodeClick(TZfdCodeEdit* edit);
  void btn_SetClick(TObject* Sender);
  void btn_CodeSetClick(TObject* Sender);
  void cb_TreeCtrlChange(TObject* Sender);
  void cb_AppCtrlChange(TObject* Sender);
  void edt_MDLevelChange(TObject* Sender);
  void edt_MDDLevelChange(TObject* Sender);

 public:
  // Texts where the two sides differ.
  struct Side {
    bool accounts;
    const char *levels, *codeRange, *pick, *set, *setHint, *codeSet, *codeSetHint, *codePattern, *appItems[3],
        *keepZeroed, *treeItems[4], *levelNum, *prevLeaves, *remCtrl, *badRange;
    int oneLevelItem;
  };

 protected:
  void build(const Side& side);
  // The default of a level outside its range.
  virtual int defaultLevel() const;
  virtual void presetTreeCtrl(int kind);
  virtual void fillSets(int kind, const TBalRowConds& c);
  void checkRange() const;
  const Side* side_ = nullptr;
  int kind_ = -1;
};

class TDBalContentFrame : public TBalContentFrame {
  VIVUR_CLASS(TDBalContentFrame)
 public:
  explicit TDBalContentFrame(TComponent* owner) : TBalContentFrame(owner) {}
  void AfterConstruction() override;

  TPanel* pnl_RootDet = nullptr;
  TComboBox* cb_RootDet = nullptr;

  void FillRootDetCombo(int detClass);
  // Alias of the code button's handler under the detail side's name.
  void btn_DetCodeClick(TZfdCodeEdit* edit) { btn_AccCodeClick(edit); }

 protected:
  int defaultLevel() const override { return 2; }
  void presetTreeCtrl(int kind) override;
  void fillSets(int kind, const TBalRowConds& c) override;
};

class TBalCondDlg : public TForm {
  VIVUR_CLASS(TBalCondDlg)
 public:
  explicit TBalCondDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  // A dialog for a report of `kind` under the balance window's voucher
  // parameters, `columnsKind` 0 four columns, 1 eight.
  static TBalCondDlg* Create(int kind, const TArtParams& params, int columnsKind);

  TPageControl* pc_Main = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Order = nullptr, *ts_Filter = nullptr;
  TPageControl* pc_Filter = nullptr;
  TTabSheet *ts_AccFilter = nullptr, *ts_AmountFilter = nullptr;
  TBalContentFrame* ContentFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;
  TFilterCDSFrame *AccFilterFrame = nullptr, *AmountFilterFrame = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  int Kind() const { return kind_; }
  int ColumnsKind() const { return cols_; }
  virtual void CheckConditions();
  // The report's own filters and sort are edited in place; amountDef is
  // the balance definition the amount filter and the sort work on.
  void LoadConditions(const TBalRowConds& c, TFilterDef* accFilter, TFilterDef* amountFilter, TSortDef* sort,
                      TDataSetDef* amountDef);
  TBalRowConds ReadConditions(const TBalRowConds& start) const;
  // A flat report's conditions in, and back through its SetParams.
  void LoadFromRep4Frame(TRep4CDSFrame* frame);
  void ApplyToRep4Frame(TRep4CDSFrame* frame);
  void LoadFromRep8Frame(TRep8CDSFrame* frame);
  void ApplyToRep8Frame(TRep8CDSFrame* frame);
  // The detail reports' twins.
  void LoadFromRep4Frame(TDRep4CDSFrame* frame);
  void ApplyToRep4Frame(TDRep4CDSFrame* frame);
  void LoadFromRep8Frame(TDRep8CDSFrame* frame);
  void ApplyToRep8Frame(TDRep8CDSFrame* frame);
  // A code-set report's choices in, and back through its SetParams.
  void LoadFromCodeSetFrame(TCodeSetRepFrame* frame);
  void ApplyToCodeSetFrame(TCodeSetRepFrame* frame);

  void FormCreate(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 protected:
  void loadFromRepFrame(TAccBalRepFrame* frame);
  void applyToRepFrame(TAccBalRepFrame* frame);
  template <class Dlg>
  static Dlg* createAs(int kind, const TArtParams& params, int columnsKind);
  virtual void build();
  virtual QString kindCaption() const;
  // The account (detail) definition the account filter works on.
  virtual TDataSetDef* baseDef() const;
  virtual bool hasOrderPage() const { return kind_ != brkSummaryVoucher; }
  int kind_ = 0, cols_ = 0;
  bool allDepts_ = false;
  int dept_ = 0;
};

class TDBalCondDlg : public TBalCondDlg {
  VIVUR_CLASS(TDBalCondDlg)
 public:
  explicit TDBalCondDlg(TComponent* owner) : TBalCondDlg(owner) {}
  static TDBalCondDlg* Create(int kind, const TArtParams& params, int columnsKind);

 protected:
  friend class TBalCondDlg;
  void build() override;
  QString kindCaption() const override;
  TDataSetDef* baseDef() const override;
  bool hasOrderPage() const override { return true; }
};

// The accounts' (details') base definition whose fields the conditions
// pages offer; raises before the chart's modules are made.
TDataSetDef* BalanceRowsBaseDef(bool detail);

// The amount conditions offer only the calculated amounts meant to be
// searched.
class TDDField;
void BalAmountFieldFilter(TDataSetDef* def, TDDField* field, bool& accept);
