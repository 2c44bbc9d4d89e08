/*
 * Builds two modal dialogs that collect the conditions for adding many accounts, or many details,
 * to a set at once; nothing is added here. Each dialog has a content page, filled by a frame for
 * accounts or for details, and a filter page over the matching data set definition. Values travel
 * from a parameter struct into the controls before the dialog runs and back through the save
 * callback. Between the two, an OK must pass validation or the dialog stays open.
 */
#include "accounting/accounts/ui/SetMultiAddDlg.h"

#include "accounting/accounts/ui/AccBaseDD_DM.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetBaseDD_DM.h"
#include "accounting/accounts/ui/SetMultiAddParams.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/ReportDlg.h"

VIVUR_DEFINE_CLASS(TAccSetMultiAddFrame, TFrame, nullptr, [](TClassBuilder<TAccSetMultiAddFrame>&) {})
VIVUR_DEFINE_CLASS(TDetSetMultiAddFrame, TDLDetParamsFrame, nullptr, [](TClassBuilder<TDetSetMultiAddFrame>&) {})
VIVUR_DEFINE_CLASS(TSetMultiAddDlg, TForm, nullptr, [](TClassBuilder<TSetMultiAddDlg>& b) {
  b.Method("FormCloseQuery", &TSetMultiAddDlg::FormCloseQuery);
})
VIVUR_DEFINE_CLASS(TAccSetMultiAddDlg, TSetMultiAddDlg, nullptr, [](TClassBuilder<TAccSetMultiAddDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetMultiAddDlg, TSetMultiAddDlg, nullptr, [](TClassBuilder<TDetSetMultiAddDlg>&) {})

namespace {

// Client size shared by the dialogs and the account page. The page control takes 400 - 48 = 352 of
// the height, leaving the strip below it for the buttons, and the account frame takes 400 - 60 =
// 340, so its last row (top 310, height 24) still fits.
constexpr int kSmadWidth = 520, kSmadHeight = 400;

void smadLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top) {
  PlaceControl<TLabel>(owner, parent, name, 10, top, 180, 20)->SetCaption(u(caption));
}

// The item order is part of the contract: callers store and compare the item index, so inserting
// or reordering items changes the meaning of saved parameters.
TComboBox* smadChoices(TComponent* owner, TWinControl* parent, const char* name,
                       std::initializer_list<const char*> items, int top) {
  auto* c = PlaceControl<TComboBox>(owner, parent, name, 200, top, 240, 24);
  c->SetStyle(csDropDownList);
  for (const char* i : items)
    c->Items()->Add(u(i));
  return c;
}

TCheckBox* smadCheck(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top) {
  auto* c = PlaceControl<TCheckBox>(owner, parent, name, 10, top, kSmadWidth - 20, 22);
  c->SetCaption(u(caption));
  return c;
}

// With pattern true the edit accepts a code pattern; the two range ends pass false because they
// are compared as plain codes.
TZfdCodeEdit* smadCodeEdit(TComponent* owner, TWinControl* parent, const char* name, int top, bool pattern) {
  auto* e = PlaceControl<TZfdCodeEdit>(owner, parent, name, 200, top, 160, 24);
  e->SetAllowPattern(pattern);
  return e;
}

// Item 0 is by code and item 1 by name; both frames reduce the choice to the OrderByName flag by
// testing for index 1.
TComboBox* orderChoice(TComponent* owner, TWinControl* parent, int top) {
  smadLabel(owner, parent, "lbl_Order", "ترتيب", top + 2);
  return smadChoices(owner, parent, "cb_Order", {"افزودن به ترتيب كد", "افزودن به ترتيب نام"}, top);
}

// The common run of both dialogs. The load callback and the filter definition are applied to the
// built dialog, so ContentFrame and FilterFrame must exist by the end of AfterConstruction. The
// frame type comes from Dlg's own ContentFrame, which lets one template serve both pages.
template <class Dlg, class Params, class Load, class Save>
bool runDlg(Params& p, TDataSetDef* dsd, Load load, Save save) {
  return RunDialog<Dlg>(
      [&](Dlg* d) {
        load(d->ContentFrame, p);
        d->FilterFrame->LoadFilterDef(dsd, p.FilterDef, false);
      },
      [&](Dlg* d) { save(d->ContentFrame, p); });
}

}  // namespace

// ---- the account page ----

TAccSetMultiAddFrame::TAccSetMultiAddFrame(TComponent* owner) : TFrame(owner) {}
// Defaulted in this file because destroying the unique_ptr Dept needs the complete TListDeptBox
// type.
TAccSetMultiAddFrame::~TAccSetMultiAddFrame() = default;

void TAccSetMultiAddFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, kSmadWidth, kSmadHeight - 60);
  smadLabel(this, this, "lbl_AccMode", "افزودن یکباره", 8);
  cb_AccMode = smadChoices(this, this, "cb_AccMode",
                           {"تمام حسابها", "فقط حسابهای کل", "حسابهاي عملياتي (سطح آخر)", "حسابهاي يك سطح خاص"}, 6);
  lbl_AccLevel = PlaceControl<TLabel>(this, this, "lbl_AccLevel", 10, 38, 180, 20);
  lbl_AccLevel->SetCaption(u("حسابهاي سطح"));
  edt_AccLevel = PlaceControl<TZfdNumEdit>(this, this, "edt_AccLevel", 200, 36, 50, 24);
  cb_AccIPL = PlaceControl<TCheckBox>(this, this, "cb_AccIPL", 260, 36, 250, 22);
  cb_AccIPL->SetCaption(u("به علاوه حسابهاي عملياتي سطوح قبل"));
  smadLabel(this, this, "lbl_AccStCode", "محدوده كد حساب از", 68);
  edt_AccStCode = smadCodeEdit(this, this, "edt_AccStCode", 66, false);
  smadLabel(this, this, "lbl_AccEndCode", "تا", 96);
  edt_AccEndCode = smadCodeEdit(this, this, "edt_AccEndCode", 94, false);
  smadLabel(this, this, "lbl_AccCodePat", "الگوي كد حساب", 124);
  edt_AccCodePat = smadCodeEdit(this, this, "edt_AccCodePat", 122, true);
  smadLabel(this, this, "lbl_SrchStr", "جستجو در نام", 152);
  edt_SrchStr = PlaceControl<TEdit>(this, this, "edt_SrchStr", 200, 150, 240, 24);
  // The department box starts at 182 and the next control at 284, so it has 102 pixels; a taller
  // box would run into the blocked-accounts check.
  Dept = std::make_unique<TListDeptBox>(this, this, 182, "cb_HideFreeDeptAccs",
                                        "حسابهاي غير وابسته به بخشها (عمومي) افزوده نشوند");
  Dept->gb_Dept->SetCaption(u(" گزارش حاوي حسابهاي "));
  Dept->rb_AllDepts->SetCaption(u("تمام بخشها"));
  Dept->rb_SingleDept->SetCaption(u("يک بخش خاص"));
  cb_HideBlockedAccs = smadCheck(this, this, "cb_HideBlockedAccs", "حسابهاي مسدود افزوده نشوند", 284);
  cb_Order = orderChoice(this, this, 310);
  cb_AccMode->OnChange = [this](TObject*) { cb_AccModeChange(); };
}

// Only mode 3, the accounts of one particular level, uses the level number and the check that adds
// operational accounts of earlier levels. In other modes they are disabled but keep their values.
void TAccSetMultiAddFrame::cb_AccModeChange() {
  const bool level = cb_AccMode->ItemIndex() == 3;
  lbl_AccLevel->SetEnabled(level);
  edt_AccLevel->SetEnabled(level);
  cb_AccIPL->SetEnabled(level);
}

void TAccSetMultiAddFrame::LoadParams(const TAccSetMultiAddParams& p) {
  // A stored mode outside 0 to 3 falls back to 1, general accounts only: 7 or -1 would select no
  // valid item.
  cb_AccMode->SetItemIndex(p.AccMode >= 0 && p.AccMode <= 3 ? p.AccMode : 1);
  edt_AccLevel->SetAsInteger(p.AccLevel);
  cb_AccIPL->SetChecked(p.AccIPL);
  edt_AccStCode->SetCode(p.AccStCode);
  edt_AccEndCode->SetCode(p.AccEndCode);
  edt_AccCodePat->SetCode(p.AccCodePat);
  edt_SrchStr->SetText(p.SrchStr);
  // Without 161 the own department alone; without 151 no free accounts.
  Dept->Load(p.AllDepts, p.Dept, p.HideFreeDeptAccs, 161, 151);
  cb_HideBlockedAccs->SetChecked(p.HideAccBlocked);
  cb_Order->SetItemIndex(p.OrderByName ? 1 : 0);
  // Called directly so that the level controls match the loaded mode without relying on the index
  // assignment to raise OnChange.
  cb_AccModeChange();
}

// Raises on the first bad input, which the dialog's close query turns into a message. It changes
// no parameters.
void TAccSetMultiAddFrame::Validate() {
  const int level = edt_AccLevel->GetAsInteger();
  // The level is checked only when mode 3 uses it, so a leftover 0 doesn't block the other modes;
  // 1 and 20 are both accepted.
  if (cb_AccMode->ItemIndex() == 3 && (level < 1 || level > 20))
    throw Exception(u(SBadSetMultiAddLevel));
  const QString st = edt_AccStCode->GetCode(), end = edt_AccEndCode->GetCode();
  // An empty end leaves that side of the range open and skips the check. Codes compare as text,
  // not as numbers: "11" to "1101" passes since a prefix sorts first, while "2" to "10" is refused
  // because '2' follows '1'. Equal ends pass.
  if (!st.isEmpty() && !end.isEmpty() && QString::compare(st, end, Qt::CaseSensitive) > 0)
    throw Exception(u(SBadSetMultiAddCodes));
  Dept->Validate();
}

// Copies the controls as they are, including the level fields disabled by the mode; the range
// checks belong to Validate, which must have run before.
void TAccSetMultiAddFrame::SaveParams(TAccSetMultiAddParams& p) {
  p.AccMode = cb_AccMode->ItemIndex();
  p.AccLevel = edt_AccLevel->GetAsInteger();
  p.AccIPL = cb_AccIPL->Checked();
  p.AccStCode = edt_AccStCode->GetCode();
  p.AccEndCode = edt_AccEndCode->GetCode();
  p.AccCodePat = edt_AccCodePat->GetCode();
  p.SrchStr = edt_SrchStr->GetText();
  Dept->Save(p.AllDepts, p.Dept, p.HideFreeDeptAccs);
  p.HideAccBlocked = cb_HideBlockedAccs->Checked();
  p.OrderByName = cb_Order->ItemIndex() == 1;
}

// ---- the detail page ----

void TDetSetMultiAddFrame::AfterConstruction() {
  TDLDetParamsFrame::AfterConstruction();
  // Added after the base frame has built its own controls, at the same top as on the account page.
  cb_Order = orderChoice(this, this, 310);
}

void TDetSetMultiAddFrame::LoadParams(const TDetListParams& p) {
  TDLDetParamsFrame::LoadParams(p);
  // The signature is the base frame's, so the order is reached by a cast; plain TDetListParams
  // carry no order and show as by code. SaveParams likewise leaves such parameters without one.
  const auto* m = dynamic_cast<const TDetSetMultiAddParams*>(&p);
  cb_Order->SetItemIndex(m && m->OrderByName ? 1 : 0);
}

void TDetSetMultiAddFrame::SaveParams(TDetListParams& p) {
  TDLDetParamsFrame::SaveParams(p);
  if (auto* m = dynamic_cast<TDetSetMultiAddParams*>(&p))
    m->OrderByName = cb_Order->ItemIndex() == 1;
}

// ---- the dialogs ----

void TSetMultiAddDlg::AfterConstruction() {
  // The order matters: the pages must exist before the filter frame fills one, and derived dialogs
  // call this first because they put their content frame on ts_Content.
  TForm::AfterConstruction();
  SetDialogFrame(this, kSmadWidth, kSmadHeight);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 0, 0, kSmadWidth, kSmadHeight - 48);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوی");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرایط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  AddOkCancel(this, kSmadWidth, kSmadHeight, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
  PageCtrl->SetActivePage(ts_Content);
}

// Validates only when closing with OK. Any other result leaves CanClose untouched, so a cancel is
// never held up by unfinished input.
void TSetMultiAddDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // The message shows and the dialog stays open.
  if (ModalResult() == mrOk)
    CanClose = RunDialogCheck([this] { Validate(); });
}

void TAccSetMultiAddDlg::AfterConstruction() {
  TSetMultiAddDlg::AfterConstruction();
  SetText(u("افزودن یکباره تعدادی حساب"));
  ContentFrame = FillPage<TAccSetMultiAddFrame>(this, ts_Content, "ContentFrame");
}

void TDetSetMultiAddDlg::AfterConstruction() {
  TSetMultiAddDlg::AfterConstruction();
  SetText(u("افزودن یکباره تعدادی تفصیلی"));
  ContentFrame = FillPage<TDetSetMultiAddFrame>(this, ts_Content, "ContentFrame");
}

// AccBaseDD_DM must already exist, since its definition is read before the dialog runs; the detail
// version needs DetBaseDD_DM in the same way.
bool ShowAccSetMultiAddDlg(TAccSetMultiAddParams& params) {
  return runDlg<TAccSetMultiAddDlg>(
      params, AccBaseDD_DM->dsd_AccBase, [](TAccSetMultiAddFrame* f, auto& p) { f->LoadParams(p); },
      [](TAccSetMultiAddFrame* f, auto& p) { f->SaveParams(p); });
}

bool ShowDetSetMultiAddDlg(TDetSetMultiAddParams& params) {
  return runDlg<TDetSetMultiAddDlg>(
      params, DetBaseDD_DM->dsd_DetList, [](TDetSetMultiAddFrame* f, auto& p) { f->LoadParams(p); },
      [](TDetSetMultiAddFrame* f, auto& p) { f->SaveParams(p); });
}
