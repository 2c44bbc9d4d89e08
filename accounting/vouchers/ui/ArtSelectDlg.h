// The voucher selection dialog: the fiscal year, the owning module and the
// department scope first, then one voucher by its number, base number,
// sequence number (key) or date (the first or last voucher of that date).
// It shows the number and date range of the scope and the chosen
// voucher's description, steps to the next or previous number of the
// scope, and can show the voucher in its module's browse frame first.
// Users without facility 215 keep to the current fiscal year, without 216
// to their own department.
//
//   TArtSelectArgs a;
//   a.Module = 0;
//   a.Dept = user's department;
//   if (TArtSelectDlg::ExecArtSelectDlg(a)) open(a.Key, a.Overall, a.Module, a.Dept);
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

#include <vector>

class TBitBtn;
class TButton;
class TComboBox;
class TGroupBox;
class TLabel;
class TRadioButton;
class TZfdDateEdit;
class TZfdNumEdit;

inline constexpr char SArtSelectCaption[] = "انتخاب سند";
inline constexpr char SArtNoneInFY[] = "هيچ سندي در اين سال مالي وجود ندارد.";
inline constexpr char SArtRangeFmt[] = "از %d تاريخ %s\nتا %d تاريخ %s";
inline constexpr char SArtNotFoundByBaseNum[] = "سند با شماره مبناي %d يافت نشد.";
inline constexpr char SArtNotFoundByKey[] = "سند با شماره توالي %d يافت نشد.";
inline constexpr char SArtNotFoundByDate[] = "سند به تاريخ %s يافت نشد.";
inline constexpr char SArtDateOutsideChosenFY[] = "تاريخ سند بايد در محدوده سال مالي (%s تا %s) باشد.";
inline constexpr char SArtDeptNotSet[] = "\"بخش\" تعيين نشده است.";

// What the dialog starts from and, on OK, what was chosen.
struct TArtSelectArgs {
  TDateTime Date = 0;  // 0: none
  int Num = 0;         // 0 or less: none
  bool Overall = false;
  int Module = 0;
  int Dept = 0;
  bool LastOfDate = false;   // the date search starts at "the last voucher"
  bool StartAtLast = false;  // the number starts at the scope's last
  bool LockFY = false, LockModule = false, LockDept = false;
  // On OK.
  int Key = 0;
  QString Desc;
};

class TArtSelectDlg : public TForm {
  VIVUR_CLASS(TArtSelectDlg)
 public:
  explicit TArtSelectDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_FY = nullptr, *lbl_SWs = nullptr, *lbl_Dept = nullptr, *lbl_ArtRangeTitle = nullptr,
         *lbl_ArtRange = nullptr, *lbl_ArtNum = nullptr, *lbl_ArtKey = nullptr, *lbl_ArtKey_X = nullptr,
         *lbl_ArtDesc = nullptr;
  TComboBox *cb_FY = nullptr, *cb_SWs = nullptr, *cb_Depts = nullptr, *cb_DateSrchKind = nullptr;
  TGroupBox *gb_Dept = nullptr, *gb_ArtDesc = nullptr;
  TRadioButton *rb_AllDepts = nullptr, *rb_SingleDept = nullptr;
  TZfdNumEdit *edt_ArtNum = nullptr, *edt_ArtKey = nullptr, *edt_ArtKey_X = nullptr;
  TZfdDateEdit* edt_ArtDate = nullptr;
  TButton *btn_Prev = nullptr, *btn_Next = nullptr, *btn_DisplayArt = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // ---- dialog state ----
  TDateTime FYStart = 0, FYEnd = 0;
  int ArtNum = 0, ArtKey = 0;
  TDateTime ArtDate = 0;
  QString ArtDesc;
  bool EmptyScope = true;
  bool LookupFailed = false;
  bool StartAtLast = false;

  // True on OK, with args holding the choice.
  static bool ExecArtSelectDlg(TArtSelectArgs& args);
  // Fills the controls from args (the rights of 215 and 216 applied).
  void Setup(const TArtSelectArgs& args);
  // The scope's choice: overall numbering, module, department.
  bool Overall() const;
  int Module() const;
  int Dept() const;

  // The number and date range of the scope; after a change the number
  // edit takes the first (or last) number and looks it up.
  void RefreshRange(bool changed);
  // The four lookups; false (and the not-found text shown) when nothing
  // matches.
  bool LookupNum();
  bool LookupBaseNum();
  bool LookupKey();
  bool LookupDate();
  // Marks an edit as typed into; leaving it runs its lookup.
  void MarkChanged(TWinControl* edit);
  bool IsChanged(TWinControl* edit) const;

  void cb_FYChange(TObject* Sender);
  void ScopeChange(TObject* Sender);
  void cb_DateSrchKindChange(TObject* Sender);
  void EditExit(TObject* Sender);
  void btn_NextPrevClick(TObject* Sender);
  void btn_DisplayArtClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  // The lookup of an edit.
  bool lookupOf(TWinControl* edit);
  // Shows a found voucher in every field but the one searched by.
  void showArt(int num, int key, TDateTime date, const QString& desc);
  void clearArt();
  bool notFound(const QString& text);
  void enableArtControls(bool on);
  void setYear(int index);
  void closeCheck();
  std::vector<TDateTime> fyStarts_;
  std::vector<TWinControl*> changed_;
  bool settingUp_ = false;
  bool filling_ = false;
};
