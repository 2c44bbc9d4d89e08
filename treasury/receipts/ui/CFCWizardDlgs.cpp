/*
 * Builds the dialogs through which a user arranges receipt and payment routines in a tree and
 * edits the definition of one TCFCWizard. An edit starts in the tree's EditInstance, which goes to
 * a replaceable editor or to TCFCWizardDefDlg::Execute; that copies the routine into controls with
 * LoadRoutine and back with StoreRoutine. Two reusable frames carry the repeated parts, conditions
 * on an entity and default account codes, each with its own load, store, check and enable methods.
 * Pressing OK runs CheckDefinition, which stops at the first broken rule by throwing. Combo
 * positions double as stored constants, and the enabled state of some check boxes decides what is
 * stored, so the change handlers must have run before StoreRoutine.
 */
#include "treasury/receipts/ui/CFCWizardDlgs.h"

#include <algorithm>
#include "accounting/accounts/ui/SelectByTree.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdCheckListBox.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCAccPackSelectTree.h"
#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/CFCWDescMngr.h"
#include "treasury/receipts/ui/CFCWizard.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

// The two frames and the definition dialog register with nullptr where the tree dialog passes a
// CreatableFactory. The tree dialog is opened through its StaticClassInfo(), while the others are
// created by their C++ type in PlaceControl and RunDialog.
VIVUR_DEFINE_CLASS(TCFCAccPackDefFrame, TFrame, nullptr, [](TClassBuilder<TCFCAccPackDefFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAccDefaultsFrame, TFrame, nullptr, [](TClassBuilder<TCFCAccDefaultsFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCWizardDefDlg, TForm, nullptr, [](TClassBuilder<TCFCWizardDefDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCWizardsTreeDlg, TInstancesTreeDlg, CreatableFactory<TCFCWizardsTreeDlg>(),
                   [](TClassBuilder<TCFCWizardsTreeDlg>&) {})

std::function<bool(TCFCWizard& w, const QString& caption)> TCFCWizardsTreeDlg::RoutineEditor;

namespace {

// The captions in the source are UTF-8 literals outside the Latin-1 range, so they must be
// converted here; QString::fromLatin1 is kept for plain ASCII names such as field and class names.
QString wdText(const char* s) { return QString::fromUtf8(s); }

// Ends a check by throwing, so the statements after a call to it can rely on the condition having
// held. The message is shown text and goes through wdText like the captions.
[[noreturn]] void refuse(const char* message) { throw Exception(wdText(message)); }

// The tick items come from the pick list of a data set field, not from literals here, so a change
// to that field's list changes what the bits of the stored mask can say.
TZfdCheckListBox* wizCheckList(TComponent* owner, TWinControl* parent, const char* name, TDataSetDef* dsd,
                               const char* field, int left, int top, int width, int height) {
  auto* c = PlaceControl<TZfdCheckListBox>(owner, parent, name, left, top, width, height);
  // The data set definition and the field name have to be in place before LoadPickList, which
  // depends on both to find its items.
  c->SetDataSetDef(dsd);
  c->SetFieldName(QString::fromLatin1(field));
  c->LoadPickList();
  return c;
}

// Makes a fixed choice list whose item order carries meaning: callers read ItemIndex and store it
// or map it to a constant. Inserting or reordering items therefore changes the meaning of saved
// routines. The items list must not be empty, since item 0 is selected at the end.
TComboBox* wizCombo(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
                    std::initializer_list<const char*> items) {
  auto* c = PlaceControl<TComboBox>(owner, parent, name, left, top, width, 24);
  // The drop-down-list style rules out typed text, which would have no item index to store.
  c->SetStyle(csDropDownList);
  for (const char* i : items)
    c->Items()->Add(wdText(i));
  // Starting on item 0 avoids the index -1 of an empty selection, which the code reading the combo
  // would otherwise meet.
  c->SetItemIndex(0);
  return c;
}

// The five items stand for detail levels 1 to 5 in order; levelOf and setLevel do the shift
// between the zero-based item and the one-based level.
TComboBox* levelCombo(TComponent* owner, TWinControl* parent, const char* name, int left, int top) {
  return wizCombo(owner, parent, name, left, top, 110, {"تفصيلي 1", "تفصيلي 2", "تفصيلي 3", "تفصيلي 4", "تفصيلي 5"});
}

TCheckBox* wizCheck(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top,
                    int width) {
  return PlaceCaptioned<TCheckBox>(owner, parent, name, caption, left, top, width);
}

// A code edit with its ellipsis button at its left.
TEdit* codeEdit(TComponent* owner, TWinControl* parent, const QString& name, int left, int top, int width,
                TButton*& button, const char* hint) {
  // The given width covers both controls: 26 for the button, a gap of 2, and the rest for the
  // edit. With left 300 and width 170 the button spans 300 to 326 and the edit 328 to 470.
  auto* e = PlaceControl<TEdit>(owner, parent, name, left + 28, top, width - 28, 22);
  // mid(4) drops the "edt_" prefix, so "edt_DefaultCode" yields "btn_DefaultCode". A name without
  // a four-character prefix would lose part of its own text. The button goes back through the
  // reference so that the caller can attach its OnClick.
  button = PlaceControl<TButton>(owner, parent, QStringLiteral("btn_") + name.mid(4), left, top, 26, 22);
  button->SetCaption(QStringLiteral("..."));
  button->SetHint(wdText(hint));
  button->SetShowHint(true);
  return e;
}

// Main instrument combo item <-> kind.
constexpr int kMainKinds[] = {wdkNone, wdkNewDue, wdkNewCash, wdkHeld};
// Finds the combo position of a stored kind, for example wdkHeld gives 3. The table is needed
// because the main side's combo lacks the two choices that refer to the main instrument, so
// position and kind differ. A kind not in the table falls back to 0, which is wdkNone. The table
// order must match the items given for side 1 in TCFCWizardDefDlg::AfterConstruction.
int mainItemOf(int kind) {
  for (int i = 0; i < 4; ++i)
    if (kMainKinds[i] == kind)
      return i;
  return 0;
}

// Item 0 is level 1, so the third item yields 3. A combo with nothing selected would yield 0,
// which wizCombo prevents by selecting an item at creation.
int levelOf(const TComboBox* c) { return c->ItemIndex() + 1; }
// A level outside 1 to 5 selects level 1: 5 goes to item 4, while 0 or 6 goes to item 0. A later
// store then writes 1 in place of the odd value.
void setLevel(TComboBox* c, int level) { c->SetItemIndex(level >= 1 && level <= 5 ? level - 1 : 0); }

// The template dialog works on a local copy of the text, and the edit changes only when
// EditTemplate returns true.
void editTemplate(TEdit* edit) {
  QString text = edit->GetText();
  if (TCFCWDescGenDlg::EditTemplate(text))
    edit->SetText(text);
}

// One side's instrument and description rows from `top` down: the
// instrument combo with its instrument kinds beside it, the instrument
// page's title and the description with its button; the controls named by
// the side's digit.
struct TDocRows {
  // These are plain pointers for handing the controls back; the controls belong to the owner
  // passed to placeDocRows, and the dialog copies the pointers into its own fields, so the struct
  // may go out of scope.
  TLabel *KindLabel, *KindsLabel, *HintLabel, *DescLabel;
  TComboBox* Kind;
  TZfdCheckListBox* Kinds;
  TEdit *Hint, *Desc;
  TButton* DescButton;
};
// Builds the same rows for both sides, with the side's digit put into each name, so
// "cb_DocDef%1Kind" becomes "cb_DocDef2Kind" for side 2. All positions are offsets from top. The
// kinds passed in differ per side and must keep the order the side's kind lookup expects.
TDocRows placeDocRows(TComponent* owner, TWinControl* page, int side, int top, const char* kindCaption,
                      const char* descCaption, std::initializer_list<const char*> kinds) {
  const auto name = [side](const char* pattern) { return QString::fromLatin1(pattern).arg(side); };
  const auto label = [&](const char* pattern, const char* caption, int left, int at, int width) {
    auto* l = PlaceControl<TLabel>(owner, page, name(pattern), left, at, width, 20);
    l->SetCaption(wdText(caption));
    return l;
  };
  TDocRows r;
  r.KindLabel = label("lbl_DocDef%1Kind", kindCaption, 470, top + 2, 140);
  r.Kind = wizCombo(owner, page, "", 220, top, 240, kinds);
  // wizCombo takes a const char* name while the name here is a built QString, so the control is
  // made with an empty name and renamed afterwards. The check list below is handled the same way.
  r.Kind->SetName(name("cb_DocDef%1Kind"));
  r.KindsLabel = label("lbl_DocDef%1DocKinds", "نوع مدرك: ", 150, top + 2, 64);
  r.Kinds = wizCheckList(owner, page, "", RequireCFCDocsDD().dsd_CFCDocs, "cfcd_Kind", 10, top, 134, 100);
  r.Kinds->SetName(name("clb_DocDef%1DocKinds"));
  r.HintLabel = label("lbl_Doc%1Hint", "عنوان صفحه انتخاب مدرك: ", 470, top + 110, 140);
  r.Hint = PlaceControl<TEdit>(owner, page, name("edt_Doc%1Hint"), 10, top + 108, 450, 22);
  r.DescLabel = label("lbl_Desc%1", descCaption, 470, top + 140, 140);
  r.Desc = PlaceControl<TEdit>(owner, page, name("edt_Desc%1"), 100, top + 138, 360, 22);
  r.DescButton = PlaceControl<TButton>(owner, page, name("btn_Desc%1"), 10, top + 138, 84, 20);
  r.DescButton->SetCaption(wdText("تنظيم شرح"));
  // The handler outlives this function, so it captures a copy of the control's pointer and not a
  // reference to the local struct r.
  TEdit* desc = r.Desc;
  r.DescButton->OnClick = [desc](TObject*) { editTemplate(desc); };
  return r;
}

}  // namespace

// ---- entity conditions ----

void TCFCAccPackDefFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, 600, 170);
  TDataSetDef* dsd = RequireCFCAccPacksDD().dsd_AccPacks;
  lbl_CenterKinds = PlaceCaptioned<TLabel>(this, this, "lbl_CenterKinds", "انواع مراكز عمليات", 410, 2, 180);
  clb_CenterKinds = wizCheckList(this, this, "clb_CenterKinds", dsd, "op_Kind", 410, 22, 180, 80);
  lbl_Types = PlaceCaptioned<TLabel>(this, this, "lbl_Types", "ماهيت نهاد", 220, 2, 180);
  clb_Types = wizCheckList(this, this, "clb_Types", dsd, "cfcap_Type", 220, 22, 180, 80);
  lbl_DocStates = PlaceCaptioned<TLabel>(this, this, "lbl_DocStates", "وضعيت مدارك در نهاد", 10, 2, 200);
  clb_DocStates = wizCheckList(this, this, "clb_DocStates", dsd, "cfcap_DocStates", 10, 22, 200, 80);
  lbl_Fin_UnfinCtrl = PlaceCaptioned<TLabel>(this, this, "lbl_Fin_UnfinCtrl", "انتخاب از نهادهاي: ", 480, 112, 110);
  // The item order is that of the wfc constants: the index is stored as it is in Fin_UnfinCtrl and
  // compared with wfcFin and wfcUnfin in CheckDefinition.
  cb_Fin_UnfinCtrl = wizCombo(this, this, "cb_Fin_UnfinCtrl", 330, 110, 140, {"مالي", "انتظامي", "مالي - انتظامي"});
  lbl_DefaultCode = PlaceCaptioned<TLabel>(this, this, "lbl_DefaultCode", "كد نهاد پيش فرض: ", 480, 140, 110);
  edt_DefaultCode = codeEdit(this, this, QStringLiteral("edt_DefaultCode"), 300, 138, 170, btn_DefaultCode,
                             "انتخاب نهاد دريافت و پرداخت");
  btn_DefaultCode->OnClick = [this](TObject* s) { edt_DefaultCodeEditBtnClick(s); };
  cb_DefaultCanNotBeChanged = wizCheck(this, this, "cb_DefaultCanNotBeChanged", "غيرقابل تغيير", 180, 140, 110);
}

// Fills the controls from one entity condition. The definition's Hint is not handled here, since
// its edit sits outside the frame; the dialog loads and stores it.
void TCFCAccPackDefFrame::LoadDef(const TAccPackDef& def) {
  clb_CenterKinds->SetCheckedBits(quint32(def.CenterKinds));
  clb_Types->SetCheckedBits(quint32(def.Types));
  clb_DocStates->SetCheckedBits(quint32(def.DocStates));
  // An index outside 0 to 2 would leave the combo without a valid item, so such a value is shown
  // as wfcBoth and will be saved as that if the user confirms.
  cb_Fin_UnfinCtrl->SetItemIndex(def.Fin_UnfinCtrl >= 0 && def.Fin_UnfinCtrl <= 2 ? def.Fin_UnfinCtrl : wfcBoth);
  edt_DefaultCode->SetText(def.DefaultCode);
  cb_DefaultCanNotBeChanged->SetChecked(def.DefaultCanNotBeChanged);
}

// Copies the controls back without checking or trimming anything. CheckDef is what replaces the
// default code with its trimmed, looked-up text, so it should have run first when the frame is in
// use.
void TCFCAccPackDefFrame::StoreDef(TAccPackDef& def) const {
  def.CenterKinds = int(clb_CenterKinds->GetCheckedBits());
  def.Types = int(clb_Types->GetCheckedBits());
  def.DocStates = int(clb_DocStates->GetCheckedBits());
  def.Fin_UnfinCtrl = cb_Fin_UnfinCtrl->ItemIndex();
  def.DefaultCode = edt_DefaultCode->GetText();
  def.DefaultCanNotBeChanged = cb_DefaultCanNotBeChanged->Checked();
}

// Requires at least one tick in each of the three lists, then looks at the default code. It is not
// const because it rewrites the code edit. Failures leave by exception, so the code is not looked
// up while a list is empty.
void TCFCAccPackDefFrame::CheckDef() {
  if (clb_CenterKinds->NoneChecked())
    refuse(SCFCWizNoCenterKind);
  if (clb_Types->NoneChecked())
    refuse(SCFCWizNoPackType);
  if (clb_DocStates->NoneChecked())
    refuse(SCFCWizNoDocState);
  QString code = edt_DefaultCode->GetText().trimmed();
  // A code of blanks counts as empty after trimming. An empty code is accepted unless the user may
  // not change the default, as a locked default needs a value to be locked to.
  if (!code.isEmpty()) {
    // The key is a by-product of the lookup and is dropped; the definition keeps the code. The
    // edit then receives the text held in code after the lookup.
    int key = 0;
    RequireCFCDocsDD().SelectAccPackByCode(code, key);
    edt_DefaultCode->SetText(code);
  } else if (cb_DefaultCanNotBeChanged->Checked()) {
    refuse(SCFCWizNoDefaultCode);
  }
}

// Switches the inner controls one by one, besides the group box around them that the dialog
// handles itself. A control added to the frame must be added to this list too, or it keeps its old
// state.
void TCFCAccPackDefFrame::SetControlsEnabled(bool enabled) {
  for (TControl* c : std::initializer_list<TControl*>{
           lbl_CenterKinds, clb_CenterKinds, lbl_Types, clb_Types, lbl_DocStates, clb_DocStates, lbl_Fin_UnfinCtrl,
           cb_Fin_UnfinCtrl, lbl_DefaultCode, edt_DefaultCode, btn_DefaultCode, cb_DefaultCanNotBeChanged})
    c->SetEnabled(enabled);
}

// Passes the conditions as they stand on screen, not those last stored, so a change to the ticks
// narrows the tree at once. The current code is given as the place to start, and the edit is
// changed only if Execute returns true.
void TCFCAccPackDefFrame::edt_DefaultCodeEditBtnClick(TObject*) {
  TCFCAccPacksSelectParams p;
  p.DocStates = int(clb_DocStates->GetCheckedBits());
  p.Types = int(clb_Types->GetCheckedBits());
  p.IsUnfinChoice = cb_Fin_UnfinCtrl->ItemIndex();
  p.OpKinds = int(clb_CenterKinds->GetCheckedBits());
  p.CodeToLocate = edt_DefaultCode->GetText();
  int key = 0;
  QString code;
  if (TCFCAccPackSelectByTree::Execute(p, key, code))
    edt_DefaultCode->SetText(code);
}

// ---- default codes ----

void TCFCAccDefaultsFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, 600, 170);
  lbl_AccCode = PlaceCaptioned<TLabel>(this, this, "lbl_AccCode", "كد حساب", 480, 6, 110);
  edt_AccCode = codeEdit(this, this, QStringLiteral("edt_AccCode"), 280, 4, 190, btn_AccCode, "انتخاب حساب");
  btn_AccCode->OnClick = [this](TObject* s) { edt_AccCodeEditBtnClick(s); };
  for (int level = 1; level <= 5; ++level) {
    // Level rows follow the account row at a pitch of 26: level 1 is at 30 and level 5 at 134,
    // which fits the frame's height of 170.
    const int top = 4 + 26 * level;
    lbl_DetCode[level - 1] =
        PlaceControl<TLabel>(this, this, QStringLiteral("lbl_Det%1Code").arg(level), 480, top + 2, 110, 20);
    lbl_DetCode[level - 1]->SetCaption(wdText("كد تفصيلي ") + QString::number(level));
    edt_DetCode[level - 1] = codeEdit(this, this, QStringLiteral("edt_Det%1Code").arg(level), 280, top, 190,
                                      btn_DetCode[level - 1], "انتخاب تفصيلي");
    // level is captured by value, because the handler runs long after the loop variable is gone
    // and each button needs its own number.
    btn_DetCode[level - 1]->OnClick = [this, level](TObject*) { edt_DetCodeEditBtnClick(level); };
  }
}

// The edits sit in a zero-based array while DetCode counts levels from 1, so level 1 goes with
// edt_DetCode[0]. StoreDefaults uses the same shift.
void TCFCAccDefaultsFrame::LoadDefaults(const TAccDefaults& def) {
  edt_AccCode->SetText(def.DefaultAccCode);
  for (int level = 1; level <= 5; ++level)
    edt_DetCode[level - 1]->SetText(def.DetCode(level));
}

void TCFCAccDefaultsFrame::StoreDefaults(TAccDefaults& def) const {
  def.DefaultAccCode = edt_AccCode->GetText();
  for (int level = 1; level <= 5; ++level)
    def.DetCode(level) = edt_DetCode[level - 1]->GetText();
}

// Resolves each filled code and writes back the text held after the call, so the edits can change
// during a check. Blank codes are skipped, since a default is optional at every level. The levels
// are checked independently: a code at level 3 with level 2 empty is not refused here.
void TCFCAccDefaultsFrame::CheckDefaults() {
  if (QString code = edt_AccCode->GetText().trimmed(); !code.isEmpty()) {
    int key = -1, level = 0;
    TSelectAccByTreeDlg::ResolveAccCode(0, key, code, level);
    edt_AccCode->SetText(code);
  }
  for (TEdit* e : edt_DetCode)
    if (QString code = e->GetText().trimmed(); !code.isEmpty()) {
      // The resolved key and level are needed just for the call; the definition keeps codes, so
      // both are discarded.
      int key = -1, level = 0;
      TSelectDetByTreeDlg::ResolveDetCode(0, key, code, level);
      e->SetText(code);
    }
}

void TCFCAccDefaultsFrame::SetControlsEnabled(bool enabled) {
  lbl_AccCode->SetEnabled(enabled);
  edt_AccCode->SetEnabled(enabled);
  btn_AccCode->SetEnabled(enabled);
  for (int i = 0; i < 5; ++i) {
    lbl_DetCode[i]->SetEnabled(enabled);
    edt_DetCode[i]->SetEnabled(enabled);
    btn_DetCode[i]->SetEnabled(enabled);
  }
}

// Uses the same resolving call as CheckDefaults but adds a slash, which turns the lookup into a
// choice from the tree. A text of 12 is passed as 12/, and an empty edit as a lone slash.
void TCFCAccDefaultsFrame::edt_AccCodeEditBtnClick(TObject*) {
  // A code ending in "/" opens the tree at it.
  QString code = edt_AccCode->GetText().trimmed() + QLatin1Char('/');
  int key = -1, level = 0;
  TSelectAccByTreeDlg::ResolveAccCode(0, key, code, level);
  edt_AccCode->SetText(code);
}

// Takes the one-based level of the row whose button was pressed and shifts it to the array index.
// The level reported by the call goes to found, so it cannot overwrite the row's own number.
void TCFCAccDefaultsFrame::edt_DetCodeEditBtnClick(int level) {
  TEdit* e = edt_DetCode[level - 1];
  QString code = e->GetText().trimmed() + QLatin1Char('/');
  int key = -1, found = 0;
  TSelectDetByTreeDlg::ResolveDetCode(0, key, code, found);
  e->SetText(code);
}

// ---- the definition dialog ----

void TCFCWizardDefDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 640, height = 560;
  SetDialogFrame(this, width, height);
  SetCaption(wdText(SCFCWizDefCaption));
  pc_Pages = PlaceControl<TPageControl>(this, this, "pc_Pages", 6, 6, width - 12, height - 54);
  ts_Major = AddPage(this, pc_Pages, "ts_Major", "طرف اصلي");
  ts_Minor = AddPage(this, pc_Pages, "ts_Minor", "طرف فرعي");
  ts_UseDocDet = AddPage(this, pc_Pages, "ts_UseDocDet", "استفاده از تفصيلي مدرك");
  ts_Aux = AddPage(this, pc_Pages, "ts_Aux", "مالي <-> انتظامي");

  // The main side.
  rg_IsCre = PlaceControl<TRadioGroup>(this, ts_Major, "rg_IsCre", 330, 4, 280, 60);
  rg_IsCre->SetCaption(wdText(" ماهيت روال (طرف اصلي) "));
  rg_IsCre->Items()->Add(wdText("بدهكار (دريافت)"));
  rg_IsCre->Items()->Add(wdText("بستانكار (پرداخت)"));
  rg_IsCre->SetItemIndex(0);
  // Its click handler governs the single-entity check box below, which has meaning only when one
  // run records several events.
  cb_MultipleTranses =
      wizCheck(this, ts_Major, "cb_MultipleTranses", "امكان ثبت چند رخداد مالي در يكبار اجرا", 10, 10, 310);
  cb_MultipleTranses->OnClick = [this](TObject* s) { cb_MultipleTransesClick(s); };
  cb_Side1SingleAccPack =
      wizCheck(this, ts_Major, "cb_Side1SingleAccPack", "تمام رخدادها مربوط به يك نهاد باشند", 10, 36, 290);
  gb_AccPack1 = PlaceControl<TGroupBox>(this, ts_Major, "gb_AccPack1", 6, 68, 608, 196);
  gb_AccPack1->SetCaption(wdText(" شرايط نهاد دريافت و پرداخت طرف اصلي "));
  AccPack1Frame = PlaceControl<TCFCAccPackDefFrame>(this, gb_AccPack1, "AccPack1Frame", 4, 18, 600, 170);
  lbl_AccPack1Hint =
      PlaceCaptioned<TLabel>(this, ts_Major, "lbl_AccPack1Hint", "عنوان صفحه انتخاب نهاد: ", 470, 272, 140);
  edt_AccPack1Hint = PlaceControl<TEdit>(this, ts_Major, "edt_AccPack1Hint", 10, 270, 450, 22);
  const TDocRows main =
      placeDocRows(this, ts_Major, 1, 300, "مدرك در طرف اصلي: ", "شرح طرف اصلي: ",
                   {"بدون مدرك", "مدرك سررسيدي جديد", "مدرك نقدي جديد", "يكي از مدارك موجود در نهاد"});
  // The rows come back in a local struct, and the named fields must be set before any handler or
  // LoadRoutine uses them.
  lbl_DocDef1Kind = main.KindLabel, cb_DocDef1Kind = main.Kind, lbl_DocDef1DocKinds = main.KindsLabel;
  clb_DocDef1DocKinds = main.Kinds, lbl_Doc1Hint = main.HintLabel, edt_Doc1Hint = main.Hint;
  lbl_Desc1 = main.DescLabel, edt_Desc1 = main.Desc, btn_Desc1 = main.DescButton;
  // The handler is attached after wizCombo has selected its first item. Attached earlier, it could
  // run UpdateDocDets while the controls of the later pages do not exist yet. The other combos on
  // these pages follow the same order.
  cb_DocDef1Kind->OnChange = [this](TObject* s) { cb_DocDef1KindChange(s); };

  // The sub side.
  lbl_Kind2 = PlaceCaptioned<TLabel>(this, ts_Minor, "lbl_Kind2", "نهاد (حساب) طرف فرعي: ", 470, 8, 140);
  // The item index is stored directly as Kind2, so these four items must stay in the order of the
  // wsk constants.
  cb_Kind2 = wizCombo(
      this, ts_Minor, "cb_Kind2", 220, 6, 240,
      {"نهاد دريافت و پرداخت دلخواه", "همان نهاد طرف اصلي", "همان نهاد و حساب طرف اصلي", "حساب و تفصيليهاي دلخواه"});
  cb_Kind2->OnChange = [this](TObject* s) { cb_Kind2Change(s); };
  gb_AccPack2 = PlaceControl<TGroupBox>(this, ts_Minor, "gb_AccPack2", 6, 36, 608, 196);
  gb_AccPack2->SetCaption(wdText(" شرايط نهاد دريافت و پرداخت طرف فرعي "));
  AccPack2Frame = PlaceControl<TCFCAccPackDefFrame>(this, gb_AccPack2, "AccPack2Frame", 4, 18, 600, 170);
  // Occupies the same rectangle as gb_AccPack2. cb_Kind2Change shows one and hides the other
  // according to the kind of sub side.
  gb_AccDefaults2 = PlaceControl<TGroupBox>(this, ts_Minor, "gb_AccDefaults2", 6, 36, 608, 196);
  gb_AccDefaults2->SetCaption(wdText(" پيش فرض كدهاي حساب و تفصيلي "));
  AccDefaults2Frame = PlaceControl<TCFCAccDefaultsFrame>(this, gb_AccDefaults2, "AccDefaults2Frame", 4, 18, 600, 170);
  cb_AccPack2InSameCenter = wizCheck(this, ts_Minor, "cb_AccPack2InSameCenter",
                                     "نهاد طرف فرعي مربوط به همان مركز عمليات مالي طرف اصلي باشد", 10, 238, 600);
  cb_Side2IsTotalized = wizCheck(this, ts_Minor, "cb_Side2IsTotalized",
                                 "عمليات طرف اصلي به صورت سرجمع در طرف فرعي ظاهر شوند", 10, 262, 600);
  lbl_AccPack2Hint =
      PlaceCaptioned<TLabel>(this, ts_Minor, "lbl_AccPack2Hint", "عنوان صفحه انتخاب نهاد: ", 470, 290, 140);
  edt_AccPack2Hint = PlaceControl<TEdit>(this, ts_Minor, "edt_AccPack2Hint", 10, 288, 450, 22);
  // Unlike the main side's combo, this one lists all six kinds in the order of the wdk constants,
  // so SubDocKind returns the index without a table.
  const TDocRows sub = placeDocRows(this, ts_Minor, 2, 318, "مدرك در طرف فرعي: ", "شرح طرف فرعي: ",
                                    {"بدون مدرك", "همان مدرك طرف اصلي - با حفظ سررسيد", "اعلام نقد شدن مدرك طرف اصلي ",
                                     "مدرك سررسيدي جديد", "مدرك نقدي جديد", "يكي از مدارك موجود در نهاد"});
  lbl_DocDef2Kind = sub.KindLabel, cb_DocDef2Kind = sub.Kind, lbl_DocDef2DocKinds = sub.KindsLabel;
  clb_DocDef2DocKinds = sub.Kinds, lbl_Doc2Hint = sub.HintLabel, edt_Doc2Hint = sub.Hint;
  lbl_Desc2 = sub.DescLabel, edt_Desc2 = sub.Desc, btn_Desc2 = sub.DescButton;
  cb_DocDef2Kind->OnChange = [this](TObject* s) { cb_DocDef2KindChange(s); };

  // The instruments' details.
  gb_DocDet1 = PlaceControl<TGroupBox>(this, ts_UseDocDet, "gb_DocDet1", 200, 10, 414, 90);
  gb_DocDet1->SetCaption(wdText("درج تفصيلي مدرك طرف اصلي"));
  cb_UseDocDet1In1 = wizCheck(this, gb_DocDet1, "cb_UseDocDet1In1", "در طرف اصلي به عنوان", 200, 24, 200);
  cb_DocDet1In1Num = levelCombo(this, gb_DocDet1, "cb_DocDet1In1Num", 80, 22);
  cb_UseDocDet1In2 = wizCheck(this, gb_DocDet1, "cb_UseDocDet1In2", "در طرف فرعي به عنوان", 200, 54, 200);
  cb_DocDet1In2Num = levelCombo(this, gb_DocDet1, "cb_DocDet1In2Num", 80, 52);
  gb_DocDet2 = PlaceControl<TGroupBox>(this, ts_UseDocDet, "gb_DocDet2", 200, 110, 414, 60);
  gb_DocDet2->SetCaption(wdText("درج تفصيلي مدرك طرف فرعي"));
  cb_UseDocDet2In2 = wizCheck(this, gb_DocDet2, "cb_UseDocDet2In2", "در طرف فرعي به عنوان", 200, 24, 200);
  cb_DocDet2In2Num = levelCombo(this, gb_DocDet2, "cb_DocDet2In2Num", 80, 22);
  // The three check boxes share one handler because a tick just decides whether its level combo is
  // usable, and UpdateDocDets recomputes that for all three.
  for (TCheckBox* c : {cb_UseDocDet1In1, cb_UseDocDet1In2, cb_UseDocDet2In2})
    c->OnClick = [this](TObject*) { UpdateDocDets(); };

  // The extra lines.
  cb_HasAux = wizCheck(this, ts_Aux, "cb_HasAux", "روال داراي دو طرف حساب اضافي است (تبديل مالي به انتظامي يا برعكس )",
                       10, 8, 600);
  cb_HasAux->OnClick = [this](TObject* s) { cb_HasAuxClick(s); };
  gb_FinAux = PlaceControl<TGroupBox>(this, ts_Aux, "gb_FinAux", 6, 34, 608, 192);
  gb_FinAux->SetCaption(wdText(" پيشفرضهاي طرف اضافي مالي "));
  FinAuxAccDefaultsFrame =
      PlaceControl<TCFCAccDefaultsFrame>(this, gb_FinAux, "FinAuxAccDefaultsFrame", 4, 18, 600, 170);
  gb_UnfinAux = PlaceControl<TGroupBox>(this, ts_Aux, "gb_UnfinAux", 6, 230, 608, 192);
  gb_UnfinAux->SetCaption(wdText(" پيشفرضهاي طرف اضافي انتظامي "));
  UnfinAuxAccDefaultsFrame =
      PlaceControl<TCFCAccDefaultsFrame>(this, gb_UnfinAux, "UnfinAuxAccDefaultsFrame", 4, 18, 600, 170);
  lbl_FinAuxDesc = PlaceCaptioned<TLabel>(this, ts_Aux, "lbl_FinAuxDesc", "شرح طرف اضافي مالي", 470, 430, 140);
  edt_FinAuxDesc = PlaceControl<TEdit>(this, ts_Aux, "edt_FinAuxDesc", 100, 428, 360, 22);
  btn_FinAuxDesc = PlaceCaptioned<TButton>(this, ts_Aux, "btn_FinAuxDesc", "تنظيم شرح", 10, 428, 84);
  btn_FinAuxDesc->OnClick = [this](TObject*) { editTemplate(edt_FinAuxDesc); };
  lbl_UnfinAuxDesc = PlaceCaptioned<TLabel>(this, ts_Aux, "lbl_UnfinAuxDesc", "شرح طرف اضافي انتظامي", 470, 458, 140);
  edt_UnfinAuxDesc = PlaceControl<TEdit>(this, ts_Aux, "edt_UnfinAuxDesc", 100, 456, 360, 22);
  btn_UnfinAuxDesc = PlaceCaptioned<TButton>(this, ts_Aux, "btn_UnfinAuxDesc", "تنظيم شرح", 10, 456, 84);
  btn_UnfinAuxDesc->OnClick = [this](TObject*) { editTemplate(edt_UnfinAuxDesc); };

  pc_Pages->SetActivePage(ts_Major);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
}

// Turns the combo position into a kind through kMainKinds, so position 1 is wdkNewDue, whereas
// position 1 on the sub side is wdkSameAsMain. Compare kinds, not positions, between the sides. No
// selection counts as wdkNone.
int TCFCWizardDefDlg::MainDocKind() const {
  const int i = cb_DocDef1Kind->ItemIndex();
  return i >= 0 && i < 4 ? kMainKinds[i] : wdkNone;
}
// The position is the kind itself; an index of -1 is raised to 0, the item for no instrument.
int TCFCWizardDefDlg::SubDocKind() const { return std::max(0, cb_DocDef2Kind->ItemIndex()); }

// Copies the routine into the controls and then brings their enabled state in line. The nested
// definitions are dereferenced without a test, so the routine must already hold all of them.
void TCFCWizardDefDlg::LoadRoutine(const TCFCWizard& w) {
  rg_IsCre->SetItemIndex(w.IsCre ? 1 : 0);
  cb_MultipleTranses->SetChecked(w.MultipleTranses);
  cb_Side1SingleAccPack->SetChecked(w.Side1SingleAccPack);
  AccPack1Frame->LoadDef(*w.AccPackDef1());
  edt_AccPack1Hint->SetText(w.AccPackDef1()->Hint);
  cb_DocDef1Kind->SetItemIndex(mainItemOf(w.DocDef1()->Kind));
  clb_DocDef1DocKinds->SetCheckedBits(quint32(w.DocDef1()->DocKinds));
  edt_Doc1Hint->SetText(w.DocDef1()->Hint);
  edt_Desc1->SetText(w.Desc1);
  // Values outside the combo's range are replaced by wskAnyAcc, so an unknown kind opens as free
  // account codes. An unknown sub instrument kind further down becomes item 0 in the same way.
  cb_Kind2->SetItemIndex(w.Kind2 >= 0 && w.Kind2 <= 3 ? w.Kind2 : wskAnyAcc);
  AccPack2Frame->LoadDef(*w.AccPackDef2());
  AccDefaults2Frame->LoadDefaults(*w.AccDefaults2());
  cb_AccPack2InSameCenter->SetChecked(w.AccPack2InSameCenter);
  cb_Side2IsTotalized->SetChecked(w.Side2IsTotalized);
  edt_AccPack2Hint->SetText(w.AccPackDef2()->Hint);
  cb_DocDef2Kind->SetItemIndex(w.DocDef2()->Kind >= 0 && w.DocDef2()->Kind <= 5 ? w.DocDef2()->Kind : 0);
  clb_DocDef2DocKinds->SetCheckedBits(quint32(w.DocDef2()->DocKinds));
  edt_Doc2Hint->SetText(w.DocDef2()->Hint);
  edt_Desc2->SetText(w.Desc2);
  cb_UseDocDet1In1->SetChecked(w.UseDocDet1In1);
  setLevel(cb_DocDet1In1Num, w.DocDet1In1Num);
  cb_UseDocDet1In2->SetChecked(w.UseDocDet1In2);
  setLevel(cb_DocDet1In2Num, w.DocDet1In2Num);
  cb_UseDocDet2In2->SetChecked(w.UseDocDet2In2);
  setLevel(cb_DocDet2In2Num, w.DocDet2In2Num);
  cb_HasAux->SetChecked(w.HasAux);
  FinAuxAccDefaultsFrame->LoadDefaults(*w.FinAuxAccDefaults());
  UnfinAuxAccDefaultsFrame->LoadDefaults(*w.UnfinAuxAccDefaults());
  edt_FinAuxDesc->SetText(w.FinAuxDesc);
  edt_UnfinAuxDesc->SetText(w.UnfinAuxDesc);
  // The handlers are called directly so that the enabled and visible state fits the loaded values
  // whether or not the setters raised events. They ignore the sender, so nullptr is enough.
  // StoreRoutine reads the enabled state of the detail check boxes, which makes these calls matter
  // for the saved data too.
  cb_MultipleTransesClick(nullptr);
  cb_DocDef1KindChange(nullptr);
  cb_Kind2Change(nullptr);
  cb_DocDef2KindChange(nullptr);
  cb_HasAuxClick(nullptr);
  pc_Pages->SetActivePage(ts_Major);
  SetActiveControl(rg_IsCre);
}

// Mirrors LoadRoutine and makes no checks. Values on parts that the chosen kinds make unusable,
// such as the defaults of the hidden group, are still written, so they come back if the user
// switches the kind later.
void TCFCWizardDefDlg::StoreRoutine(TCFCWizard& w) const {
  w.IsCre = rg_IsCre->ItemIndex() == 1;
  w.MultipleTranses = cb_MultipleTranses->Checked();
  w.Side1SingleAccPack = cb_Side1SingleAccPack->Checked();
  AccPack1Frame->StoreDef(*w.AccPackDef1());
  w.AccPackDef1()->Hint = edt_AccPack1Hint->GetText();
  w.DocDef1()->Kind = MainDocKind();
  w.DocDef1()->DocKinds = int(clb_DocDef1DocKinds->GetCheckedBits());
  w.DocDef1()->Hint = edt_Doc1Hint->GetText();
  w.Desc1 = edt_Desc1->GetText();
  w.Kind2 = cb_Kind2->ItemIndex();
  AccPack2Frame->StoreDef(*w.AccPackDef2());
  AccDefaults2Frame->StoreDefaults(*w.AccDefaults2());
  w.AccPack2InSameCenter = cb_AccPack2InSameCenter->Checked();
  w.Side2IsTotalized = cb_Side2IsTotalized->Checked();
  w.AccPackDef2()->Hint = edt_AccPack2Hint->GetText();
  w.DocDef2()->Kind = SubDocKind();
  w.DocDef2()->DocKinds = int(clb_DocDef2DocKinds->GetCheckedBits());
  w.DocDef2()->Hint = edt_Doc2Hint->GetText();
  w.Desc2 = edt_Desc2->GetText();
  // A use of an instrument's detail counts only where it can apply.
  w.UseDocDet1In1 = cb_UseDocDet1In1->Checked() && cb_UseDocDet1In1->Enabled();
  // The level is kept even when its use is off, so ticking the box again in a later edit offers
  // the earlier level.
  w.DocDet1In1Num = levelOf(cb_DocDet1In1Num);
  w.UseDocDet1In2 = cb_UseDocDet1In2->Checked() && cb_UseDocDet1In2->Enabled();
  w.DocDet1In2Num = levelOf(cb_DocDet1In2Num);
  w.UseDocDet2In2 = cb_UseDocDet2In2->Checked() && cb_UseDocDet2In2->Enabled();
  w.DocDet2In2Num = levelOf(cb_DocDet2In2Num);
  w.HasAux = cb_HasAux->Checked();
  FinAuxAccDefaultsFrame->StoreDefaults(*w.FinAuxAccDefaults());
  UnfinAuxAccDefaultsFrame->StoreDefaults(*w.UnfinAuxAccDefaults());
  w.FinAuxDesc = edt_FinAuxDesc->GetText();
  w.UnfinAuxDesc = edt_UnfinAuxDesc->GetText();
}

// The box is greyed without being cleared, so its tick survives switching the multiple option off
// and on.
void TCFCWizardDefDlg::cb_MultipleTransesClick(TObject*) {
  cb_Side1SingleAccPack->SetEnabled(cb_MultipleTranses->Checked());
}

void TCFCWizardDefDlg::cb_DocDef1KindChange(TObject*) {
  const bool on = MainDocKind() != wdkNone;
  for (TControl* c :
       std::initializer_list<TControl*>{clb_DocDef1DocKinds, lbl_DocDef1DocKinds, edt_Doc1Hint, lbl_Doc1Hint})
    c->SetEnabled(on);
  UpdateDocDets();
}

// Matches the sub side's page to its kind. A free entity shows the entity conditions, free codes
// show the account defaults, and the two kinds that follow the main side grey both groups without
// changing which is visible. The center option and the entity page title apply to a free entity
// alone.
void TCFCWizardDefDlg::cb_Kind2Change(TObject*) {
  const int k = cb_Kind2->ItemIndex();
  for (TControl* c : std::initializer_list<TControl*>{cb_AccPack2InSameCenter, edt_AccPack2Hint, lbl_AccPack2Hint})
    c->SetEnabled(k == wskAnyAccPack);
  if (k == wskAnyAccPack) {
    gb_AccPack2->SetVisible(true);
    gb_AccPack2->SetEnabled(true);
    // The frame's controls are enabled again because an earlier choice of a kind that follows the
    // main side may have greyed them.
    AccPack2Frame->SetControlsEnabled(true);
    gb_AccDefaults2->SetVisible(false);
  } else if (k == wskAnyAcc) {
    gb_AccDefaults2->SetVisible(true);
    gb_AccDefaults2->SetEnabled(true);
    AccDefaults2Frame->SetControlsEnabled(true);
    gb_AccPack2->SetVisible(false);
  } else {
    gb_AccPack2->SetEnabled(false);
    AccPack2Frame->SetControlsEnabled(false);
    gb_AccDefaults2->SetEnabled(false);
    AccDefaults2Frame->SetControlsEnabled(false);
  }
  // The account kind also decides whether details can be inserted on the sub side, so those boxes
  // are recomputed here.
  UpdateDocDets();
}

// Instrument kinds and a selection page title can be edited when the sub side brings its own
// instrument: new due, new cash or held. The two kinds that refer to the main instrument leave
// them greyed, as does having none.
void TCFCWizardDefDlg::cb_DocDef2KindChange(TObject*) {
  const int k = SubDocKind();
  const bool on = k != wdkNone && k != wdkSameAsMain && k != wdkMainCashed;
  for (TControl* c :
       std::initializer_list<TControl*>{clb_DocDef2DocKinds, lbl_DocDef2DocKinds, edt_Doc2Hint, lbl_Doc2Hint})
    c->SetEnabled(on);
  UpdateDocDets();
}

void TCFCWizardDefDlg::cb_HasAuxClick(TObject*) {
  const bool on = cb_HasAux->Checked();
  for (TControl* c :
       std::initializer_list<TControl*>{gb_FinAux, gb_UnfinAux, lbl_FinAuxDesc, edt_FinAuxDesc, btn_FinAuxDesc,
                                        lbl_UnfinAuxDesc, edt_UnfinAuxDesc, btn_UnfinAuxDesc})
    c->SetEnabled(on);
  // The frames' inner controls are switched separately from the group boxes in the list above, as
  // on the sub side's page.
  FinAuxAccDefaultsFrame->SetControlsEnabled(on);
  UnfinAuxAccDefaultsFrame->SetControlsEnabled(on);
}

// Works out which instrument details can be inserted where: m and s say that a side has its own
// instrument, f that the sub side can take a detail. With a new due instrument on the main side,
// wdkSameAsMain on the sub side and a free entity, m and f hold and s does not, so both boxes of
// the first group are usable and the second group is greyed.
void TCFCWizardDefDlg::UpdateDocDets() {
  const int main = MainDocKind(), sub = SubDocKind();
  const bool m = main == wdkNewDue || main == wdkNewCash || main == wdkHeld;
  const bool s = sub == wdkNewDue || sub == wdkNewCash || sub == wdkHeld;
  // Details cannot go into the sub side when it uses a held instrument or repeats the main side's
  // entity and account. With a held sub instrument s is true but f is false, so the second group
  // is enabled while its check box stays off.
  const bool f = sub != wdkHeld && cb_Kind2->ItemIndex() != wskSameAccPackAndAcc;
  gb_DocDet1->SetEnabled(m);
  cb_UseDocDet1In1->SetEnabled(m && main != wdkHeld);
  cb_UseDocDet1In2->SetEnabled(m && f);
  gb_DocDet2->SetEnabled(s);
  cb_UseDocDet2In2->SetEnabled(s && f);
  // A level can be chosen when its box is both usable and ticked. These lines read Enabled(), so
  // they must come after the lines that set it.
  cb_DocDet1In1Num->SetEnabled(cb_UseDocDet1In1->Enabled() && cb_UseDocDet1In1->Checked());
  cb_DocDet1In2Num->SetEnabled(cb_UseDocDet1In2->Enabled() && cb_UseDocDet1In2->Checked());
  cb_DocDet2In2Num->SetEnabled(cb_UseDocDet2In2->Enabled() && cb_UseDocDet2In2->Checked());
}

// Checks the controls, not a stored routine, and throws at the first rule broken. The frame checks
// also rewrite the code edits, so StoreRoutine picks up the resolved codes when it runs
// afterwards. Just the frame that belongs to the chosen sub kind is checked; leftovers in the
// other one do not block OK.
void TCFCWizardDefDlg::CheckDefinition() {
  const int main = MainDocKind(), sub = SubDocKind(), kind2 = cb_Kind2->ItemIndex();
  // 1, 2.
  AccPack1Frame->CheckDef();
  if (main != wdkNone && clb_DocDef1DocKinds->NoneChecked())
    refuse(SCFCWizNoDoc1Kind);
  // 3.
  if (kind2 == wskAnyAccPack)
    AccPack2Frame->CheckDef();
  else if (kind2 == wskAnyAcc)
    AccDefaults2Frame->CheckDefaults();
  // 4 to 9.
  if (kind2 == wskAnyAcc && sub != wdkNone && sub != wdkMainCashed)
    refuse(SCFCWizAnyAccDoc2);
  // Both of these sub kinds refer to the main instrument, so they need one to exist.
  if (main == wdkNone && (sub == wdkSameAsMain || sub == wdkMainCashed))
    refuse(SCFCWizNoDoc1Doc2);
  // This sub kind keeps the main instrument's due date, as its item text says, which does not go
  // with a new cash instrument.
  if (main == wdkNewCash && sub == wdkSameAsMain)
    refuse(SCFCWizCashDoc2);
  // Several events in one run cannot be combined with an instrument of the sub side's own. Having
  // none, or referring to each main instrument, passes this rule.
  if (cb_MultipleTranses->Checked() && (sub == wdkNewDue || sub == wdkNewCash || sub == wdkHeld))
    refuse(SCFCWizMultipleDoc2);
  // One total line stands for several main operations, so no instrument may be tied to it, not
  // even the main side's.
  if (cb_Side2IsTotalized->Checked() && sub != wdkNone)
    refuse(SCFCWizTotalizedDoc2);
  if (sub != wdkNone && clb_DocDef2DocKinds->NoneChecked())
    refuse(SCFCWizNoDoc2Kind);
  // 10.
  if (cb_HasAux->Checked()) {
    // Extra sides require a single event per run and a free entity on the sub side. The second
    // rule also means that AccPack2Frame has already passed its check when its combo is read
    // below.
    if (cb_MultipleTranses->Checked())
      refuse(SCFCWizMultipleAux);
    if (kind2 != wskAnyAccPack)
      refuse(SCFCWizAuxNeedsAnyPack);
    const int f1 = AccPack1Frame->cb_Fin_UnfinCtrl->ItemIndex(), f2 = AccPack2Frame->cb_Fin_UnfinCtrl->ItemIndex();
    // One side must be financial and the other the opposite, in either order. The combined choice
    // does not count as either, so wfcFin against wfcBoth is refused.
    if (!((f1 == wfcFin && f2 == wfcUnfin) || (f1 == wfcUnfin && f2 == wfcFin)))
      refuse(SCFCWizAuxNeedsFinUnfin);
    FinAuxAccDefaultsFrame->CheckDefaults();
    UnfinAuxAccDefaultsFrame->CheckDefaults();
  }
}

// Only an OK is checked; on any other result CanClose keeps its value, so an incomplete definition
// can be abandoned. For OK, the result of RunDialogCheck decides whether the dialog closes.
void TCFCWizardDefDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() == mrOk)
    CanClose = RunDialogCheck([this] { CheckDefinition(); });
}

// Edits w in place: the first callback fills the dialog from it and the second writes the controls
// back. The caption is set here in place of the general one from AfterConstruction, so that it can
// carry the routine's name.
bool TCFCWizardDefDlg::Execute(TCFCWizard& w, const QString& caption) {
  return RunDialog<TCFCWizardDefDlg>(
      [&](TCFCWizardDefDlg* d) {
        d->SetCaption(caption);
        d->LoadRoutine(w);
      },
      [&](TCFCWizardDefDlg* d) { d->StoreRoutine(w); });
}

// ---- the tree ----

TComponent* TCFCWizardsTreeDlg::CreateInstanceObject() { return Create<TCFCWizard>(nullptr); }

// Returns false for a null instance or one of another class, as the dynamic_cast then gives null.
// The name is used for the caption and is not changed, and the two unnamed parameters are not
// needed.
bool TCFCWizardsTreeDlg::EditInstance(QString& name, int&, TComponent* instance, TComponent*) {
  auto* w = dynamic_cast<TCFCWizard*>(instance);
  if (!w)
    return false;
  const QString caption = wdText(SCFCWizDefCaption) + QStringLiteral(" - ") + name;
  // RoutineEditor, when set, takes the place of the built-in dialog and must follow the same
  // contract: change the routine in place and return whether it was accepted.
  return RoutineEditor ? RoutineEditor(*w, caption) : TCFCWizardDefDlg::Execute(*w, caption);
}

// Demands the right to define routines, while HasModifyRight merely asks about it. Both use the
// same right as ShowAndLocate and should stay in step with it.
void TCFCWizardsTreeDlg::CheckModifyRight() { OrvaCltApp()->RequireRight(FacCFCWizardsDef); }

bool TCFCWizardsTreeDlg::HasModifyRight() { return OrvaCltApp()->HasRight(FacCFCWizardsDef); }

void TCFCWizardsTreeDlg::SetUpDialog() {
  SetCaption(wdText(SCFCWizardsTreeCaption));
  // The button pointers are copied when this array is built, so the buttons must exist before the
  // method runs. Buttons that are null are skipped in the loop.
  const std::pair<TToolButton*, const char*> hints[] = {{btn_Add, "تعريف روال جديد"},
                                                        {btn_AddChild, "تعريف روال زيرگروه جديد"},
                                                        {btn_ModifyName, "اصلاح نام روال"},
                                                        {btn_Modify, "اصلاح تعريف روال"},
                                                        {btn_Delete, "حذف روال"},
                                                        {btn_Copy, "تكرار (كپي) روال"},
                                                        {btn_MoveUp, "انتقال روال به بالا"},
                                                        {btn_MoveDown, "انتقال روال به پايين"},
                                                        {btn_SaveXML, "ذخيره روال در فايل صادره XML"},
                                                        {btn_LoadXML, "فراخواني تعريف روال از فايل صادره XML"},
                                                        {btn_Select, "انتخاب روال"},
                                                        {btn_Exit, "خروج"}};
  for (const auto& [button, hint] : hints)
    if (button)
      button->SetHint(wdText(hint));
}

// Opening the tree for maintenance demands the definition right before anything is shown. The
// static_cast relies on the class info passed in being that of this class, so both must change
// together.
TCFCWizardsTreeDlg* TCFCWizardsTreeDlg::ShowAndLocate(int key) {
  OrvaCltApp()->RequireRight(FacCFCWizardsDef);
  return static_cast<TCFCWizardsTreeDlg*>(ShowInstancesTreeDlg(
      StaticClassInfo(), QString::fromLatin1(SCFCWizardClassName), wdText(SCFCWizardKindTitle), key));
}

// Opens the same tree for choosing a routine, with a caption of its own. The definition right is
// not demanded here, so picking a routine does not depend on being allowed to define one. key is
// passed on by the caller's reference to take the choice.
bool TCFCWizardsTreeDlg::SelectRoutine(int& key) {
  return SelectInstanceByTree(StaticClassInfo(), QString::fromLatin1(SCFCWizardClassName), wdText(SCFCWizardKindTitle),
                              key, wdText(SCFCWizardSelectCaption));
}
