/*
 * Lets a user settle on one voucher by narrowing a scope of fiscal year, module and department and
 * then searching inside it. ExecArtSelectDlg runs the dialog and copies the result out; Setup
 * fills the scope controls, and later changes of them go through RefreshRange, which picks a
 * starting number and looks it up. Typing only marks an edit in changed_; its lookup runs when the
 * edit loses focus, or in closeCheck when OK comes first. A found voucher goes through showArt
 * into ArtNum, ArtKey, ArtDate and ArtDesc, while a failed search sets LookupFailed, which holds
 * OK back.
 */
#include "accounting/vouchers/ui/ArtSelectDlg.h"

#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/SingleArtFrame.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/AmountArith.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

#include <QApplication>
#include <algorithm>

VIVUR_DEFINE_CLASS(TArtSelectDlg, TForm, CreatableFactory<TArtSelectDlg>(), [](TClassBuilder<TArtSelectDlg>&) {})

namespace {

TLabel* asdLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top,
                 int width) {
  auto* l = PlaceControl<TLabel>(owner, parent, name, left, top, width, 18);
  l->SetCaption(u(caption));
  return l;
}

// The key is carried in the item's object pointer and cast back to an integer. With nothing
// selected the result is -1, which Module() raises to 0 but Dept() passes on, so that closeCheck
// can refuse a missing department.
int asdComboKey(TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

void info(const QString& text) { ShowMessageDlg(text, mtInformation, MsgBtn(mbOK)); }

constexpr int AsdFacAllFiscalYears = 215, AsdFacOtherDepts = 216;

}  // namespace

void TArtSelectDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetCaption(u(SArtSelectCaption));
  SetBorderStyle(bsDialog);
  SetClientWidth(460);
  SetClientHeight(430);
  lbl_FY = asdLabel(this, this, "lbl_FY", "انتخاب سند از سال مالي", 250, 12, 200);
  cb_FY = PlaceControl<TComboBox>(this, this, "cb_FY", 10, 10, 230, 24);
  cb_FY->SetStyle(csDropDownList);
  lbl_SWs = asdLabel(this, this, "lbl_SWs", "انتخاب سند از نرمافزار", 250, 42, 200);
  cb_SWs = PlaceControl<TComboBox>(this, this, "cb_SWs", 10, 40, 230, 24);
  cb_SWs->SetStyle(csDropDownList);
  gb_Dept = PlaceControl<TGroupBox>(this, this, "gb_Dept", 10, 70, 440, 76);
  gb_Dept->SetCaption(u(" گزارش حاوي "));
  rb_AllDepts = PlaceControl<TRadioButton>(this, gb_Dept, "rb_AllDepts", 230, 20, 200, 20);
  rb_AllDepts->SetCaption(u("اسناد تمام بخش ها"));
  rb_AllDepts->SetChecked(true);
  rb_SingleDept = PlaceControl<TRadioButton>(this, gb_Dept, "rb_SingleDept", 230, 46, 200, 20);
  rb_SingleDept->SetCaption(u("اسناد يک بخش خاص"));
  lbl_Dept = asdLabel(this, gb_Dept, "lbl_Dept", "بخش", 190, 48, 36);
  cb_Depts = PlaceControl<TComboBox>(this, gb_Dept, "cb_Depts", 10, 44, 170, 24);
  cb_Depts->SetStyle(csDropDownList);
  lbl_ArtRangeTitle = asdLabel(this, this, "lbl_ArtRangeTitle", "محدوده اسناد", 250, 154, 200);
  lbl_ArtRange = PlaceControl<TLabel>(this, this, "lbl_ArtRange", 10, 154, 230, 40);
  lbl_ArtNum = asdLabel(this, this, "lbl_ArtNum", "شماره سند مورد نظر", 250, 202, 200);
  edt_ArtNum = PlaceControl<TZfdNumEdit>(this, this, "edt_ArtNum", 130, 200, 110, 24);
  lbl_ArtKey = asdLabel(this, this, "lbl_ArtKey", "شماره مبنا", 250, 232, 200);
  edt_ArtKey = PlaceControl<TZfdNumEdit>(this, this, "edt_ArtKey", 130, 230, 110, 24);
  lbl_ArtKey_X = asdLabel(this, this, "lbl_ArtKey_X", "شماره توالی", 250, 262, 200);
  edt_ArtKey_X = PlaceControl<TZfdNumEdit>(this, this, "edt_ArtKey_X", 130, 260, 110, 24);
  cb_DateSrchKind = PlaceControl<TComboBox>(this, this, "cb_DateSrchKind", 250, 290, 200, 24);
  cb_DateSrchKind->SetStyle(csDropDownList);
  // The order of the two items matters: index 1 is read as "last voucher" by RefreshRange,
  // LookupDate and ExecArtSelectDlg.
  cb_DateSrchKind->Items()->Add(u("اولين سند در تاريخ->"));
  cb_DateSrchKind->Items()->Add(u("آخرين سند در تاريخ->"));
  cb_DateSrchKind->SetItemIndex(0);
  edt_ArtDate = PlaceControl<TZfdDateEdit>(this, this, "edt_ArtDate", 130, 290, 110, 24);
  gb_ArtDesc = PlaceControl<TGroupBox>(this, this, "gb_ArtDesc", 10, 320, 440, 50);
  gb_ArtDesc->SetCaption(u(" شرح عمومي سند "));
  lbl_ArtDesc = PlaceControl<TLabel>(this, gb_ArtDesc, "lbl_ArtDesc", 8, 20, 424, 22);
  btn_Prev = PlaceControl<TButton>(this, this, "btn_Prev", 10, 200, 56, 26);
  btn_Prev->SetCaption(u("&قبلي"));
  btn_Next = PlaceControl<TButton>(this, this, "btn_Next", 70, 200, 56, 26);
  btn_Next->SetCaption(u("&بعدي"));
  btn_DisplayArt = PlaceControl<TButton>(this, this, "btn_DisplayArt", 10, 232, 116, 26);
  btn_DisplayArt->SetCaption(u("&ملاحظه سند"));
  btn_OK = PlaceControl<TBitBtn>(this, this, "btn_OK", 354, 392, 96, 28);
  btn_OK->SetCaption(u("تصويب"));
  btn_OK->SetModalResult(mrOk);
  btn_OK->SetDefault(true);
  btn_Cancel = PlaceControl<TBitBtn>(this, this, "btn_Cancel", 250, 392, 96, 28);
  btn_Cancel->SetCaption(u("لغو"));
  btn_Cancel->SetModalResult(mrCancel);
  btn_Cancel->SetCancel(true);

  // Handlers are attached only after every control exists and has its first value, so building the
  // dialog cannot start a range query or a lookup.
  cb_FY->OnChange = [this](TObject* s) { cb_FYChange(s); };
  for (TComboBox* c : {cb_SWs, cb_Depts})
    c->OnChange = [this](TObject* s) { ScopeChange(s); };
  for (TRadioButton* r : {rb_AllDepts, rb_SingleDept})
    r->OnClick = [this](TObject* s) { ScopeChange(s); };
  cb_DateSrchKind->OnChange = [this](TObject* s) { cb_DateSrchKindChange(s); };
  for (TZfdBaseEdit* e : std::initializer_list<TZfdBaseEdit*>{edt_ArtNum, edt_ArtKey, edt_ArtKey_X, edt_ArtDate}) {
    // Text the dialog writes itself comes with filling_ set and leaves no mark; without that test,
    // showing a voucher could queue its own fields for another lookup.
    e->OnChange = [this, e](TObject*) {
      if (!filling_)
        MarkChanged(e);
    };
    e->OnExit = [this](TObject* s) { EditExit(s); };
  }
  if (TZfdNoDataCalenBtn* calendar = edt_ArtDate->CalenderBtn()) {
    // The button's earlier handler is captured before it is replaced and runs last. The date edit
    // is focused and marked first, so leaving it runs the date lookup.
    calendar->OnClick = [this, old = TNotifyEvent(calendar->OnClick)](TObject* s) {
      edt_ArtDate->SetFocus();
      MarkChanged(edt_ArtDate);
      if (old)
        old(s);
    };
  }
  btn_Next->OnClick = [this](TObject* s) { btn_NextPrevClick(s); };
  btn_Prev->OnClick = [this](TObject* s) { btn_NextPrevClick(s); };
  btn_DisplayArt->OnClick = [this](TObject* s) { btn_DisplayArtClick(s); };
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

bool TArtSelectDlg::ExecArtSelectDlg(TArtSelectArgs& args) {
  auto* dlg = Create<TArtSelectDlg>(nullptr);
  // Frees the dialog on every way out, cancel and exceptions included. The results are therefore
  // copied into args before the function returns, and after a cancel args is unchanged.
  struct Free {
    TArtSelectDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  dlg->Setup(args);
  if (dlg->ShowModal() != mrOk)
    return false;
  args.Num = dlg->ArtNum;
  args.Key = dlg->ArtKey;
  args.Date = dlg->ArtDate;
  args.Desc = dlg->ArtDesc;
  args.Overall = dlg->Overall();
  args.Dept = dlg->Dept();
  args.Module = dlg->Module();
  args.LastOfDate = dlg->cb_DateSrchKind->ItemIndex() == 1;
  return true;
}

// ---- setting up ----

void TArtSelectDlg::Setup(const TArtSelectArgs& argsIn) {
  TAccCltApp& acc = app();
  const TSysInf& inf = acc.SysInf();
  TArtSelectArgs args = argsIn;
  // The limits are put on the local copy and override what the caller asked for: without the
  // right, the scope starts at the user's own department and its controls stay locked.
  if (!acc.HasRight(AsdFacOtherDepts)) {
    args.Overall = false;
    args.Dept = acc.GetUserInf().Dept;
    args.LockDept = true;
  }
  if (!acc.HasRight(AsdFacAllFiscalYears))
    args.LockFY = true;
  // Filling the combos and radio buttons can fire ScopeChange; while this flag is set RefreshRange
  // returns at once, so no query runs on a half-filled scope.
  settingUp_ = true;
  StartAtLast = args.StartAtLast;

  // The years from the start date to the one of the last active date.
  fyStarts_.clear();
  cb_FY->Items()->Clear();
  const TDateTime lastActive = inf.GetLastActiveDate();
  for (TDateTime s = inf.StartDate; s > 0; s = inf.NextFiscalYearStart(s)) {
    fyStarts_.push_back(s);
    cb_FY->Items()->Add(inf.GetYearText(s));
    // Stops once the following year would begin after the last active date; the size test bounds
    // the loop in any case. With years starting on days 100, 465 and 830 and a last active day of
    // 500, the list holds 100 and 465.
    if (inf.NextFiscalYearStart(s) > lastActive || fyStarts_.size() > 1000)
      break;
  }
  const TDateTime target = args.LockFY || args.Date <= 0 ? inf.CurFYStart : args.Date;
  int year = int(fyStarts_.size()) - 1;
  // Takes the first year whose successor starts after the target. With starts 100, 465 and 830,
  // day 464 falls in the first year and day 465 in the second. A target beyond the list keeps the
  // last year, and an empty list gives -1, which setYear ignores.
  for (size_t i = 0; i < fyStarts_.size(); ++i)
    if (inf.NextFiscalYearStart(fyStarts_[i]) > target) {
      year = int(i);
      break;
    }
  cb_FY->SetItemIndex(year);
  setYear(year);
  cb_FY->SetEnabled(!args.LockFY);
  lbl_FY->SetEnabled(!args.LockFY);

  edt_ArtDate->SetLatinDate(!inf.IsSolar);
  cb_DateSrchKind->SetItemIndex(args.LastOfDate ? 1 : 0);

  acc.FillModuleCombo(cb_SWs, args.Module);
  cb_SWs->SetEnabled(!args.LockModule);
  lbl_SWs->SetEnabled(!args.LockModule);

  acc.FillDeptCombo(cb_Depts, args.Dept);
  rb_AllDepts->SetChecked(args.Overall);
  rb_SingleDept->SetChecked(!args.Overall);
  for (TControl* c : std::initializer_list<TControl*>{gb_Dept, rb_AllDepts, rb_SingleDept, lbl_Dept, cb_Depts})
    c->SetEnabled(!args.LockDept);

  settingUp_ = false;
  // A requested number is looked up only now, because LookupNum reads the year, module and
  // department set above. RefreshRange then gets false, so it updates the range text without
  // replacing that number; with no number given it chooses one itself.
  if (args.Num > 0) {
    filling_ = true;
    edt_ArtNum->SetAsInteger(args.Num);
    filling_ = false;
    LookupNum();
  }
  RefreshRange(args.Num <= 0);
}

void TArtSelectDlg::setYear(int index) {
  if (index < 0 || index >= int(fyStarts_.size()))
    return;
  FYStart = fyStarts_[size_t(index)];
  // FYEnd is the last day itself: a next start of 465 gives 464. LookupDate compares with FYEnd +
  // 1, so a time of day on that last day still counts as inside the year.
  FYEnd = app().SysInf().NextFiscalYearStart(FYStart) - 1;
}

bool TArtSelectDlg::Overall() const { return rb_AllDepts->Checked(); }
int TArtSelectDlg::Module() const { return std::max(0, asdComboKey(cb_SWs)); }
int TArtSelectDlg::Dept() const { return asdComboKey(cb_Depts); }

// ---- the range ----

void TArtSelectDlg::RefreshRange(bool changed) {
  if (settingUp_)
    return;
  TAccCltApp& acc = app();
  int first = 0, last = 0;
  TDateTime firstDate = 0, lastDate = 0;
  // The module goes in as a mask with a single bit, 8 for module 3. A last number of zero or less
  // is taken to mean that the scope has no vouchers.
  acc.GetArtNumRange(Overall(), Dept(), FYStart, FYEnd, 1 << Module(), first, last, firstDate, lastDate);
  EmptyScope = last <= 0;
  if (EmptyScope)
    lbl_ArtRange->SetCaption(u(SArtNoneInFY));
  else
    lbl_ArtRange->SetCaption(
        FormatV(u(SArtRangeFmt), first, acc.SysInf().DateToText(firstDate), last, acc.SysInf().DateToText(lastDate)));
  enableArtControls(!EmptyScope);
  if (!changed)
    return;
  if (EmptyScope) {
    clearArt();
    return;
  }
  filling_ = true;
  // Only the number is written here; LookupNum reads it back from the edit and fills in the rest.
  edt_ArtNum->SetAsInteger(StartAtLast || cb_DateSrchKind->ItemIndex() == 1 ? last : first);
  filling_ = false;
  LookupNum();
}

// The year, module, department and Cancel controls are left out, so a user facing an empty scope
// can still choose another one or leave.
void TArtSelectDlg::enableArtControls(bool on) {
  for (TControl* c :
       std::initializer_list<TControl*>{edt_ArtNum, edt_ArtKey, edt_ArtKey_X, edt_ArtDate, cb_DateSrchKind, gb_ArtDesc,
                                        btn_Next, btn_Prev, btn_DisplayArt, btn_OK})
    c->SetEnabled(on);
}

void TArtSelectDlg::cb_FYChange(TObject*) {
  setYear(cb_FY->ItemIndex());
  RefreshRange(true);
}

void TArtSelectDlg::ScopeChange(TObject*) { RefreshRange(true); }

// ---- lookups ----

void TArtSelectDlg::clearArt() {
  filling_ = true;
  for (TZfdBaseEdit* e : std::initializer_list<TZfdBaseEdit*>{edt_ArtNum, edt_ArtKey, edt_ArtKey_X, edt_ArtDate})
    e->SetText(QString());
  filling_ = false;
  ArtNum = ArtKey = 0;
  ArtDate = 0;
  ArtDesc.clear();
  lbl_ArtDesc->SetCaption(QString());
}

// Rewrites all four edits, the one searched by included, so they agree on one voucher. The base
// number is derived from the key. Clearing LookupFailed lets closeCheck accept the choice again.
void TArtSelectDlg::showArt(int num, int key, TDateTime date, const QString& desc) {
  ArtNum = num, ArtKey = key, ArtDate = date, ArtDesc = desc;
  filling_ = true;
  edt_ArtNum->SetAsInteger(num);
  edt_ArtKey->SetAsInteger(ArtKeyToBaseNum(key));
  edt_ArtKey_X->SetAsInteger(key);
  edt_ArtDate->SetDate(date);
  filling_ = false;
  lbl_ArtDesc->SetCaption(desc);
  LookupFailed = false;
}

// ArtNum, ArtKey, ArtDate and ArtDesc keep the previous voucher; LookupFailed is what stops OK
// from returning it. The label keeps the text because closeCheck raises it again. The result is
// always false, so a lookup can return it directly.
bool TArtSelectDlg::notFound(const QString& text) {
  LookupFailed = true;
  lbl_ArtDesc->SetCaption(text);
  info(text);
  return false;
}

bool TArtSelectDlg::LookupNum() {
  const int num = edt_ArtNum->GetAsInteger();
  int key = 0;
  TDateTime date = 0;
  QString desc;
  if (!app().FindArtByNum(num, FYStart, FYEnd, Module(), Dept(), Overall(), key, date, desc))
    return notFound(FormatV(u(SArtNotFoundByNum), num));
  showArt(num, key, date, desc);
  return true;
}

bool TArtSelectDlg::LookupBaseNum() {
  const int base = edt_ArtKey->GetAsInteger();
  const int key = BaseNumToArtKey(base);
  int num = 0;
  TDateTime date = 0;
  QString desc;
  // A base number of zero or less is reported as not found without running the search, so the key
  // converted from it is never used.
  if (base <= 0 || !app().FindArtByKey(key, FYStart, FYEnd, Module(), Dept(), Overall(), num, date, desc))
    return notFound(FormatV(u(SArtNotFoundByBaseNum), base));
  showArt(num, key, date, desc);
  return true;
}

bool TArtSelectDlg::LookupKey() {
  const int key = edt_ArtKey_X->GetAsInteger();
  int num = 0;
  TDateTime date = 0;
  QString desc;
  if (!app().FindArtByKey(key, FYStart, FYEnd, Module(), Dept(), Overall(), num, date, desc))
    return notFound(FormatV(u(SArtNotFoundByKey), key));
  showArt(num, key, date, desc);
  return true;
}

bool TArtSelectDlg::LookupDate() {
  const TSysInf& inf = app().SysInf();
  TDateTime date = 0;
  // Text that is no date becomes an ordinary failed lookup, so the callers handle it like a
  // voucher that was not found.
  try {
    date = edt_ArtDate->GetDate();
  } catch (const EConvertError& e) {
    return notFound(e.message());
  }
  // The refusal stays in the description, for the OK check to repeat.
  if (date < FYStart || date >= FYEnd + 1)
    return notFound(FormatV(u(SArtDateOutsideChosenFY), inf.DateToText(FYStart), inf.DateToText(FYEnd)));
  int key = 0, num = 0;
  QString desc;
  if (!app().GetFirstLastArtOfDate(Overall(), Dept(), date, Module(), cb_DateSrchKind->ItemIndex() == 1, key, num,
                                   desc))
    return notFound(FormatV(u(SArtNotFoundByDate), inf.DateToText(date)));
  showArt(num, key, date, desc);
  return true;
}

bool TArtSelectDlg::lookupOf(TWinControl* edit) {
  if (edit == edt_ArtNum)
    return LookupNum();
  if (edit == edt_ArtKey)
    return LookupBaseNum();
  if (edit == edt_ArtKey_X)
    return LookupKey();
  return LookupDate();
}

// An edit is listed once at most, so erasing a single entry is enough to unmark it.
void TArtSelectDlg::MarkChanged(TWinControl* edit) {
  if (!IsChanged(edit))
    changed_.push_back(edit);
}

bool TArtSelectDlg::IsChanged(TWinControl* edit) const {
  return std::find(changed_.begin(), changed_.end(), edit) != changed_.end();
}

void TArtSelectDlg::EditExit(TObject* Sender) {
  auto* edit = dynamic_cast<TWinControl*>(Sender);
  if (!edit || !IsChanged(edit))
    return;
  // Unmarked before the lookup, so a refused value is not searched again each time the edit is
  // left, only after it is typed into again.
  changed_.erase(std::find(changed_.begin(), changed_.end(), edit));
  // Going to Cancel gives up the typed value, so no not-found message gets in the way.
  if (QApplication::focusWidget() == static_cast<QWidget*>(btn_Cancel))
    return;
  if (!lookupOf(edit) && edit->CanFocus())
    edit->SetFocus();
}

void TArtSelectDlg::cb_DateSrchKindChange(TObject*) {
  if (!edt_ArtDate->GetCleanText().isEmpty())
    LookupDate();
}

// ---- buttons ----

void TArtSelectDlg::btn_NextPrevClick(TObject* Sender) {
  // Steps from the number in the edit, not from ArtNum, so a typed number that matches nothing
  // also works as a starting point: with vouchers 3, 5 and 8 and 6 typed, next gives 8 and
  // previous gives 5.
  const bool next = Sender == btn_Next;
  TAccCltApp& acc = app();
  // The next larger (previous smaller) number of the scope: a number left
  // free by a deleted voucher is stepped over.
  const int key = acc.GetAdjacentArt(next, edt_ArtNum->GetAsInteger(), FYStart, FYEnd, Module(), Dept(), Overall());
  int num = 0;
  TDateTime date = 0;
  QString desc;
  if (key <= 0 || !acc.FindArtByKey(key, FYStart, FYEnd, Module(), Dept(), Overall(), num, date, desc)) {
    info(u(next ? SArtNoNext : SArtNoPrev));
    return;
  }
  // showArt overwrites whatever was typed, so the pending marks go too; otherwise OK would look
  // the fields up once more.
  changed_.clear();
  showArt(num, key, date, desc);
}

void TArtSelectDlg::btn_DisplayArtClick(TObject*) {
  if (EmptyScope) {
    info(u(SArtNoneInFY));
    return;
  }
  int num = edt_ArtNum->GetAsInteger(), key = 0;
  TDateTime date = FYStart;
  QString desc;
  if (!TArtDispatcher::BrowseArtInSelectFrame(num, date, Module(), Dept(), Overall(), desc, key))
    return;
  changed_.clear();
  showArt(num, key, date, desc);
}

// Looks up edits that are still marked, since OK can come before an edit has lost focus, for
// instance as the default button. The first failure ends the check, with the focus back in that
// edit if it can take it.
void TArtSelectDlg::closeCheck() {
  for (TWinControl* e : std::initializer_list<TWinControl*>{edt_ArtNum, edt_ArtKey, edt_ArtKey_X, edt_ArtDate}) {
    if (!IsChanged(e))
      continue;
    changed_.erase(std::find(changed_.begin(), changed_.end(), e));
    if (!lookupOf(e)) {
      if (e->CanFocus())
        e->SetFocus();
      // notFound has already shown the reason, so the silent exception only keeps the dialog open.
      Abort();
    }
  }
  if (EmptyScope)
    throw Exception(u(SArtNoneInFY));
  // Catches a value that was refused earlier and not typed again: it carries no mark any more, so
  // the loop above passes it by.
  if (LookupFailed)
    throw Exception(lbl_ArtDesc->Caption());
  if (!Overall() && Dept() < 0)
    throw Exception(u(SArtDeptNotSet));
}

void TArtSelectDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Only OK is checked; any other result closes the dialog whatever the edits hold.
  if (ModalResult() != mrOk)
    return;
  try {
    closeCheck();
  } catch (const EAbort&) {
    CanClose = false;
  } catch (const Exception& e) {
    ShowMessageDlg(e.message(), mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}
