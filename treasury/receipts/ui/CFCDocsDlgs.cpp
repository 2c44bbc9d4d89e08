/*
 * Builds the page on which the user chooses which instruments to list, and places it, next to
 * filter and sort pages, in both a parameter dialog and a print dialog. Data makes a round trip:
 * ParamsToControls shows a parameter set, CheckParams refuses bad input and turns typed codes into
 * keys, and ControlsToParams writes the result back. Keys that no control can show are kept in the
 * frame between those steps, so the order matters. UpdateEnabling ties the controls together and
 * also decides which of them CheckParams examines.
 */
#include "treasury/receipts/ui/CFCDocsDlgs.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdCheckListBox.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCDocsCDSFrame.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/CFCDocsParams.h"
#include "treasury/receipts/ui/OpCentersCDSFrame.h"
#include "treasury/receipts/ui/OpCentersDD_DM.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <cmath>

VIVUR_DEFINE_CLASS(TCFCDocsContentFrame, TFrame, nullptr, [](TClassBuilder<TCFCDocsContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCDocsParamsDlg, TReportDlg, nullptr, [](TClassBuilder<TCFCDocsParamsDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCDocsPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TCFCDocsPrnDlg>&) {})

namespace {

constexpr int kDocsFrameWidth = 640, kDocsFrameHeight = 560;
// Rights asked of the application before a list may span all fiscal years or all departments.
constexpr int kCddFacAllFYs = 215, kCddFacAllDepts = 216;

// The definition and field name must be set before LoadPickList, because the items come from that
// field. The checked bits then have the same form as the Kinds, Types and States sets of the
// parameters.
TZfdCheckListBox* docsCheckList(TFrame* f, const char* name, const char* field, int left, int top, int height) {
  auto* c = PlaceControl<TZfdCheckListBox>(f, f, name, left, top, 200, height);
  c->SetDataSetDef(RequireCFCDocsDD().dsd_CFCDocs);
  c->SetFieldName(QString::fromLatin1(field));
  c->LoadPickList();
  return c;
}

// The item's object slot carries a number, not a pointer to follow. No selection gives -1.
int docsComboKey(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

// A blank edit gives 0, which the checks read as an open end. The time of day is cut off, so
// 45000.75 becomes 45000.
TDateTime dateOf(TZfdDateEdit* e) { return e->GetText().trimmed().isEmpty() ? 0 : std::trunc(e->GetDate()); }

// A pair or triple of radio buttons of their own on a panel.
TPanel* radioPanel(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width, int height) {
  auto* p = PlaceControl<TPanel>(owner, parent, name, left, top, width, height);
  p->SetBevelOuter(bvNone);
  return p;
}

// The frame fills its sheet through alClient, whatever bounds it gives itself when constructed.
template <class Frame>
Frame* embedDocs(TComponent* owner, TTabSheet* sheet, const char* name) {
  auto* f = MakeControl<Frame>(owner, sheet, QString::fromLatin1(name));
  f->SetAlign(alClient);
  return f;
}

}  // namespace

// ---- the content frame ----

void TCFCDocsContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, kDocsFrameWidth, kDocsFrameHeight);
  PlaceCaptioned<TLabel>(this, this, "lbl_StDate", "تاريخ مدرك از", 520, 8, 110);
  edt_StDate = PlaceControl<TZfdDateEdit>(this, this, "edt_StDate", 420, 6, 96, 24);
  PlaceCaptioned<TLabel>(this, this, "lbl_EndDate", "تا", 380, 8, 30);
  edt_EndDate = PlaceControl<TZfdDateEdit>(this, this, "edt_EndDate", 280, 6, 96, 24);
  PlaceCaptioned<TLabel>(this, this, "lbl_Kinds", "نوع مدرك", 430, 36, 200);
  clb_Kinds = docsCheckList(this, "clb_Kinds", "cfcd_Kind", 430, 56, 130);
  PlaceCaptioned<TLabel>(this, this, "lbl_Types", "ماهيت مدرك", 220, 36, 200);
  clb_Types = docsCheckList(this, "clb_Types", "cfcd_Type", 220, 56, 80);
  PlaceCaptioned<TLabel>(this, this, "lbl_States", "وضعيت مدرك", 10, 36, 200);
  clb_States = docsCheckList(this, "clb_States", "cfcd_State", 10, 56, 80);
  // The states have no handler, because UpdateEnabling looks only at kinds and types.
  for (TZfdCheckListBox* c : {clb_Kinds, clb_Types})
    c->OnClickCheck = [this](TObject*) { UpdateEnabling(); };

  gb_Bank = PlaceCaptioned<TGroupBox>(this, this, "gb_Bank", " بانك (مركز عمليات مالي) ", 320, 192, 310);
  gb_Bank->SetHeight(76);
  auto* pb = radioPanel(this, gb_Bank, "pnl_Bank", 4, 16, 300, 56);
  rb_AllBanks = PlaceCaptioned<TRadioButton>(this, pb, "rb_AllBanks", "تمام بانكها", 150, 2, 140);
  rb_OneBank = PlaceCaptioned<TRadioButton>(this, pb, "rb_OneBank", "يك بانك خاص", 150, 28, 140);
  edt_BankCode = PlaceControl<TZfdCodeEdit>(this, pb, "edt_BankCode", 6, 26, 140, 24);
  if (TZfdNoDataEllipsisBtn* b = edt_BankCode->EllipsisBtn()) {
    b->SetExists(true);
    b->SetHint(u("انتخاب بانك"));
    // Code and key are stored together here. If the code is edited by hand afterwards the stored
    // key no longer belongs to it, which is why CheckParams resolves the code again.
    b->OnClick = [this](TObject*) {
      QString code = edt_BankCode->GetCode();
      int key = 0;
      if (TOpCentersCDSFrame::SelectOpCenter(key, code, OpKindBank)) {
        edt_BankCode->SetCode(code);
        bankKey_ = key;
      }
    };
  }

  gb_ChequeBook = PlaceCaptioned<TGroupBox>(this, this, "gb_ChequeBook", " دسته چك ", 10, 192, 300);
  gb_ChequeBook->SetHeight(76);
  auto* pc = radioPanel(this, gb_ChequeBook, "pnl_ChequeBook", 4, 16, 290, 56);
  rb_AllCBs = PlaceCaptioned<TRadioButton>(this, pc, "rb_AllCBs", "تمام دسته چكها", 150, 2, 130);
  rb_OneCB = PlaceCaptioned<TRadioButton>(this, pc, "rb_OneCB", "يك دسته چك", 150, 28, 130);
  edt_CBChoose = PlaceControl<TZfdCodeEdit>(this, pc, "edt_CBChoose", 6, 26, 140, 24);
  // The edit shows a book's description, from which no key could be found, so a book can be set
  // only through the button.
  edt_CBChoose->SetReadOnly(true);
  if (TZfdNoDataEllipsisBtn* b = edt_CBChoose->EllipsisBtn()) {
    b->SetExists(true);
    b->SetHint(u("انتخاب دسته چك"));
    b->OnClick = [this](TObject*) {
      // The hook is read at the click and not while the frame is built, so a chooser installed
      // later is still found. Passing false admits finished books too, and a bank code narrows the
      // choice only when one bank is selected.
      const auto& select = ChequeBookHooks().Select;
      int key = 0;
      QString text;
      if (select && select(false, rb_OneBank->Checked() ? edt_BankCode->GetCode() : QString(), key, text)) {
        cbKey_ = key;
        edt_CBChoose->SetText(text);
      }
    };
  }

  gb_Events = PlaceCaptioned<TGroupBox>(
      this, this, "gb_Events", " مدارك موجود و خارج شده با توجه به اسناد و عمليات مالي با شرايط زير ", 10, 274, 620);
  gb_Events->SetHeight(176);
  // Radio buttons exclude one another within their parent. Departments, years and scope share this
  // group box, so each set needs its own panel, or choosing a year would clear the chosen
  // department.
  auto* pd = radioPanel(this, gb_Events, "pnl_Depts", 310, 18, 300, 56);
  rb_AllDepts = PlaceCaptioned<TRadioButton>(this, pd, "rb_AllDepts", "اسناد تمام بخشها", 150, 2, 140);
  rb_OneDept = PlaceCaptioned<TRadioButton>(this, pd, "rb_OneDept", "فقط اسناد بخش", 150, 28, 140);
  cb_Dept = PlaceControl<TComboBox>(this, pd, "cb_Dept", 6, 26, 140, 24);
  cb_Dept->SetStyle(csDropDownList);
  auto* pf = radioPanel(this, gb_Events, "pnl_FYs", 6, 18, 300, 56);
  rb_AllFYs = PlaceCaptioned<TRadioButton>(this, pf, "rb_AllFYs", "اسناد تمام سالهاي مالي", 10, 2, 280);
  rb_OneFY = PlaceCaptioned<TRadioButton>(this, pf, "rb_OneFY", "فقط اسناد سال مالي", 10, 28, 280);
  auto* ps = radioPanel(this, gb_Events, "pnl_Scope", 6, 78, 604, 92);
  rb_AllScope =
      PlaceCaptioned<TRadioButton>(this, ps, "rb_AllScope", "عمليات مالي تمام نهادها (و حسابها)", 304, 2, 290);
  rb_AccPack = PlaceCaptioned<TRadioButton>(this, ps, "rb_AccPack", "عمليات يك نهاد خاص", 304, 30, 290);
  edt_AccPackCode = PlaceControl<TZfdCodeEdit>(this, ps, "edt_AccPackCode", 140, 28, 160, 24);
  rb_Acc = PlaceCaptioned<TRadioButton>(this, ps, "rb_Acc", "عمليات يك حساب خاص", 304, 58, 290);
  edt_AccCode = PlaceControl<TZfdCodeEdit>(this, ps, "edt_AccCode", 140, 56, 160, 24);
  // Each radio button can open or close an edit, so all of them recompute the whole state instead
  // of handling their own edit.
  for (TRadioButton* r : {rb_AllBanks, rb_OneBank, rb_AllCBs, rb_OneCB, rb_AllDepts, rb_OneDept, rb_AllFYs, rb_OneFY,
                          rb_AllScope, rb_AccPack, rb_Acc})
    r->OnClick = [this](TObject*) { UpdateEnabling(); };

  PlaceCaptioned<TLabel>(this, this, "lbl_DetSt", "كد تفصيلي طرف مدرك از", 470, 460, 160);
  edt_DetStCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_DetStCode", 360, 458, 100, 24);
  PlaceCaptioned<TLabel>(this, this, "lbl_DetEnd", "تا", 320, 460, 30);
  edt_DetEndCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_DetEndCode", 210, 458, 100, 24);
  PlaceCaptioned<TLabel>(this, this, "lbl_DetPattern", "الگو", 170, 460, 30);
  edt_DetPattern = PlaceControl<TZfdCodeEdit>(this, this, "edt_DetPattern", 10, 458, 150, 24);
  edt_DetPattern->SetAllowPattern(true);

  lbl_Zfd = PlaceCaptioned<TLabel>(this, this, "lbl_Zfd", "فرم نمايش", 520, 494, 110);
  cb_Zfd = PlaceControl<TComboBox>(this, this, "cb_Zfd", 330, 492, 180, 24);
  lbl_DlgZfd = PlaceCaptioned<TLabel>(this, this, "lbl_DlgZfd", "فرم محاوره", 200, 494, 110);
  cb_DlgZfd = PlaceControl<TComboBox>(this, this, "cb_DlgZfd", 10, 492, 180, 24);
  for (TComboBox* c : {cb_Zfd, cb_DlgZfd})
    c->SetStyle(csDropDownList);
}

// Recomputes the dependent controls from the current choices and can be run at any time after the
// controls are built. It relies on scope_ and scopeFixed_, which ParamsToControls sets.
void TCFCDocsContentFrame::UpdateEnabling() {
  const int kinds = int(clb_Kinds->GetCheckedBits()), types = int(clb_Types->GetCheckedBits());
  // Cheque books matter only for issued cheques. Kinds 127 with types 15 qualifies; types 5,
  // receivable and cash receipt, does not, because 5 & 10 is 0.
  const bool issued = (kinds & (1 << CFCKindCheque)) && (types & ((1 << CFCTypePayable) | (1 << CFCTypeCashPayment)));
  for (TControl* c : std::initializer_list<TControl*>{rb_AllCBs, rb_OneCB})
    c->SetEnabled(issued);
  edt_CBChoose->SetEnabled(issued && rb_OneCB->Checked());
  // Choosing one book switches the bank choice off, as the book already settles the bank.
  const bool banks = issued && rb_AllCBs->Checked();
  for (TControl* c : std::initializer_list<TControl*>{rb_AllBanks, rb_OneBank})
    c->SetEnabled(banks);
  edt_BankCode->SetEnabled(banks && rb_OneBank->Checked());
  TAccCltApp& a = ReceiptsApp();
  cb_Dept->SetEnabled(a.HasRight(kCddFacAllDepts) && rb_OneDept->Checked());
  for (TControl* c : std::initializer_list<TControl*>{rb_AllScope, rb_AccPack, rb_Acc})
    c->SetEnabled(!scopeFixed_);
  edt_AccPackCode->SetEnabled(!scopeFixed_ && rb_AccPack->Checked());
  // Scope 3 borrows this radio button for the account and details of a voucher, so its code can be
  // seen but not edited.
  edt_AccCode->SetEnabled(!scopeFixed_ && rb_Acc->Checked() && scope_ != 3);
}

// Loads the whole page from p without changing p. With disableForms the form combos stay visible
// but locked; with hideForms they disappear and are left out of checking and writing back.
void TCFCDocsContentFrame::ParamsToControls(const TCFCDocsParams& p, bool disableForms, bool hideForms) {
  TAccCltApp& a = ReceiptsApp();
  edt_StDate->SetText(QString());
  edt_EndDate->SetText(QString());
  if (p.StDate > 0)
    edt_StDate->SetDate(p.StDate);
  if (p.EndDate > 0)
    edt_EndDate->SetDate(p.EndDate);
  clb_Kinds->SetCheckedBits(quint32(p.Kinds));
  clb_Types->SetCheckedBits(quint32(p.Types));
  clb_States->SetCheckedBits(quint32(p.States));
  clb_Kinds->SetEnabled(!p.KindsFixed);
  clb_Types->SetEnabled(!p.TypesFixed);
  clb_States->SetEnabled(!p.StatesFixed);
  rb_AllBanks->SetChecked(p.AllBanks);
  rb_OneBank->SetChecked(!p.AllBanks);
  edt_BankCode->SetCode(p.BankCode);
  // Keys are copied along with their texts, so a choice the user never touches returns with the
  // same key.
  bankKey_ = p.BankKey;
  rb_AllCBs->SetChecked(p.AllCBs);
  rb_OneCB->SetChecked(!p.AllCBs);
  edt_CBChoose->SetText(p.CBDesc);
  cbKey_ = p.CBKey;
  // Local copies are used because a user without the right is shown only their own department,
  // whatever the parameters say.
  bool allDepts = p.AllDepts;
  int dept = p.Dept;
  const bool deptsRight = a.HasRight(kCddFacAllDepts);
  if (!deptsRight) {
    allDepts = false;
    dept = a.GetUserInf().Dept;
  }
  rb_AllDepts->SetChecked(allDepts);
  rb_OneDept->SetChecked(!allDepts);
  rb_AllDepts->SetEnabled(deptsRight);
  rb_OneDept->SetEnabled(deptsRight);
  a.FillDeptCombo(cb_Dept, dept);
  const bool fysRight = a.HasRight(kCddFacAllFYs);
  // Without the right to all years the page falls back to the single year, even if the parameters
  // ask for all.
  rb_AllFYs->SetChecked(p.AllFYs && fysRight);
  rb_OneFY->SetChecked(!(p.AllFYs && fysRight));
  rb_AllFYs->SetEnabled(fysRight);
  rb_OneFY->SetCaption(u("فقط اسناد سال مالي %1").arg(a.SysInf().GetYearText(p.FYStDate)));
  scope_ = p.Scope;
  scopeFixed_ = p.ScopeFixed;
  rb_AllScope->SetChecked(p.Scope == 0);
  rb_AccPack->SetChecked(p.Scope == 1);
  rb_Acc->SetChecked(p.Scope == 2 || p.Scope == 3);
  // The caption is set both ways, because the same frame can be loaded again with another scope.
  rb_Acc->SetCaption(p.Scope == 3 ? u("حساب و تفصيليهاي سند") : u("عمليات يك حساب خاص"));
  edt_AccPackCode->SetCode(p.AccPackCode);
  accPackKey_ = p.AccPackKey;
  edt_AccCode->SetCode(p.AccCode);
  edt_DetStCode->SetCode(p.DetStCode);
  edt_DetEndCode->SetCode(p.DetEndCode);
  edt_DetPattern->SetText(p.DetCodePattern);
  formsShown_ = !hideForms;
  for (TControl* c : std::initializer_list<TControl*>{lbl_Zfd, cb_Zfd, lbl_DlgZfd, cb_DlgZfd}) {
    c->SetVisible(formsShown_);
    c->SetEnabled(!disableForms);
  }
  if (formsShown_) {
    a.FillFormDefCombo(CFCDocsListKind, cb_Zfd, p.ZfdNum);
    a.FillFormDefCombo(CFCDocsDlgKind, cb_DlgZfd, p.DlgFormNum);
  }
  // This has to come last: it reads the check boxes, the radio buttons and the scope fields set
  // above, and overrides any state left by click handlers that ran halfway through.
  UpdateEnabling();
}

// Tests that need only the controls come first. The ones that resolve codes follow, since they
// rewrite edits and may open a picker, and there is no use asking the user while a plain mistake
// remains. Anything refused leaves by exception.
void TCFCDocsContentFrame::CheckParams() {
  const TDateTime st = dateOf(edt_StDate), end = dateOf(edt_EndDate);
  // The order is tested only when both ends are given; either one may stay blank.
  if (st > 0 && end > 0 && st > end)
    throw Exception(u(SCFCDocsDateOrder));
  if (clb_Kinds->NoneChecked())
    throw Exception(u(SCFCDocsNoKind));
  if (clb_Types->NoneChecked())
    throw Exception(u(SCFCDocsNoType));
  if (clb_States->NoneChecked())
    throw Exception(u(SCFCDocsNoState));
  const QString detSt = edt_DetStCode->GetCode().trimmed(), detEnd = edt_DetEndCode->GetCode().trimmed();
  // The codes are compared as text, character by character, so 12 comes after 110. A blank end is
  // open here too.
  if (!detSt.isEmpty() && !detEnd.isEmpty() && detSt > detEnd)
    throw Exception(u(SCFCDocsDetOrder));
  if (rb_OneDept->Checked() && cb_Dept->ItemIndex() < 0)
    throw Exception(u(SCFCDocsNoDept));
  // The Enabled test matters: a book choice left over from before the kinds or types were changed
  // must not block the dialog.
  if (edt_CBChoose->Enabled() && rb_OneCB->Checked() && cbKey_ <= 0)
    throw Exception(u(SCFCDocsNoBook));
  if (formsShown_) {
    // A combo with no forms to offer passes, since the user would have no way to satisfy the
    // check.
    if (cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
      throw Exception(u(SCFCDocsNoListForm));
    if (cb_DlgZfd->Enabled() && cb_DlgZfd->Items()->Count() > 0 && cb_DlgZfd->ItemIndex() < 0)
      throw Exception(u(SCFCDocsNoDlgForm));
  }
  // Resolves the code as it now stands and stores code and key as a pair, replacing whatever key
  // the picker or the parameters left.
  if (edt_BankCode->Enabled() && rb_OneBank->Checked()) {
    QString code = edt_BankCode->GetCode().trimmed();
    int key = 0;
    RequireOpCentersDD().ValidateBankCode(code, key);
    edt_BankCode->SetCode(code);
    bankKey_ = key;
  }
  if (edt_AccPackCode->Enabled() && rb_AccPack->Checked()) {
    QString code = edt_AccPackCode->GetCode().trimmed();
    // Blank is refused here, before SelectAccPackByCode would ask whether to choose an entity for
    // an empty code.
    if (code.isEmpty())
      throw Exception(u(SCFCDocsNoAccPack));
    int key = 0;
    RequireCFCDocsDD().SelectAccPackByCode(code, key);
    edt_AccPackCode->SetCode(code);
    accPackKey_ = key;
  }
  if (edt_AccCode->Enabled() && rb_Acc->Checked()) {
    QString code = edt_AccCode->GetCode().trimmed();
    int key = 0, level = 0;
    // Only the resolved code is kept; the key and level are dropped, because the parameters take
    // the account by its code.
    TSelectAccByTreeDlg::ResolveAccCodeInCombo(nullptr, key, code, level);
    edt_AccCode->SetCode(code);
  }
}

// Relies on CheckParams having run, since the bank and entity keys written here are the ones it
// stored. Values without an active control keep what p already held.
void TCFCDocsContentFrame::ControlsToParams(TCFCDocsParams& p) {
  p.StDate = dateOf(edt_StDate);
  p.EndDate = dateOf(edt_EndDate);
  p.Kinds = int(clb_Kinds->GetCheckedBits());
  p.Types = int(clb_Types->GetCheckedBits());
  p.States = int(clb_States->GetCheckedBits());
  p.AllBanks = rb_AllBanks->Checked();
  // Choosing all banks writes a blank code and key 0, so a code still standing in the disabled
  // edit has no effect. The cheque book below works alike.
  p.BankCode = p.AllBanks ? QString() : edt_BankCode->GetCode().trimmed();
  p.BankKey = p.AllBanks ? 0 : bankKey_;
  p.AllCBs = rb_AllCBs->Checked();
  p.CBKey = p.AllCBs ? 0 : cbKey_;
  p.CBDesc = p.AllCBs ? QString() : edt_CBChoose->GetText();
  p.AllDepts = rb_AllDepts->Checked();
  // With all departments chosen, p.Dept keeps its earlier value.
  if (rb_OneDept->Checked() && cb_Dept->ItemIndex() >= 0)
    p.Dept = docsComboKey(cb_Dept);
  p.AllFYs = rb_AllFYs->Checked();
  // Scope 3 has no radio button of its own. Read from the buttons it would come back as 2, so it
  // and its account code are left as they are.
  if (p.Scope != 3)
    p.Scope = rb_AccPack->Checked() ? 1 : rb_Acc->Checked() ? 2 : 0;
  p.AccPackCode = edt_AccPackCode->GetCode().trimmed();
  // The entity code is kept whatever the scope, but the key is 0 unless the entity scope is
  // chosen.
  p.AccPackKey = rb_AccPack->Checked() ? accPackKey_ : 0;
  if (p.Scope != 3)
    p.AccCode = edt_AccCode->GetCode().trimmed();
  p.DetStCode = edt_DetStCode->GetCode().trimmed();
  p.DetEndCode = edt_DetEndCode->GetCode().trimmed();
  p.DetCodePattern = edt_DetPattern->GetCode().trimmed();
  if (formsShown_) {
    // A locked or hidden combo does not touch the form number, and neither does one with nothing
    // selected.
    if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() >= 0)
      p.ZfdNum = docsComboKey(cb_Zfd);
    if (cb_DlgZfd->Enabled() && cb_DlgZfd->ItemIndex() >= 0)
      p.DlgFormNum = docsComboKey(cb_DlgZfd);
  }
}

// ---- the parameter dialog ----

void TCFCDocsParamsDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  // The client area is 660 by 670. The pages take 648 by 616 from point 6, 6, which leaves a
  // margin of 6 on the right and a strip of 48 below them.
  SetClientWidth(kDocsFrameWidth + 20);
  SetClientHeight(kDocsFrameHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kDocsFrameWidth + 8, kDocsFrameHeight + 56);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = embedDocs<TCFCDocsContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = embedDocs<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Sort = AddPage(this, PageCtrl, "ts_Sort", "ترتيب");
  SortFrame = embedDocs<TSortOrderFrame>(this, ts_Sort, "SortFrame");
  PageCtrl->SetActivePage(ts_Content);
  SetActiveControl(ContentFrame->edt_StDate);
}

// The cast is not checked at run time, so this dialog may be used only with a TCFCDocsCDSFrame.
// Once the report exists its form combos are locked but still shown.
void TCFCDocsParamsDlg::ParamsToControls(TComponent* reportFrame) {
  auto& p = static_cast<TCFCDocsCDSFrame*>(reportFrame)->DocParams();
  ContentFrame->ParamsToControls(p, ReportCreated, false);
  TDataSetDef* dsd = RequireCFCDocsDD().dsd_CFCDocs;
  FilterFrame->LoadFilterDef(dsd, p.Conditions, false);
  SortFrame->LoadFields(p.SortOrder, dsd, true, false);
}

void TCFCDocsParamsDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->CheckParams();
}

// The content page is written back first, because the two setters below take their values from the
// parameters it has just filled.
void TCFCDocsParamsDlg::ControlsToParams(TComponent* reportFrame) {
  auto& p = static_cast<TCFCDocsCDSFrame*>(reportFrame)->DocParams();
  ContentFrame->ControlsToParams(p);
  // The next list starts with these choices.
  p.SetAllDepts(p.AllDepts);
  p.SetAllFYs(p.AllFYs);
  p.SortOrder->SetSortList(SortFrame->GetSortList(), RequireCFCDocsDD().dsd_CFCDocs);
}

// ---- the print dialog ----

void TCFCDocsPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = embedDocs<TCFCDocsContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = embedDocs<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  OrderFrame = embedDocs<TSortOrderFrame>(this, ts_Order, "OrderFrame");
  // The setup page comes from the base class and would stand before the three pages added here, so
  // it is moved to the last index. It may be absent.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

// A target of another type, or one without parameters, gets only the base setup, and the content,
// filter and order pages stay unloaded.
void TCFCDocsPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TCFCDocsPrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  // The form combos are hidden for a print, so CheckParams skips them and the form numbers in the
  // parameters survive unchanged.
  ContentFrame->ParamsToControls(*t->Params, true, true);
  TDataSetDef* dsd = RequireCFCDocsDD().dsd_CFCDocs;
  FilterFrame->LoadFilterDef(dsd, t->Params->Conditions, true);
  // The sort fields come from the print's own dataset when it has one, and otherwise from the
  // module's definition.
  OrderFrame->LoadFields(t->Params->SortOrder, t->DynCDS ? t->DynCDS->GetDataSetDef() : dsd, true, true);
}

void TCFCDocsPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  ContentFrame->CheckParams();
}

// ApplyParams must follow ControlsToParams, so that the template works from the new choices and
// not the previous ones.
void TCFCDocsPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TCFCDocsPrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  ContentFrame->ControlsToParams(*t->Params);
  t->ApplyParams();
}
