/*
 * Builds the conditions dialog that the balance reports share, in one form for accounts and one
 * for detail accounts. createAs stores the report kind and column choice, build lays out the pages
 * and controls, and FormCreate then drops the pages the kind does not use and sets up the content
 * frame. Conditions travel as a TBalRowConds: a LoadFrom method fills the controls from a report
 * frame, closing with OK validates them, and the matching ApplyTo lays the controls over the
 * starting conditions and passes the result to SetParams. Load has to come before Apply, because
 * reading back takes whatever the controls hold. The two sides share the layout code and differ by
 * a Side table of texts and indexes and by a few overrides.
 */
#include "accounting/balances/ui/BalCondDlg.h"

#include "accounting/balances/ui/AccCSCDSFrame.h"
#include "accounting/balances/ui/DRep4CDSFrame.h"

#include "accounting/accounts/ui/AccBaseDD_DM.h"
#include "accounting/accounts/ui/AccSetListCDSFrame.h"
#include "accounting/accounts/ui/CodeSetCDSFrames.h"
#include "accounting/accounts/ui/DetBaseDD_DM.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"

#include <cstdint>

// btn_AccCodeClick is left out of this list: it takes the code edit itself instead of a general
// sender, and build connects it through a lambda.
VIVUR_DEFINE_CLASS(TBalContentFrame, TFrame, nullptr, [](TClassBuilder<TBalContentFrame>& b) {
  b.Method("cb_TreeCtrlChange", &TBalContentFrame::cb_TreeCtrlChange);
  b.Method("cb_AppCtrlChange", &TBalContentFrame::cb_AppCtrlChange);
  b.Method("edt_MDLevelChange", &TBalContentFrame::edt_MDLevelChange);
  b.Method("edt_MDDLevelChange", &TBalContentFrame::edt_MDDLevelChange);
  b.Method("btn_SetClick", &TBalContentFrame::btn_SetClick);
  b.Method("btn_CodeSetClick", &TBalContentFrame::btn_CodeSetClick);
})
VIVUR_DEFINE_CLASS(TDBalContentFrame, TBalContentFrame, nullptr, [](TClassBuilder<TDBalContentFrame>&) {})
VIVUR_DEFINE_CLASS(TBalCondDlg, TForm, nullptr, [](TClassBuilder<TBalCondDlg>& b) {
  b.Method("FormCreate", &TBalCondDlg::FormCreate);
  b.Method("FormCloseQuery", &TBalCondDlg::FormCloseQuery);
})
VIVUR_DEFINE_CLASS(TDBalCondDlg, TBalCondDlg, nullptr, [](TClassBuilder<TDBalCondDlg>&) {})

namespace {

constexpr int kBcdWidth = 540;
// Height of one control row; panel adds 4 to the total, so a one-row panel is 34 high and the
// five-row pnl_AppCtrl 154.
constexpr int kRowHeight = 30;
constexpr int kMaxLevel = 20;

[[noreturn]] void fail(const char* text) { throw Exception(u(text)); }

// Raises an error when the application object does not exist yet, so callers can use the reference
// without a null test of their own.
TAccCltApp& bcdApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the balance conditions need the application object"));
  return *a;
}

// List items carry their integer key in the object slot, cast to a pointer and never dereferenced.
// The cast back through intptr_t keeps negative keys such as -2 intact, and -1 stands for no
// selection.
int comboKey(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

// Selects the first item holding the key. When no item holds it the selection is cleared, so a set
// that has disappeared shows as nothing chosen instead of leaving the former item selected.
void selectKey(TComboBox* combo, int key) {
  for (int i = 0; i < combo->Items()->Count(); ++i)
    if (int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i))) == key) {
      combo->SetItemIndex(i);
      return;
    }
  combo->SetItemIndex(-1);
}

// A top-aligned panel of `rows` rows; panels stack in creation order.
TPanel* panel(TComponent* owner, TWinControl* parent, const char* name, int rows, int& top) {
  auto* p = PlaceControl<TPanel>(owner, parent, name, 0, top, kBcdWidth, rows * kRowHeight + 4);
  p->SetBevelOuter(bvNone);
  p->SetAlign(alTop);
  // The running top moves below this panel, so that the next one is placed after it: one-row
  // panels start at 0, 34, 68 and so on.
  top += rows * kRowHeight + 4;
  return p;
}

// The form reads from right to left, so a control is placed by its right edge: right 532 with
// width 150 starts at 382. The extra 4 on top centres the 20-high text beside a 24-high edit.
TLabel* bcdLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int right, int top,
                 int width) {
  auto* l = PlaceControl<TLabel>(owner, parent, name, right - width, top + 4, width, 20);
  l->SetCaption(u(caption));
  return l;
}

TZfdNumEdit* numEdit(TComponent* owner, TWinControl* parent, const char* name, int right, int top) {
  return PlaceControl<TZfdNumEdit>(owner, parent, name, right - 50, top, 50, 24);
}

TComboBox* combo(TComponent* owner, TWinControl* parent, const char* name, int right, int top, int width) {
  auto* c = PlaceControl<TComboBox>(owner, parent, name, right - width, top, width, 24);
  // A plain drop-down list takes no typed text, so the item index alone describes the choice.
  c->SetStyle(csDropDownList);
  return c;
}

TCheckBox* check(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int right, int top,
                 int width) {
  auto* c = PlaceControl<TCheckBox>(owner, parent, name, right - width, top, width, 22);
  c->SetCaption(u(caption));
  return c;
}

// The level of an edit, or `def` when it is outside lo..hi.
int clampedLevel(int value, int lo, int hi, int def) { return value < lo || value > hi ? def : value; }

// Used while the user is still typing: empty or half-typed text sets ok to false instead of
// raising an error.
int editInt(const TZfdNumEdit* e, bool& ok) {
  const QString t = e->GetCleanText().trimmed();
  return t.toInt(&ok);
}

// The texts and indexes of the account side, in the order of the Side members. The position of
// each tree item matters: presetTreeCtrl selects by index, and the closing 2 is the index of the
// one-level item, which cb_TreeCtrlChange and ReadControls compare with.
const TBalContentFrame::Side kAccSide{
    true,
    "چاپ حسابهاي سطوح",
    "محدوده كد حساب - از",
    "انتخاب حساب",
    "مجموعه حساب ",
    "تعريف مجموعههاي حساب",
    "مجموعه الگوي كد حساب ",
    "تعريف مجموعههاي الگوي كد حساب",
    "الگوي كد حساب",
    {"فقط حسابهاي داراي مانده ظاهر شوند", "فقط حسابهاي داراي گردش ظاهر شوند", "تمامي حسابها ظاهر شوند"},
    "جمع حسابهاي صفر شده بازنمايي شود",
    {"فقط حسابهاي عملياتي (سطح آخر) ظاهر شوند", "فقط حسابهاي كل ظاهر شوند", "فقط حسابهاي يك سطح خاص ظاهر شوند",
     "تمامي حسابها ظاهر شوند"},
    "حسابهاي سطح ",
    "به علاوه حسابهاي عملياتي سطوح قبل",
    " كنترل حسابها از بابت ",
    SBalBadAccRange,
    2};

// The detail side has no item for main accounts only, so its one-level item is at 1 instead of 2
// and the fourth slot is null. Reordering the items means changing that index and the detail
// presetTreeCtrl too.
const TBalContentFrame::Side kDetSide{
    false,
    "چاپ تفصيليهاي سطوح",
    "محدوده كد تفصيلي - از",
    "انتخاب تفصيلي",
    "مجموعه تفصيلي ",
    "تعريف مجموعههاي تفصيلي",
    "مجموعه الگوي كد تفصيلي ",
    "تعريف مجموعههاي الگوي كد تفصيلي",
    "الگوي كد تفصيلي",
    {"فقط تفصيليهاي داراي مانده ظاهر شوند", "فقط تفصيليهاي داراي گردش ظاهر شوند", "تمامي تفصيليها ظاهر شوند"},
    "جمع تفصيليهاي صفر شده بازنمايي شود",
    {"فقط تفصيليهاي عملياتي (سطح آخر) ظاهر شوند", "فقط تفصيليهاي يك سطح خاص ظاهر شوند", "تمامي تفصيليها ظاهر شوند",
     nullptr},
    "تفصيليهاي سطح ",
    "به علاوه تفصيليهاي عملياتي سطوح قبل",
    " كنترل تفصيليها از بابت ",
    SBalBadDetRange,
    1};

// The static title above a filter frame.
void title(TComponent* owner, TFilterCDSFrame* frame, const char* caption) {
  // The panel goes on the frame's parent page, not inside the frame, and takes its name from the
  // frame, for example AmountFilterFrameTitle. The frame must therefore already have its name and
  // parent.
  auto* p = MakeControl<TPanel>(owner, frame->Parent(), frame->Name() + QStringLiteral("Title"));
  p->SetBounds(0, 0, kBcdWidth, 24);
  p->SetAlign(alTop);
  p->SetCaption(u(caption));
}

// Decides both whether pnl_CodeRange is shown and whether ReadControls takes the codes.
// ValidateContent checks the range for the same six kinds, so a kind added here needs a case there
// as well.
bool usesCodeRange(int kind) {
  switch (kind) {
    case brkOperational:
    case brkOneLevel:
    case brkFree:
    case brkTwoLevelPrint:
    case brkThreeLevelPrint:
    case brkFreeLevelsPrint: return true;
    default: return false;
  }
}

}  // namespace

// ---- content frames ----

void TBalContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  build(kAccSide);
}

// Makes the controls of all report kinds at once; SetReportKind later shows the panels that the
// current kind needs. Code that walks the controls must expect hidden ones.
void TBalContentFrame::build(const Side& s) {
  // Only the pointer is kept, so the table has to outlive the frame; both tables are constants at
  // namespace scope.
  side_ = &s;
  SetBounds(0, 0, kBcdWidth, 420);
  // The right edge the rows are measured from, 532. Offsets are subtracted from it: a 150-wide
  // label and a gap of 6 put the level edit's right edge at r - 156, and its 50 plus another 6 put
  // the next label at r - 212.
  const int r = kBcdWidth - 8;
  int top = 0;

  pnl_MDLevel = panel(this, this, "pnl_MDLevel", 1, top);
  bcdLabel(this, pnl_MDLevel, "lbl_MDLevel", s.levels, r, 4, 150);
  edt_MDLevel = numEdit(this, pnl_MDLevel, "edt_MDLevel", r - 156, 4);
  lbl_Level2 = bcdLabel(this, pnl_MDLevel, "lbl_Level2", "و 2", r - 212, 4, 60);

  pnl_MDDLevel = panel(this, this, "pnl_MDDLevel", 1, top);
  bcdLabel(this, pnl_MDDLevel, "lbl_MDDLevel", s.levels, r, 4, 150);
  edt_MDDLevel = numEdit(this, pnl_MDDLevel, "edt_MDDLevel", r - 156, 4);
  lbl_Level2_3 = bcdLabel(this, pnl_MDDLevel, "lbl_Level2_3", "و 2 و 3", r - 212, 4, 90);

  pnl_FMDLevel = panel(this, this, "pnl_FMDLevel", 1, top);
  bcdLabel(this, pnl_FMDLevel, "lbl_FMDLevel", s.levels, r, 4, 150);
  edt_FMDLevel1 = numEdit(this, pnl_FMDLevel, "edt_FMDLevel1", r - 156, 4);
  bcdLabel(this, pnl_FMDLevel, "lbl_FMDAnd", "و", r - 212, 4, 20);
  edt_FMDLevel2 = numEdit(this, pnl_FMDLevel, "edt_FMDLevel2", r - 238, 4);

  pnl_CodeRange = panel(this, this, "pnl_CodeRange", 1, top);
  bcdLabel(this, pnl_CodeRange, "lbl_StCode", s.codeRange, r, 4, 140);
  edt_StCode = PlaceControl<TZfdCodeEdit>(this, pnl_CodeRange, "edt_StCode", r - 300, 4, 150, 24);
  bcdLabel(this, pnl_CodeRange, "lbl_EndCode", "تا", r - 306, 4, 20);
  edt_EndCode = PlaceControl<TZfdCodeEdit>(this, pnl_CodeRange, "edt_EndCode", r - 486, 4, 150, 24);
  for (TZfdCodeEdit* e : {edt_StCode, edt_EndCode})
    if (TZfdNoDataEllipsisBtn* b = e->EllipsisBtn()) {
      b->SetExists(true);
      b->SetHint(u(s.pick));
      // The edit is captured by value because the loop variable is gone by the time the button is
      // clicked; each button thus fills its own edit.
      b->OnClick = [this, e](TObject*) { btn_AccCodeClick(e); };
    }

  pnl_Set = panel(this, this, "pnl_Set", 1, top);
  bcdLabel(this, pnl_Set, "lbl_Set", s.set, r, 4, 140);
  cb_Set = combo(this, pnl_Set, "cb_Set", r - 146, 4, 300);
  btn_Set = PlaceControl<TBitBtn>(this, pnl_Set, "btn_Set", r - 480, 4, 28, 24);
  btn_Set->SetCaption(QStringLiteral("..."));
  btn_Set->SetHint(u(s.setHint));
  btn_Set->OnClick = [this](TObject* o) { btn_SetClick(o); };

  pnl_CodeSet = panel(this, this, "pnl_CodeSet", 1, top);
  bcdLabel(this, pnl_CodeSet, "lbl_CodeSet", s.codeSet, r, 4, 170);
  cb_CodeSet = combo(this, pnl_CodeSet, "cb_CodeSet", r - 176, 4, 270);
  btn_CodeSet = PlaceControl<TBitBtn>(this, pnl_CodeSet, "btn_CodeSet", r - 480, 4, 28, 24);
  btn_CodeSet->SetCaption(QStringLiteral("..."));
  btn_CodeSet->SetHint(u(s.codeSetHint));
  btn_CodeSet->OnClick = [this](TObject* o) { btn_CodeSetClick(o); };

  pnl_Srch = panel(this, this, "pnl_Srch", 2, top);
  bcdLabel(this, pnl_Srch, "lbl_NameSrchStr", "عبارت جستجو در نام ", r, 4, 140);
  edt_NameSrchStr = PlaceControl<TEdit>(this, pnl_Srch, "edt_NameSrchStr", r - 446, 4, 300, 24);
  bcdLabel(this, pnl_Srch, "lbl_CodeSrchStr", s.codePattern, r, 4 + kRowHeight, 140);
  edt_CodeSrchStr = PlaceControl<TZfdCodeEdit>(this, pnl_Srch, "edt_CodeSrchStr", r - 336, 4 + kRowHeight, 190, 24);
  edt_CodeSrchStr->SetAllowPattern(true);
  // Codes are read from left to right even though the form around them runs from right to left.
  edt_CodeSrchStr->SetBiDiMode(bdLeftToRight);

  pnl_AppCtrl = panel(this, this, "pnl_AppCtrl", 5, top);
  bcdLabel(this, pnl_AppCtrl, "lbl_AppCtrl", "كنترل ظهور بر حسب عمليات", r, 4, 160);
  cb_AppCtrl = combo(this, pnl_AppCtrl, "cb_AppCtrl", r - 166, 4, 300);
  // The item index is itself the stored AppCtrl value, so the order of these texts must not change
  // without converting stored conditions.
  for (const char* item : s.appItems)
    cb_AppCtrl->Items()->Add(u(item));
  cb_KeepZeroedSum = check(this, pnl_AppCtrl, "cb_KeepZeroedSum", s.keepZeroed, r - 166, 4 + kRowHeight, 300);
  lbl_TreeCtrl = bcdLabel(this, pnl_AppCtrl, "lbl_TreeCtrl", "كنترل ظهور بر حسب درخت", r, 4 + 2 * kRowHeight, 160);
  cb_TreeCtrl = combo(this, pnl_AppCtrl, "cb_TreeCtrl", r - 166, 4 + 2 * kRowHeight, 300);
  // The null slot of the detail side is skipped, which leaves that list with three items against
  // four for accounts.
  for (const char* item : s.treeItems)
    if (item)
      cb_TreeCtrl->Items()->Add(u(item));
  lbl_LevelNum = bcdLabel(this, pnl_AppCtrl, "lbl_LevelNum", s.levelNum, r - 166, 4 + 3 * kRowHeight, 100);
  edt_LevelNum = numEdit(this, pnl_AppCtrl, "edt_LevelNum", r - 272, 4 + 3 * kRowHeight);
  cb_IncludePrevLeaves =
      check(this, pnl_AppCtrl, "cb_IncludePrevLeaves", s.prevLeaves, r - 166, 4 + 4 * kRowHeight, 300);
  cb_AppCtrl->OnChange = [this](TObject* o) { cb_AppCtrlChange(o); };
  cb_TreeCtrl->OnChange = [this](TObject* o) { cb_TreeCtrlChange(o); };
  edt_MDLevel->OnChange = [this](TObject* o) { edt_MDLevelChange(o); };
  for (TZfdNumEdit* e : {edt_MDDLevel, edt_FMDLevel1, edt_FMDLevel2})
    e->OnChange = [this](TObject* o) { edt_MDDLevelChange(o); };

  pnl_RemCtrl = panel(this, this, "pnl_RemCtrl", 3, top);
  gb_RemCtrl = PlaceControl<TGroupBox>(this, pnl_RemCtrl, "gb_RemCtrl", 8, 2, kBcdWidth - 16, 3 * kRowHeight);
  gb_RemCtrl->SetCaption(u(s.remCtrl));
  // Right edge of the first of two columns in the group box. The second column ends 240 further
  // left, so boxes up to 240 wide do not overlap.
  const int gr = kBcdWidth - 30;
  cb_MaxDebRem = check(this, gb_RemCtrl, "cb_MaxDebRem", "مانده بيش از اعتبار بدهكار", gr, 20, 220);
  cb_MaxCreRem = check(this, gb_RemCtrl, "cb_MaxCreRem", "مانده بيش از اعتبار بستانكار", gr - 240, 20, 220);
  cb_DebRemCtrl = check(this, gb_RemCtrl, "cb_DebRemCtrl", "مانده بدهكار (و مانده بايد بستانكار باشد)", gr, 50, 240);
  cb_CreRemCtrl =
      check(this, gb_RemCtrl, "cb_CreRemCtrl", "مانده بستانكار (و مانده بايد بدهكار باشد)", gr - 240, 50, 240);
}

// Cols8 is stored before SetReportKind runs, because the visibility of pnl_RemCtrl is worked out
// there from it. The department values are read later, when a code picker opens.
void TBalContentFrame::Setup(bool allDepts, int kind, int cols8, int dept) {
  AllDepts = allDepts;
  Cols8 = cols8;
  SetReportKind(kind);
  Dept = dept;
}

// Selects the tree item that belongs to a fixed kind, by index into the account list: 0
// operational accounts, 1 main accounts, 2 one level, 3 all accounts.
void TBalContentFrame::presetTreeCtrl(int kind) {
  switch (kind) {
    case brkGeneral:
    case brkSummaryVoucher: cb_TreeCtrl->SetItemIndex(1); break;
    case brkOperational: cb_TreeCtrl->SetItemIndex(0); break;
    case brkOneLevel: cb_TreeCtrl->SetItemIndex(2); break;
    case brkSet:
    case brkCodeSet:
    case brkTree:
    case brkTwoLevelPrint:
    case brkThreeLevelPrint:
    case brkFreeLevelsPrint: cb_TreeCtrl->SetItemIndex(3); break;
    default: break;  // kinds 3 and 11 keep the current item
  }
}

// The same choice for the shorter detail list: 0 operational, 1 one level, 2 all. Kinds without a
// case here keep the current item.
void TDBalContentFrame::presetTreeCtrl(int kind) {
  switch (kind) {
    case brkOperational: cb_TreeCtrl->SetItemIndex(0); break;
    case brkOneLevel: cb_TreeCtrl->SetItemIndex(1); break;
    case brkSet:
    case brkCodeSet:
    case brkTree:
    case brkTwoLevelPrint:
    case brkThreeLevelPrint:
    case brkFreeLevelsPrint: cb_TreeCtrl->SetItemIndex(2); break;
    default: break;
  }
}

// Fits the panels to a report kind. A repeated call with the same kind returns at once, so a
// change of Cols8 alone is not picked up.
void TBalContentFrame::SetReportKind(int kind) {
  if (kind == kind_)
    return;
  kind_ = kind;
  pnl_MDLevel->SetVisible(kind == brkTwoLevelPrint);
  pnl_MDDLevel->SetVisible(kind == brkThreeLevelPrint);
  pnl_FMDLevel->SetVisible(kind == brkFreeLevelsPrint);
  pnl_CodeRange->SetVisible(usesCodeRange(kind));
  pnl_Set->SetVisible(kind == brkSet);
  pnl_CodeSet->SetVisible(kind == brkCodeSet);
  pnl_Srch->SetVisible(kind == brkFree);
  pnl_AppCtrl->SetVisible(true);
  // The class panel exists only in the detail frame, hence the cast. The test relies on the
  // numeric order of the kinds from brkOperational to brkFree; fillSets and ReadControls use the
  // same range and must stay in step.
  if (auto* d = dynamic_cast<TDBalContentFrame*>(this))
    d->pnl_RootDet->SetVisible(kind >= brkOperational && kind <= brkFree);
  // For brkSubAccounts the whole tree line is hidden, level controls included, and only the
  // choices by operations remain in this panel.
  const bool treeLine = kind != brkSubAccounts;
  for (TControl* c :
       {static_cast<TControl*>(lbl_TreeCtrl), static_cast<TControl*>(cb_TreeCtrl), static_cast<TControl*>(lbl_LevelNum),
        static_cast<TControl*>(edt_LevelNum), static_cast<TControl*>(cb_IncludePrevLeaves)})
    c->SetVisible(treeLine);
  presetTreeCtrl(kind);
  // Only the free report lets the user choose the tree item; for other kinds the list stays locked
  // on what presetTreeCtrl selected.
  cb_TreeCtrl->SetEnabled(kind == brkFree);
  lbl_TreeCtrl->SetEnabled(kind == brkFree);
  // The balance-side checks are offered only in the free report with column choice 0.
  pnl_RemCtrl->SetVisible(kind == brkFree && Cols8 == 0);
  // Called directly so that the level controls are enabled or disabled to suit the item selected
  // just above.
  cb_TreeCtrlChange(cb_TreeCtrl);
}

// The level number and the earlier-leaves box have a meaning only with the one-level item, whose
// index differs between the sides and so comes from the Side table.
void TBalContentFrame::cb_TreeCtrlChange(TObject*) {
  const bool oneLevel = cb_TreeCtrl->ItemIndex() == side_->oneLevelItem;
  edt_LevelNum->SetEnabled(oneLevel);
  lbl_LevelNum->SetEnabled(oneLevel);
  cb_IncludePrevLeaves->SetEnabled(oneLevel);
}

// The box can be changed only with the first item, which limits the rows to those with a balance.
// Disabling does not clear it: ReadControls still returns its checked state.
void TBalContentFrame::cb_AppCtrlChange(TObject*) { cb_KeepZeroedSum->SetEnabled(cb_AppCtrl->ItemIndex() == 0); }

// Shows the second level that follows from the typed first one: 3 shows 4, and 19 shows 20. Empty
// text, 0 or 20 shows two exclamation marks, as there is no valid pair.
void TBalContentFrame::edt_MDLevelChange(TObject*) {
  bool ok = false;
  const int n = editInt(edt_MDLevel, ok);
  lbl_Level2->SetCaption(ok && n > 0 && n < 20 ? QStringLiteral("و %1").arg(n + 1) : QStringLiteral("!!"));
}

// Shows the two levels after the typed one, so the upper bound is one lower than for the two-level
// print: 18 shows 19 and 20, while 19 already shows the exclamation marks.
void TBalContentFrame::edt_MDDLevelChange(TObject*) {
  bool ok = false;
  const int n = editInt(edt_MDDLevel, ok);
  lbl_Level2_3->SetCaption(ok && n > 0 && n < 19 ? QStringLiteral("و %1 و %2").arg(n + 1).arg(n + 2)
                                                 : QStringLiteral("!!"));
}

// The picker receives the current code and, unless all departments are chosen, the department. The
// edit is written only when the picker reports a choice, so a cancelled one leaves the typed code
// alone. The key it also returns is not needed, since the conditions hold codes.
void TBalContentFrame::btn_AccCodeClick(TZfdCodeEdit* edit) {
  QString code = edit->GetCode();
  int key = 0;
  const int dept = AllDepts ? -1 : Dept;
  if (side_->accounts ? SelectAcc(0, dept, code, key) : SelectDet(0, dept, code, key))
    edit->SetCode(code);
}

void TBalContentFrame::btn_SetClick(TObject*) {
  int key = cb_Set->ItemIndex() > 0 ? comboKey(cb_Set) : -1;
  // A choice replaces the key; the list is refilled either way, as the
  // picker may have changed the sets.
  side_->accounts ? SelectAccSet(key) : SelectDetSet(key);
  if (side_->accounts)
    bcdApp().FillAccSetCombo(cb_Set, key);
  else
    bcdApp().FillDetSetCombo(cb_Set, key);
  // The refill replaced the items, so the selection is made again by key, not by index. If the key
  // is no longer listed nothing is selected, and for the set report ValidateContent then refuses
  // OK.
  selectKey(cb_Set, key);
}

void TBalContentFrame::btn_CodeSetClick(TObject*) {
  int key = cb_CodeSet->ItemIndex() > 0 ? comboKey(cb_CodeSet) : -1;
  side_->accounts ? SelectAccCodeSet(key) : SelectDetCodeSet(key);
  if (side_->accounts)
    bcdApp().FillAccCodeSetCombo(cb_CodeSet, key);
  else
    bcdApp().FillDetCodeSetCombo(cb_CodeSet, key);
  // Restores the choice by key after the refill, as in btn_SetClick; a key that is gone leaves the
  // list without a selection.
  selectKey(cb_CodeSet, key);
}

// The level that WriteControls falls back to when a stored level is out of range, taken from the
// system settings.
int TBalContentFrame::defaultLevel() const { return TVivURParams::App().SysInf().AccMainLevel; }

// Fills only the list that the current kind shows, so SetReportKind must have run before. The
// lists of other kinds are left as they are.
void TBalContentFrame::fillSets(int kind, const TBalRowConds& c) {
  if (kind == brkSet) {
    bcdApp().FillAccSetCombo(cb_Set, c.SetKey);
    selectKey(cb_Set, c.SetKey);
  } else if (kind == brkCodeSet) {
    bcdApp().FillAccCodeSetCombo(cb_CodeSet, c.CodeSetKey);
    selectKey(cb_CodeSet, c.CodeSetKey);
  }
}

// Takes the lists from the detail sets, and for the kinds that show the class line also fills the
// class list.
void TDBalContentFrame::fillSets(int kind, const TBalRowConds& c) {
  if (kind == brkSet) {
    bcdApp().FillDetSetCombo(cb_Set, c.SetKey);
    selectKey(cb_Set, c.SetKey);
  } else if (kind == brkCodeSet) {
    bcdApp().FillDetCodeSetCombo(cb_CodeSet, c.CodeSetKey);
    selectKey(cb_CodeSet, c.CodeSetKey);
  } else if (kind >= brkOperational && kind <= brkFree) {
    FillRootDetCombo(c.RootDet);
  }
}

// Puts conditions into the controls and repairs values out of range on the way, since they may
// never have been set. The change handlers run at the end, when every control they look at has its
// value.
void TBalContentFrame::WriteControls(const TBalRowConds& c) {
  const bool sets = bcdApp().HasAnyFullSW();
  btn_Set->SetEnabled(sets);
  btn_CodeSet->SetEnabled(sets);
  edt_StCode->SetCode(c.StartCode);
  edt_EndCode->SetCode(c.EndCode);
  fillSets(kind_, c);
  edt_NameSrchStr->SetText(c.NameSearch);
  edt_CodeSrchStr->SetCode(c.CodePattern);
  // A stored -1, which is what an empty selection reads back as, becomes the first item.
  cb_AppCtrl->SetItemIndex(std::clamp(c.AppCtrl, 0, 2));
  cb_KeepZeroedSum->SetChecked(c.KeepZeroedSum);
  // Other kinds keep the item preset for them, whatever the conditions hold. The upper bound comes
  // from the list itself: 3 for accounts, 2 for detail accounts.
  if (kind_ == brkFree)
    cb_TreeCtrl->SetItemIndex(std::clamp(c.TreeCtrl, 0, cb_TreeCtrl->Items()->Count() - 1));
  const int def = defaultLevel();
  edt_LevelNum->SetAsInteger(clampedLevel(c.Level, 1, kMaxLevel, def));
  // The start level has to leave room for those that follow it: at most 19 for two levels, at most
  // 18 for three, so that the last one does not pass 20.
  edt_MDLevel->SetAsInteger(clampedLevel(c.TwoLevelStart, 1, 19, def));
  edt_MDDLevel->SetAsInteger(clampedLevel(c.ThreeLevelStart, 1, 18, def));
  const int first = clampedLevel(c.FirstLevel, 1, 19, def);
  edt_FMDLevel1->SetAsInteger(first);
  // The second level must be deeper than the first. A stored pair of 4 and 3 becomes 4 and 5; as a
  // stored first level above 19 is not accepted, the one after it still fits.
  edt_FMDLevel2->SetAsInteger(c.SecondLevel <= first || c.SecondLevel > kMaxLevel ? first + 1 : c.SecondLevel);
  cb_IncludePrevLeaves->SetChecked(c.IncludePrevLeaves);
  // RemCtrl is a set of bits, one for each box; ReadControls puts them together again.
  cb_MaxDebRem->SetChecked(c.RemCtrl & brcMaxDebRem);
  cb_MaxCreRem->SetChecked(c.RemCtrl & brcMaxCreRem);
  cb_DebRemCtrl->SetChecked(c.RemCtrl & brcDebRemCtrl);
  cb_CreRemCtrl->SetChecked(c.RemCtrl & brcCreRemCtrl);
  cb_TreeCtrlChange(cb_TreeCtrl);
  edt_MDLevelChange(edt_MDLevel);
  edt_MDDLevelChange(edt_MDDLevel);
  cb_AppCtrlChange(cb_AppCtrl);
}

// Overwrites only what the current kind uses and leaves the other members as the caller passed
// them, so the code range, set or levels of another kind are not lost.
void TBalContentFrame::ReadControls(TBalRowConds& c) const {
  if (usesCodeRange(kind_)) {
    c.StartCode = edt_StCode->GetCode();
    c.EndCode = edt_EndCode->GetCode();
  }
  if (kind_ == brkSet)
    c.SetKey = comboKey(cb_Set);
  if (kind_ == brkCodeSet)
    c.CodeSetKey = comboKey(cb_CodeSet);
  if (kind_ == brkFree) {
    c.NameSearch = edt_NameSrchStr->GetText();
    c.CodePattern = edt_CodeSrchStr->GetCode();
  }
  if (kind_ == brkTwoLevelPrint)
    c.TwoLevelStart = edt_MDLevel->GetAsInteger();
  if (kind_ == brkThreeLevelPrint)
    c.ThreeLevelStart = edt_MDDLevel->GetAsInteger();
  if (kind_ == brkFreeLevelsPrint) {
    c.FirstLevel = edt_FMDLevel1->GetAsInteger();
    c.SecondLevel = edt_FMDLevel2->GetAsInteger();
  }
  // The level is taken only while the one-level item is selected; otherwise the earlier number
  // stays in the conditions for the next time it is wanted.
  if (cb_TreeCtrl->ItemIndex() == side_->oneLevelItem)
    c.Level = edt_LevelNum->GetAsInteger();
  if (auto* d = dynamic_cast<const TDBalContentFrame*>(this); d && kind_ >= brkOperational && kind_ <= brkFree) {
    c.RootDet = comboKey(d->cb_RootDet);
    // The class name is kept next to its key, so that it can be shown without another query.
    // Without a selection it is empty.
    c.RootDetCaption =
        d->cb_RootDet->ItemIndex() >= 0 ? d->cb_RootDet->Items()->Strings(d->cb_RootDet->ItemIndex()) : QString();
  }
  // From here on the values are read for all kinds. Hidden boxes still hold what WriteControls put
  // there, so their values pass through unchanged.
  c.AppCtrl = cb_AppCtrl->ItemIndex();
  c.KeepZeroedSum = cb_KeepZeroedSum->Checked();
  c.TreeCtrl = cb_TreeCtrl->ItemIndex();
  c.IncludePrevLeaves = cb_IncludePrevLeaves->Checked();
  c.RemCtrl = (cb_MaxDebRem->Checked() ? brcMaxDebRem : 0) | (cb_MaxCreRem->Checked() ? brcMaxCreRem : 0) |
              (cb_DebRemCtrl->Checked() ? brcDebRemCtrl : 0) | (cb_CreRemCtrl->Checked() ? brcCreRemCtrl : 0);
}

void TBalContentFrame::checkRange() const {
  // Codes compare as text, as they are stored: "2" sorts after "10".
  const QString st = edt_StCode->GetCode(), end = edt_EndCode->GetCode();
  // The order is checked only when both codes are given, and equal codes pass. A range from "10"
  // to "2" is accepted, while one from "2" to "10" is refused.
  if (!st.isEmpty() && !end.isEmpty() && QString::compare(st, end, Qt::CaseSensitive) > 0)
    fail(side_->badRange);
}

// Checks only the controls of the current kind and raises an error at the first problem, so one
// message appears at a time. Kinds without a case have nothing to check here.
void TBalContentFrame::ValidateContent() {
  const auto level = [](const TZfdNumEdit* e) {
    const int n = e->GetAsInteger();
    if (n < 1 || n > kMaxLevel)
      fail(SBalBadLevel);
  };
  switch (kind_) {
    case brkOneLevel:
    case brkFree:
      checkRange();
      level(edt_LevelNum);
      break;
    case brkSet:
      if (cb_Set->ItemIndex() < 0)
        fail(SBalNoSet);
      break;
    case brkCodeSet:
      // WriteControls leaves the list without a selection when the stored key is -1 or its set is
      // gone, so OK has to be refused until one is chosen.
      if (cb_CodeSet->ItemIndex() < 0)
        fail(SBalNoCodeSet);
      break;
    case brkTwoLevelPrint:
      level(edt_MDLevel);
      checkRange();
      break;
    case brkThreeLevelPrint:
      level(edt_MDDLevel);
      checkRange();
      break;
    case brkFreeLevelsPrint:
      level(edt_FMDLevel1);
      level(edt_FMDLevel2);
      // Equal levels are refused too, because the second level has to lie below the first.
      if (edt_FMDLevel1->GetAsInteger() >= edt_FMDLevel2->GetAsInteger())
        fail(SBalBadLevelOrder);
      checkRange();
      break;
    case brkOperational: checkRange(); break;
    default: break;
  }
}

// Tries the controls from top to bottom and takes the first that can have the focus, which passes
// over the hidden panels. cb_AppCtrl comes last because its panel is shown for all kinds. If none
// can take it, the focus stays where it was.
void TBalContentFrame::FocusFirst() {
  for (TWinControl* c : {static_cast<TWinControl*>(edt_MDLevel), static_cast<TWinControl*>(edt_MDDLevel),
                         static_cast<TWinControl*>(edt_FMDLevel1), static_cast<TWinControl*>(edt_StCode),
                         static_cast<TWinControl*>(cb_Set), static_cast<TWinControl*>(cb_CodeSet),
                         static_cast<TWinControl*>(edt_NameSrchStr), static_cast<TWinControl*>(cb_AppCtrl)})
    if (c->CanFocus()) {
      c->SetFocus();
      return;
    }
}

void TDBalContentFrame::AfterConstruction() {
  // Goes straight to TFrame: the inherited TBalContentFrame version would build the account side
  // first, and the controls would be made twice.
  TFrame::AfterConstruction();
  build(kDetSide);
  // The class line sits above the appearance controls.
  int top = pnl_AppCtrl->Top();
  pnl_RootDet = PlaceControl<TPanel>(this, this, "pnl_RootDet", 0, top, kBcdWidth, kRowHeight + 4);
  pnl_RootDet->SetBevelOuter(bvNone);
  pnl_RootDet->SetAlign(alTop);
  bcdLabel(this, pnl_RootDet, "lbl_RootDet", "طبقه تفصيلي", kBcdWidth - 8, 4, 140);
  cb_RootDet = combo(this, pnl_RootDet, "cb_RootDet", kBcdWidth - 154, 4, 300);
  // Top-aligned panels stack by their top position, so the two lower panels are moved down to keep
  // the class line above them.
  pnl_AppCtrl->SetTop(top + kRowHeight + 4);
  pnl_RemCtrl->SetTop(pnl_AppCtrl->Top() + pnl_AppCtrl->Height());
}

// Fills the list with the top-level detail accounts, those without a parent, after an entry for
// all classes. That entry has the key -2, which keeps it apart from the -1 that comboKey returns
// for no selection.
void TDBalContentFrame::FillRootDetCombo(int detClass) {
  cb_RootDet->Items()->Clear();
  cb_RootDet->Items()->AddObject(u(SBalAllDetClasses), reinterpret_cast<TObject*>(intptr_t(-2)));
  TAccCltApp& a = bcdApp();
  a.OpenReqSQL(QStringLiteral("det_Num, det_Name from _Dets where det_ParentKey is null order by det_Num"));
  TOrvaCDS* ds = a.ReqCDS();
  // The request dataset belongs to the application object, not to this frame. The guard closes it
  // on leaving the method, also when reading a row raises an error.
  struct Close {
    TOrvaCDS* d;
    ~Close() { d->Close(); }
  } close{ds};
  for (ds->First(); !ds->Eof(); ds->Next())
    cb_RootDet->Items()->AddObject(ds->Fields()[1]->AsString(),
                                   reinterpret_cast<TObject*>(intptr_t(ds->Fields()[0]->AsInteger())));
  selectKey(cb_RootDet, detClass);
  // A class that is not in the list, or was never chosen, falls back to the first entry, all
  // classes.
  if (cb_RootDet->ItemIndex() < 0)
    cb_RootDet->SetItemIndex(0);
}

// ---- conditions dialogs ----

void BalAmountFieldFilter(TDataSetDef*, TDDField* field, bool& accept) {
  // The answer is written in both cases, so whatever accept held before does not matter; a null
  // field is refused.
  accept = field && field->Kind() == dfkCltIntCalc && field->Searchability != dsNever;
}

// Only the close check is connected here. The pages have to wait for createAs, because the report
// kind is not known yet during construction.
void TBalCondDlg::AfterConstruction() {
  TForm::AfterConstruction();
  OnCloseQuery = [this](TObject* o, bool& can) { FormCloseQuery(o, can); };
}

// The shared maker of both dialogs. The kind, columns and department values must be set before
// build and FormCreate, which choose pages and controls by them. The dialog gets no owner, so the
// caller has to free it.
template <class Dlg>
Dlg* TBalCondDlg::createAs(int kind, const TArtParams& params, int columnsKind) {
  auto* d = ::Create<Dlg>(nullptr);
  d->kind_ = kind;
  d->cols_ = columnsKind;
  d->allDepts_ = params.AllDepts;
  d->dept_ = params.Dept;
  d->build();
  d->FormCreate(d);
  return d;
}

TBalCondDlg* TBalCondDlg::Create(int kind, const TArtParams& params, int columnsKind) {
  return createAs<TBalCondDlg>(kind, params, columnsKind);
}

TDBalCondDlg* TDBalCondDlg::Create(int kind, const TArtParams& params, int columnsKind) {
  return createAs<TDBalCondDlg>(kind, params, columnsKind);
}

// The pages of both dialogs: the content frame of the side, the order, and
// the conditions of the rows (accounts or detail accounts) and of the amounts.
template <class Frame>
void buildCondPages(TBalCondDlg* d, const char* rowsPage, const char* rowsCaption, const char* rowsFrame,
                    const char* rowsTitle) {
  SetDialogFrame(d, kBcdWidth + 20, 540);
  d->pc_Main = PlaceControl<TPageControl>(d, d, "pc_Main", 6, 6, kBcdWidth + 8, 480);
  d->ts_Content = AddPage(d, d->pc_Main, "ts_Content", "محتوي");
  // The frame is made as the type of its side but held through the base pointer, so the rest of
  // the dialog works with either one through the virtual methods.
  d->ContentFrame = FillPage<Frame>(d, d->ts_Content, "ContentFrame");
  d->ts_Order = AddPage(d, d->pc_Main, "ts_Order", "ترتيب");
  d->SortFrame = FillPage<TSortOrderFrame>(d, d->ts_Order, "SortFrame");
  d->ts_Filter = AddPage(d, d->pc_Main, "ts_Filter", "شرايط");
  d->pc_Filter = MakeControl<TPageControl>(d, d->ts_Filter, QStringLiteral("pc_Filter"));
  d->pc_Filter->SetAlign(alClient);
  // The detail dialog passes other component names, such as ts_DetFilter, but stores the page and
  // frame in the same members, so the shared code does not have to tell them apart.
  d->ts_AccFilter = AddPage(d, d->pc_Filter, rowsPage, rowsCaption);
  d->AccFilterFrame = FillPage<TFilterCDSFrame>(d, d->ts_AccFilter, rowsFrame);
  title(d, d->AccFilterFrame, rowsTitle);
  d->ts_AmountFilter = AddPage(d, d->pc_Filter, "ts_AmountFilter", "عمليات");
  d->AmountFilterFrame = FillPage<TFilterCDSFrame>(d, d->ts_AmountFilter, "AmountFilterFrame");
  title(d, d->AmountFilterFrame, "شرايط عمليات مالي");
  AddOkCancel(d, kBcdWidth + 20, 540, d->btn_OK, d->btn_Cancel);
  d->pc_Main->SetActivePage(d->ts_Content);
}

void TBalCondDlg::build() {
  buildCondPages<TBalContentFrame>(this, "ts_AccFilter", "حسابها", "AccFilterFrame", "شرايط حسابها");
}

void TDBalCondDlg::build() {
  buildCondPages<TDBalContentFrame>(this, "ts_DetFilter", "تفصيليها", "DetFilterFrame", "شرايط تفصيليها");
}

QString TBalCondDlg::kindCaption() const { return BalanceReportKindName(kind_); }
QString TDBalCondDlg::kindCaption() const { return DetBalanceReportKindName(kind_); }

// Gives the dataset definition that the row conditions are chosen from. The data module of the
// side must already exist, otherwise an error is raised; the definition stays with that module and
// must not be freed by the caller.
TDataSetDef* BalanceRowsBaseDef(bool detail) {
  if (detail) {
    if (!DetBaseDD_DM)
      throw Exception(QStringLiteral("Sys Error: TDetBaseDD_DM is not made"));
    return DetBaseDD_DM->dsd_DetTree;
  }
  if (!AccBaseDD_DM)
    throw Exception(QStringLiteral("Sys Error: TAccBaseDD_DM is not made"));
  return AccBaseDD_DM->dsd_AccBase;
}

TDataSetDef* TBalCondDlg::baseDef() const { return BalanceRowsBaseDef(false); }

TDataSetDef* TDBalCondDlg::baseDef() const { return BalanceRowsBaseDef(true); }

// Build made every page, and this removes those the kind does not need. The pointers are cleared
// along with the pages because LoadConditions and ReadConditions test them to learn what is left.
void TBalCondDlg::FormCreate(TObject*) {
  if (kind_ != brkFree && kind_ != brkTree) {
    ts_Filter->Free();
    ts_Filter = nullptr;
    pc_Filter = nullptr;
    ts_AccFilter = ts_AmountFilter = nullptr;
    AccFilterFrame = AmountFilterFrame = nullptr;
  }
  if (!hasOrderPage()) {
    ts_Order->Free();
    ts_Order = nullptr;
    SortFrame = nullptr;
  }
  if (kind_ == brkTree) {
    // A tree has amount conditions only: the amount frame fills the page.
    AmountFilterFrame->SetParent(ts_Filter);
    // Must follow the move of the amount frame: freeing the page control destroys the controls
    // still on its pages, among them the row conditions and both titles.
    pc_Filter->Free();
    pc_Filter = nullptr;
    ts_AccFilter = ts_AmountFilter = nullptr;
    AccFilterFrame = nullptr;
  }
  SetCaption(kindCaption() + QStringLiteral(" - ") + BalanceColumnsName(cols_));
  ContentFrame->Setup(allDepts_, kind_, cols_, dept_);
}

void TBalCondDlg::CheckConditions() { ContentFrame->ValidateContent(); }

// Only OK is checked; a cancelled dialog closes even with invalid input. When a check fails,
// CanClose becomes false and the dialog stays open with the user's entries.
void TBalCondDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() == mrOk)
    CanClose = RunDialogCheck([this] { CheckConditions(); });
}

// Fills the pages that FormCreate left. Row conditions are loaded against the definition of the
// side, while the amount conditions and the order both use amountDef, the definition of the
// report.
void TBalCondDlg::LoadConditions(const TBalRowConds& c, TFilterDef* accFilter, TFilterDef* amountFilter, TSortDef* sort,
                                 TDataSetDef* amountDef) {
  if (ts_Filter) {
    if (AccFilterFrame)
      AccFilterFrame->LoadFilterDef(baseDef(), accFilter, false);
    // Set before the definition is loaded, so that the field filter is already in place when the
    // frame meets the fields.
    AmountFilterFrame->SetOnFieldFilter(
        [](TDataSetDef* def, TDDField* f, bool& accept) { BalAmountFieldFilter(def, f, accept); });
    AmountFilterFrame->LoadFilterDef(amountDef, amountFilter, false);
  }
  if (SortFrame)
    SortFrame->LoadFields(sort, amountDef, false, false);
  ContentFrame->WriteControls(c);
  ContentFrame->FocusFirst();
}

// Starts from a copy, so members the kind does not show, and the sort list when there is no order
// page, come back unchanged. The filters are not part of the result.
TBalRowConds TBalCondDlg::ReadConditions(const TBalRowConds& start) const {
  TBalRowConds c = start;
  if (SortFrame)
    c.SortList = SortFrame->GetSortList();
  ContentFrame->ReadControls(c);
  return c;
}

void TBalCondDlg::loadFromRepFrame(TAccBalRepFrame* frame) {
  LoadConditions(frame->Conds(), frame->AccConds(), frame->AmountConds(), frame->Sort(), frame->ReportDef());
}

// The frame's own conditions are the starting point, so what the dialog does not show survives the
// round trip.
void TBalCondDlg::applyToRepFrame(TAccBalRepFrame* frame) { frame->SetParams(ReadConditions(frame->Conds())); }

// This and the overloads after it only pass their frame on as the shared base type. That
// conversion needs the complete frame classes, which is why their headers are included above.
void TBalCondDlg::LoadFromRep4Frame(TRep4CDSFrame* frame) { loadFromRepFrame(frame); }

void TBalCondDlg::ApplyToRep4Frame(TRep4CDSFrame* frame) { applyToRepFrame(frame); }

void TBalCondDlg::LoadFromRep8Frame(TRep8CDSFrame* frame) { loadFromRepFrame(frame); }

void TBalCondDlg::ApplyToRep8Frame(TRep8CDSFrame* frame) { applyToRepFrame(frame); }

void TBalCondDlg::LoadFromRep4Frame(TDRep4CDSFrame* frame) { loadFromRepFrame(frame); }

void TBalCondDlg::ApplyToRep4Frame(TDRep4CDSFrame* frame) { applyToRepFrame(frame); }

void TBalCondDlg::LoadFromRep8Frame(TDRep8CDSFrame* frame) { loadFromRepFrame(frame); }

void TBalCondDlg::ApplyToRep8Frame(TDRep8CDSFrame* frame) { applyToRepFrame(frame); }

// This frame keeps its settings as separate members, so they are packed into conditions first and
// the rest stays at its defaults. The null filters are acceptable only because a dialog made for
// brkCodeSet has no filter page.
void TBalCondDlg::LoadFromCodeSetFrame(TCodeSetRepFrame* frame) {
  TBalRowConds c;
  c.AppCtrl = frame->ShowMode;
  c.KeepZeroedSum = frame->KeepZeroed;
  c.CodeSetKey = frame->CodeSetKey;
  LoadConditions(c, nullptr, nullptr, frame->Sort(), frame->ReportDef());
}

// Packs the same three settings as a starting point and hands the frame only what it knows: the
// show mode, the zeroed-sum flag, the set key and the sort list.
void TBalCondDlg::ApplyToCodeSetFrame(TCodeSetRepFrame* frame) {
  TBalRowConds start;
  start.AppCtrl = frame->ShowMode;
  start.KeepZeroedSum = frame->KeepZeroed;
  start.CodeSetKey = frame->CodeSetKey;
  const TBalRowConds c = ReadConditions(start);
  frame->SetParams(c.AppCtrl, c.KeepZeroedSum, c.CodeSetKey, c.SortList);
}
