/*
 * Builds the frames and the dialog that ask how accounts are added to a voucher in one step. The
 * caller's SetChoices goes from the dialog through the voucher frame to the base frame, which
 * fills the controls. On OK the close query runs the frame's checks, and after that the caller
 * reads the answers back with GetChoices. The index of the selected item in rg_Kind is the kind
 * itself; it decides which controls are enabled and which of them are checked. The voucher frame
 * adds the account set and the two descriptions below the controls of the base frame.
 */
#include "accounting/vouchers/ui/ArtMultiAccDlg.h"

#include "accounting/accounts/ui/AccSetListCDSFrame.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

VIVUR_DEFINE_CLASS(TSelectMultiAccFrame, TFrame, nullptr, [](TClassBuilder<TSelectMultiAccFrame>& b) {
  b.Method("rg_KindClick", &TSelectMultiAccFrame::rg_KindClick);
  b.Method("btn_AccCodeClick", &TSelectMultiAccFrame::btn_AccCodeClick);
})
VIVUR_DEFINE_CLASS(TArtMultiAccFrame, TSelectMultiAccFrame, nullptr, [](TClassBuilder<TArtMultiAccFrame>& b) {
  b.Method("btn_SetClick", &TArtMultiAccFrame::btn_SetClick);
})
VIVUR_DEFINE_CLASS(TArtMultiAccDlg, TForm, nullptr, [](TClassBuilder<TArtMultiAccDlg>& b) {
  b.Method("FormCloseQuery", &TArtMultiAccDlg::FormCloseQuery);
})

namespace {

constexpr int kWidth = 460;
constexpr int kLabelLeft = 250, kEditLeft = 70, kEditWidth = 170;

TRadioGroup* radios(TComponent* owner, TWinControl* parent, const char* name, const char* caption,
                    std::initializer_list<const char*> items, int top, int height) {
  auto* g = PlaceControl<TRadioGroup>(owner, parent, name, 10, top, kWidth - 20, height);
  g->SetCaption(u(caption));
  for (const char* i : items)
    g->Items()->Add(u(i));
  return g;
}

TLabel* label(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top) {
  return PlaceCaptioned<TLabel>(owner, parent, name, caption, kLabelLeft, top + 2, kWidth - kLabelLeft - 10);
}

// Makes one of two forms of code edit. A pattern edit accepts pattern characters and reads left to
// right; a plain one gets a button that opens the account selection. The button passes its own
// sender on, from which btn_AccCodeClick tells the two range edits apart.
TZfdCodeEdit* codeEdit(TSelectMultiAccFrame* f, const char* name, int top, bool pattern) {
  auto* e = PlaceControl<TZfdCodeEdit>(f, f, name, kEditLeft, top, kEditWidth, 24);
  e->SetAllowPattern(pattern);
  if (pattern) {
    e->SetBiDiMode(bdLeftToRight);
  } else {
    e->EllipsisBtn()->SetExists(true);
    e->EllipsisBtn()->SetHint(u("انتخاب حساب"));
    e->EllipsisBtn()->OnClick = [f](TObject* s) { f->btn_AccCodeClick(s); };
  }
  return e;
}

void enable(bool on, std::initializer_list<TControl*> controls) {
  for (TControl* c : controls)
    c->SetEnabled(on);
}

}  // namespace

// ---- the base frame ----

void TSelectMultiAccFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, kWidth, BaseHeight);
  // The order of these items is fixed by TMultiAccKind: the item at index 0 is makRange, at 1
  // makNameSearch and at 2 makCodePattern. An item inserted or moved here would change the meaning
  // of the kind that GetChoices returns and that the caller keeps.
  rg_Kind = radios(this, this, "rg_Kind", " افزودن يكباره ",
                   {"يك محدوده از حسابها", "حاصل جستجو در نام حساب", "حاصل جستجو در كد حساب"}, 4, 56);
  rg_Kind->SetColumns(2);
  rg_Order = radios(this, this, "rg_Order", " ترتيب ", {"افزودن به ترتيب كد", "افزودن به ترتيب نام"}, 62, 40);
  rg_Order->SetColumns(2);
  lbl_StCode = label(this, this, "lbl_StCode", "محدوده كد حساب - از", 106);
  edt_StCode = codeEdit(this, "edt_StCode", 106, false);
  lbl_EndCode = label(this, this, "lbl_EndCode", "تا", 134);
  edt_EndCode = codeEdit(this, "edt_EndCode", 134, false);
  lbl_NameSrchStr = label(this, this, "lbl_NameSrchStr", "عبارت جستجو در نام حساب ", 162);
  edt_NameSrchStr = PlaceControl<TEdit>(this, this, "edt_NameSrchStr", kEditLeft, 162, kEditWidth, 24);
  lbl_CodeSrchStr = label(this, this, "lbl_CodeSrchStr", "الگوي كد حساب", 190);
  edt_CodeSrchStr = codeEdit(this, "edt_CodeSrchStr", 190, true);
  // The lambda calls a virtual method, so a click also reaches the override in TArtMultiAccFrame,
  // though the handler is set here in the base frame.
  rg_Kind->OnClick = [this](TObject* s) { rg_KindClick(s); };
}

// Compares the selected index with the kind of each group and passes the result as the enabled
// state. With an account set (3) the three groups here end up disabled, and the override then
// enables its own. Text in a disabled edit is kept, so going back to a kind brings back what was
// typed.
void TSelectMultiAccFrame::rg_KindClick(TObject*) {
  const int kind = rg_Kind->ItemIndex();
  enable(kind == makRange, {lbl_StCode, edt_StCode, lbl_EndCode, edt_EndCode});
  enable(kind == makNameSearch, {lbl_NameSrchStr, edt_NameSrchStr});
  enable(kind == makCodePattern, {lbl_CodeSrchStr, edt_CodeSrchStr});
}

void TSelectMultiAccFrame::CheckInput() {
  switch (rg_Kind->ItemIndex()) {
    case makRange: {
      const QString st = edt_StCode->GetCode(), end = edt_EndCode->GetCode();
      // An empty end leaves the range open on that side, so the order is checked only when both
      // codes are given. The codes are compared as text, not as numbers: "101" to "11" passes
      // because "0" sorts before "1" in the second place, while "9" to "10" is refused. Equal
      // codes pass.
      if (!st.isEmpty() && !end.isEmpty() && QString::compare(st, end, Qt::CaseSensitive) > 0)
        throw Exception(u(SMultiAccBadRange));
      break;
    }
    case makNameSearch:
      if (edt_NameSrchStr->GetText().isEmpty())
        throw Exception(FormatV(u(SMultiAccNotSet), lbl_NameSrchStr->Caption()));
      break;
    case makCodePattern:
      if (edt_CodeSrchStr->GetCode().isEmpty())
        throw Exception(FormatV(u(SMultiAccNotSet), lbl_CodeSrchStr->Caption()));
      break;
    default: break;
  }
}

void TSelectMultiAccFrame::btn_AccCodeClick(TObject* Sender) {
  // The sender may be the edit or its button, so both are tested for the end code; any other
  // sender means the start code.
  TZfdCodeEdit* edit = Sender == edt_EndCode || Sender == edt_EndCode->EllipsisBtn() ? edt_EndCode : edt_StCode;
  QString code = edit->GetCode();
  int key = 0;
  // The current code goes in as the starting value, and the edit changes only when an account was
  // accepted. A department of -1 is passed when AllDepts is set, otherwise the one given to
  // SetChoices.
  if (SelectAcc(0, AllDepts ? -1 : Dept, code, key))
    edit->SetCode(code);
}

void TSelectMultiAccFrame::SetChoices(bool allDepts, int dept, const QString& codePattern, const QString& nameSrchStr,
                                      const QString& endCode, const QString& stCode, bool orderByName, int kind) {
  AllDepts = allDepts;
  Dept = dept;
  // The limit is the number of items present, not a constant, because the voucher frame has one
  // item more. A kind of 3 is kept there, where the count is 4, but would fall back to the range
  // in a frame with the three base items, as does a negative kind.
  rg_Kind->SetItemIndex(kind >= 0 && kind < rg_Kind->Items()->Count() ? kind : makRange);
  rg_Order->SetItemIndex(orderByName ? 1 : 0);
  edt_StCode->SetCode(stCode);
  edt_EndCode->SetCode(endCode);
  edt_NameSrchStr->SetText(nameSrchStr);
  edt_CodeSrchStr->SetCode(codePattern);
  // Brings the enabled states in line with the kind just set without relying on the radio group to
  // report a change made by code. The call is virtual, so the account set controls of the derived
  // frame follow too.
  rg_KindClick(rg_Kind);
}

void TSelectMultiAccFrame::GetChoices(int& kind, bool& orderByName, QString& stCode, QString& endCode,
                                      QString& nameSrchStr, QString& codePattern) {
  kind = rg_Kind->ItemIndex();
  orderByName = rg_Order->ItemIndex() == 1;
  stCode = edt_StCode->GetCode();
  endCode = edt_EndCode->GetCode();
  nameSrchStr = edt_NameSrchStr->GetText();
  codePattern = edt_CodeSrchStr->GetCode();
}

// ---- the voucher editor's frame ----

void TArtMultiAccFrame::AfterConstruction() {
  TSelectMultiAccFrame::AfterConstruction();
  // Must come after the base has added its three items, so that this one gets index 3, the value
  // of makAccSet.
  rg_Kind->Items()->Add(u("حسابهاي يك مجموعه"));
  // The rows continue below the base part: the set row is at 226, the first description label at
  // 260 with its edit at 282, and the second label at 312 with its edit at 334. The frame
  // therefore ends at 364.
  int top = BaseHeight + 6;
  lbl_SetName = label(this, this, "lbl_SetName", "مجموعه حساب", top);
  cb_Set = PlaceControl<TComboBox>(this, this, "cb_Set", kEditLeft, top, kEditWidth, 24);
  cb_Set->SetStyle(csDropDownList);
  btn_Set = PlaceControl<TSpeedButton>(this, this, "btn_Set", kEditLeft - 30, top, 26, 24);
  btn_Set->SetCaption(QStringLiteral("..."));
  btn_Set->SetHint(u("تعريف مجموعههاي حساب"));
  btn_Set->OnClick = [this](TObject* s) { btn_SetClick(s); };
  top += 34;
  st_Desc = label(this, this, "st_Desc", "شرح سطرهاي افزوده شده", top);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 10, top + 22, kWidth - 20, 24);
  top += 52;
  st_OtherDesc = label(this, this, "st_OtherDesc", "شرح ديگر (لاتين) سطرها", top);
  edt_OtherDesc = PlaceControl<TEdit>(this, this, "edt_OtherDesc", 10, top + 22, kWidth - 20, 24);
  edt_OtherDesc->SetBiDiMode(bdLeftToRight);
  SetBounds(0, 0, kWidth, top + 52);
}

void TArtMultiAccFrame::rg_KindClick(TObject* Sender) {
  TSelectMultiAccFrame::rg_KindClick(Sender);
  enable(rg_Kind->ItemIndex() == makAccSet, {lbl_SetName, cb_Set, btn_Set});
}

void TArtMultiAccFrame::CheckInput() {
  // An account set has no case in the base check and passes through its default, so the set is
  // looked at here after the base returns.
  TSelectMultiAccFrame::CheckInput();
  const int i = cb_Set->ItemIndex();
  if (rg_Kind->ItemIndex() == makAccSet && !(i >= 0 && i < cb_Set->Items()->Count()))
    throw Exception(u(SMultiAccNoSet));
}

int TArtMultiAccFrame::chosenSetKey() const {
  const int i = cb_Set->ItemIndex();
  return i >= 0 && i < cb_Set->Items()->Count() ? LookupKeyOf(cb_Set->Items(), i) : 0;
}

void TArtMultiAccFrame::btn_SetClick(TObject*) {
  // The first item stands for no choice.
  const int remembered = cb_Set->ItemIndex() > 0 ? chosenSetKey() : 0;
  int key = 0;
  const bool chosen = SelectAccSet(key);
  // The combo is filled again whether or not a set was chosen, so it shows the sets as they stand
  // after the selection closes. A cancelled selection puts back the set that was selected before.
  AccCltApp()->FillAccSetCombo(cb_Set, chosen ? key : remembered);
}

void TArtMultiAccFrame::SetChoices(bool allDepts, int dept, int setKey, const QString& otherDesc, const QString& desc,
                                   const QString& codePattern, const QString& nameSrchStr, const QString& endCode,
                                   const QString& stCode, bool orderByName, int kind) {
  TSelectMultiAccFrame::SetChoices(allDepts, dept, codePattern, nameSrchStr, endCode, stCode, orderByName, kind);
  AccCltApp()->FillAccSetCombo(cb_Set, setKey);
  edt_Desc->SetText(desc);
  edt_OtherDesc->SetText(otherDesc);
}

void TArtMultiAccFrame::GetChoices(int& kind, bool& orderByName, QString& setName, int& setKey, QString& otherDesc,
                                   QString& desc, QString& codePattern, QString& nameSrchStr, QString& endCode,
                                   QString& stCode) {
  // The base takes the strings in the order start, end, name, pattern, while this method lists
  // them the other way round. They all have the same type, so the compiler would not notice two of
  // them swapped.
  TSelectMultiAccFrame::GetChoices(kind, orderByName, stCode, endCode, nameSrchStr, codePattern);
  // For the other kinds the caller's variables stay untouched, so a set remembered from an earlier
  // use is not lost.
  if (kind == makAccSet) {
    setKey = chosenSetKey();
    setName = cb_Set->GetText();
  }
  desc = edt_Desc->GetText();
  otherDesc = edt_OtherDesc->GetText();
}

// ---- the dialog ----

void TArtMultiAccDlg::AfterConstruction() {
  TForm::AfterConstruction();
  TheFrame = MakeControl<TArtMultiAccFrame>(this, this, QStringLiteral("TheFrame"));
  TheFrame->SetAlign(alTop);
  // The frame must exist before this line, as the dialog takes its height from it and adds 48 for
  // the buttons: 364 + 48 = 412.
  const int height = TheFrame->Height() + 48;
  SetDialogFrame(this, kWidth, height);
  SetText(u(SArtMultiAccCaption));
  AddOkCancel(this, kWidth, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TArtMultiAccDlg::SetChoices(bool allDepts, int dept, int setKey, const QString& otherDesc, const QString& desc,
                                 const QString& codePattern, const QString& nameSrchStr, const QString& endCode,
                                 const QString& stCode, bool orderByName, int kind) {
  TheFrame->SetChoices(allDepts, dept, setKey, otherDesc, desc, codePattern, nameSrchStr, endCode, stCode, orderByName,
                       kind);
}

void TArtMultiAccDlg::GetChoices(int& kind, bool& orderByName, QString& setName, int& setKey, QString& otherDesc,
                                 QString& desc, QString& codePattern, QString& nameSrchStr, QString& endCode,
                                 QString& stCode) {
  TheFrame->GetChoices(kind, orderByName, setName, setKey, otherDesc, desc, codePattern, nameSrchStr, endCode, stCode);
}

void TArtMultiAccDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Closing by any other result skips the check, so an incomplete choice never keeps the user from
  // cancelling. For OK the outcome of the check decides whether the dialog may close.
  if (ModalResult() == mrOk)
    CanClose = RunDialogCheck([this] { TheFrame->CheckInput(); });
}
