// The dialogs of the detail and account lists: their parameter pages (each
// used twice, in the report dialog and in the print dialog), the report
// dialogs with the user's conditions and sort order, and the print dialogs,
// which work on the template's copy of the parameters. A bad entry raises
// its message and keeps the dialog open.
#pragma once

#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

class TAccListParams;
struct TABListConds;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TDataSetDef;
class TDDField;
class TDetListParams;
class TEdit;
class TFilterCDSFrame;
class TGroupBox;
class TLabel;
class TPageControl;
class TRadioButton;
class TSortOrderFrame;
class TTabSheet;
class TZfdCodeEdit;
class TZfdDateEdit;
class TZfdNumEdit;

inline constexpr char SBadListLevel[] = "شماره \"سطح\" بايد بين يک و 20 باشد.";
inline constexpr char SBadDetCodeRange[] = "کد تفصيلي شروع بايد کوچکتر يا مساوي کد تفصيلي خاتمه باشد.";
inline constexpr char SBadAccCodeRange[] = "کد حساب شروع بايد کوچکتر يا مساوي کد حساب خاتمه باشد.";
inline constexpr char SNoDetKinds[] = "هيچيك از کلاسهاي تفصيلي انتخاب نشدهاند.";
inline constexpr char SNoListDept[] = "\"بخش\" تعيين نشده است.";
inline constexpr char SNoFirmKinds[] = "هيچيك از انواع شركت (سازمان) انتخاب نشدهاند.";
inline constexpr char SBadListDateRange[] = "تاريخ شروع بايد كوچكتر يا مساوي تاريخ خاتمه باشد.";
inline constexpr char SNoListForm[] = "فرم گزارش انتخاب نشده است.";

// The checks both pages of code lists share: a level from 1 to 20 when
// the level mode is on, and a start code not above the end code.
void CheckListLevel(bool levelMode, const TZfdNumEdit* edit);
void CheckListCodeRange(const QString& st, const QString& end, const char* text);
// The entries of a bit-set field's pick list, ticked by the bits; back.
void LoadListBits(TCheckListBox* list, const TDDField* field, int bits);
int SavedListBits(const TCheckListBox* list);

// The ellipsis of a code edit opens the code picker of the accounts or of
// the details at the edit's code; the chosen code replaces it.
void AttachCodePicker(TZfdCodeEdit* edit, bool accounts);

// The department box both lists share: all departments or one, and the
// rows tied to no department. Without the right to other departments the
// user's own is forced; without the right to free rows they are hidden.
class TListDeptBox {
 public:
  TListDeptBox(TComponent* owner, TWinControl* parent, int top, const char* hideFreeName, const char* hideFreeCaption);
  void Load(bool allDepts, int dept, bool hideFree, int otherDeptsRight, int freeRight);
  void Save(bool& allDepts, int& dept, bool& hideFree) const;
  void Validate() const;

  TGroupBox* gb_Dept = nullptr;
  TRadioButton* rb_AllDepts = nullptr;
  TRadioButton* rb_SingleDept = nullptr;
  TComboBox* cb_Depts = nullptr;
  TCheckBox* cb_HideFree = nullptr;

 private:
  void rb_DeptsClick();
  bool deptRight_ = true;
};

class TDLDetParamsFrame : public TFrame {
  VIVUR_CLASS(TDLDetParamsFrame)
 public:
  explicit TDLDetParamsFrame(TComponent* owner);
  ~TDLDetParamsFrame() override;
  void AfterConstruction() override;

  TComboBox* cb_DetMode = nullptr;
  TLabel* lbl_DetLevel = nullptr;
  TZfdNumEdit* edt_DetLevel = nullptr;
  TCheckBox* cb_DetIPL = nullptr;
  TZfdCodeEdit *edt_DetStCode = nullptr, *edt_DetEndCode = nullptr, *edt_DetCodePat = nullptr;
  TEdit* edt_SrchStr = nullptr;
  TCheckListBox* clb_DetKinds = nullptr;
  std::unique_ptr<TListDeptBox> Dept;
  TCheckBox* cb_HideDetBlocked = nullptr;

  virtual void ValidateParams();
  virtual void LoadParams(const TDetListParams& p);
  virtual void SaveParams(TDetListParams& p);
  void cb_DetModeChange();
};

class TDLABParamsFrame : public TFrame {
  VIVUR_CLASS(TDLABParamsFrame)
 public:
  explicit TDLABParamsFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TCheckBox* cb_HasAddrBookRec = nullptr;
  TComboBox* cb_IsFirm = nullptr;
  TCheckListBox* cb_FirmKinds = nullptr;
  TEdit* edt_SurnameFirmSrchStr = nullptr;
  TCheckBox* cb_SurnameFirmSrchStartOnly = nullptr;
  TEdit* edt_BusinessFieldSrchStr = nullptr;
  TEdit* edt_GeoLoc = nullptr;
  TZfdDateEdit *edt_RelStDate = nullptr, *edt_RelEndDate = nullptr;
  TZfdDateEdit *edt_LastCallStDate = nullptr, *edt_LastCallEndDate = nullptr;

  void ValidateParams();
  void LoadParams(const TABListConds& p);
  void SaveParams(TABListConds& p);
};

class TAccListParamsFrame : public TFrame {
  VIVUR_CLASS(TAccListParamsFrame)
 public:
  explicit TAccListParamsFrame(TComponent* owner);
  ~TAccListParamsFrame() override;
  void AfterConstruction() override;

  TComboBox* cb_AccMode = nullptr;
  TLabel* lbl_AccLevel = nullptr;
  TZfdNumEdit* edt_AccLevel = nullptr;
  TCheckBox* cb_AccIPL = nullptr;
  TZfdCodeEdit *edt_AccStCode = nullptr, *edt_AccEndCode = nullptr, *edt_AccCodePat = nullptr;
  TEdit* edt_SrchStr = nullptr;
  TLabel* lbl_AVKind = nullptr;
  TComboBox* cb_AVKind = nullptr;
  std::unique_ptr<TListDeptBox> Dept;
  TCheckBox* cb_HideAccBlocked = nullptr;

  virtual void ValidateParams();
  virtual void LoadParams(const TAccListParams& p);
  virtual void SaveParams(TAccListParams& p);
  void cb_AccModeChange();
};

// The pages both report dialogs share: content (with the form choice),
// conditions and sort order.
class TListDlgBase : public TReportDlg {
  VIVUR_CLASS(TListDlgBase)
 public:
  explicit TListDlgBase(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

 protected:
  void checkZfd() const;
  int selectedZfd() const;
  void loadZfd(int kind, int zfdNum);
};

class TDetListDlg : public TListDlgBase {
  VIVUR_CLASS(TDetListDlg)
 public:
  explicit TDetListDlg(TComponent* owner) : TListDlgBase(owner) {}
  void AfterConstruction() override;

  TDLDetParamsFrame* ContentFrame = nullptr;
  TTabSheet* ts_AddressBook = nullptr;
  TDLABParamsFrame* AddrBookFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TAccListDlg : public TListDlgBase {
  VIVUR_CLASS(TAccListDlg)
 public:
  explicit TAccListDlg(TComponent* owner) : TListDlgBase(owner) {}
  void AfterConstruction() override;

  TAccListParamsFrame* ContentFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TDetListPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TDetListPrnDlg)
 public:
  explicit TDetListPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_AddressBook = nullptr, *ts_Order = nullptr, *ts_Filter = nullptr;
  TDLDetParamsFrame* ContentFrame = nullptr;
  TDLABParamsFrame* AddrBookFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

class TAccListPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TAccListPrnDlg)
 public:
  explicit TAccListPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_Order = nullptr, *ts_Filter = nullptr;
  TAccListParamsFrame* ContentFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};
