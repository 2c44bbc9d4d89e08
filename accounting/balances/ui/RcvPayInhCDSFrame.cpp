/*
 * Shows the receipts, payments and balance summary on screen and prints it, with every operation
 * that depends on an account taking a side index from 0 to 2. The set choices travel from the
 * balance window into the report parameters, through the shared content frame of the dialogs, and
 * back to the window once they are applied. Opening the frame's or the print's dataset fires
 * AfterOpen, which has the parameters object make the rows on the client. From a row, the side's
 * account key leads to its sub-accounts or to a ledger. A print must take its copy of the window
 * before the base class prepares the report.
 */
#include "accounting/balances/ui/RcvPayInhCDSFrame.h"

#include "accounting/accounts/ui/AccSetListCDSFrame.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/balances/ui/Bal4BaseDD_DM.h"
#include "accounting/balances/ui/BalCondDlg.h"
#include "accounting/balances/ui/BalWindowCopy.h"
#include "accounting/balances/ui/BalanceOpeners.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/balances/ui/Rep4PrnTmpl.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ParentForm.h"

#include <QCursor>

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initRcvPayInhFormResources() { Q_INIT_RESOURCE(balancesforms); }

VIVUR_DEFINE_CLASS(TRcvPayInhContentFrame, TFrame, nullptr, [](TClassBuilder<TRcvPayInhContentFrame>& b) {
  b.Method("btn_SetClick", &TRcvPayInhContentFrame::btn_SetClick);
})
VIVUR_DEFINE_CLASS(TRcvPayInhDlg, TReportDlg, nullptr, [](TClassBuilder<TRcvPayInhDlg>&) {})
VIVUR_DEFINE_CLASS(TRcvPayInhCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TRcvPayInhCDSFrame>& b) {
  using F = TRcvPayInhCDSFrame;
  // The strings are the names the form resource is matched by, so a control or handler renamed in
  // the class must be renamed here and in the resource together.
  b.MemberField("dbg_Rep", &F::dbg_Rep);
  b.MemberField("btn_PayView", &F::btn_PayView);
  b.MemberField("btn_InhView", &F::btn_InhView);
  b.Method("btn_ViewClick", &F::btn_ViewClick);
  b.Method("btn_PayViewClick", &F::btn_PayViewClick);
  b.Method("btn_InhViewClick", &F::btn_InhViewClick);
})
VIVUR_DEFINE_CLASS(TRcvPayInhPrnTmpl, TBalRowsPrnTmpl, nullptr, [](TClassBuilder<TRcvPayInhPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TRcvPayInhPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TRcvPayInhPrnDlg>&) {})

namespace {

TAccCltApp& rpicfApp() { return RcvPayInhApp(); }

// An account's code, name and number of child digits.
struct TAccRead {
  QString Code, Name;
  // Zero means the account has no sub-accounts; both ViewSide and ShowSubAccounts decide by this.
  int Children = 0;
};
TAccRead readAccount(int key) {
  TAccRead r;
  // GetAccInf fills all its outputs at once; level, department and the free-department flag are
  // received only to be dropped.
  int level = 0, dept = 0;
  bool deptFree = false;
  rpicfApp().GetAccInf(key, r.Code, level, r.Children, dept, r.Name, deptFree);
  return r;
}

// The sub-accounts' list of eight columns.
constexpr int kSubAccountsFormKind = 129;
constexpr int kTagDetLevel1 = 22, kRpicfTagDocs = 17;
constexpr quint16 kRpicfKeyEnter = 13, kRpicfKeyF7 = 0x76;
// A shortcut is the modifier bits joined to the key code, so Ctrl+F7 is 0x4000 | 0x76 = 0x4076 and
// Shift+F7 is 0x2076.
constexpr TShortCut kRpicfCtrl = 0x4000, kRpicfShift = 0x2000;

// Tests for exactly one modifier, or for none when state is negative. The mask first drops the
// other bits of the shift state, such as mouse buttons, so a held button does not spoil the match.
// Ctrl+Shift fails the test for ssCtrl, because two bits remain.
bool rpicfOnlyShift(TShiftState shift, int state) {
  const unsigned mods = shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt));
  return mods == (state < 0 ? 0u : (1u << state));
}

// Per side: the menu items' infix, the word of the captions and the
// due-date item's own spelling.
struct TSideTexts {
  const char* Infix;
  const char* Word;
  const char* DueDate;
  const char* ViewHint;
};
// Indexed by TRcvPayInhSide, so the entries must stay in the order receipts, payments, balance.
// Infix becomes part of control and menu item names, so changing it renames them.
const TSideTexts kSides[3] = {
    {"Rcv", "دريافتي", "خلاصه وضعیت سررسید حساب دریافتی",
     "ملاحظه اطلاعات زيرگروه حساب دريافتي تحت مكاننما (Ctrl+Enter)"},
    {"Pay", "پرداختي", "خلاصه وضعیت سررسید حساب پرداختی", "ملاحظه اطلاعات زيرگروه حساب پرداختي تحت مكاننما"},
    {"Inh", "موجودي", "خلاصه وضعیت سررسید حساب موجودی", "ملاحظه اطلاعات زيرگروه حساب موجودي تحت مكاننما"}};

// The ledgers' message of an item stem; 0 for the others.
unsigned ledgerMessage(const QString& stem) {
  if (stem == QLatin1String("AccTrans"))
    return tmmAccTrans;
  if (stem == QLatin1String("DateLedger"))
    return tmmAccDateLedger;
  if (stem == QLatin1String("AccLedger"))
    return tmmAccLedger;
  return 0;
}

// The balance reports' drill-down registry knows the item by the account
// reports' name.
QString drillName(const QString& stem) {
  if (stem == QLatin1String("DueDateLedger"))
    return QStringLiteral("mi_AccDueDateLedger");
  return QStringLiteral("mi_") + stem;
}

// Runs while the base constructor's argument is evaluated, before any member of the frame exists;
// it may therefore use only its own arguments. The window may be null, and then no parent frame is
// set.
std::unique_ptr<TReportParams> makeParams(int formDef, TBalCenterFrame* window) {
  auto p = std::make_unique<TRcvPayInhParams>(window);
  p->ZfdNum = formDef;
  if (window)
    p->ParentFrame = window;
  return p;
}

// The balancing row blank, caption rows on their colour.
TBalRowLook rpicfLookOf(int lineKind, TColor captionColor) {
  if (lineKind == RcvPayInhHiddenRow)
    return {true, false, 0};
  if (lineKind == RcvPayInhCaptionRow)
    return {false, true, captionColor};
  return {};
}

// A closed or empty dataset, a missing field and a null value all count as an account row. The
// null case is the usual one, since account rows leave acc_LineKind empty.
int lineKindOf(const TDataSet* ds) {
  if (!ds || !ds->Active() || ds->IsEmpty())
    return RcvPayInhAccountRow;
  const TField* f = ds->FindField(QStringLiteral("acc_LineKind"));
  return f && !f->IsNull() ? f->AsInteger() : RcvPayInhAccountRow;
}

}  // namespace

// ---- the content frame ----

void TRcvPayInhContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  constexpr int kWidth = 440;
  SetBounds(0, 0, kWidth, 250);
  const char* captions[3] = {"مجموعه حساب دريافتي ", "مجموعه حساب پرداختي ", "مجموعه حساب موجودي "};
  TLabel** labels[3] = {&lbl_RcvSet, &lbl_PaySet, &lbl_InhSet};
  TComboBox** sets[3] = {&cb_RcvSet, &cb_PaySet, &cb_InhSet};
  TSpeedButton** buttons[3] = {&btn_RcvSet, &btn_PaySet, &btn_InhSet};
  TComboBox** modes[3] = {&cb_RcvAppCtrl, &cb_PayAppCtrl, &cb_InhAppCtrl};
  // Each side takes a band 80 high: the set lists lie at 8, 88 and 168, and the show mode lists 32
  // lower. The last one, at 200 and 24 high, ends at 224, inside the frame's 250.
  for (int side = 0; side < 3; ++side) {
    const int top = 8 + side * 80;
    const QString infix = QLatin1String(kSides[side].Infix);
    *labels[side] = PlaceControl<TLabel>(this, this, QStringLiteral("lbl_%1Set").arg(infix), kWidth - 170, top + 2,
                                         160, 20);
    (*labels[side])->SetCaption(u(captions[side]));
    *sets[side] = PlaceControl<TComboBox>(this, this, QStringLiteral("cb_%1Set").arg(infix), 40, top, kWidth - 220, 24);
    (*sets[side])->SetStyle(csDropDownList);
    *buttons[side] = PlaceControl<TSpeedButton>(this, this, QStringLiteral("btn_%1Set").arg(infix), 10, top, 26, 24);
    (*buttons[side])->SetHint(u(SRcvPayInhSetsHint));
    (*buttons[side])->OnClick = [this](TObject* s) { btn_SetClick(s); };
    auto* l = PlaceControl<TLabel>(this, this, QStringLiteral("lbl_%1AppCtrl").arg(infix), kWidth - 170, top + 34,
                                   160, 20);
    l->SetCaption(u("كنترل ظهور بر حسب عمليات"));
    *modes[side] =
        PlaceControl<TComboBox>(this, this, QStringLiteral("cb_%1AppCtrl").arg(infix), 40, top + 32, kWidth - 220, 24);
    (*modes[side])->SetStyle(csDropDownList);
    // The position of an item is the stored show mode: 0 for accounts with a balance, 1 for
    // accounts with turnover, 2 for all accounts. Reordering the items would change the meaning of
    // choices already stored.
    for (const char* item : {"فقط حسابهاي داراي مانده ظاهر شوند", "فقط حسابهاي داراي گردش ظاهر شوند",
                             "تمامي حسابها ظاهر شوند"})
      (*modes[side])->Items()->Add(u(item));
    (*modes[side])->SetItemIndex(0);
  }
}

TComboBox* TRcvPayInhContentFrame::SetCombo(int side) const {
  return side == RcvSide ? cb_RcvSet : side == PaySide ? cb_PaySet : cb_InhSet;
}

TComboBox* TRcvPayInhContentFrame::AppCtrlCombo(int side) const {
  return side == RcvSide ? cb_RcvAppCtrl : side == PaySide ? cb_PayAppCtrl : cb_InhAppCtrl;
}

namespace {

// The set key is kept in the item's object slot as a plain integer cast to a pointer, so it must
// never be dereferenced or freed. With nothing selected the result is -1.
int rpicfComboKey(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i < 0 || i >= combo->Items()->Count() ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

// Refills a set list with the sets in their order, the key's set chosen
// (the first when it is not among them).
void fillSets(TComboBox* combo, int key) {
  rpicfApp().FillAccSetCombo(combo, key);
  if (combo->ItemIndex() < 0 && combo->Items()->Count() > 0)
    combo->SetItemIndex(0);
}

}  // namespace

void TRcvPayInhContentFrame::ParamsToControls(const TRcvPayInhParams& params) {
  for (int side : {RcvSide, PaySide, InhSide}) {
    // A stored mode outside the list is pulled to its nearest end, so 7 selects item 2 and -1
    // selects item 0.
    AppCtrlCombo(side)->SetItemIndex(std::clamp(params.Choice.ShowModes[side], 0, 2));
    fillSets(SetCombo(side), params.Choice.SetKeys[side]);
  }
}

// Raises at the first side without a chosen set, in the order receipts, payments, balance. With
// the lists filled by fillSets this happens only when a list is empty, as the first set is
// otherwise selected. The dialogs call it from their own checks, since ControlsToParams would
// quietly store -1 as the key.
void TRcvPayInhContentFrame::CheckSets() const {
  const char* messages[3] = {SRcvSetNotChosen, SPaySetNotChosen, SInhSetNotChosen};
  for (int side : {RcvSide, PaySide, InhSide}) {
    const TComboBox* c = SetCombo(side);
    if (c->ItemIndex() < 0 || c->ItemIndex() >= c->Items()->Count())
      throw Exception(u(messages[side]));
  }
}

void TRcvPayInhContentFrame::ControlsToParams(TRcvPayInhParams& params) const {
  for (int side : {RcvSide, PaySide, InhSide}) {
    // An empty selection is -1 and becomes mode 0, so ShowModes never receives a negative value
    // here.
    params.Choice.ShowModes[side] = std::max(0, AppCtrlCombo(side)->ItemIndex());
    params.Choice.SetKeys[side] = rpicfComboKey(SetCombo(side));
  }
}

void TRcvPayInhContentFrame::btn_SetClick(TObject* Sender) {
  // One handler serves the three buttons and tells them apart by sender; a sender that is neither
  // of the two named belongs to the receipts.
  const int side = Sender == btn_PaySet ? PaySide : Sender == btn_InhSet ? InhSide : RcvSide;
  TComboBox* combo = SetCombo(side);
  int key = combo->ItemIndex() > 0 ? rpicfComboKey(combo) : -1;
  // The selector writes into a copy, so a cancelled choice cannot disturb key. The list is
  // refilled in both cases.
  int picked = key;
  if (SelectAccSet(picked))
    key = picked;
  fillSets(combo, key);
}

// ---- the dialog ----

void TRcvPayInhDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetCaption(u(SRcvPayInhTitle) + QLatin1Char(' '));
  SetClientWidth(460);
  SetClientHeight(310);
  ContentFrame = PlaceControl<TRcvPayInhContentFrame>(this, this, "ContentFrame", 10, 6, 440, 250);
  btn_OK->SetBounds(354, 274, 96, 28);
  btn_Cancel->SetBounds(250, 274, 96, 28);
  SetActiveControl(ContentFrame->cb_RcvSet);
}

void TRcvPayInhDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->CheckSets();
}

void TRcvPayInhDlg::ControlsToParams(TComponent* reportFrame) {
  // The cast is unchecked: this dialog may be used only with a TRcvPayInhCDSFrame as its report
  // frame. ParamsToControls relies on the same.
  ContentFrame->ControlsToParams(static_cast<TRcvPayInhCDSFrame*>(reportFrame)->GetParams());
}

void TRcvPayInhDlg::ParamsToControls(TComponent* reportFrame) {
  ContentFrame->ParamsToControls(static_cast<TRcvPayInhCDSFrame*>(reportFrame)->GetParams());
}

// ---- the frame ----

TRcvPayInhCDSFrame::TRcvPayInhCDSFrame(int formDef, TBalCenterFrame* window)
    : TReportCDSFrame(makeParams(formDef, window)), window_(window) {
  // DfmResources names a file inside this resource, which can be read only after the resource is
  // registered.
  initRcvPayInhFormResources();
  // The rows are the summary's findings, never written back.
  DynCDS->SetAutoApply(false);
  // The wait form is looked up when the dataset opens, not when the handler is set, so the form
  // current at that moment is used. The handler holds a bare this, which is why the destructor
  // clears it.
  DynCDS->AfterOpen = [this](TDataSet* ds) { GetParams().FillReport(ds, WaitForm, this); };
  DynCDS->OnUseField = [this](QString& name, QString&, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                              bool& changed) { GetParams().ResolvePatternField(name, xml, changed); };
}

TRcvPayInhCDSFrame::~TRcvPayInhCDSFrame() {
  // The dataset outlives this part of the frame.
  DynCDS->AfterOpen = nullptr;
  DynCDS->OnUseField = nullptr;
}

QStringList TRcvPayInhCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/balancesforms/TRcvPayInhCDSFrame.dfm"));
}

void TRcvPayInhCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u(SRcvPayInhTitle));
}

// Applied choices go back to the window, from which ShowRcvPayInh and PrintRcvPayInh start the
// next time. The set names are read after that, from the keys just chosen, because the header
// shows them as ids 160 to 162.
void TRcvPayInhCDSFrame::ApplyParams() {
  TRcvPayInhParams& p = GetParams();
  if (window_)
    window_->RcvPayInhChoice = p.Choice;
  p.ReadSetNames();
  DynCDS->MarkXMLStale();
}

void TRcvPayInhCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  buildMenus();
  TReportCDSFrame::DoCreate();
  // A design instance keeps its menus and buttons but none of the run-time hiding, grid hooks or
  // menu rights below.
  if (DesignInstance)
    return;
  // The rows are computed and not paged, so the editing and paging controls have no use here. Each
  // pointer is tested because a button may be absent.
  for (TToolButton* b : {btn_Delete, btn_Insert, btn_GridEdit, btn_EditByDlg, btn_CancelUpdates, btn_ApplyUpdates,
                         btn_Options, sep_Options, btn_LastPage, btn_NextPage, btn_PrevPage, btn_FirstPage, sep_Page})
    if (b)
      b->SetVisible(false);
  if (pnl_PageNum)
    pnl_PageNum->SetVisible(false);
  if (tb_Detail)
    tb_Detail->SetVisible(false);
  // The look is asked again for the dataset's current row through LineKind, so nothing about a row
  // is cached. The second handler is that of the main view button, so it acts on the receipts
  // account of the row.
  HookBalRowsGrid(
      GetMstGrid(), [this] { return rpicfLookOf(LineKind(), BalSumRowColor); },
      [this](TObject* s) { btn_ViewClick(s); });
  ApplyBalMenuRights({menu_RcvDisplay, menu_PayDisplay, menu_InhDisplay});
}

void TRcvPayInhCDSFrame::buildMenus() {
  TPopupMenu** menus[3] = {&menu_RcvDisplay, &menu_PayDisplay, &menu_InhDisplay};
  // Paired by index with the menus: the inherited view button serves the receipts, and the two
  // buttons of this frame serve the payments and the balance.
  TToolButton* buttons[3] = {btn_View, btn_PayView, btn_InhView};
  for (int side = 0; side < 3; ++side) {
    const TSideTexts& t = kSides[side];
    auto* menu = Create<TPopupMenu>(this);
    menu->SetName(QStringLiteral("menu_%1Display").arg(QLatin1String(t.Infix)));
    *menus[side] = menu;
    const QString word = u(t.Word);
    // Adds one item to the current side's menu. The stem has two uses: with the infix it gives the
    // component name, as in mi_RcvAccTrans, and alone it is the key by which SideItem, openDrill
    // and the popup handler know the item.
    auto add = [&](const char* stem, const QString& caption, int tag, TShortCut shortCut) {
      auto* mi = Create<TMenuItem>(this);
      const QString name = QStringLiteral("mi_%1%2").arg(QLatin1String(t.Infix), QLatin1String(stem));
      // The payments' due-date item keeps its historical spelling.
      mi->SetName(side == PaySide && QLatin1String(stem) == QLatin1String("DueDateLedger")
                      ? QStringLiteral("mi_PayDueDateLegder")
                      : name);
      mi->SetCaption(caption);
      mi->Tag = tag;
      // Only the receipts items get shortcuts; the same keys on three menus would not say which
      // side is meant.
      if (side == RcvSide && shortCut)
        mi->SetShortCut(shortCut);
      menu->Items()->Add(mi);
      const QString s = QString::fromLatin1(stem);
      // A caption starting with a dash is a separator. It gets no click handler and stays out of
      // items_, so the popup handler never looks for a report behind it.
      if (!caption.startsWith(QLatin1Char('-'))) {
        items_[side].emplace_back(mi, s);
        // The side and the stem are captured by value, because the click comes long after
        // buildMenus and its locals are gone.
        mi->OnClick = [this, side, s](TObject*) {
          if (s == QLatin1String("DisplaySubAcc"))
            ShowSubAccounts(side);
          else
            openDrill(side, s);
        };
      }
      return mi;
    };
    add("DisplaySubAcc", u("اطلاعات زيرگروه حساب ") + word, 0, 0);
    add("AccTrans", u("ريز عمليات حساب ") + word, 0, kRpicfCtrl | kRpicfKeyF7);
    add("DateLedger", u("خلاصه عمليات حساب ") + word, 0, kRpicfKeyF7);
    add("AccLedger", u("دفتر حساب ") + word, 0, kRpicfShift | kRpicfKeyF7);
    // A separator carries the tag of the items below it, so that whatever is decided by tag falls
    // on the whole group alike.
    add("Sep1", QStringLiteral("-"), kTagDetLevel1, 0);
    add("AccDet_1", u("تفكيك حساب %1 به تفصيلي 1 (سرجمع)").arg(word), kTagDetLevel1, 0);
    add("AccTransDet_1", u("تفكيك حساب %1 به تفصيلي 1 (گروه بندي شده)").arg(word), kTagDetLevel1, 0);
    add("Sep2", QStringLiteral("-"), kRpicfTagDocs, 0);
    add("DueDateLedger", u(t.DueDate), kRpicfTagDocs, 0);
    add("AccDoc", u("تفكيك حساب %1 به مدارك (سرجمع)").arg(word), kRpicfTagDocs, 0);
    add("AccTransDoc", u("تفكيك حساب %1 به مدارك (گروه بندي شده)").arg(word), kRpicfTagDocs, 0);
    // An item whose report is not in the program is hidden.
    menu->OnPopup = [this, side](TObject*) {
      for (const auto& [item, stem] : items_[side]) {
        if (stem == QLatin1String("DisplaySubAcc"))
          continue;
        // A ledger stem is looked up by its message and any other by its drill name: AccLedger
        // gives tmmAccLedger, while AccDet_1 gives 0 and is sought as mi_AccDet_1. The handler
        // only hides and never shows, so an item hidden for another reason stays hidden.
        const unsigned message = ledgerMessage(stem);
        if (message ? !FindTransMDRepOpener(message) : !FindBalanceAccountDrill(drillName(stem)))
          item->SetVisible(false);
      }
    };
    if (buttons[side]) {
      buttons[side]->SetStyle(tbsDropDown);
      buttons[side]->SetDropdownMenu(menu);
      buttons[side]->SetHint(u(t.ViewHint));
    }
  }
}

// Finds an item by its stem, not its component name, so the differently spelled payments item is
// still found as DueDateLedger. Separators and unknown stems give null.
TMenuItem* TRcvPayInhCDSFrame::SideItem(int side, const char* stem) const {
  for (const auto& [item, s] : items_[side])
    if (s == QLatin1String(stem))
      return item;
  return nullptr;
}

// The account key of a side on the current row, or 0 when there is none. The sides have lists of
// different length: with five receipts accounts and three payments accounts, the fourth row has a
// receipts key but no payments key. Callers treat any value below 1 as nothing to open.
int TRcvPayInhCDSFrame::SideAccKey(int side) const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  const TField* f = DynCDS->FindField(RcvPayInhPrefix(side) + QStringLiteral("_AccKey"));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

int TRcvPayInhCDSFrame::LineKind() const { return lineKindOf(DynCDS.get()); }

void TRcvPayInhCDSFrame::GridToExcelRow(bool&, TColor& Color) {
  if (LineKind() == RcvPayInhCaptionRow)
    Color = BalSumRowColor;
}

void TRcvPayInhCDSFrame::GridToExcelCell(int, bool& Export, TColor&) {
  // The balancing row is blank on the grid, so its cells are kept out of the sheet too.
  if (LineKind() == RcvPayInhHiddenRow)
    Export = false;
}

// ---- drill-downs ----

bool TRcvPayInhCDSFrame::openDrill(int side, const QString& stem) {
  // Returns false without opening anything when the row has no account on this side or there is no
  // window to take the period and conditions from. WndProc passes this result on to whoever sent
  // the message.
  const int key = SideAccKey(side);
  if (key < 1 || !window_)
    return false;
  // Made at the first drill-down and then reused. It is refilled from the window each time, so a
  // drill-down follows the window's present settings. The openers get a bare pointer and the frame
  // stays the owner.
  if (!cumulative_)
    cumulative_ = std::make_unique<TArtParams>();
  cumulative_->AssignCumulative(window_->ArtParams());
  // A non-zero message means one of the three ledgers; every other stem goes through the drill
  // registry under its translated name.
  if (const unsigned message = ledgerMessage(stem))
    return OpenBalLedgerDrill(message, key, cumulative_.get(), window_->ArtConds(), Floating);
  return OpenBalItemDrill(drillName(stem), false, key, cumulative_.get(), window_->ArtConds(), Floating);
}

void TRcvPayInhCDSFrame::ShowSubAccounts(int side) {
  const int key = SideAccKey(side);
  if (key < 1)
    return;
  const TAccRead acc = readAccount(key);
  // Reached from the menu item for an account without children; ViewSide tests the count
  // beforehand and opens the ledger instead. Abort raises a silent exception, so the user sees the
  // message and nothing more.
  if (acc.Children < 1) {
    ShowMessageDlg(u(SBalNoChildren), mtInformation, MsgBtn(mbOK));
    Abort();
  }
  TAccCltApp& a = rpicfApp();
  // Without settings the form definition number is 0.
  const int formDef = a.GetSettings() ? a.GetSettings()->GetFormDefNum(kSubAccountsFormKind) : 0;
  auto* child = Create<TRep8CDSFrame>(brkSubAccounts, window_, this, formDef);
  try {
    // The parent account and the row conditions must be set before OpenData, which reads by them.
    // From creation until the child is docked or floated, a failure frees it here and passes on.
    child->SetParent(key, acc.Code, acc.Name);
    TBalRowConds c;
    c.SetKey = -1;
    c.IncludePrevLeaves = false;
    c.Level = 0;
    c.TreeCtrl = 3;
    c.KeepZeroedSum = false;
    // The sub-accounts follow the show mode of the side they were opened from, so a side showing
    // all accounts lists all its children as well.
    c.AppCtrl = GetParams().Choice.ShowModes[side];
    child->SetParams(c);
    child->OpenData();
    if (Floating)
      child->Float();
    else
      child->Dock();
  } catch (...) {
    child->Free();
    throw;
  }
}

// An account with children opens its sub-accounts and a lowest-level one opens its ledger. A row
// without an account on this side does nothing.
void TRcvPayInhCDSFrame::ViewSide(int side) {
  const int key = SideAccKey(side);
  if (key < 1)
    return;
  if (readAccount(key).Children > 0)
    ShowSubAccounts(side);
  else
    openDrill(side, QStringLiteral("AccLedger"));
}

void TRcvPayInhCDSFrame::btn_ViewClick(TObject*) { ViewSide(RcvSide); }
void TRcvPayInhCDSFrame::btn_PayViewClick(TObject*) { ViewSide(PaySide); }
void TRcvPayInhCDSFrame::btn_InhViewClick(TObject*) { ViewSide(InhSide); }

void TRcvPayInhCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // The base class sees the key first. Each key handled below is then set to 0 so that it is not
  // processed again.
  TReportCDSFrame::FrameKeyDown(key, shift);
  if (key == kRpicfKeyEnter && rpicfOnlyShift(shift, -1)) {
    ClickButton(btn_View);
    key = 0;
  } else if (key == kRpicfKeyEnter && rpicfOnlyShift(shift, ssCtrl)) {
    // The popup opens only when the view button could be used, so the keyboard gives no way around
    // a hidden or disabled button. The key is consumed either way.
    if (btn_View && btn_View->Visible() && btn_View->Enabled()) {
      const QPoint at = QCursor::pos();
      menu_RcvDisplay->Popup(at.x(), at.y());
    }
    key = 0;
  } else if (key == kRpicfKeyF7 && rpicfOnlyShift(shift, ssShift)) {
    openDrill(RcvSide, QStringLiteral("AccLedger"));
    key = 0;
  }
}

void TRcvPayInhCDSFrame::WndProc(TMessage& message) {
  switch (message.Msg) {
    // Messages carry no side, so they are answered for the receipts account of the current row.
    // The drill messages return 1 when a report was opened and 0 otherwise; none of the four goes
    // on to the base class.
    case tmmAskAccKey: message.Result = SideAccKey(RcvSide); return;
    case tmmAccTrans: message.Result = openDrill(RcvSide, QStringLiteral("AccTrans")) ? 1 : 0; return;
    case tmmAccDateLedger: message.Result = openDrill(RcvSide, QStringLiteral("DateLedger")) ? 1 : 0; return;
    case tmmAccLedger: message.Result = openDrill(RcvSide, QStringLiteral("AccLedger")) ? 1 : 0; return;
    default: TReportCDSFrame::WndProc(message);
  }
}

// ---- print from the screen ----

TPrnTemplate* TRcvPayInhCDSFrame::CreatePrnTemplate() { return Create<TRcvPayInhPrnTmpl>(window_); }

void TRcvPayInhCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // Only the choices are copied, so changes made in the print dialog do not touch the parameters
  // of the open screen until they are stored.
  if (auto* t = dynamic_cast<TRcvPayInhPrnTmpl*>(tmpl))
    t->Params().AssignParams(GetParams());
}

TZpdPrintDlg* TRcvPayInhCDSFrame::CreatePrnDlg() { return Create<TRcvPayInhPrnDlg>(nullptr); }

// ---- the print ----

TRcvPayInhPrnTmpl::TRcvPayInhPrnTmpl(TBalCenterFrame* window)
    : TBalRowsPrnTmpl(nullptr, FacBalPrint, RcvPayInhFormKind, Bal8BaseDD().dd_RcvPayInh),
      window_(window),
      params_(std::make_unique<TRcvPayInhParams>(window)),
      copy_(std::make_unique<TBalWindowCopy>()) {
  if (window)
    MainWindow = window->ParentForm;
  // The print fills its dataset through the same parameters class as the screen, but with no frame
  // to pass. Both handlers use params_, so the dataset must not open after that object is gone.
  HookData([this](TDataSet* ds) { params_->FillReport(ds, WaitForm, nullptr); },
           [this](QString& name, QString&, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                  bool& changed) { params_->ResolvePatternField(name, xml, changed); });
}

TRcvPayInhPrnTmpl::TRcvPayInhPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TBalRowsPrnTmpl(owner, dataDef ? dataDef : Bal8BaseDD().dd_RcvPayInh),
      params_(std::make_unique<TRcvPayInhParams>(nullptr)),
      copy_(std::make_unique<TBalWindowCopy>()) {}

// The data is dropped here while params_ and copy_ still exist; they are destroyed only after this
// body has run.
TRcvPayInhPrnTmpl::~TRcvPayInhPrnTmpl() { DropData(); }

void TRcvPayInhPrnTmpl::StoreParams() {
  // Writes the choice back for the next screen or print; a template made without a window has
  // nowhere to write it and only reads the set names.
  if (window_)
    window_->RcvPayInhChoice = params_->Choice;
  params_->ReadSetNames();
}

QVariant TRcvPayInhPrnTmpl::GetVirtualData(int contentId) const {
  QVariant v;
  // The set names come from the parameters, and all other ids from the copied window values. An id
  // neither knows yields an invalid QVariant.
  if (contentId >= 160 && contentId <= 162) {
    params_->GetVirtualValue(contentId, v);
    return v;
  }
  if (copy_->Value(contentId, 1, v) || copy_->SideValue(contentId, false, v))
    return v;
  return QVariant();
}

void TRcvPayInhPrnTmpl::PrepareTheReport(bool background) {
  // What is read of the window is read here, on the user-interface thread:
  // a background print computes from its own copy.
  if (window_) {
    // The copy must be complete before the base class starts the report. Params keeps only the
    // address of source_, and source_ in turn points into copy_, so both are members and live as
    // long as the template.
    copy_->Take(window_, 1);
    source_.Balance = copy_->Balance.get();
    source_.AllDepts = copy_->AllDepts;
    source_.Dept = copy_->Dept;
    source_.OpeningApart = window_->ArtParams().OpeningSpecial;
    params_->SetSource(&source_);
  }
  TBalRowsPrnTmpl::PrepareTheReport(background);
}

void TRcvPayInhPrnTmpl::BeginWait() { WaitForm = ShowTemplateReadingWait(this); }

TBalRowLook TRcvPayInhPrnTmpl::PrintRowLook() {
  // Uses the screen's row rules with the print's own caption colour.
  return rpicfLookOf(lineKindOf(DynCDS.get()), RcvPayInhPrintCaptionColor);
}

QString TRcvPayInhPrnTmpl::PrintTitle() const { return u(SRcvPayInhTitle); }

void TRcvPayInhPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetCaption(QString());
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TRcvPayInhContentFrame>(this, ts_Content, "ContentFrame");
  // Moves the setup page to the end, leaving the content page in front of it; the content page is
  // then the one shown first.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TRcvPayInhPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  ContentFrame->CheckSets();
}

void TRcvPayInhPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  if (auto* t = dynamic_cast<TRcvPayInhPrnTmpl*>(tpl))
    ContentFrame->ParamsToControls(t->Params());
}

void TRcvPayInhPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TRcvPayInhPrnTmpl*>(tpl)) {
    // The controls must be read before StoreParams, which saves the choice and looks up the set
    // names by the new keys. The base class applies its own setup last.
    ContentFrame->ControlsToParams(t->Params());
    t->StoreParams();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

// ---- header values ----

void RcvPayInhGetVData(TObject*, TComponent* comp, TVirtualField* field, QVariant& value) {
  if (!field)
    return;
  // The component may sit at any depth, so its owners are climbed until the report frame is met.
  // When none is found, value is left as it came.
  for (TComponent* c = comp; c; c = c->Owner())
    if (auto* f = dynamic_cast<TRcvPayInhCDSFrame*>(c)) {
      f->GetParams().GetVirtualValue(field->ContentId, value);
      return;
    }
}

void RcvPayInhPrnGetVData(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value) {
  if (!field)
    return;
  // The component is tried first, then the sender, each with its chain of owners; a null start
  // simply ends its loop at once.
  for (TComponent* start : {comp, dynamic_cast<TComponent*>(Sender)})
    for (TComponent* c = start; c; c = c->Owner())
      if (auto* t = dynamic_cast<TRcvPayInhPrnTmpl*>(c)) {
        // Unlike the screen's version, this always assigns, so an unknown id clears the value.
        value = t->GetVirtualData(field->ContentId);
        return;
      }
}

// ---- the window's item ----

void ShowRcvPayInh(TBalCenterFrame* window) {
  // Comes before the frame is created, so a failed check leaves nothing to free.
  window->CheckFormChosen();
  auto* f = Create<TRcvPayInhCDSFrame>(window->ChosenFormDef(), window);
  try {
    // The stored choice must be in place before the run starts, as the dialog fills its controls
    // from these parameters. If the run raises, the frame is freed here.
    f->GetParams().Choice = window->RcvPayInhChoice;
    f->RunReport(true, false);
  } catch (...) {
    f->Free();
    throw;
  }
}

void PrintRcvPayInh(TBalCenterFrame* window) {
  auto* t = Create<TRcvPayInhPrnTmpl>(window);
  TRcvPayInhPrnDlg* dlg = nullptr;
  try {
    t->Params().Choice = window->RcvPayInhChoice;
    // Reads the names of the stored sets at once, so they are known even before the dialog applies
    // a setup.
    t->StoreParams();
    dlg = Create<TRcvPayInhPrnDlg>(nullptr);
  } catch (...) {
    t->Free();
    throw;
  }
  // Outside the try block: from here on the template and the dialog are in the hands of
  // RunBalancePrint.
  RunBalancePrint(window, t, dlg);
}

void RegisterRcvPayInhReports() {
  static std::once_flag once;
  // Repeated calls register nothing more. The same item is registered twice, with false for the
  // screen and true for the print.
  std::call_once(once, [] {
    constexpr int kItem = 10;
    RegisterBalanceOpener(1, kItem, false, [](TBalCenterFrame* w, int) { ShowRcvPayInh(w); });
    RegisterBalanceOpener(1, kItem, true, [](TBalCenterFrame* w, int) { PrintRcvPayInh(w); });
  });
}
