/*
 * Edits, stores through the tree, and runs the definitions of the follow-up reports, and lists
 * them in the main window's menu. The tree dialog opens the definition dialog, where DefToDialog
 * fills the controls and DialogToDef reads them back; the typed codes are resolved in between,
 * when the form asks to close. A menu item and the tree's preview button both end in RunDocFollow,
 * which loads a definition by key. Tree and menu share two pieces of program-wide state: the
 * provider of the parent item and the flag that the tree is open. Until SetCFCDocFollowMenu sets
 * the provider, opening or closing the tree changes no menu.
 */
#include "treasury/receipts/ui/CFCDocFollowDlgs.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/CFCDocFollow.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdCheckListBox.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "treasury/receipts/ui/CFCAccPackSelectTree.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

#include <cmath>
#include <vector>

VIVUR_DEFINE_CLASS(TCFCDocFollowDefDlg, TForm, CreatableFactory<TCFCDocFollowDefDlg>(),
                   [](TClassBuilder<TCFCDocFollowDefDlg>& b) {
                     // The dialog's events are wired by lambdas in AfterConstruction and do not go
                     // through these registered names, so a renamed handler needs both places
                     // changed.
                     b.Method("FormCloseQuery", &TCFCDocFollowDefDlg::FormCloseQuery);
                     b.Method("cb_KindChange", &TCFCDocFollowDefDlg::cb_KindChange);
                     b.Method("cb_StDateKindChange", &TCFCDocFollowDefDlg::cb_StDateKindChange);
                     b.Method("cb_EndDateKindChange", &TCFCDocFollowDefDlg::cb_EndDateKindChange);
                     b.Method("edt_AccCodeElpBtnClick", &TCFCDocFollowDefDlg::edt_AccCodeElpBtnClick);
                     b.Method("edt_DetCodeElpBtnClick", &TCFCDocFollowDefDlg::edt_DetCodeElpBtnClick);
                     b.Method("edt_SingleAccCodeElpBtnClick", &TCFCDocFollowDefDlg::edt_SingleAccCodeElpBtnClick);
                     b.Method("edt_AccPackCodeElpBtnClick", &TCFCDocFollowDefDlg::edt_AccPackCodeElpBtnClick);
                   })
VIVUR_DEFINE_CLASS(TCFCDocFollowTreeDlg, TInstancesTreeDlg, CreatableFactory<TCFCDocFollowTreeDlg>(),
                   [](TClassBuilder<TCFCDocFollowTreeDlg>& b) {
                     b.Method("btn_PreviewClick", &TCFCDocFollowTreeDlg::btn_PreviewClick);
                   })
VIVUR_DEFINE_CLASS(TCDFMenuItem, TMenuItem, CreatableFactory<TCDFMenuItem>(), [](TClassBuilder<TCDFMenuItem>&) {})

std::function<bool(TCFCDocFollow& def, const QString& caption)> TCFCDocFollowTreeDlg::DefEditor;

namespace {

// The position is the value kept in the definition's four state fields: 0 shows the operations as
// a total, 1 hides them, 2 shows them. Reordering the texts would change what saved definitions
// mean.
constexpr const char* kCdfTreatments[3] = {"به صورت سرجمع ظاهر شوند", "در گزارش ظاهر نشوند", "در گزارش ظاهر شوند"};
// The positions have to agree with the fdk constants, because the selected index is stored as the
// date kind and compared with fdkFixed.
constexpr const char* kCdfDateKinds[3] = {"يك تاريخ خاص", "تعداد روز قبل از امروز", "تعداد روز بعد از امروز"};

// The provider is a function-local static, built on first use, so it can be set at any point of
// start-up without depending on the order of other statics.
std::function<TMenuItem*()>& cdfMenu() {
  static std::function<TMenuItem*()> menu;
  return menu;
}

TComboBox* cdfCombo(TForm* owner, TWinControl* parent, const char* name, const char* const* items, int count, int left,
                    int top, int width) {
  auto* c = PlaceControl<TComboBox>(owner, parent, name, left, top, width, 24);
  // A drop-down list takes no typed text, so the item index is the whole value of the combo.
  c->SetStyle(csDropDownList);
  for (int i = 0; i < count; ++i)
    c->Items()->Add(u(items[i]));
  // The first item is selected at once, so a fresh combo reads as 0 rather than as nothing chosen.
  c->SetItemIndex(0);
  return c;
}

TZfdCheckListBox* cdfDocsList(TForm* owner, TWinControl* parent, const char* name, const char* field, int left, int top,
                              int height) {
  auto* c = PlaceControl<TZfdCheckListBox>(owner, parent, name, left, top, 200, height);
  // The data set definition and the field name come before LoadPickList, which takes no argument
  // and has only these to go by.
  c->SetDataSetDef(RequireCFCDocsDD().dsd_CFCDocs);
  c->SetFieldName(QString::fromLatin1(field));
  c->LoadPickList();
  return c;
}

TZfdCodeEdit* cdfCodeEdit(TForm* owner, TWinControl* parent, const char* name, const char* hint, int left, int top,
                          const TNotifyEvent& pick) {
  auto* e = PlaceControl<TZfdCodeEdit>(owner, parent, name, left, top, 180, 24);
  // An edit without an ellipsis button is still returned, only without a hint or a picker.
  if (TZfdNoDataEllipsisBtn* b = e->EllipsisBtn()) {
    b->SetExists(true);
    b->SetHint(u(hint));
    b->OnClick = pick;
  }
  return e;
}

// A combo with nothing selected has index -1; that is read as item 0, so no negative value gets
// into a definition or a comparison with a kind.
int cdfIndex(const TComboBox* c) { return c->ItemIndex() < 0 ? 0 : c->ItemIndex(); }

// An account or detail code through its resolver (a "/" at its end opens
// the picker), written back.
void resolveAcc(TZfdCodeEdit* e) {
  QString code = e->GetCode().trimmed();
  // The resolver wants a key and a level to fill, but both are dropped: the dialog keeps codes,
  // and only the text goes back into the edit.
  int key = 0, level = 0;
  TSelectAccByTreeDlg::ResolveAccCode(0, key, code, level);
  e->SetCode(code);
}

void resolveDet(TZfdCodeEdit* e) {
  QString code = e->GetCode().trimmed();
  int key = 0, level = 0;
  TSelectDetByTreeDlg::ResolveDetCode(0, key, code, level);
  // Reached only when the resolver returns; if it raises, the edit keeps what was typed.
  e->SetCode(code);
}

void resolveAccPack(TZfdCodeEdit* e) {
  QString code = e->GetCode().trimmed();
  int key = 0;
  // Account packs have their own resolver in the data module, which gives a key but no level.
  RequireCFCDocsDD().SelectAccPackByCode(code, key);
  e->SetCode(code);
}

// A picker at the typed code: cancelling it leaves the code as it was.
template <class Resolve>
void pickAt(TZfdCodeEdit* e, Resolve resolve) {
  // The text is kept untrimmed, so a cancel puts back exactly what stood in the edit.
  const QString before = e->GetCode();
  // The slash asks the resolver for its picker: \"12 \" is sent on as \"12/\", and an empty edit
  // as \"/\".
  e->SetCode(before.trimmed() + QLatin1Char('/'));
  try {
    // On a choice the resolver writes the picked code over the slashed one, so nothing has to be
    // cleaned up here.
    resolve(e);
  } catch (const EAbort&) {
    e->SetCode(before);
  }
}

}  // namespace

// ---- the definition dialog ----

void TCFCDocFollowDefDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 600, height = 470;
  SetDialogFrame(this, width, height);
  SetCaption(u(SCFCDocFollowDefCaption));
  // With 600 by 470 the pages take 588 by 416, which leaves the strip at the bottom for the OK and
  // Cancel buttons.
  pc_Pages = PlaceControl<TPageControl>(this, this, "pc_Pages", 6, 6, width - 12, height - 54);
  ts_Subject = AddPage(this, pc_Pages, "ts_Subject", "موضوع و محتواي گزارش");
  ts_Range = AddPage(this, pc_Pages, "ts_Range", "محدوده و وضعيت سررسيد");

  // The order follows dfkAcc, dfkDet and dfkAccPack: the index of this combo is compared with them
  // and stored as the definition's kind.
  const char* kinds[3] = {"يك حساب", "يك تفصيلي", "يك نهاد دريافت و پرداخت"};
  PlaceCaptioned<TLabel>(this, ts_Subject, "lbl_Kind", "موضوع گزارش", 440, 10, 130);
  cb_Kind = cdfCombo(this, ts_Subject, "cb_Kind", kinds, 3, 250, 8, 180);
  // Hooked only after the combo has been filled, because the handler touches four edits that do
  // not exist yet at this point.
  cb_Kind->OnChange = [this](TObject* s) { cb_KindChange(s); };
  PlaceCaptioned<TLabel>(this, ts_Subject, "lbl_AccCode", "کد حساب", 440, 42, 130);
  edt_AccCode = cdfCodeEdit(this, ts_Subject, "edt_AccCode", "انتخاب حساب", 250, 40,
                            [this](TObject* s) { edt_AccCodeElpBtnClick(s); });
  PlaceCaptioned<TLabel>(this, ts_Subject, "lbl_DetCode", "کد تفصيلي", 440, 74, 130);
  edt_DetCode = cdfCodeEdit(this, ts_Subject, "edt_DetCode", "انتخاب تفصيلي", 250, 72,
                            [this](TObject* s) { edt_DetCodeElpBtnClick(s); });
  PlaceCaptioned<TLabel>(this, ts_Subject, "lbl_SingleAccCode", "فقط عمليات يك حساب", 440, 106, 130);
  edt_SingleAccCode = cdfCodeEdit(this, ts_Subject, "edt_SingleAccCode", "انتخاب حساب", 250, 104,
                                  [this](TObject* s) { edt_SingleAccCodeElpBtnClick(s); });
  PlaceCaptioned<TLabel>(this, ts_Subject, "lbl_AccPackCode", "کد نهاد دريافت و پرداخت", 440, 138, 130);
  edt_AccPackCode = cdfCodeEdit(this, ts_Subject, "edt_AccPackCode", "انتخاب نهاد دريافت و پرداخت", 250, 136,
                                [this](TObject* s) { edt_AccPackCodeElpBtnClick(s); });
  PlaceCaptioned<TLabel>(this, ts_Subject, "lbl_DocsTypes", "ماهيت مدرك", 370, 172, 200);
  clb_DocsTypes = cdfDocsList(this, ts_Subject, "clb_DocsTypes", "cfcd_Type", 370, 194, 90);
  PlaceCaptioned<TLabel>(this, ts_Subject, "lbl_DocsKinds", "نوع مدرك", 150, 172, 200);
  clb_DocsKinds = cdfDocsList(this, ts_Subject, "clb_DocsKinds", "cfcd_Kind", 150, 194, 130);
  cb_ShowDlg = PlaceCaptioned<TCheckBox>(this, ts_Subject, "cb_ShowDlg",
                                         "پيش از ارائه گزارش، محاوره پارامترها نمايش داده شود", 150, 332, 420);
  cb_ShowFloat = PlaceCaptioned<TCheckBox>(this, ts_Subject, "cb_ShowFloat", "گزارش در يك پنجره اختصاصي نمايش داده شود",
                                           150, 358, 420);

  PlaceCaptioned<TLabel>(this, ts_Range, "lbl_Range", "محدوده تاريخ سررسيد:", 420, 8, 150);
  // Builds one end of the date range and hands its three controls back through the reference
  // parameters, so the start and end rows cannot drift apart in layout. The labels get empty
  // names, as the members hold only the input controls.
  auto dateRow = [this](int top, const char* caption, const char* kindName, const char* dateName, const char* countName,
                        TComboBox*& kind, TZfdDateEdit*& date, TSpinEdit*& count) {
    PlaceCaptioned<TLabel>(this, ts_Range, "", caption, 440, top + 2, 130);
    kind = cdfCombo(this, ts_Range, kindName, kCdfDateKinds, 3, 260, top, 170);
    PlaceCaptioned<TLabel>(this, ts_Range, "", "تاريخ", 200, top + 2, 50);
    date = PlaceControl<TZfdDateEdit>(this, ts_Range, dateName, 100, top, 96, 24);
    PlaceCaptioned<TLabel>(this, ts_Range, "", "تعداد روز", 40, top - 18, 60);
    count = PlaceControl<TSpinEdit>(this, ts_Range, countName, 10, top, 80, 24);
    // The count has no sign: whether the days lie before or after today comes from the kind beside
    // it.
    count->SetMinValue(0);
    count->SetMaxValue(9999);
  };
  dateRow(40, "تعيين شروع محدوده با", "cb_StDateKind", "edt_StDate", "edt_StDayCount", cb_StDateKind, edt_StDate,
          edt_StDayCount);
  dateRow(80, "تعيين خاتمه محدوده با", "cb_EndDateKind", "edt_EndDate", "edt_EndDayCount", cb_EndDateKind, edt_EndDate,
          edt_EndDayCount);
  cb_StDateKind->OnChange = [this](TObject* s) { cb_StDateKindChange(s); };
  cb_EndDateKind->OnChange = [this](TObject* s) { cb_EndDateKindChange(s); };
  // The table holds the addresses of the member pointers, so the loop below can create the combos
  // and set the members in one go.
  const struct {
    const char *name, *caption;
    TComboBox** combo;
  } states[] = {{"cb_NoRemState", "مدارک فاقد مانده", &cb_NoRemState},
                {"cb_NoDueState", "عمليات فاقد سررسيد", &cb_NoDueState},
                {"cb_OldDueState", "عمليات سررسيد گذشته", &cb_OldDueState},
                {"cb_WillDueState", "عمليات سررسيد آينده", &cb_WillDueState}};
  // Rows 32 apart put the combos at 130, 162, 194 and 226; top then ends at 258, and the two check
  // boxes follow at 266 and 292.
  int top = 130;
  for (const auto& s : states) {
    PlaceCaptioned<TLabel>(this, ts_Range, "", s.caption, 400, top + 2, 170);
    *s.combo = cdfCombo(this, ts_Range, s.name, kCdfTreatments, 3, 200, top, 190);
    top += 32;
  }
  cb_HideNoDocs = PlaceCaptioned<TCheckBox>(this, ts_Range, "cb_HideNoDocs", "عمليات فاقد مدرک در گزارش ظاهر نشوند",
                                            150, top + 8, 420);
  cb_IncludeWaitDays = PlaceCaptioned<TCheckBox>(
      this, ts_Range, "cb_IncludeWaitDays", "زمان انتظار مدارك (تعداد روز تا نقد شدن) لحاظ شود", 150, top + 34, 420);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  // Codes are checked on the close query, not on the button's click, so every way of closing other
  // than Cancel goes through the same check.
  OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
  pc_Pages->SetActivePage(ts_Subject);
}

// Only the edits of the chosen subject can be typed in; a detail has two, its own code and the
// single account that narrows it. Text left in a disabled edit does no harm, since DialogToDef
// reads only those of the current kind.
void TCFCDocFollowDefDlg::cb_KindChange(TObject*) {
  const int kind = cdfIndex(cb_Kind);
  edt_AccCode->SetEnabled(kind == dfkAcc);
  edt_DetCode->SetEnabled(kind == dfkDet);
  edt_SingleAccCode->SetEnabled(kind == dfkDet);
  edt_AccPackCode->SetEnabled(kind == dfkAccPack);
}

// Date and day count exclude each other: a fixed date enables the date edit, either of the
// relative kinds the count.
void TCFCDocFollowDefDlg::cb_StDateKindChange(TObject*) {
  const bool fixed = cdfIndex(cb_StDateKind) == fdkFixed;
  edt_StDate->SetEnabled(fixed);
  edt_StDayCount->SetEnabled(!fixed);
}

// The end has its own kind, so a range may start on a fixed date and end some days after today.
void TCFCDocFollowDefDlg::cb_EndDateKindChange(TObject*) {
  const bool fixed = cdfIndex(cb_EndDateKind) == fdkFixed;
  edt_EndDate->SetEnabled(fixed);
  edt_EndDayCount->SetEnabled(!fixed);
}

// These three share pickAt, so cancelling the picker brings back the code that was there before
// the click.
void TCFCDocFollowDefDlg::edt_AccCodeElpBtnClick(TObject*) { pickAt(edt_AccCode, resolveAcc); }
void TCFCDocFollowDefDlg::edt_DetCodeElpBtnClick(TObject*) { pickAt(edt_DetCode, resolveDet); }
void TCFCDocFollowDefDlg::edt_SingleAccCodeElpBtnClick(TObject*) { pickAt(edt_SingleAccCode, resolveAcc); }

void TCFCDocFollowDefDlg::edt_AccPackCodeElpBtnClick(TObject*) {
  QString code = edt_AccPackCode->GetCode().trimmed();
  int key = 0;
  // This picker is called directly and reports its outcome, so no slash is added and a cancel
  // needs no restoring: the edit is written only on a choice.
  if (TCFCAccPackSelectByTree::SelectByCode(code, key))
    edt_AccPackCode->SetCode(code);
}

void TCFCDocFollowDefDlg::DefToDialog(const TCFCDocFollow& d) {
  // A kind outside the known range is shown as an account, since an index the combo lacks would
  // leave it without a selection.
  cb_Kind->SetItemIndex(d.Kind >= dfkAcc && d.Kind <= dfkAccPack ? d.Kind : dfkAcc);
  // All four are emptied first, so a code from an earlier filling cannot stay behind in an edit of
  // another kind.
  for (TZfdCodeEdit* e : {edt_AccCode, edt_DetCode, edt_SingleAccCode, edt_AccPackCode})
    e->SetCode(QString());
  // The combo is asked, not the definition, so that a kind corrected above puts its code in the
  // matching edit.
  switch (cdfIndex(cb_Kind)) {
    case dfkDet:
      edt_DetCode->SetCode(d.MasterCode);
      edt_SingleAccCode->SetCode(d.SingleAccCode);
      break;
    case dfkAccPack: edt_AccPackCode->SetCode(d.MasterCode); break;
    default: edt_AccCode->SetCode(d.MasterCode); break;
  }
  // Fills one end of the range. A fixed kind shows its date, or an empty edit when the date is 0,
  // and a count of 0; a relative kind shows its count and no date.
  auto range = [](int kind, TDateTime date, int count, TComboBox* k, TZfdDateEdit* e, TSpinEdit* n) {
    k->SetItemIndex(kind >= fdkFixed && kind <= fdkDaysAfter ? kind : fdkFixed);
    if (kind == fdkFixed && date > 0)
      e->SetDate(date);
    else
      e->SetText(QString());
    n->SetValue(kind == fdkFixed ? 0 : count);
  };
  range(d.StDateKind, d.StDate, d.StDayCount, cb_StDateKind, edt_StDate, edt_StDayCount);
  range(d.EndDateKind, d.EndDate, d.EndDayCount, cb_EndDateKind, edt_EndDate, edt_EndDayCount);
  cb_ShowDlg->SetChecked(d.ShowDlg);
  cb_ShowFloat->SetChecked(d.ShowFloat);
  // The sets of types and kinds are bit masks; the cast only changes signedness, and DialogToDef
  // casts back the same way.
  clb_DocsTypes->SetCheckedBits(quint32(d.DocsTypes));
  clb_DocsKinds->SetCheckedBits(quint32(d.DocsKinds));
  cb_HideNoDocs->SetChecked(d.HideNoDocs);
  const std::pair<TComboBox*, int> states[] = {{cb_NoRemState, d.NoRemState},
                                               {cb_NoDueState, d.NoDueState},
                                               {cb_OldDueState, d.OldDueState},
                                               {cb_WillDueState, d.WillDueState}};
  // Valid treatments are 0 to 2; a stored 5 or -1 falls back to 0, the total.
  for (const auto& [combo, value] : states)
    combo->SetItemIndex(value >= 0 && value < 3 ? value : 0);
  cb_IncludeWaitDays->SetChecked(d.IncludeWaitDays);
  // The handlers are called by hand, so the enabled states fit the loaded values whether or not
  // setting an index in code raises OnChange.
  cb_KindChange(this);
  cb_StDateKindChange(this);
  cb_EndDateKindChange(this);
}

void TCFCDocFollowDefDlg::DialogToDef(TCFCDocFollow& d) const {
  d.Kind = cdfIndex(cb_Kind);
  // Cleared first because only the detail kind fills it; otherwise a definition changed from a
  // detail to an account would keep a stale single account.
  d.SingleAccCode.clear();
  switch (d.Kind) {
    case dfkDet:
      d.MasterCode = edt_DetCode->GetCode().trimmed();
      d.SingleAccCode = edt_SingleAccCode->GetCode().trimmed();
      break;
    case dfkAccPack: d.MasterCode = edt_AccPackCode->GetCode().trimmed(); break;
    default: d.MasterCode = edt_AccCode->GetCode().trimmed(); break;
  }
  auto range = [](const TComboBox* k, const TZfdDateEdit* e, const TSpinEdit* n, int& kind, TDateTime& date,
                  int& count) {
    kind = cdfIndex(k);
    // Both values start at 0 and only the one the kind uses is filled, so switching from a fixed
    // date to a day count leaves no old date in the definition.
    date = 0;
    count = 0;
    // An empty edit gives 0, no date. Otherwise the time of day is cut off: 45000.75 is stored as
    // 45000.
    if (kind == fdkFixed)
      date = e->GetText().trimmed().isEmpty() ? 0 : std::trunc(e->GetDate());
    else
      count = n->Value();
  };
  range(cb_StDateKind, edt_StDate, edt_StDayCount, d.StDateKind, d.StDate, d.StDayCount);
  range(cb_EndDateKind, edt_EndDate, edt_EndDayCount, d.EndDateKind, d.EndDate, d.EndDayCount);
  d.ShowDlg = cb_ShowDlg->Checked();
  d.ShowFloat = cb_ShowFloat->Checked();
  d.DocsTypes = int(clb_DocsTypes->GetCheckedBits());
  d.DocsKinds = int(clb_DocsKinds->GetCheckedBits());
  d.HideNoDocs = cb_HideNoDocs->Checked();
  d.NoRemState = cdfIndex(cb_NoRemState);
  d.NoDueState = cdfIndex(cb_NoDueState);
  d.OldDueState = cdfIndex(cb_OldDueState);
  d.WillDueState = cdfIndex(cb_WillDueState);
  d.IncludeWaitDays = cb_IncludeWaitDays->Checked();
}

// Only the codes of the current kind are resolved, and an empty one is passed over, so a
// definition may be saved without them. A code typed with a slash at its end opens its picker here
// too, when OK is pressed.
void TCFCDocFollowDefDlg::ResolveMasterCodes() {
  switch (cdfIndex(cb_Kind)) {
    case dfkAcc:
      if (!edt_AccCode->GetCode().trimmed().isEmpty())
        resolveAcc(edt_AccCode);
      break;
    case dfkDet:
      if (!edt_DetCode->GetCode().trimmed().isEmpty())
        resolveDet(edt_DetCode);
      // The narrowing account is resolved on its own, even when the detail code is empty.
      if (!edt_SingleAccCode->GetCode().trimmed().isEmpty())
        resolveAcc(edt_SingleAccCode);
      break;
    case dfkAccPack:
      if (!edt_AccPackCode->GetCode().trimmed().isEmpty())
        resolveAccPack(edt_AccPackCode);
      break;
    default: break;
  }
}

void TCFCDocFollowDefDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Cancel closes without any check and leaves CanClose as the caller set it, so a wrong code
  // cannot hold the user in the dialog.
  if (ModalResult() != mrCancel)
    CanClose = RunDialogCheck([this] { ResolveMasterCodes(); });
}

bool TCFCDocFollowDefDlg::Execute(TCFCDocFollow& def, const QString& caption) {
  // The first function runs before the dialog is shown and the second takes the choices over; the
  // second writes straight into the caller's definition.
  return RunDialog<TCFCDocFollowDefDlg>(
      [&](TCFCDocFollowDefDlg* d) {
        d->SetCaption(caption);
        d->DefToDialog(def);
      },
      [&](TCFCDocFollowDefDlg* d) { d->DialogToDef(def); });
}

// ---- the tree ----

namespace {

// Whether the definitions' tree is open: the item's state outlives a
// rebuild of the main window's menus.
bool& cdfDefining() {
  static bool defining = false;
  return defining;
}

// The main window's item while the tree is open, and back again.
void markDefining(bool defining) {
  // The flag is set before the item is looked up, so it holds even without a menu, and a later
  // Rebuild can apply it.
  cdfDefining() = defining;
  TMenuItem* item = CFCDocFollowMenu();
  if (!item)
    return;
  // The caption is put together from the constants, not from the present one, so marking twice
  // does not add the suffix twice.
  item->SetCaption(defining ? u(SCFCDocFollowMenuCaption) + QLatin1Char(' ') + u(SCFCDocFollowDefining)
                            : u(SCFCDocFollowMenuCaption));
  item->SetEnabled(!defining);
}

}  // namespace

TCFCDocFollowTreeDlg::~TCFCDocFollowTreeDlg() {
  // Only a dialog that got through SetUpDialog has marked the menu, so only that one may undo it.
  if (!defining_)
    return;
  // The items as the definitions now stand; failures to read them leave
  // the menu without them, never the tree open.
  try {
    // The flag is still set here, so Rebuild marks the item as being defined once more; that is
    // why the mark is taken off only afterwards.
    if (TMenuItem* item = CFCDocFollowMenu())
      TCDFMenuMngr::Rebuild(item);
  } catch (const Exception&) {
  }
  markDefining(false);
}

// The new definition has no owner component, so no form will free it on its own destruction.
TComponent* TCFCDocFollowTreeDlg::CreateInstanceObject() { return Create<TCFCDocFollow>(nullptr); }

bool TCFCDocFollowTreeDlg::EditInstance(QString& name, int&, TComponent* instance, TComponent*) {
  // An instance of another class cannot be edited here and is answered like a cancelled dialog.
  auto* d = dynamic_cast<TCFCDocFollow*>(instance);
  if (!d)
    return false;
  const QString caption = u(SCFCDocFollowDefCaption) + QStringLiteral(" - ") + name;
  // DefEditor, when set, takes the dialog's place and has to follow the same contract: change the
  // definition and return true, or return false.
  return DefEditor ? DefEditor(*d, caption) : TCFCDocFollowDefDlg::Execute(*d, caption);
}

// This one returns nothing, so it can refuse only by raising; HasModifyRight answers the same
// facility as a yes or no.
void TCFCDocFollowTreeDlg::CheckModifyRight() { OrvaCltApp()->RequireRight(FacCFCDocFollowDef); }

bool TCFCDocFollowTreeDlg::HasModifyRight() { return OrvaCltApp()->HasRight(FacCFCDocFollowDef); }

void TCFCDocFollowTreeDlg::SetUpDialog() {
  SetCaption(u(SCFCDocFollowTreeCaption));
  const std::pair<TToolButton*, const char*> hints[] = {{btn_Add, "تعريف گزارش جديد"},
                                                        {btn_AddChild, "تعريف گزارش زيرگروه جديد"},
                                                        {btn_ModifyName, "اصلاح نام گزارش"},
                                                        {btn_Modify, "اصلاح تعريف گزارش"},
                                                        {btn_Delete, "حذف گزارش"},
                                                        {btn_Copy, "تکرار (کپي) گزارش"},
                                                        {btn_MoveUp, "انتقال گزارش به بالا"},
                                                        {btn_MoveDown, "انتقال گزارش به پايين"},
                                                        {btn_SaveXML, "ذخيره گزارش در فايل صادره XML"},
                                                        {btn_LoadXML, "فراخواني تعريف گزارش از فايل صادره XML"},
                                                        {btn_Preview, "ارائه گزارش (پيشنمايش)"},
                                                        {btn_Exit, "خروج"}};
  // Buttons the tree does not have are skipped.
  for (const auto& [button, hint] : hints)
    if (button)
      button->SetHint(u(hint));
  if (btn_Preview) {
    btn_Preview->SetVisible(true);
    btn_Preview->OnClick = [this](TObject* s) { btn_PreviewClick(s); };
  }
  // The parent item is disabled while its definitions may change; the private flag below tells the
  // destructor to free it again.
  markDefining(true);
  defining_ = true;
}

void TCFCDocFollowTreeDlg::btn_PreviewClick(TObject*) {
  TInsNode* node = SelectedNode();
  // Without a selection, or on a node whose key is not positive, nothing runs. The key leads to
  // the stored definition, so what runs is what was last saved.
  if (node && node->InsKey > 0)
    RunDocFollow(node->InsKey);
}

TCFCDocFollowTreeDlg* TCFCDocFollowTreeDlg::ShowAndLocate(int key) {
  // The right is asked for before the tree is built, so a refusal leaves the menu untouched.
  OrvaCltApp()->RequireRight(FacCFCDocFollowDef);
  return static_cast<TCFCDocFollowTreeDlg*>(ShowInstancesTreeDlg(
      StaticClassInfo(), QString::fromLatin1(SCFCDocFollowClassName), u(SCFCDocFollowKindTitle), key));
}

// ---- running and the menu ----

TDocAnalysisCDSFrame* RunDocFollow(int insKey) {
  // The definition lives only for this call and is freed on both paths; the frame outlives it, so
  // RunCFCDocFollow must not leave the frame pointing at it.
  auto* d = Create<TCFCDocFollow>(nullptr);
  try {
    d->LoadInstance(insKey);
    TDocAnalysisCDSFrame* f = RunCFCDocFollow(*d);
    d->Free();
    return f;
  } catch (...) {
    d->Free();
    throw;
  }
}

void TCDFMenuItem::Click() {
  TMenuItem::Click();
  // An item with children is a group and only opens; a key of 0 has no stored definition to load.
  if (Count() == 0 && InsKey > 0)
    RunDocFollow(InsKey);
}

void TCDFMenuMngr::Rebuild(TMenuItem* parent) {
  // Without a parent, an application or a logged-in user the present items stay as they are.
  TAccCltApp* app = AccCltApp();
  if (!parent || !app || !app->IsLoggedIn())
    return;
  // Deletion runs backwards so that the indexes still to be visited do not shift, and takes only
  // items of this class.
  for (int i = parent->Count() - 1; i >= 0; --i)
    if (dynamic_cast<TCDFMenuItem*>(parent->Items(i)))
      parent->Delete(i);
  // A child may come before its group in the stored order, so the items are first added flat and
  // are nested only when all of them exist.
  std::vector<TCDFMenuItem*> added;
  TOrvaCDS* ds = app->ReqCDS();
  // Declared before the query is opened, so the shared request data set is closed even if opening
  // or reading raises.
  struct Closer {
    TOrvaCDS* ds;
    ~Closer() { ds->Close(); }
  } closer{ds};
  // The class name goes as the query's parameter.
  app->OpenReqSQL(QStringLiteral("ins_Key, ins_ParentKey, ins_Name from _orva_Instances inner join _orva_Classes on "
                                 "ins_ClassKey = cls_Key where cls_Name = ? order by ins_Order"),
                  {QString::fromLatin1(SCFCDocFollowClassName)});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    auto* item = new TCDFMenuItem(parent->Owner());
    item->InsKey = ds->Fields()[0]->AsInteger();
    // A definition without a parent has null here; 0 marks it as top level for the second pass.
    item->InsParentKey = ds->Fields()[1]->IsNull() ? 0 : ds->Fields()[1]->AsInteger();
    item->SetCaption(ds->Fields()[2]->AsString());
    item->Tag = parent->Tag;
    parent->Add(item);
    added.push_back(item);
  }
  // Groups become sub-menus in the stored order; an item whose parent is
  // not among the definitions stays at the top level.
  for (TCDFMenuItem* item : added) {
    if (item->InsParentKey <= 0)
      continue;
    // Tells whether m is the item itself or lies somewhere beneath it, by walking up the parents.
    // If A names B as parent and B names A, A goes under B first; B is then found above A and
    // stays, so no cycle arises.
    auto inside = [item](TMenuItem* m) {
      for (; m; m = m->Parent())
        if (m == item)
          return true;
      return false;
    };
    // A looping chain of parents leaves the item where it stands.
    for (TCDFMenuItem* group : added)
      if (group->InsKey == item->InsParentKey && !inside(group)) {
        // An item has to leave its present parent before it is added to the group; additions in
        // stored order keep that order within the group as well.
        item->Parent()->Remove(item);
        group->Add(item);
        break;
      }
  }
  // If the main window's menus are rebuilt while the tree is open, the new parent item has to be
  // disabled and captioned again.
  if (cdfDefining() && parent == CFCDocFollowMenu())
    markDefining(true);
}

void SetCFCDocFollowMenu(std::function<TMenuItem*()> menu) { cdfMenu() = std::move(menu); }

// The provider is asked on each call and the item is not kept, since the main window may have
// replaced it.
TMenuItem* CFCDocFollowMenu() { return cdfMenu() ? cdfMenu()() : nullptr; }
