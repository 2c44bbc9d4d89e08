// The description search: the voucher summary's lines narrowed by a text in
// the line's description, by amount and side, by an account-code pattern and
// optionally by one of ten correctness checks that keep only the faulty
// lines. It extends the summary's definitions, frame, dialog and print.
// Rows removed from the list stay removed until the next read; their keys
// are kept, so a print of the list leaves them out without reading the
// whole list into memory.
//
//   TTransSrchParams p;
//   p.SrchStr = "O'Neil"; p.CheckKind = tscDetBlocked; p.DetLevels = 0b101;
//   QString where; p.BuildWhere(where);   // quotes doubled, levels 1 and 3
//   ShowTransSrch();                      // the menu entry (facility 223)
#pragma once

#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransListPrn.h"
#include "platform/rtl/Currency.h"

#include <set>

class TComboBox;
class TCheckListBox;
class TLabel;
class TMenuItem;
class TPopupMenu;
class TRadioGroup;
class TZfdCodeEdit;
class TZfdNumEdit;
class TEdit;

inline constexpr char STransSrchTitle[] = "جستجو در شرح اسناد";
inline constexpr char STransSrchRepTitle[] = "گزارش جستجو در شرح اسناد";
inline constexpr char STransSrchListPrnCaption[] = "چاپ گزارش جستجو در شرح اسناد";
inline constexpr char STransSrchPrnDlgCaption[] = "چاپ گزارش جستجو در شرح عمليات";
inline constexpr int FacTransSrch = 223, FacTransSrchPrint = 224;

inline constexpr char SSrchAmountRange[] = "مقدار شروع محدوده بايد كوچكتر از مقدار خاتمه محدوده باشد.";
inline constexpr char SSrchNoForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SSrchNoLevel[] = "هيچيک از انواع تفصيلي 1 تا 5 انتخاب نشدهاند.";
inline constexpr char SSrchRemoveMarked[] = "تاييد حذف %d سطر علامتگذاري شده.";
inline constexpr char SSrchRemoveMarkedNote[] =
    "توجه: سطر(هاي) مزبور فقط از فهرست يافتههاي گزارش حذف خواهد شد. جستجوي دوباره يا بازخواني اطلاعات منجر به ظهور "
    "سطرهاي حذف شده خواهند شد.";
inline constexpr char SSrchRemoveCurrent[] = "تاييد حذف سطر مكان نما.";
inline constexpr char SSrchRemoveCurrentNote[] =
    "توجه: سطر مزبور فقط از فهرست يافتههاي گزارش حذف خواهد شد. جستجوي دوباره يا بازخواني اطلاعات منجر به ظهور سطرهاي "
    "حذف شده خواهند شد.";

// The correctness checks; each lists the lines that fail it.
enum TTransSrchCheck : int {
  tscNone = 0,
  tscAccDetRel = 1,   // a detail not among the account's related details
  tscDetNeeded = 2,   // no detail at a level where the account has related ones
  tscCurr = 3,        // a currency the account or a detail does not accept
  tscUnit = 4,        // the same for the unit
  tscAccDebCre = 5,   // a side the account does not accept
  tscDetDebCre = 6,   // a side a detail does not accept
  tscAccBlocked = 7,  // a blocked account
  tscDetBlocked = 8,  // a blocked detail
  tscManDets = 9,     // a detail the operation pattern makes mandatory is missing
  tscManTags = 10,    // a tag the operation pattern makes mandatory is missing
};
inline constexpr int TransSrchCheckCount = 11;
QString TransSrchCheckCaption(int kind);
// The checks that look at the chosen detail levels.
bool TransSrchCheckUsesLevels(int kind);

class TTransSrchParams {
 public:
  Currency StAmount, EndAmount;  // 0: no bound
  int CheckKind = tscNone;
  int DetLevels = 31;  // bit 0 level 1 .. bit 4 level 5
  int AmountKind = 2;  // 0 debit, 1 credit, 2 both
  QString AccCodePat;  // SQL wildcards
  QString SrchStr;     // as typed: '%' and '_' act as wildcards
  QString AmountRangeCaption, AmountKindCaption, AccPatCaption, CheckCaption;

  // Sets the amount-range caption and rebuilds the derived captions.
  void SetAmountRangeCaption(const QString& caption);
  void UpdateTexts();
  void Assign(const TTransSrchParams& other) { *this = other; }

  // Appends the search's conditions, each in parentheses after " AND ".
  void BuildWhere(QString& where) const;
  QString BuildCheckWhere() const;
  static QString DetStateCond(int level, const QString& column, int value);
  // The joins the search needs, before the summary's WHERE is built.
  void SetJoins(TDataSetDef* def) const;
  // Variables 11 to 14 and 120; others leave the value.
  void GetTitleValue(int contentId, QVariant& value) const;
  bool HasLevel(int level) const { return DetLevels & (1 << (level - 1)); }
};

class TTransSrchDD_DM : public TTransListBaseDD_DM {
  VIVUR_CLASS(TTransSrchDD_DM)
 public:
  explicit TTransSrchDD_DM(TComponent* owner);
  ~TTransSrchDD_DM() override;
  QStringList DfmResources() const override;
  void DataModuleCreate(TObject* Sender);
};

extern TTransSrchDD_DM* TransSrchDD_DM;
void RegisterTransSrchDDModule();

// The summary's parameters with the search's; the search's conditions go
// after the summary's WHERE and the removed rows' keys after them.
class TTransSrchFrameParams : public TTransListParams {
 public:
  using TTransListParams::TTransListParams;
  TTransSrchParams Search;
  std::set<int> RemovedKeys;
  void ApplyWhere(TDataSetDef* def, QString& where) override;
  void GetTitleValue(int contentId, QVariant& value) const override;
};

class TTransSrchCDSFrame : public TTransListCDSFrame {
  VIVUR_CLASS(TTransSrchCDSFrame)
 public:
  enum TPrintMode { pmList, pmReport };
  TTransSrchCDSFrame(TDataDef* dataDef, int formIndex);
  void AfterConstruction() override;
  TTransSrchFrameParams& SrchParams() const { return static_cast<TTransSrchFrameParams&>(*Params); }

  TPrintMode PrintMode = pmList;
  TPopupMenu* PrintMenu = nullptr;
  TMenuItem *mi_PrintList = nullptr, *mi_PrintReport = nullptr;
  // Set while marked rows are being removed.
  bool RemovingMarked = false;

  // The dialog's choice: the form (before the first read only) and the
  // search values.
  void SetSearchParams(const TTransSrchParams& p, int formNum);
  TReportDlg* CreateReportDlg() override;
  void DoCreate() override;
  void RefreshData(bool closeOnFail) override;

  // Removes the marked rows (one question), else the current row; the
  // rows leave the list only, never the books.
  void btn_DeleteClick(TObject* Sender);
  void mi_PrintListClick(TObject* Sender);
  void mi_PrintReportClick(TObject* Sender);

  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

 private:
  void removeCurrent();
};

// The content page of the search's dialogs.
class TTransSrchDlgFrame : public TFrame {
  VIVUR_CLASS(TTransSrchDlgFrame)
 public:
  explicit TTransSrchDlgFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TEdit* edt_SrchStr = nullptr;
  TZfdNumEdit *edt_StAmount = nullptr, *edt_EndAmount = nullptr;
  TRadioGroup* rg_AmountKind = nullptr;
  TZfdCodeEdit* edt_AccCodePat = nullptr;
  TComboBox* cb_VTKind = nullptr;
  TCheckListBox* cb_VTDetNum = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;

  void WriteControls(const TTransSrchParams& p, bool formChoiceDisabled, bool formChoiceHidden, int formNum);
  // The values as entered; the form number is -1 when the choice is hidden.
  void ReadControls(TTransSrchParams& p, int& formNum) const;
  virtual void Validate();
  void FillCheckKinds();
  void cb_VTKindChange(TObject* Sender);
};

class TTransSrchDlg : public TTransListDlg {
  VIVUR_CLASS(TTransSrchDlg)
 public:
  explicit TTransSrchDlg(TComponent* owner) : TTransListDlg(owner) {}
  void AfterConstruction() override;
  TTabSheet* ts_Content = nullptr;
  TTransSrchDlgFrame* Content = nullptr;
  void CheckRange() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// The search's print: the summary's template on the search's kind with the
// search's conditions, and in list mode without the removed rows.
class TTransSrchPrnTmpl : public TTransListPrnTmpl {
  VIVUR_CLASS(TTransSrchPrnTmpl)
 public:
  // Facilities 223 and 224: the refusal message and a silent abort.
  TTransSrchPrnTmpl(TComponent* owner, TDataDef* dataDef, int columnSet);
  // The search's values and the removed rows' keys are in Params.
  TTransSrchFrameParams& SrchParams() const { return static_cast<TTransSrchFrameParams&>(*Params); }
  void SetSearchParams(const TTransSrchParams& p) { SrchParams().Search.Assign(p); }
};

class TTransSrchPrnDlg : public TTransListPrnDlg {
  VIVUR_CLASS(TTransSrchPrnDlg)
 public:
  explicit TTransSrchPrnDlg(TComponent* owner) : TTransListPrnDlg(owner) {}
  void AfterConstruction() override;
  TTabSheet* ts_Content = nullptr;
  TTransSrchDlgFrame* Content = nullptr;
  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// The main menu's entry (facility 223): the dialog, then the list docked.
void ShowTransSrch();
