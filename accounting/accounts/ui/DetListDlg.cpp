#include "accounting/accounts/ui/DetListDlg.h"

#include "accounting/accounts/ui/AccBaseDD_DM.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetBaseDD_DM.h"
#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TDLDetParamsFrame, TFrame, nullptr, [](TClassBuilder<TDLDetParamsFrame>&) {})
VIVUR_DEFINE_CLASS(TDLABParamsFrame, TFrame, nullptr, [](TClassBuilder<TDLABParamsFrame>&) {})
VIVUR_DEFINE_CLASS(TAccListParamsFrame, TFrame, nullptr, [](TClassBuilder<TAccListParamsFrame>&) {})
VIVUR_DEFINE_CLASS(TListDlgBase, TReportDlg, nullptr, [](TClassBuilder<TListDlgBase>&) {})
VIVUR_DEFINE_CLASS(TDetListDlg, TListDlgBase, nullptr, [](TClassBuilder<TDetListDlg>&) {})
VIVUR_DEFINE_CLASS(TAccListDlg, TListDlgBase, nullptr, [](TClassBuilder<TAccListDlg>&) {})
VIVUR_DEFINE_CLASS(TDetListPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TDetListPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccListPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TAccListPrnDlg>&) {})

namespace {

enum : int { FacOtherDeptAccs = 161, FacFreeAccs = 151, FacOtherDeptDets = 191, FacFreeDets = 181 };
constexpr int kMaxLevel = 20;
constexpr int kFrameWidth = 520, kFrameHeight = 380;

[[noreturn]] void fail(const char* text) { throw Exception(u(text)); }

template <class T>
T* place(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width, int height) {
  T* c = MakeControl<T>(owner, parent, QString::fromLatin1(name));
  c->SetBounds(left, top, width, height);
  return c;
}

TLabel* label(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top) {
  auto* l = place<TLabel>(owner, parent, name, left, top, 150, 20);
  l->SetCaption(u(caption));
  return l;
}

TCheckBox* check(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top) {
  auto* c = place<TCheckBox>(owner, parent, name, 10, top, kFrameWidth - 20, 22);
  c->SetCaption(u(caption));
  return c;
}

TComboBox* choices(TComponent* owner, TWinControl* parent, const char* name, std::initializer_list<const char*> items,
                   int left, int top, int width) {
  auto* c = place<TComboBox>(owner, parent, name, left, top, width, 24);
  c->SetStyle(csDropDownList);
  for (const char* i : items)
    c->Items()->Add(u(i));
  return c;
}

int comboKey(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

// The entries of a bit-set field's pick list, ticked by the bits.
void loadBits(TCheckListBox* list, const TDDField* field, int bits) {
  list->Items()->Clear();
  if (!field)
    return;
  for (int i = 0; i < field->PickList()->Count(); ++i) {
    list->Items()->Add(field->PickList()->Strings(i));
    list->SetChecked(i, bits & (1 << i));
  }
}

int savedBits(const TCheckListBox* list) {
  int bits = 0;
  for (int i = 0; i < list->Items()->Count(); ++i)
    if (list->Checked(i))
      bits |= 1 << i;
  return bits;
}

const TDDField* listField(TDataSetDef* dsd, const char* name) { return ListPickField(dsd, QString::fromLatin1(name)); }

// The code edits return their text as a LIKE pattern; a range keeps it.
// Their ellipsis opens the code picker of the accounts or of the details,
// starting at the edit's code.
TZfdCodeEdit* codeEdit(TComponent* owner, TWinControl* parent, const char* name, int top, bool pattern,
                       bool accounts) {
  auto* e = place<TZfdCodeEdit>(owner, parent, name, 200, top, 160, 24);
  e->SetAllowPattern(pattern);
  AttachCodePicker(e, accounts);
  return e;
}

void checkLevel(bool levelMode, const TZfdNumEdit* edit) {
  const int level = edit->GetAsInteger();
  if (levelMode && (level < 1 || level > kMaxLevel))
    fail(SBadListLevel);
}

void checkRange(const QString& st, const QString& end, const char* text) {
  // Ordinal comparison of the texts, as the codes are stored.
  if (!st.isEmpty() && !end.isEmpty() && QString::compare(st, end, Qt::CaseSensitive) > 0)
    fail(text);
}

void checkDates(const TZfdDateEdit* st, const TZfdDateEdit* end) {
  const TDateTime a = st->GetDate(), b = end->GetDate();
  if (a > 0 && b > 0 && a > b)
    fail(SBadListDateRange);
}

template <class Frame>
Frame* embed(TComponent* owner, TTabSheet* sheet, const char* name) {
  auto* f = MakeControl<Frame>(owner, sheet, QString::fromLatin1(name));
  f->SetAlign(alClient);
  return f;
}

TTabSheet* sheet(TComponent* owner, TPageControl* pc, const char* name, const char* caption) {
  auto* ts = Create<TTabSheet>(owner);
  ts->SetName(QString::fromLatin1(name));
  ts->SetPageControl(pc);
  ts->SetCaption(u(caption));
  return ts;
}

// The order and condition pages that end both print dialogs after their
// own pages; the print setup page stays last and the content page shows.
template <class Dlg>
void addOrderAndFilter(Dlg* d) {
  d->ts_Order = sheet(d, d->PageCtrl, "ts_Order", "ترتيب");
  d->OrderFrame = embed<TSortOrderFrame>(d, d->ts_Order, "OrderFrame");
  d->ts_Filter = sheet(d, d->PageCtrl, "ts_Filter", "شرايط");
  d->FilterFrame = embed<TFilterCDSFrame>(d, d->ts_Filter, "FilterFrame");
  if (d->ts_PrintSetup)
    d->ts_PrintSetup->SetPageIndex(d->PageCtrl->PageCount() - 1);
  d->PageCtrl->SetActivePage(d->ts_Content);
}

// The template's conditions and order, shown on those two pages.
template <class Dlg, class Tmpl>
void loadOrderAndFilter(Dlg* d, Tmpl* t) {
  TDataSetDef* dsd = t->DynCDS->GetDataSetDef();
  d->FilterFrame->LoadFilterDef(dsd, t->Params->FilterDef, true);
  d->OrderFrame->LoadFields(t->Params->SortDef, dsd, true, true);
}

void saveSort(TSortOrderFrame* frame, TListParamsBase& p, TDataSetDef* dsd) {
  p.SortDef->SetSortList(frame->GetSortList(), dsd);
}

}  // namespace

void CheckListLevel(bool levelMode, const TZfdNumEdit* edit) { checkLevel(levelMode, edit); }
void CheckListCodeRange(const QString& st, const QString& end, const char* text) { checkRange(st, end, text); }
void LoadListBits(TCheckListBox* list, const TDDField* field, int bits) { loadBits(list, field, bits); }
int SavedListBits(const TCheckListBox* list) { return savedBits(list); }

void AttachCodePicker(TZfdCodeEdit* e, bool accounts) {
  TZfdNoDataEllipsisBtn* b = e->EllipsisBtn();
  if (!b)
    return;
  b->SetExists(true);
  b->OnClick = [e, accounts](TObject*) {
    ICommonDDServices* s = CommonDDServices();
    if (!s)
      return;
    QString code = e->GetCode();
    int key = 0;
    if (accounts ? s->SelectAcc(0, -1, code, key) : s->SelectDet(0, -1, code, key))
      e->SetCode(code);
  };
}

// ---- the department box ----

TListDeptBox::TListDeptBox(TComponent* owner, TWinControl* parent, int top, const char* hideFreeName,
                           const char* hideFreeCaption) {
  gb_Dept = place<TGroupBox>(owner, parent, "gb_Dept", 10, top, kFrameWidth - 20, 96);
  gb_Dept->SetCaption(u("بخش (شعبه)"));
  rb_AllDepts = place<TRadioButton>(owner, gb_Dept, "rb_AllDepts", 10, 20, 150, 22);
  rb_AllDepts->SetCaption(u("تمام بخشها"));
  rb_SingleDept = place<TRadioButton>(owner, gb_Dept, "rb_SingleDept", 170, 20, 90, 22);
  rb_SingleDept->SetCaption(u("بخش"));
  cb_Depts = place<TComboBox>(owner, gb_Dept, "cb_Depts", 270, 20, 200, 24);
  cb_Depts->SetStyle(csDropDownList);
  cb_HideFree = check(owner, gb_Dept, hideFreeName, hideFreeCaption, 56);
  rb_AllDepts->OnClick = [this](TObject*) { rb_DeptsClick(); };
  rb_SingleDept->OnClick = [this](TObject*) { rb_DeptsClick(); };
}

void TListDeptBox::Load(bool allDepts, int dept, bool hideFree, int otherDeptsRight, int freeRight) {
  TAccCltApp& a = RequireAccApp();
  deptRight_ = a.HasRight(otherDeptsRight);
  if (!deptRight_) {
    allDepts = false;
    dept = a.GetUserInf().Dept;
  }
  a.FillDeptCombo(cb_Depts, dept);
  rb_AllDepts->SetChecked(allDepts);
  rb_SingleDept->SetChecked(!allDepts);
  const bool freeRight_ = a.HasRight(freeRight);
  cb_HideFree->SetChecked(freeRight_ ? hideFree : true);
  cb_HideFree->SetEnabled(freeRight_);
  rb_AllDepts->SetEnabled(deptRight_);
  rb_SingleDept->SetEnabled(deptRight_);
  rb_DeptsClick();
}

void TListDeptBox::rb_DeptsClick() { cb_Depts->SetEnabled(deptRight_ && rb_SingleDept->Checked()); }

void TListDeptBox::Save(bool& allDepts, int& dept, bool& hideFree) const {
  allDepts = rb_AllDepts->Checked();
  const int chosen = comboKey(cb_Depts);
  if (chosen >= 0)
    dept = chosen;
  hideFree = cb_HideFree->Checked();
}

void TListDeptBox::Validate() const {
  if (rb_SingleDept->Checked() && cb_Depts->ItemIndex() < 0)
    fail(SNoListDept);
}

// ---- the detail page ----

TDLDetParamsFrame::TDLDetParamsFrame(TComponent* owner) : TFrame(owner) {}
TDLDetParamsFrame::~TDLDetParamsFrame() = default;

void TDLDetParamsFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, kFrameWidth, kFrameHeight);
  label(this, this, "lbl_DetMode", "گزارش شامل", 10, 8);
  cb_DetMode = choices(this, this, "cb_DetMode",
                       {"تمام تفصيليها", "تفصيليهاي عملياتي (سطح آخر)", "تفصيليهاي يك سطح خاص"}, 200, 6, 220);
  lbl_DetLevel = label(this, this, "lbl_DetLevel", "سطح", 10, 38);
  edt_DetLevel = place<TZfdNumEdit>(this, this, "edt_DetLevel", 200, 36, 50, 24);
  cb_DetIPL = place<TCheckBox>(this, this, "cb_DetIPL", 260, 36, 250, 22);
  cb_DetIPL->SetCaption(u("به علاوه تفصيليهاي عملياتي سطوح قبل"));
  label(this, this, "lbl_DetStCode", "از کد", 10, 68);
  edt_DetStCode = codeEdit(this, this, "edt_DetStCode", 66, false, false);
  label(this, this, "lbl_DetEndCode", "تا کد", 10, 96);
  edt_DetEndCode = codeEdit(this, this, "edt_DetEndCode", 94, false, false);
  label(this, this, "lbl_DetCodePat", "الگوي کد", 10, 124);
  edt_DetCodePat = codeEdit(this, this, "edt_DetCodePat", 122, true, false);
  label(this, this, "lbl_SrchStr", "نام شامل", 10, 152);
  edt_SrchStr = place<TEdit>(this, this, "edt_SrchStr", 200, 150, 220, 24);
  clb_DetKinds = place<TCheckListBox>(this, this, "clb_DetKinds", 370, 66, 140, 110);
  Dept = std::make_unique<TListDeptBox>(this, this, 182, "cb_HideFreeDeptDets",
                                        "تفصيليهاي غير وابسته به بخشها (عمومي) بازنمايي نشوند");
  cb_HideDetBlocked = check(this, this, "cb_HideDetBlocked", "تفصيليهاي مسدود بازنمايي نشوند", 284);
  cb_DetMode->OnChange = [this](TObject*) { cb_DetModeChange(); };
}

void TDLDetParamsFrame::cb_DetModeChange() {
  const bool level = cb_DetMode->ItemIndex() == 2;
  for (TControl* c :
       {static_cast<TControl*>(edt_DetLevel), static_cast<TControl*>(lbl_DetLevel), static_cast<TControl*>(cb_DetIPL)})
    c->SetEnabled(level);
}

void TDLDetParamsFrame::LoadParams(const TDetListParams& p) {
  cb_DetMode->SetItemIndex(p.DetMode >= 0 && p.DetMode <= 2 ? p.DetMode : 2);
  edt_DetLevel->SetAsInteger(p.DetLevel);
  cb_DetIPL->SetChecked(p.DetIPL);
  edt_DetStCode->SetCode(p.DetStCode);
  edt_DetEndCode->SetCode(p.DetEndCode);
  edt_DetCodePat->SetCode(p.DetCodePat);
  edt_SrchStr->SetText(p.SrchStr);
  loadBits(clb_DetKinds, listField(DetBaseDD_DM->dsd_DetList, "det_Kind"), p.DetKinds);
  Dept->Load(p.AllDepts, p.Dept, p.HideFreeDeptDets, FacOtherDeptDets, FacFreeDets);
  cb_HideDetBlocked->SetChecked(p.HideDetBlocked);
  cb_DetModeChange();
}

void TDLDetParamsFrame::SaveParams(TDetListParams& p) {
  p.DetMode = cb_DetMode->ItemIndex();
  p.DetLevel = edt_DetLevel->GetAsInteger();
  p.DetIPL = cb_DetIPL->Checked();
  p.DetStCode = edt_DetStCode->GetCode();
  p.DetEndCode = edt_DetEndCode->GetCode();
  p.DetCodePat = edt_DetCodePat->GetCode();
  p.SrchStr = edt_SrchStr->GetText();
  p.DetKinds = savedBits(clb_DetKinds);
  Dept->Save(p.AllDepts, p.Dept, p.HideFreeDeptDets);
  p.HideDetBlocked = cb_HideDetBlocked->Checked();
}

void TDLDetParamsFrame::ValidateParams() {
  checkLevel(cb_DetMode->ItemIndex() == 2, edt_DetLevel);
  checkRange(edt_DetStCode->GetCode(), edt_DetEndCode->GetCode(), SBadDetCodeRange);
  if (savedBits(clb_DetKinds) == 0)
    fail(SNoDetKinds);
  Dept->Validate();
}

// ---- the address-book page ----

void TDLABParamsFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, kFrameWidth, kFrameHeight);
  cb_HasAddrBookRec = check(this, this, "cb_HasAddrBookRec", "فقط تفصيليهايي که اطلاعات تلفن و نشاني دارند", 6);
  label(this, this, "lbl_IsFirm", "محتواي فهرست", 10, 36);
  cb_IsFirm = choices(this, this, "cb_IsFirm", {"اشخاص حقيقي و حقوقي", "اشخاص حقيقي", "اشخاص حقوقي"}, 200, 34, 200);
  cb_FirmKinds = place<TCheckListBox>(this, this, "cb_FirmKinds", 200, 64, 200, 90);
  label(this, this, "lbl_SurnameFirm", "نام خانوادگي يا نام شرکت", 10, 162);
  edt_SurnameFirmSrchStr = place<TEdit>(this, this, "edt_SurnameFirmSrchStr", 200, 160, 200, 24);
  cb_SurnameFirmSrchStartOnly = place<TCheckBox>(this, this, "cb_SurnameFirmSrchStartOnly", 410, 160, 100, 22);
  cb_SurnameFirmSrchStartOnly->SetCaption(u("فقط در ابتداي عبارت"));
  label(this, this, "lbl_BusinessField", "زمينه فعاليت", 10, 192);
  edt_BusinessFieldSrchStr = place<TEdit>(this, this, "edt_BusinessFieldSrchStr", 200, 190, 200, 24);
  label(this, this, "lbl_GeoLoc", "موقعيت جغرافيايي", 10, 222);
  edt_GeoLoc = place<TEdit>(this, this, "edt_GeoLoc", 200, 220, 120, 24);
  label(this, this, "lbl_RelDates", "دوره ارتباط", 10, 252);
  edt_RelStDate = place<TZfdDateEdit>(this, this, "edt_RelStDate", 200, 250, 100, 24);
  edt_RelEndDate = place<TZfdDateEdit>(this, this, "edt_RelEndDate", 310, 250, 100, 24);
  label(this, this, "lbl_LastCallDates", "آخرين تماس", 10, 282);
  edt_LastCallStDate = place<TZfdDateEdit>(this, this, "edt_LastCallStDate", 200, 280, 100, 24);
  edt_LastCallEndDate = place<TZfdDateEdit>(this, this, "edt_LastCallEndDate", 310, 280, 100, 24);
}

void TDLABParamsFrame::LoadParams(const TABListConds& p) {
  cb_HasAddrBookRec->SetChecked(p.HasAddrBookRec);
  cb_IsFirm->SetItemIndex(p.IsFirm >= 0 && p.IsFirm <= 2 ? p.IsFirm : 0);
  loadBits(cb_FirmKinds, listField(DetBaseDD_DM->dsd_DetList, "ab_FirmKind"), p.FirmKinds);
  edt_SurnameFirmSrchStr->SetText(p.SurnameFirmSrchStr);
  cb_SurnameFirmSrchStartOnly->SetChecked(p.SurnameFirmSrchStartOnly);
  edt_BusinessFieldSrchStr->SetText(p.BusinessFieldSrchStr);
  edt_GeoLoc->SetText(p.GeoLoc);
  edt_RelStDate->SetDate(p.RelStDate);
  edt_RelEndDate->SetDate(p.RelEndDate);
  edt_LastCallStDate->SetDate(p.LastCallStDate);
  edt_LastCallEndDate->SetDate(p.LastCallEndDate);
}

void TDLABParamsFrame::SaveParams(TABListConds& p) {
  p.HasAddrBookRec = cb_HasAddrBookRec->Checked();
  p.IsFirm = std::max(0, cb_IsFirm->ItemIndex());
  p.FirmKinds = savedBits(cb_FirmKinds);
  p.SurnameFirmSrchStr = edt_SurnameFirmSrchStr->GetText();
  p.SurnameFirmSrchStartOnly = cb_SurnameFirmSrchStartOnly->Checked();
  p.BusinessFieldSrchStr = edt_BusinessFieldSrchStr->GetText();
  p.GeoLoc = edt_GeoLoc->GetText().trimmed();
  p.RelStDate = edt_RelStDate->GetDate();
  p.RelEndDate = edt_RelEndDate->GetDate();
  p.LastCallStDate = edt_LastCallStDate->GetDate();
  p.LastCallEndDate = edt_LastCallEndDate->GetDate();
}

void TDLABParamsFrame::ValidateParams() {
  if (savedBits(cb_FirmKinds) == 0)
    fail(SNoFirmKinds);
  checkDates(edt_RelStDate, edt_RelEndDate);
  checkDates(edt_LastCallStDate, edt_LastCallEndDate);
}

// ---- the account page ----

TAccListParamsFrame::TAccListParamsFrame(TComponent* owner) : TFrame(owner) {}
TAccListParamsFrame::~TAccListParamsFrame() = default;

void TAccListParamsFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, kFrameWidth, kFrameHeight);
  label(this, this, "lbl_AccMode", "گزارش شامل", 10, 8);
  cb_AccMode = choices(this, this, "cb_AccMode",
                       {"تمام حسابها", "حسابهاي عملياتي (سطح آخر)", "حسابهاي کل", "حسابهاي يك سطح خاص"}, 200, 6, 220);
  lbl_AccLevel = label(this, this, "lbl_AccLevel", "سطح", 10, 38);
  edt_AccLevel = place<TZfdNumEdit>(this, this, "edt_AccLevel", 200, 36, 50, 24);
  cb_AccIPL = place<TCheckBox>(this, this, "cb_AccIPL", 260, 36, 250, 22);
  cb_AccIPL->SetCaption(u("به علاوه حسابهاي عملياتي سطوح قبل"));
  label(this, this, "lbl_AccStCode", "از کد", 10, 68);
  edt_AccStCode = codeEdit(this, this, "edt_AccStCode", 66, false, true);
  label(this, this, "lbl_AccEndCode", "تا کد", 10, 96);
  edt_AccEndCode = codeEdit(this, this, "edt_AccEndCode", 94, false, true);
  label(this, this, "lbl_AccCodePat", "الگوي کد", 10, 124);
  edt_AccCodePat = codeEdit(this, this, "edt_AccCodePat", 122, true, true);
  label(this, this, "lbl_SrchStr", "نام شامل", 10, 152);
  edt_SrchStr = place<TEdit>(this, this, "edt_SrchStr", 200, 150, 220, 24);
  lbl_AVKind = label(this, this, "lbl_AVKind", "بررسی درستی", 10, 182);
  cb_AVKind =
      choices(this, this, "cb_AVKind", {"انجام نشود", "برچسبهاي اجباري (مطابق الگوي عمليات حساب)"}, 200, 180, 300);
  Dept = std::make_unique<TListDeptBox>(this, this, 212, "cb_HideFreeDeptAccs",
                                        "حسابهاي غير وابسته به بخشها (عمومي) بازنمايي نشوند");
  cb_HideAccBlocked = check(this, this, "cb_HideAccBlocked", "حسابهاي مسدود بازنمايي نشوند", 314);
  cb_AccMode->OnChange = [this](TObject*) { cb_AccModeChange(); };
}

void TAccListParamsFrame::cb_AccModeChange() {
  const bool level = cb_AccMode->ItemIndex() == 3;
  for (TControl* c :
       {static_cast<TControl*>(edt_AccLevel), static_cast<TControl*>(lbl_AccLevel), static_cast<TControl*>(cb_AccIPL)})
    c->SetEnabled(level);
}

void TAccListParamsFrame::LoadParams(const TAccListParams& p) {
  cb_AccMode->SetItemIndex(p.AccMode >= 0 && p.AccMode <= 3 ? p.AccMode : 3);
  edt_AccLevel->SetAsInteger(p.AccLevel);
  cb_AccIPL->SetChecked(p.AccIPL);
  edt_AccStCode->SetCode(p.AccStCode);
  edt_AccEndCode->SetCode(p.AccEndCode);
  edt_AccCodePat->SetCode(p.AccCodePat);
  edt_SrchStr->SetText(p.SrchStr);
  cb_AVKind->SetItemIndex(p.AVKind == 1 ? 1 : 0);
  Dept->Load(p.AllDepts, p.Dept, p.HideFreeDeptAccs, FacOtherDeptAccs, FacFreeAccs);
  cb_HideAccBlocked->SetChecked(p.HideAccBlocked);
  cb_AccModeChange();
}

void TAccListParamsFrame::SaveParams(TAccListParams& p) {
  p.AccMode = cb_AccMode->ItemIndex();
  p.AccLevel = edt_AccLevel->GetAsInteger();
  p.AccIPL = cb_AccIPL->Checked();
  p.AccStCode = edt_AccStCode->GetCode();
  p.AccEndCode = edt_AccEndCode->GetCode();
  p.AccCodePat = edt_AccCodePat->GetCode();
  p.SrchStr = edt_SrchStr->GetText();
  p.AVKind = std::max(0, cb_AVKind->ItemIndex());
  Dept->Save(p.AllDepts, p.Dept, p.HideFreeDeptAccs);
  p.HideAccBlocked = cb_HideAccBlocked->Checked();
}

void TAccListParamsFrame::ValidateParams() {
  checkLevel(cb_AccMode->ItemIndex() == 3, edt_AccLevel);
  checkRange(edt_AccStCode->GetCode(), edt_AccEndCode->GetCode(), SBadAccCodeRange);
  Dept->Validate();
}

// ---- the report dialogs ----

void TListDlgBase::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetClientWidth(kFrameWidth + 20);
  SetClientHeight(kFrameHeight + 110);
  PageCtrl = place<TPageControl>(this, this, "PageCtrl", 6, 6, kFrameWidth + 8, kFrameHeight + 56);
  ts_Content = sheet(this, PageCtrl, "ts_Content", "محتوي");
  lbl_Zfd = label(this, ts_Content, "lbl_Zfd", "فرم نمايش فهرست ", 10, kFrameHeight + 2);
  cb_Zfd = place<TComboBox>(this, ts_Content, "cb_Zfd", 200, kFrameHeight, 240, 24);
  cb_Zfd->SetStyle(csDropDownList);
}

void TListDlgBase::loadZfd(int kind, int zfdNum) {
  RequireAccApp().FillFormDefCombo(kind, cb_Zfd, zfdNum);
  cb_Zfd->SetEnabled(!ReportCreated);
  lbl_Zfd->SetEnabled(!ReportCreated);
}

void TListDlgBase::checkZfd() const {
  // No stored form of the kind: the built-in one.
  if (cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(SNoListForm);
}

int TListDlgBase::selectedZfd() const { return comboKey(cb_Zfd); }

void TDetListDlg::AfterConstruction() {
  TListDlgBase::AfterConstruction();
  ContentFrame = embed<TDLDetParamsFrame>(this, ts_Content, "ContentFrame");
  ContentFrame->SetAlign(alNone);
  ts_AddressBook = sheet(this, PageCtrl, "ts_AddressBook", "دفتر تلفن و نشاني");
  AddrBookFrame = embed<TDLABParamsFrame>(this, ts_AddressBook, "AddrBookFrame");
  ts_Filter = sheet(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = embed<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Sort = sheet(this, PageCtrl, "ts_Sort", "ترتيب");
  SortFrame = embed<TSortOrderFrame>(this, ts_Sort, "SortFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TDetListDlg::ParamsToControls(TComponent* reportFrame) {
  auto& p = static_cast<TDetListCDSFrame*>(reportFrame)->DetParams();
  ContentFrame->LoadParams(p);
  AddrBookFrame->LoadParams(p);
  loadZfd(DetListKind, p.ZfdNum);
  TDataSetDef* dsd = DetBaseDD_DM->dsd_DetList;
  FilterFrame->LoadFilterDef(dsd, p.FilterDef, false);
  SortFrame->LoadFields(p.SortDef, dsd, true, false);
}

void TDetListDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->ValidateParams();
  AddrBookFrame->ValidateParams();
  checkZfd();
}

void TDetListDlg::ControlsToParams(TComponent* reportFrame) {
  auto& p = static_cast<TDetListCDSFrame*>(reportFrame)->DetParams();
  ContentFrame->SaveParams(p);
  AddrBookFrame->SaveParams(p);
  if (!ReportCreated)
    p.ZfdNum = std::max(0, selectedZfd());
  saveSort(SortFrame, p, DetBaseDD_DM->dsd_DetList);
}

void TAccListDlg::AfterConstruction() {
  TListDlgBase::AfterConstruction();
  ContentFrame = embed<TAccListParamsFrame>(this, ts_Content, "ContentFrame");
  ContentFrame->SetAlign(alNone);
  ts_Filter = sheet(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = embed<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Sort = sheet(this, PageCtrl, "ts_Sort", "ترتيب");
  SortFrame = embed<TSortOrderFrame>(this, ts_Sort, "SortFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TAccListDlg::ParamsToControls(TComponent* reportFrame) {
  auto& p = static_cast<TAccListCDSFrame*>(reportFrame)->AccParams();
  ContentFrame->LoadParams(p);
  loadZfd(AccListKind, p.ZfdNum);
  TDataSetDef* dsd = AccBaseDD_DM->dsd_AccList;
  FilterFrame->LoadFilterDef(dsd, p.FilterDef, false);
  SortFrame->LoadFields(p.SortDef, dsd, true, false);
}

void TAccListDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->ValidateParams();
  checkZfd();
}

void TAccListDlg::ControlsToParams(TComponent* reportFrame) {
  auto& p = static_cast<TAccListCDSFrame*>(reportFrame)->AccParams();
  ContentFrame->SaveParams(p);
  if (!ReportCreated)
    p.ZfdNum = std::max(0, selectedZfd());
  saveSort(SortFrame, p, AccBaseDD_DM->dsd_AccList);
}

// ---- the print dialogs ----

void TDetListPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  ts_Content = sheet(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = embed<TDLDetParamsFrame>(this, ts_Content, "ContentFrame");
  ts_AddressBook = sheet(this, PageCtrl, "ts_AddressBook", "دفتر تلفن و نشاني");
  AddrBookFrame = embed<TDLABParamsFrame>(this, ts_AddressBook, "AddrBookFrame");
  addOrderAndFilter(this);
}

void TDetListPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TDetListPrnTmpl*>(tpl);
  if (!t)
    return;
  ContentFrame->LoadParams(*t->Params);
  AddrBookFrame->LoadParams(*t->Params);
  loadOrderAndFilter(this, t);
}

void TDetListPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  ContentFrame->ValidateParams();
  AddrBookFrame->ValidateParams();
}

void TDetListPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TDetListPrnTmpl*>(tpl);
  if (!t)
    return;
  ContentFrame->SaveParams(*t->Params);
  AddrBookFrame->SaveParams(*t->Params);
  saveSort(OrderFrame, *t->Params, t->DynCDS->GetDataSetDef());
  t->ApplyParams();
}

void TAccListPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  ts_Content = sheet(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = embed<TAccListParamsFrame>(this, ts_Content, "ContentFrame");
  addOrderAndFilter(this);
}

void TAccListPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TAccListPrnTmpl*>(tpl);
  if (!t)
    return;
  ContentFrame->LoadParams(*t->Params);
  loadOrderAndFilter(this, t);
}

void TAccListPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  ContentFrame->ValidateParams();
}

void TAccListPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TAccListPrnTmpl*>(tpl);
  if (!t)
    return;
  ContentFrame->SaveParams(*t->Params);
  saveSort(OrderFrame, *t->Params, t->DynCDS->GetDataSetDef());
  t->ApplyParams();
}
