/*
 * Builds the screen frame and the print template for reports whose rows are members of one set.
 * Creating the frame makes the chart button and the drill-down menu of its own twin; a menu click
 * reads the member key of the current row and opens another report on it with this report's
 * voucher choice. Breakdown items go through one program-wide map of openers keyed by menu item
 * name, so an opener has to be registered before the frame is created for its item to be usable.
 * The full print template asks for the rights while it is being constructed, the design one when
 * its parameters are created.
 */
#include "accounting/ledgers/ui/SetMemberRep.h"

#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "accounting/ledgers/ui/LedgerMDRep.h"
#include "accounting/ledgers/ui/SetReports_p.h"
#include "accounting/ledgers/ui/TransMDReps_p.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/main/MainCommands.h"

#include <map>

VIVUR_DEFINE_CLASS(TSetMemberCDSFrame, TBaseTransMDRepCDSFrame, nullptr, [](TClassBuilder<TSetMemberCDSFrame>& b) {
  b.Method("btn_ChartClick", &TSetMemberCDSFrame::btn_ChartClick);
})
VIVUR_DEFINE_CLASS(TSetMemberPrnTmpl, TBaseTransMDRepPrnTmpl, nullptr, [](TClassBuilder<TSetMemberPrnTmpl>&) {})

using namespace transmdreps;

namespace {

// The map is built on first use, so openers can be registered at start-up in any order, even from
// static initializers of other units.
std::map<QString, TSetMemberBreakdown>& breakdowns() {
  static std::map<QString, TSetMemberBreakdown> openers;
  return openers;
}

int smrOpenRight(const TSetMemberPrnKind& k, bool detail) { return detail ? k.DetRight : k.AccRight; }

// Runs while the base constructor's arguments are evaluated, so a refused right ends the
// construction before any part of the template is built.
TDataSetDef* linesWithRights(const TSetMemberPrnKind& k, bool detail) {
  setreports::RequirePrintRights(smrOpenRight(k, detail), k.PrintRight);
  return k.Lines(detail);
}

}  // namespace

// A second opener under the same name replaces the first. Frames already on screen keep the
// enabled state their items got in DoCreate, as the map is not consulted again to enable them.
void SetSetMemberBreakdown(const QString& item, TSetMemberBreakdown opener) {
  if (opener)
    breakdowns()[item] = std::move(opener);
  else
    breakdowns().erase(item);
}

TSetMemberCDSFrame::TSetMemberCDSFrame(std::unique_ptr<TBaseTransMDRepParams> params, bool detail,
                                       const TSetMemberFrameTexts& texts)
    : TBaseTransMDRepCDSFrame(std::move(params)), Detail(detail), texts_(texts) {}

void TSetMemberCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TBaseTransMDRepCDSFrame::DoCreate();
  if (btn_NextPage)
    btn_NextPage->SetHint(u("مجموعه بعد"));
  if (btn_PrevPage)
    btn_PrevPage->SetHint(u("مجموعه قبل"));
  if (tb_Master) {
    btn_Chart = Create<TToolButton>(this);
    btn_Chart->SetName(QStringLiteral("btn_Chart"));
    btn_Chart->SetParent(tb_Master);
    btn_Chart->SetHint(u(texts_.ChartHint));
    btn_Chart->OnClick = [this](TObject* s) { btn_ChartClick(s); };
  }
  menu_Display = Create<TPopupMenu>(this);
  menu_Display->SetName(QStringLiteral("menu_Display"));
  // Each item's tag is its main-window command's: shown only when the
  // user may use what it names.
  auto item = [this](const char* name, const char* caption, const char* shortCut) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(u(caption));
    if (shortCut && texts_.ShortCuts)
      mi->SetShortCut(TextToShortCut(QString::fromLatin1(shortCut)));
    // The item's name is also the key into the main command table, so renaming an item here cuts
    // it off from its command's tag.
    if (const TMainCommandRow* row = FindMainCommandRow(QString::fromLatin1(name)))
      mi->Tag = row->Tag;
    mi->OnClick = [this](TObject* s) { mi_DrillClick(s); };
    menu_Display->Items()->Add(mi);
    return mi;
  };
  // The items of the other twin stay null; the pointer comparisons in mi_DrillClick and the null
  // test in the breakdown loop below count on that.
  if (Detail) {
    mi_DetTrans = item("mi_DetTrans", "ريز عمليات تفصيلي", "Ctrl+F8");
    mi_DetDateLedger = item("mi_DetDateLedger", "خلاصه عمليات تفصيلي", "F8");
    mi_DetLedger = item("mi_DetLedger", "دفتر تفصيلي", "Shift+F8");
    mi_DetAcc = item("mi_DetAcc", "تفكيك تفصيلي به حسابها (سرجمع)", "Ctrl+Shift+F8");
    mi_DetTransAcc = item("mi_DetTransAcc", "تفكيك تفصيلي به حسابها (گروه بندي شده)", nullptr);
  } else {
    mi_AccTrans = item("mi_AccTrans", "ريز عمليات حساب", "Ctrl+F7");
    mi_AccDateLedger = item("mi_AccDateLedger", "خلاصه عمليات حساب", "F7");
    mi_AccLedger = item("mi_AccLedger", "دفتر حساب", "Shift+F7");
    mi_AccDet_1 = item("mi_AccDet_1", "تفكيك حساب به تفصيلي 1 (سرجمع)", nullptr);
    mi_AccTransDet_1 = item("mi_AccTransDet_1", "تفكيك حساب به تفصيلي 1 (گروه بندي شده)", nullptr);
  }
  if (btn_View) {
    btn_View->SetVisible(true);
    btn_View->SetHint(u(Detail ? texts_.DetViewHint : "ملاحظه اطلاعات زيرگروه حساب تحت مكان نما (Ctrl+Enter)"));
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(menu_Display);
    // Passes the first menu item instead of the button, because mi_DrillClick ignores a sender
    // that is not a menu item.
    btn_View->OnClick = [this](TObject*) { mi_DrillClick(Detail ? mi_DetTrans : mi_AccTrans); };
  }
  if (DesignInstance)
    return;
  SetCaption(u(Detail ? texts_.DetCaption : texts_.AccCaption));
  // Rights come before the breakdown loop. That loop can only disable, so an item without an
  // opener ends up disabled whatever the rights step did.
  for (int i = 0; i < menu_Display->Items()->Count(); ++i)
    app().ApplyMenuRights(menu_Display->Items()->Items(i));
  // A breakdown waits for its module's opener.
  for (TMenuItem* mi : {mi_AccDet_1, mi_AccTransDet_1, mi_DetAcc, mi_DetTransAcc})
    if (mi && !HasBreakdown(mi->Name()))
      mi->SetEnabled(false);
}

void TSetMemberCDSFrame::ApplyParams() {
  // One list serves both twins: names the master definition does not have are skipped.
  for (const char* f : {"as_Key", "as_Name", "ds_Key", "ds_Name"}) {
    QString name = QString::fromLatin1(f);
    if (masterDef()->FindField(name))
      masterDef()->UseField(name, nullptr, QString());
  }
  // CurrentMemberKey reads this field from the lines dataset, so it has to be fetched even when no
  // visible column shows it.
  QString key = QString::fromLatin1(Detail ? texts_.DetKeyField : texts_.AccKeyField);
  linesDef()->UseField(key, nullptr, QString());
  TBaseTransMDRepCDSFrame::ApplyParams();
}

void TSetMemberCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TBaseTransMDRepPrnTmpl*>(tmpl); t && t->Params)
    t->Params->AssignParams(GetParams());
}

int TSetMemberCDSFrame::CurrentMemberKey() {
  return currentInt(LinesCDS(), Detail ? texts_.DetKeyField : texts_.AccKeyField);
}

// A twin answers for its own kind and gives 0 for the other: on a detail set's row with member key
// 57 the detail key is 57 and the account key 0.
int TSetMemberCDSFrame::GetCurrentAccKey() { return Detail ? 0 : CurrentMemberKey(); }

int TSetMemberCDSFrame::GetCurrentDetKey() { return Detail ? CurrentMemberKey() : 0; }

void TSetMemberCDSFrame::mi_DrillClick(TObject* Sender) {
  auto* mi = dynamic_cast<TMenuItem*>(Sender);
  const int key = CurrentMemberKey();
  // A null item has to leave here, since on the detail twin it would equal the unset mi_AccTrans
  // below and open an account report with a detail's key.
  if (!mi || !mi->Enabled() || key <= 0)
    return;
  // The two ledgers are given the voucher choice but not the lines filter, so they can show lines
  // that this report leaves out.
  const TBaseTransMDRepParams& p = GetParams();
  const TArtParams* art = &p.ArtParams();
  const TFilterDef* filter = p.DetFilter();
  if (mi == mi_AccTrans)
    ShowAccTransMDRep(key, art, filter, -1, Floating);
  else if (mi == mi_AccDateLedger)
    ShowAccDateLedger(key, art, filter, Floating);
  else if (mi == mi_AccLedger)
    ShowAccLedger(key, art, Floating, -1);
  else if (mi == mi_DetTrans)
    ShowDetTransMDRep(key, art, filter, -1, Floating);
  else if (mi == mi_DetDateLedger)
    ShowDetDateLedger(key, art, filter, Floating);
  else if (mi == mi_DetLedger)
    ShowDetLedger(key, art, Floating, -1);
  else if (HasBreakdown(mi->Name()))
    OpenBreakdown(mi->Name(), key, art, filter);
}

bool TSetMemberCDSFrame::HasBreakdown(const QString& item) const { return breakdowns().count(item) > 0; }

void TSetMemberCDSFrame::OpenBreakdown(const QString& item, int key, const TArtParams* artParams,
                                       const TFilterDef* filter) {
  // Uses find because operator[] would insert an empty opener, after which HasBreakdown would
  // report the item as available.
  if (auto it = breakdowns().find(item); it != breakdowns().end())
    it->second(key, artParams, filter, Floating);
}

// ---- the print template ----

TSetMemberPrnTmpl::TSetMemberPrnTmpl(TComponent* owner, bool detail, const TSetMemberPrnKind& kind)
    : TBaseTransMDRepPrnTmpl(owner, detail ? kind.DetKind : kind.AccKind, linesWithRights(kind, detail),
                             kind.DataDef(detail)),
      Detail(detail),
      kind_(kind) {}

// Asks for no rights, as the lines definition is taken directly. In both constructors the kind is
// kept by reference, so it must outlive the template, as a constant at namespace scope does.
TSetMemberPrnTmpl::TSetMemberPrnTmpl(TComponent* owner, bool detail, const TSetMemberPrnKind& kind, TDataDef* dataDef)
    : TBaseTransMDRepPrnTmpl(owner, kind.Lines(detail), dataDef), Detail(detail), kind_(kind) {}

void TSetMemberPrnTmpl::CreateParams(TDataDef* dataDef) {
  LinesDataSetDef = kind_.Lines(Detail);
  // Covers templates made by the design constructor: a missing right raises an exception before
  // the inherited step creates the parameters.
  setreports::CheckPrintRights(smrOpenRight(kind_, Detail), kind_.PrintRight);
  TBaseTransMDRepPrnTmpl::CreateParams(dataDef);
}

void TSetMemberPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TBaseTransMDRepPrnTmpl::BindDataDef(dataDef);
  if (DynCDS)
    bindPrint(this, Detail ? "ds_Name" : "as_Name");
}
