/*
 * Shows the comprehensive trial balance on screen, prints it and exports it to a workbook, all
 * driven by a TTBLParams. Opening the data set triggers the calculation: its handler hands the
 * parameters and the filter to TTBLCalcer, which produces the rows. The tag fields and header
 * texts have to be ready before that, which ApplyParams sees to on screen and OpenData in print.
 * On the screen, menu, keys, view button and window messages meet in OpenDrill, which turns the
 * current row into an account or detail key, with a filter, and opens a ledger or a registered
 * report.
 */
#include "accounting/balances/ui/TBLReport.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/balances/ui/TBLCalcer.h"
#include "accounting/balances/ui/TBLDef.h"
#include "accounting/balances/ui/TBLDlg.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/MainCommands.h"

#include <QCursor>
#include <mutex>

// Q_INIT_RESOURCE must not be used inside a namespace, so this function stands at global scope,
// ahead of the anonymous namespace below.
static void initTBLFormResources() { Q_INIT_RESOURCE(balancesforms); }

VIVUR_DEFINE_CLASS(TTBLCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TTBLCDSFrame>& b) {
  b.MemberField("dbg_Rep", &TTBLCDSFrame::dbg_Rep);
  b.Method("btn_ViewClick", &TTBLCDSFrame::btn_ViewClick);
})
VIVUR_DEFINE_CLASS(TTBLPrnTmpl, TBalRowsPrnTmpl, nullptr, [](TClassBuilder<TTBLPrnTmpl>&) {})

namespace {

TAccCltApp& trApp() { return TBLApp(); }

constexpr quint16 kTrKeyEnter = 13, kTrKeyEsc = 27, kTrKeyF7 = 0x76, kTrKeyF8 = 0x77;
constexpr int kFilterGroup = 4, kImageIndex = 26;
// The menu tag of the items of the receipts-and-payments module.
constexpr int kTrNeedsRcvPay = 0x10;

// True when exactly the given modifiers are held. Ctrl, Shift and Alt are compared and other bits
// of the state, such as mouse buttons, are ignored; with state 0 it means none of the three is
// down.
bool trOnlyShift(TShiftState shift, unsigned state) {
  return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == state;
}

// The header texts' content ids, in the order of texts_.
constexpr int kTrTextIds[] = {200, 101, 102, 103, 104, 201, 105, 130, 131, 132};

// An unset date is 0 and becomes a null value, so a header field stays blank instead of showing
// the zero day.
QVariant trDateOrNull(TDateTime d) { return d == 0 ? QVariant() : QVariant(d); }

// Gives 0 for a closed or empty data set, a field that doesn't exist and a null value alike, so
// callers can treat 0 as "no key" without further tests.
int trIntField(const TDataSet* ds, const QString& name) {
  if (!ds || !ds->Active() || ds->IsEmpty())
    return 0;
  const TField* f = ds->FindField(name);
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// The fields the details menu reads, whatever the form shows.
void markRowKeys(TDataSetDef* def) {
  if (!def)
    return;
  // RowAccKey, RowDetKey, RowFilter and the popup handler look these up by name. A field left out
  // of the data reads as key 0 there, which would hide menu items or change the row's conditions
  // without any message.
  QStringList names{QStringLiteral("tbl_AccKey"), QStringLiteral("tbl_AccCode")};
  for (int n = 1; n <= 5; ++n)
    names << QStringLiteral("tbl_Det%1Key").arg(n);
  for (const QString& n : names)
    if (TDDField* f = def->FindField(n))
      f->AlwaysUsed = true;
}

// The handlers keep params by reference, so it must outlive them; the frame's destructor unhooks
// for that reason. The wait form comes through a function so that it is read when the rows are
// calculated, not when the handlers are set.
void hookDataSet(TDynamicCDS* ds, TTBLParams& params, std::function<TWaitForm*()> wait) {
  ds->SetAutoApply(false);
  ds->AfterOpen = [&params, wait](TDataSet* d) { TTBLCDSFrame::Calculate(params, d, wait()); };
  ds->OnUseField = [&params](QString& name, QString&, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                             bool& changed) { params.ArtParams.UseField(name, xml, changed); };
}

void unhookDataSet(TDynamicCDS* ds) {
  if (!ds)
    return;
  ds->AfterOpen = nullptr;
  ds->OnUseField = nullptr;
  ds->OnXLUseField = nullptr;
}

}  // namespace

// ---- parameters ----

TTBLParams::TTBLParams() : TReportParams(MLBalDD().dd_TBL, TBLKind, kImageIndex, true, nullptr) {
  filter_ = Create<TFilterDef>(nullptr);
  filter_->Kind = kFilterGroup;
}

// The filter is owned here and released with Free. Filter() hands out this same object, so
// receivers must not free it.
TTBLParams::~TTBLParams() { filter_->Free(); }

// The header texts are not copied. A copy has to go through PrepareCaptions before GetVirtualValue
// can return texts that fit it; ApplyParams and OpenData both do this.
void TTBLParams::Assign(const TTBLParams& source) {
  ArtParams.Assign(source.ArtParams);
  filter_->Assign(source.filter_);
  ZfdNum = source.ZfdNum;
}

void TTBLParams::PrepareCaptions() {
  const TTBLArtParams& a = ArtParams;
  // The order must match kTrTextIds, since the two arrays are joined by index: the definition's
  // name at 0 answers content id 200, the code ranges at 5 answer 201 and the filter text at 6
  // answers 105. Adding a text means extending both arrays and texts_ together.
  const QString texts[] = {a.Def->DefName,         a.GetPeriodText(),      a.GetSWKindsText(),
                           a.GetSWStatesText(),    a.GetDeptText(),        a.GetCodeRangesText(),
                           filter_->AsCaptionStr(), a.GetBreakdownText(),  a.GetSWDetailText(),
                           a.GetSWSummaryText()};
  for (size_t i = 0; i < std::size(texts); ++i)
    texts_[i] = texts[i];
}

// Dates are worked out from the parameters at each call, while texts come from the copy
// PrepareCaptions made, so a later change of the parameters shows in the first and not in the
// second. An unknown id leaves value as the caller passed it.
void TTBLParams::GetVirtualValue(int contentId, QVariant& value) const {
  switch (contentId) {
    case 135: value = trDateOrNull(ArtParams.GetStartDate()); return;
    case 136: value = trDateOrNull(ArtParams.GetEndDate()); return;
    case 137: value = trDateOrNull(ArtParams.GetFirstFYStart()); return;
    case 138: value = trDateOrNull(ArtParams.GetDayBeforeStart()); return;
    default: break;
  }
  for (size_t i = 0; i < std::size(kTrTextIds); ++i)
    if (kTrTextIds[i] == contentId) {
      value = texts_[i];
      return;
    }
}

// ---- the frame ----

TTBLCDSFrame::TTBLCDSFrame() : TReportCDSFrame(std::make_unique<TTBLParams>()) {
  // Registers the embedded resources before DfmResources has to read the frame's form from them.
  initTBLFormResources();
  hookDataSet(DynCDS.get(), GetParams(), [this] { return WaitForm; });
}

// Runs before the base class releases the parameters it was given, so no handler is left pointing
// at them while the data set is closed or destroyed.
TTBLCDSFrame::~TTBLCDSFrame() { unhookDataSet(DynCDS.get()); }

QStringList TTBLCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/balancesforms/TTBLCDSFrame.dfm"));
}

void TTBLCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u(STBLTitle));
  buildMenu();
}

// Static and free of any frame state, so that the screen and the print template produce their rows
// by the same path and can't drift apart.
void TTBLCDSFrame::Calculate(TTBLParams& params, TDataSet* dataSet, TWaitForm* wait) {
  WriteBalRows(dataSet, [&] { TTBLCalcer::Execute(params.ArtParams, params.Filter(), dataSet, wait); });
}

// Item names are more than labels: the popup handler and OpenDrill use them to find the registered
// reports, so renaming an item cuts it off from its report. Top-level items carry a module tag in
// Tag, with 0 when no module is required.
void TTBLCDSFrame::buildMenu() {
  menu_Display = Create<TPopupMenu>(this);
  menu_Display->SetName(QStringLiteral("menu_Display"));
  auto item = [this](TMenuItem* parent, TMenuItem*& out, const QString& name, const QString& caption,
                     TShortCut shortCut) {
    out = Create<TMenuItem>(menu_Display);
    out->SetName(name);
    out->SetCaption(caption);
    if (shortCut)
      out->SetShortCut(shortCut);
    (parent ? parent : menu_Display->Items())->Add(out);
    return out;
  };
  auto add = [&](TMenuItem*& out, const char* name, const char* caption, TShortCut shortCut = 0, int tag = 0) {
    item(nullptr, out, QString::fromLatin1(name), u(caption), shortCut)->OnClick = [this](TObject* s) {
      OpenDrill(static_cast<TMenuItem*>(s));
    };
    out->Tag = tag;
  };
  // A shortcut is the modifier bits joined with the key code. F7 serves the account and F8 the
  // detail, with the same pattern on both: Ctrl for the transactions, no modifier for the summary
  // by date and Shift for the ledger.
  const TShortCut ctrl = scCtrl, shift = scShift;
  add(mi_ViewTransList, "mi_ViewTransList", "جزييات سطر تحت مكاننما");
  add(mi_Sep2, "mi_Sep2", "-");
  add(mi_AccTrans, "mi_AccTrans", "ريز عمليات حساب", ctrl | kTrKeyF7);
  add(mi_AccDateLedger, "mi_AccDateLedger", "خلاصه عمليات حساب", kTrKeyF7);
  add(mi_AccLedger, "mi_AccLedger", "دفتر حساب", shift | kTrKeyF7);
  auto group = [&](TMenuItem*& g, std::array<TMenuItem*, 5>& items, const char* name, const char* caption,
                   const char* itemName) {
    item(nullptr, g, QString::fromLatin1(name), u(caption), 0);
    for (int n = 1; n <= 5; ++n) {
      TMenuItem*& mi = items[size_t(n - 1)];
      // The level is part of the name and starts at 1, while the array starts at 0: level 3 is
      // "mi_AccDet_3" and sits in items[2].
      item(g, mi, QString::fromLatin1(itemName).arg(n), u("تفصیلی %1").arg(n), 0);
      // Tag holds the detail level here, not a module tag as in the items made by add, so it must
      // not be passed to IsTagAllowed.
      mi->Tag = n;
      mi->OnClick = [this](TObject* s) { OpenDrill(static_cast<TMenuItem*>(s)); };
    }
  };
  group(mg_AccDet, mi_AccDet, "mg_AccDet", "تفکیک حساب به تفصیلی (سرجمع)", "mi_AccDet_%1");
  group(mg_AccTransDet, mi_AccTransDet, "mg_AccTransDet", "تفكيك حساب به تفصيلي (گروه بندي شده)",
        "mi_AccTransDet_%1");
  add(mi_AccDueDateLedger, "mi_AccDueDateLedger", "خلاصه وضعیت سررسید حساب", 0, kTrNeedsRcvPay);
  add(mi_AccDoc, "mi_AccDoc", "تفكيك حساب به مدارك (سرجمع)", 0, kTrNeedsRcvPay);
  add(mi_AccTransDoc, "mi_AccTransDoc", "تفكيك حساب به مدارك (گروه بندي شده)", 0, kTrNeedsRcvPay);
  add(mi_Sep3, "mi_Sep3", "-");
  add(mi_DetTrans, "mi_DetTrans", "ريز عمليات تفصيلي", ctrl | kTrKeyF8);
  add(mi_DetDateLedger, "mi_DetDateLedger", "خلاصه عمليات تفصيلي", kTrKeyF8);
  add(mi_DetLedger, "mi_DetLedger", "دفتر تفصيلي", shift | kTrKeyF8);
  add(mi_DetAcc, "mi_DetAcc", "تفكيك تفصيلي به حسابها (سرجمع)", ctrl | shift | kTrKeyF8);
  add(mi_DetTransAcc, "mi_DetTransAcc", "تفكيك تفصيلي به حسابها (گروه بندي شده)");
  add(mi_DetDueDateLedger, "mi_DetDueDateLedger", "خلاصه وضعیت سررسید تفصیلی", 0, kTrNeedsRcvPay);
  add(mi_DetDoc, "mi_DetDoc", "تفكيك تفصيلي به مدارك (سرجمع)", 0, kTrNeedsRcvPay);
  add(mi_DetTransDoc, "mi_DetTransDoc", "تفكيك تفصيلي به مدارك (گروه بندي شده)", 0, kTrNeedsRcvPay);
  add(mi_Sep1, "mi_Sep1", "-");
  add(mi_AccDetDateLedger, "mi_AccDetDateLedger", "خلاصه عمليات تركيب حساب و تفصيلي");
  add(mi_AccDetDueDateLedger, "mi_AccDetDueDateLedger", "خلاصه وضعیت سررسید حساب و تفصیلی", 0, kTrNeedsRcvPay);
  add(mi_AccDetDoc, "mi_AccDetDoc", "تفكيك حساب و تفصيلي به مدارك (سرجمع)", 0, kTrNeedsRcvPay);
  add(mi_AccDetTransDoc, "mi_AccDetTransDoc", "تفكيك حساب و تفصيلي به مدارك (گروه بندي شده)", 0, kTrNeedsRcvPay);
  add(mi_Sep4, "mi_Sep4", "-");
  add(mi_AccDetTagDateLedger, "mi_AccDetTagDateLedger", "خلاصه عمليات تركيب حساب، تفصيلي و برچسبها");
  add(mi_AccDetTagDueDateLedger, "mi_AccDetTagDueDateLedger", "خلاصه وضعیت سررسید حساب، تفصيلي و برچسبها", 0,
      kTrNeedsRcvPay);
  add(mi_AccDetTagDoc, "mi_AccDetTagDoc", "تفكيك حساب، تفصيلي و برچسبها به مدارك (سرجمع)", 0, kTrNeedsRcvPay);
  add(mi_AccDetTagTransDoc, "mi_AccDetTagTransDoc", "تفكيك حساب، تفصيلي و برچسبها به مدارك (گروه بندي شده)", 0,
      kTrNeedsRcvPay);
  menu_Display->OnPopup = [this](TObject* s) { menu_DisplayPopup(s); };
}

void TTBLCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // An instance made for the designer stops here and gets neither the popup menu nor the view
  // button's handler.
  if (DesignInstance)
    return;
  PrepareBalRowsScreen(this, menu_Display, STBLViewHint, [this](TObject* s) { btn_ViewClick(s); });
}

void TTBLCDSFrame::ApplyParams() {
  TTBLParams& p = GetParams();
  TDataSetDef* def = DynCDS->GetDataSetDef(nullptr);
  if (def)
    if (TATTagsDef* tags = trApp().TagsDef())
      tags->SetTagFieldsUsed(def, p.ArtParams.TransTagCols, p.ArtParams.AccTagCols);
  // Marks the key fields once more for the definition now in use, together with its tag fields,
  // before the XML is declared stale: a change in the fields used makes the XML built earlier out
  // of date.
  markRowKeys(def);
  p.PrepareCaptions();
  DynCDS->MarkXMLStale();
}

TReportDlg* TTBLCDSFrame::CreateReportDlg() { return Create<TTBLDlg>(nullptr); }

// ---- the current row ----

int TTBLCDSFrame::RowAccKey() const { return std::max(0, trIntField(DynCDS.get(), QStringLiteral("tbl_AccKey"))); }

// The first level with a positive key wins, counting from 1. With keys -1, 0, 57, 80, 0 the result
// is 57; zero and negative keys are passed over, and 0 means that the row has no detail.
int TTBLCDSFrame::RowDetKey() const {
  for (int n = 1; n <= 5; ++n) {
    const int k = trIntField(DynCDS.get(), QStringLiteral("tbl_Det%1Key").arg(n));
    if (k > 0)
      return k;
  }
  return 0;
}

// Returns a new filter that the caller must free: the report's own conditions narrowed to the
// current row's details and, on request, its tag values. If building it fails, it is freed here
// before the exception goes on.
TFilterDef* TTBLCDSFrame::RowFilter(bool withTags) const {
  auto* f = Create<TFilterDef>(nullptr);
  try {
    f->Assign(GetParams().Filter());
    TDataSet* ds = DynCDS.get();
    for (int n = 1; n <= 5; ++n) {
      const TField* field = ds->FindField(QStringLiteral("tbl_Det%1Key").arg(n));
      const int key = field && !field->IsNull() ? field->AsInteger() : 0;
      // Three cases are kept apart: a negative key adds no condition, a positive one is looked up
      // for its code, and zero, null or an absent field still adds a condition with the code left
      // empty. Treating zero like a negative key would widen the drill beyond the row.
      if (key < 0)
        continue;  // the level is not taken
      QString code;
      int level = 0;
      bool group = false, known = false;
      if (key > 0)
        trApp().GetDetCodeLevel(key, code, level, group, known);
      // A converted detail stands for its subtree.
      AddDetCodeCond(n, code, !group, f);
    }
    const TTBLArtParams& a = GetParams().ArtParams;
    if (withTags && a.HasTagCols())
      AddRowTagConds(ds, a.TransTagCols, f, a.AccTagCols);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// Hands out a copy, so a drill can't alter the report's parameters. There is one copy, refreshed
// at each call, so the reference returned earlier shows the newest values and must not be kept as
// a snapshot.
const TArtParams& TTBLCDSFrame::drillParams() {
  if (!drill_)
    drill_ = std::make_unique<TTBLArtParams>();
  drill_->Assign(GetParams().ArtParams);
  return *drill_;
}

// Sets what the menu offers for the current row. It runs at each popup, and FrameKeyDown also
// calls it directly, because the visibility left from an earlier popup may belong to another row.
void TTBLCDSFrame::menu_DisplayPopup(TObject*) {
  const int acc = RowAccKey();
  const bool hasAcc = acc > 0, hasDet = RowDetKey() > 0;
  if (hasAcc)
    if (const TField* code = DynCDS->FindField(QStringLiteral("tbl_AccCode")))
      CaptionBalanceMenu(code->AsString(), menu_Display);
  TAccCltApp& a = trApp();
  // An item needs both its row condition and permission for its module tag; the second test keeps
  // receipts-and-payments items hidden where that module isn't allowed.
  auto avail = [&a](TMenuItem* mi, bool on) { mi->SetVisible(on && a.IsTagAllowed(mi->Tag)); };
  for (TMenuItem* mi : {mi_Sep2, mi_AccTrans, mi_AccDateLedger, mi_AccLedger, mi_Sep1, mi_AccDetDateLedger})
    avail(mi, hasAcc);
  bool anyDet = false, anyTransDet = false;
  for (size_t n = 0; n < 5; ++n) {
    // A level is offered when a report is registered under that item's name, and the group above
    // it when at least one of its five levels is. Visibility is set directly because Tag holds the
    // level here.
    const bool d = hasAcc && FindBalanceAccountDrill(mi_AccDet[n]->Name());
    const bool t = hasAcc && FindBalanceAccountDrill(mi_AccTransDet[n]->Name());
    mi_AccDet[n]->SetVisible(d);
    mi_AccTransDet[n]->SetVisible(t);
    anyDet |= d;
    anyTransDet |= t;
  }
  avail(mg_AccDet, anyDet);
  avail(mg_AccTransDet, anyTransDet);
  const bool tags = hasAcc && GetParams().ArtParams.HasTagCols();
  avail(mi_Sep4, tags);
  avail(mi_AccDetTagDateLedger, tags);
  // The items answered by registered reports, their combinations by the
  // account's item.
  auto answered = [](const TMenuItem* mi) { return FindBalanceAccountDrill(mi->Name()) != nullptr; };
  for (TMenuItem* mi : {mi_AccDueDateLedger, mi_AccDoc, mi_AccTransDoc})
    avail(mi, hasAcc && answered(mi));
  for (TMenuItem* mi : {mi_AccDetDueDateLedger, mi_AccDetDoc, mi_AccDetTransDoc, mi_AccDetTagDueDateLedger,
                        mi_AccDetTagDoc, mi_AccDetTagTransDoc}) {
    bool withTags = false;
    // Whether a combination can be opened depends on its base item's report, not on its own name.
    // The base is used without a null test, so an item added to this list also needs its row in
    // comboBase.
    const TMenuItem* base = comboBase(mi, withTags);
    avail(mi, (withTags ? tags : hasAcc) && answered(base));
  }
  for (TMenuItem* mi : {mi_Sep3, mi_DetTrans, mi_DetDateLedger, mi_DetLedger})
    avail(mi, hasDet);
  for (TMenuItem* mi : {mi_DetAcc, mi_DetTransAcc, mi_DetDueDateLedger, mi_DetDoc, mi_DetTransDoc})
    avail(mi, hasDet && answered(mi));
  // This item is disabled, not hidden, when the row has no account, so the menu keeps its first
  // line.
  mi_ViewTransList->SetEnabled(hasAcc);
}

// Opens the report behind a menu item and tells whether it did. Three routes are tried in order:
// ledgers opened by a message code, combinations opened through a base item under the row's
// conditions, and lastly whatever is registered under the item's own name. An item that sets
// message never reaches the later two.
bool TTBLCDSFrame::OpenDrill(TMenuItem* item) {
  if (!item)
    return false;
  int key = 0;
  unsigned message = 0;
  bool rowConds = false, withTags = false;
  if (item == mi_ViewTransList) {
    key = RowAccKey();
    message = tmmAccTrans;
    // The widest narrowing: details and tags of the row both apply, so the list shows the lines
    // behind this row and not the whole account. RowFilter leaves the tags out when the report has
    // no tag columns.
    rowConds = withTags = true;
  } else if (item == mi_AccDetDateLedger || item == mi_AccDetTagDateLedger) {
    key = RowAccKey();
    message = tmmAccDateLedger;
    rowConds = true;
    withTags = item == mi_AccDetTagDateLedger;
  } else if (item == mi_AccTrans || item == mi_AccDateLedger || item == mi_AccLedger) {
    key = RowAccKey();
    message = item == mi_AccTrans ? tmmAccTrans : item == mi_AccDateLedger ? tmmAccDateLedger : tmmAccLedger;
  } else if (item == mi_DetTrans || item == mi_DetDateLedger || item == mi_DetLedger) {
    key = RowDetKey();
    message = item == mi_DetTrans ? tmmDetTrans : item == mi_DetDateLedger ? tmmDetDateLedger : tmmDetLedger;
  }
  if (message) {
    // Tested before a filter is built, so a row without a key or a ledger without an opener ends
    // here with nothing to release.
    if (key <= 0 || !FindTransMDRepOpener(message))
      return false;
    // Plain account and detail ledgers keep the report's own filter, so they cover the whole
    // account or detail within the report's conditions, not just the current row.
    if (!rowConds)
      return OpenBalLedgerDrill(message, key, &drillParams(), GetParams().Filter(), Floating);
    TFilterDef* f = RowFilter(withTags);
    // The filter is released when this block is left, after the return expression has been
    // evaluated, so it stays alive during the call and is freed even if the call throws.
    struct Free {
      TFilterDef* f;
      ~Free() { f->Free(); }
    } free{f};
    return OpenBalLedgerDrill(message, key, &drillParams(), f, Floating);
  }
  // The combination items: the account's report under the row's
  // conditions.
  if (TMenuItem* base = comboBase(item, withTags)) {
    key = RowAccKey();
    if (key <= 0 || !FindBalanceAccountDrill(base->Name()))
      return false;
    TFilterDef* f = RowFilter(withTags);
    struct Free {
      TFilterDef* f;
      ~Free() { f->Free(); }
    } free{f};
    return OpenBalItemDrill(base->Name(), false, key, &drillParams(), f, Floating);
  }
  // The breakdowns, due-date summaries and document analyses answer
  // through the items they registered.
  const bool detail = item == mi_DetAcc || item == mi_DetTransAcc || item == mi_DetDueDateLedger ||
                      item == mi_DetDoc || item == mi_DetTransDoc;
  // Items left at this point take the detail key if they are among the five above and the account
  // key otherwise: "mi_AccDet_3" goes with the account key, and the level is carried by the name
  // alone.
  key = detail ? RowDetKey() : RowAccKey();
  return OpenBalItemDrill(item->Name(), detail, key, &drillParams(), GetParams().Filter(), Floating);
}

// Maps a combination item to the account item whose report answers it and says whether the row's
// tags take part. For any other item it returns null and leaves withTags unchanged.
TMenuItem* TTBLCDSFrame::comboBase(const TMenuItem* item, bool& withTags) const {
  const struct {
    TMenuItem* combo;
    TMenuItem* base;
    bool tags;
  } combos[] = {{mi_AccDetDueDateLedger, mi_AccDueDateLedger, false},
                {mi_AccDetDoc, mi_AccDoc, false},
                {mi_AccDetTransDoc, mi_AccTransDoc, false},
                {mi_AccDetTagDueDateLedger, mi_AccDueDateLedger, true},
                {mi_AccDetTagDoc, mi_AccDoc, true},
                {mi_AccDetTagTransDoc, mi_AccTransDoc, true}};
  for (const auto& c : combos)
    if (item == c.combo) {
      withTags = c.tags;
      return c.base;
    }
  return nullptr;
}

void TTBLCDSFrame::btn_ViewClick(TObject*) {
  if (OpenDrill(mi_ViewTransList))
    return;
  // Without an account the menu offers what the row has.
  const QPoint at = QCursor::pos();
  menu_Display->Popup(at.x(), at.y());
}

void TTBLCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (key == kTrKeyEsc && trOnlyShift(shift, 0) && dbg_Rep && dbg_Rep->SelectedCount() > 0)
    return;  // marked rows: Esc clears the marks, the frame stays
  // The base class gets the key first and by reference; if it sets the key to 0, none of the tests
  // below apply.
  TReportCDSFrame::FrameKeyDown(key, shift);
  if (key == kTrKeyEnter && trOnlyShift(shift, 0)) {
    if (btn_View && btn_View->Enabled())
      btn_ViewClick(nullptr);
    // Enter is consumed even when the view button is missing or disabled, so it isn't handled
    // again further on.
    key = 0;
  } else if (key == kTrKeyEnter && trOnlyShift(shift, 1u << ssCtrl)) {
    const QPoint at = QCursor::pos();
    menu_Display->Popup(at.x(), at.y());
    key = 0;
  } else if (key == kTrKeyF8 && trOnlyShift(shift, (1u << ssCtrl) | (1u << ssShift))) {
    // The shortcut can arrive without the menu having been opened for this row, so the visibility
    // is worked out again before it is used as the test.
    menu_DisplayPopup(nullptr);
    if (mi_DetAcc->Visible() && mi_DetAcc->Enabled())
      OpenDrill(mi_DetAcc);
    key = 0;
  }
}

// Other windows can ask for the row's keys or start a drill by message. The drills take the same
// path as the menu, and Result is 1 when a report was opened and 0 when not; the cases here don't
// reach the base class.
void TTBLCDSFrame::WndProc(TMessage& message) {
  switch (message.Msg) {
    case tmmAskAccKey: message.Result = RowAccKey(); return;
    case tmmAskDetKey: message.Result = RowDetKey(); return;
    case tmmAccTrans: message.Result = OpenDrill(mi_AccTrans) ? 1 : 0; return;
    case tmmAccDateLedger: message.Result = OpenDrill(mi_AccDateLedger) ? 1 : 0; return;
    case tmmAccLedger: message.Result = OpenDrill(mi_AccLedger) ? 1 : 0; return;
    case tmmDetTrans: message.Result = OpenDrill(mi_DetTrans) ? 1 : 0; return;
    case tmmDetDateLedger: message.Result = OpenDrill(mi_DetDateLedger) ? 1 : 0; return;
    case tmmDetLedger: message.Result = OpenDrill(mi_DetLedger) ? 1 : 0; return;
    default: TReportCDSFrame::WndProc(message);
  }
}

void TTBLCDSFrame::GetGroupedBalValue(int contentId, QVariant& value) const {
  GetParams().GetVirtualValue(contentId, value);
}

// ---- print from the screen ----

TPrnTemplate* TTBLCDSFrame::CreatePrnTemplate() { return Create<TTBLPrnTmpl>(nullptr); }

void TTBLCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) { CopyParamsToPrint(tmpl, GetParams()); }

TZpdPrintDlg* TTBLCDSFrame::CreatePrnDlg() { return Create<TTBLPrnDlg>(nullptr); }

// ---- the print ----

TTBLPrnTmpl::TTBLPrnTmpl(TComponent* owner) : TBalParamsPrnTmpl(owner, FacTBL, TBLKind, MLBalDD().dd_TBL) {
  hookData();
}

TTBLPrnTmpl::TTBLPrnTmpl(TComponent* owner, ForExport)
    : TBalParamsPrnTmpl(owner, TBLKind, MLBalDD().dd_TBL, ForExport{}) {
  hookData();
}

// The handlers reach the parameters through the template, so that
// CreateParams may replace them.
void TTBLPrnTmpl::hookData() {
  HookData([this](TDataSet* ds) { TTBLCDSFrame::Calculate(*params_, ds, WaitForm); },
           [this](QString& name, QString&, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                  bool& changed) { params_->ArtParams.UseField(name, xml, changed); });
  // Spreadsheet columns are resolved by name through TBLXLUseField, apart from OnUseField, which
  // works from a field's XML.
  if (DynCDS)
    DynCDS->OnXLUseField = [](TDataSetDef*, const QString& col, QString& name, QString& pat, QString&, bool&) {
      TBLXLUseField(col, name, pat);
    };
}

TTBLPrnTmpl::TTBLPrnTmpl(TComponent* owner, TDataDef* dataDef) : TBalParamsPrnTmpl(owner, dataDef) {}

// The right is checked before anything is created. The new object may replace an earlier one,
// which the data handlers tolerate because they read params_ when they run.
void TTBLPrnTmpl::CreateParams(TDataDef* dataDef) {
  trApp().CheckRight(FacTBL);
  TBalParamsPrnTmpl::CreateParams(dataDef);
  params_ = std::make_unique<TTBLParams>();
}

void TTBLPrnTmpl::OpenData(bool inThread) {
  TDataSetDef* def = DynCDS->GetDataSetDef(nullptr);
  if (def)
    if (TATTagsDef* tags = trApp().TagsDef())
      tags->SetTagFieldsUsed(def, params_->ArtParams.TransTagCols, params_->ArtParams.AccTagCols);
  // The texts and the tag fields must be settled before the base call opens the data. The key
  // fields of the details menu are not marked here, as a print has no current row to drill from.
  params_->PrepareCaptions();
  DynCDS->MarkXMLStale();
  TSimpleTemplate::OpenData(inThread);
}

QString TTBLPrnTmpl::PrintTitle() const { return u(STBLTitle); }

// ---- the export into a workbook ----

namespace {

class TTBLXLExport : public TXLTemplateExport {
 public:
  using TXLTemplateExport::TXLTemplateExport;
  void AddExtraDataSets(std::vector<TObject*>& list) override {
    TXLTemplateExport::AddExtraDataSets(list);
    // The list receives a bare pointer into the template's parameters, which stay owned by the
    // template. The cast holds because CreateForExcel builds this exporter's template as a
    // TTBLPrnTmpl.
    list.push_back(&static_cast<TTBLPrnTmpl*>(Template)->Params().ArtParams);
  }
};

// The value fields "<prefix>n" of the enabled tags of `tags` that `def` has.
void showEnabledTags(TDataSetDef* def, const TATTags* tags, const char* prefix) {
  // Tags are numbered from 1, so the third enabled account tag field is sought as "acc_Tag3".
  // Fields of disabled tags keep the visibility they had, and tags without a field in the
  // definition are skipped.
  for (int n = 1; n <= tags->Count(); ++n)
    if (tags->GetTag(n)->Enabled)
      if (TDDField* f = def->FindField(QString::fromLatin1(prefix) + QString::number(n)))
        f->Visible = true;
}

}  // namespace

// The leading :: reaches the shared function, which this member's name would otherwise hide. It
// gets two factories, one for the template in its export form and one for the exporter; the tag
// fields are made visible afterwards, on the definition of the finished template.
std::unique_ptr<TXLTemplateExport> TTBLPrnTmpl::CreateForExcel(TDataDef* dataDef, const TXLListObjects& listObjects) {
  auto x = ::CreateForExcel(
      [](IAppServer*, TDataDef*) -> TPrnTemplate* { return Create<TTBLPrnTmpl>(nullptr, ForExport{}); }, dataDef,
      listObjects,
      [](TPrnTemplate* t, TDataDef* def, const TXLListObjects& objects) {
        return std::make_unique<TTBLXLExport>(t, def, objects);
      });
  TDataSetDef* def = x->Template->DynCDS->GetDataSetDef(nullptr);
  if (const TATTagsDef* tags = trApp().TagsDef(); tags && def) {
    showEnabledTags(def, tags->AccTags(), "acc_Tag");
    showEnabledTags(def, tags->TransTags(), "tr_Tag");
  }
  return x;
}

// ---- the spreadsheet's columns ----

bool TBLXLUseField(const QString& colName, QString& fieldName, QString& patFieldName) {
  // Turns a workbook column name into a field name and the pattern field it derives from. The
  // "tbl_" prefix is optional and matched in any case. On false both output strings are left
  // untouched.
  QString col = colName;
  if (col.startsWith(QLatin1String("tbl_"), Qt::CaseInsensitive))
    col = col.mid(4);
  // kind * 6 + category: the six names of one kind, kinds by the digit.
  static const char* const amounts[] = {"DEB", "CRE", "DEBREMPOS", "CREREMPOS", "DEBREM", "CREREM"};
  // A name ending in 1 to 5 may be an amount: "tbl_CREREM2" has stem CREREM at index 5 and digit
  // 2, giving 6 * 1 + 5 = 11 and so tbl_Amnt_11. The results run from 0 for DEB1 to 29 for
  // CREREM5. A name whose stem doesn't match goes on to the test below, as "AccPatCode_L3" must.
  if (!col.isEmpty() && col.back() >= QLatin1Char('1') && col.back() <= QLatin1Char('5')) {
    const QString stem = col.left(col.size() - 1);
    for (int i = 0; i < 6; ++i)
      if (stem.compare(QLatin1String(amounts[i]), Qt::CaseInsensitive) == 0) {
        patFieldName = QStringLiteral("tbl_Amnt");
        fieldName = QStringLiteral("tbl_Amnt_%1").arg(6 * (col.back().digitValue() - 1) + i);
        return true;
      }
  }
  const QString name = QStringLiteral("tbl_") + col;
  if (!name.startsWith(QLatin1String("tbl_AccPat")))
    return false;
  // Skips the ten characters of "tbl_AccPat" and splits at the first underscore:
  // "tbl_AccPatCode_L3" gives part "Code" and option "L3", then pattern field tbl_AccPatCode and
  // field tbl_AccPatCode_L3.
  const QString rest = name.mid(10);
  const int us = rest.indexOf(QLatin1Char('_'));
  if (us < 0)
    return false;
  const QString part = rest.left(us), option = rest.mid(us + 1);
  static const char* const parts[] = {"Key",     "Code",    "Name",  "CodeName", "OCode",
                                      "OName",   "GovCode", "GovDesc", "Shaba",  "GovAccCode"};
  auto number = [](const QString& s) {
    bool ok = false;
    s.toUInt(&ok);
    return ok && !s.isEmpty();
  };
  // Accepts M, or IPL or L followed by a number. A bare "L" or "IPL" is refused, since the number
  // test fails on an empty string. Unlike the amount names, options and parts are compared with
  // case.
  const bool optionOk = option == QLatin1String("M") ||
                        (option.startsWith(QLatin1String("IPL")) && number(option.mid(3))) ||
                        (option.startsWith(QLatin1Char('L')) && number(option.mid(1)));
  if (!optionOk || std::none_of(std::begin(parts), std::end(parts),
                                [&part](const char* p) { return part == QLatin1String(p); }))
    return false;
  patFieldName = QStringLiteral("tbl_AccPat") + part;
  fieldName = patFieldName + QLatin1Char('_') + option;
  return true;
}

// ---- openers ----

TTBLCDSFrame* ShowTBLReport() { return ShowBalPagesReport<TTBLCDSFrame>(FacTBL); }

// The once flag keeps a repeated call from adding the menu command a second time.
void RegisterTBLReport() {
  static std::once_flag once;
  std::call_once(once, [] { RegisterMainCommand(QStringLiteral("mi_TBL"), [] { ShowTBLReport(); }); });
}
