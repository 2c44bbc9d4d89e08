/*
 * Shows and prints the balance by account operation patterns. TAPBalParams holds the user's
 * choices and, in Prepare, rewrites a dataset definition's table SQL, row condition and order and
 * refreshes the header texts; the screen frame and the print template both go through it and then
 * mark their dataset's XML stale. On the screen the frame turns the current row into drill-downs:
 * menu items, keys and window messages end in OpenDrill, which passes the row's key, the report's
 * range settings and a line filter to an opener found by message number or item name.
 */
#include "accounting/balances/ui/APBalReport.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/balances/ui/APBalDlg.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "client/TextFilters.h"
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
#include "ui/framework/SortDef.h"
#include "ui/main/MainCommands.h"

#include <QCursor>
#include <algorithm>
#include <mutex>

static void initAPBalFormResources() { Q_INIT_RESOURCE(balancesforms); }

VIVUR_DEFINE_CLASS(TAPBalCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TAPBalCDSFrame>& b) {
  b.MemberField("dbg_Rep", &TAPBalCDSFrame::dbg_Rep);
  b.Method("btn_ViewClick", &TAPBalCDSFrame::btn_ViewClick);
})
VIVUR_DEFINE_CLASS(TAPBalPrnTmpl, TBalRowsPrnTmpl, nullptr, [](TClassBuilder<TAPBalPrnTmpl>&) {})

namespace {

const TATTag* transTag(int n) {
  const TAccCltApp* a = AccCltApp();
  const TATTagsDef* def = a ? a->TagsDef() : nullptr;
  return def ? def->TransTags()->GetTag(n) : nullptr;
}

bool tagEnabled(int n) {
  const TATTag* t = transTag(n);
  return t && t->Enabled;
}

constexpr quint16 kKeyEnter = 13, kKeyEsc = 27, kKeyF7 = 0x76, kKeyF8 = 0x77;

// Only Ctrl, Shift and Alt are compared, and they must equal the wanted state exactly: with state
// 0, Ctrl+Enter is not taken for Enter, while other bits in the shift state are ignored.
bool onlyShift(TShiftState shift, unsigned state) {
  return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == state;
}

// The header texts' content ids, in the order of texts_.
constexpr int kTextIds[] = {101, 102, 103, 104, 105, 130, 131, 132, 201, 202, 203, APBalRowOrderContentId};

const char* const RemCtrlCaptions[] = {"انجام نشود", "فقط حسابهاي داراي ماهيت بدهکار کنترل شوند",
                                       "فقط حسابهاي داراي ماهيت بستانکار کنترل شوند",
                                       "حسابهاي داراي ماهيت بدهکار و بستانکار کنترل شوند"};

// "(ap_RemCtrl = k) and (IsNull(wrong, 0) > IsNull(right, 0))": rows of
// accounts of control k whose remainder lies on the other side.
QString wrongSide(int ctrl) {
  // For control 1 a row with debit 100 and credit 250 matches, because credit is the wrong side;
  // equal amounts match neither control, and a null amount counts as 0.
  const char* wrong = ctrl == 1 ? "apb_Cre" : "apb_Deb";
  const char* right = ctrl == 1 ? "apb_Deb" : "apb_Cre";
  return QStringLiteral("(%1 = %2) and (IsNull(%3, 0) > IsNull(%4, 0))")
      .arg(QStringLiteral("ap_RemCtrl"), QString::number(ctrl), QLatin1String(wrong), QLatin1String(right));
}

// Builds the condition as (a) AND (b). The brackets keep a part that contains an "or", such as the
// one for control 3, from mixing with its neighbours; an empty part adds nothing.
void andPart(QString& where, const QString& part) {
  if (part.isEmpty())
    return;
  if (!where.isEmpty())
    where += QStringLiteral(" AND ");
  where += QLatin1Char('(') + part + QLatin1Char(')');
}

// Gives 0 whenever there is no value to read: no dataset, a closed or empty one, an unknown field
// or a null. Code that reads keys therefore takes only values above 0 as present.
int intField(const TDataSet* ds, const QString& name) {
  if (!ds || !ds->Active() || ds->IsEmpty())
    return 0;
  const TField* f = ds->FindField(name);
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

}  // namespace

// ---- parameters ----

TAPBalParams::TAPBalParams() : TReportParams(MLBalDD().dd_APBal, APBalKind, 26, true, nullptr) {
  // holder_ owns the two filters and the sort definition, so freeing it in the destructor releases
  // all three.
  holder_ = Create<TComponent>(nullptr);
  transFilter_ = Create<TFilterDef>(holder_);
  rowFilter_ = Create<TFilterDef>(holder_);
  rowOrder_ = Create<TSortDef>(holder_);
}

TAPBalParams::~TAPBalParams() { holder_->Free(); }

void TAPBalParams::Assign(const TAPBalParams& source) {
  RemCtrlKind = source.RemCtrlKind;
  Art.Assign(source.Art);
  rowOrder_->Assign(source.rowOrder_);
  transFilter_->Assign(source.transFilter_);
  rowFilter_->Assign(source.rowFilter_);
  ZfdNum = source.ZfdNum;
}

QString TAPBalParams::RemCtrlCaption(int kind) {
  return kind >= 0 && kind < int(std::size(RemCtrlCaptions)) ? u(RemCtrlCaptions[kind]) : QString();
}

void TAPBalParams::PrepareTable(TDataSetDef* def) {
  // The lines' conditions become part of the table SQL, while the rows' conditions are set apart,
  // as the where clause, in SetRowWhere.
  def->TableSQL = Art.GetBalSQ(transFilter_);
  // Accounts without a pattern keep their row: the pattern is joined
  // outer, as in the sub-select.
  if (TDSDJoinTable* j = def->FindJoinTable(QStringLiteral("_AccGovPats")))
    j->JoinKind = jkLeftOuter;
  // The row's detail codes make its conditions for the combination items;
  // its account code captions the breakdown items.
  for (int n = 0; n <= 5; ++n)
    if (TDDField* f = def->FindField(n ? QStringLiteral("apb_Det%1Code").arg(n) : QStringLiteral("apb_AccCode")))
      f->AlwaysUsed = true;
  for (int i = 1; i <= 15; ++i) {
    TDDField* value = def->FindField(QStringLiteral("tr_Tag%1").arg(i));
    TDDField* listed = def->FindField(QStringLiteral("tr_TagPL%1").arg(i));
    if (!value || !listed)
      continue;
    // For an enabled tag exactly one of the two fields gets ducFree: tr_TagPL when the tag has a
    // pick list, tr_Tag when it has none. Both branches set every property anew, because a
    // definition can be prepared more than once.
    const TATTag* tag = transTag(i);
    if (tag && tag->Enabled) {
      // The sub-select's column of that name; the row's conditions read it.
      value->SQLExpr = QStringLiteral("tr_Tag%1").arg(i);
      listed->SQLExpr = QStringLiteral("tr_Tag%1").arg(i);
      value->AlwaysUsed = listed->AlwaysUsed = true;
      value->UsageCtrl = tag->IncludePickList ? ducNone : ducFree;
      listed->UsageCtrl = tag->IncludePickList ? ducFree : ducNone;
    } else {
      value->SQLExpr = listed->SQLExpr = QStringLiteral("NULL");
      value->AlwaysUsed = listed->AlwaysUsed = false;
      value->UsageCtrl = listed->UsageCtrl = ducNone;
    }
  }
}

void TAPBalParams::SetRowWhere(TDataSetDef* def) const {
  QString where;
  andPart(where, rowFilter_->AsWhereStr(def, false));
  // A row has no remainder when debit equals credit: 100 against 100 is dropped, and so is null
  // against 0.
  if (Art.HideNoRems)
    andPart(where, QStringLiteral("IsNull(%1, 0) <> IsNull(%2, 0)").arg(QStringLiteral("apb_Deb"), QStringLiteral("apb_Cre")));
  // Rows are kept when they break the control, not when they satisfy it. Kind 3 takes a breach of
  // either control; ap_RemCtrl has one value per row, so only one half can hold.
  switch (RemCtrlKind) {
    case 1: andPart(where, wrongSide(1)); break;
    case 2: andPart(where, wrongSide(2)); break;
    case 3: andPart(where, QStringLiteral("(%1) or (%2)").arg(wrongSide(1), wrongSide(2))); break;
    default: break;
  }
  // Assigned even when empty, so a condition left from an earlier Prepare is cleared.
  def->WhereClause = where;
}

void TAPBalParams::SetRowOrder(TDataSetDef* def) const {
  QString order = rowOrder_->AsOrderStr(def, false, true);
  // The user's order leads; account code, detail codes and enabled tags follow, so rows that tie
  // in the chosen fields are still arranged.
  AddOrderByField(order, QStringLiteral("(ac.acc_Code)"), false);
  for (int n = 1; n <= 5; ++n)
    AddOrderByField(order, QStringLiteral("(d%1.det_Code)").arg(n), false);
  for (int i = 1; i <= 15; ++i)
    if (tagEnabled(i))
      AddOrderByField(order, QStringLiteral("tr_Tag%1").arg(i), false);
  def->OrderByClause = order;
}

// The texts must stay in the order of kTextIds, because GetVirtualValue pairs the two by position:
// the sixth text, the breakdown, answers id 130. Without a definition the text of the rows' order
// is empty.
void TAPBalParams::UpdateCaptions(TDataSetDef* def) {
  const QString texts[] = {Art.GetPeriodText(),         Art.GetSWKindsText(),    Art.GetSWStatesText(),
                           Art.GetDeptText(),           transFilter_->AsCaptionStr(), Art.GetBreakdownText(),
                           Art.GetSWDetailText(),       Art.GetSWSummaryText(),  Art.GetCodeRangesText(),
                           rowFilter_->AsCaptionStr(),  RemCtrlCaption(RemCtrlKind),
                           def ? rowOrder_->AsCaptionStr(def) : QString()};
  for (size_t i = 0; i < std::size(texts); ++i)
    texts_[i] = texts[i];
}

void TAPBalParams::Prepare(TDataSetDef* def) {
  // The table comes first, since the row conditions read the tag expressions set there. Each step
  // replaces its part of the definition, so preparing twice with the same choices does not pile up
  // conditions or sort fields.
  PrepareTable(def);
  SetRowWhere(def);
  SetRowOrder(def);
  UpdateCaptions(def);
}

void TAPBalParams::GetVirtualValue(int contentId, QVariant& value) const {
  // An id not in the list leaves value untouched.
  for (size_t i = 0; i < std::size(kTextIds); ++i)
    if (kTextIds[i] == contentId) {
      value = texts_[i];
      return;
    }
}

// ---- the frame ----

// An item of the details menu: whose key it needs (0 the account, 1 the
// detail), whether it opens under the row's conditions, and what opens it:
// a message of the ledgers or a breakdown registered under the item's
// name.
struct TAPBalCDSFrame::Item {
  TMenuItem* mi = nullptr;
  int source = 0;
  bool rowConds = false;
  unsigned message = 0;
};

// The form resource must be registered before DfmResources reads the frame's .dfm from it.
TAPBalCDSFrame::TAPBalCDSFrame() : TReportCDSFrame(std::make_unique<TAPBalParams>()) { initAPBalFormResources(); }

TAPBalCDSFrame::~TAPBalCDSFrame() = default;

QStringList TAPBalCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/balancesforms/TAPBalCDSFrame.dfm"));
}

void TAPBalCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u(SAPBalTitle));
  buildMenu();
}

namespace {

// The modules an item needs (the application's menu tags): the
// receipts-and-payments module, or either it or the accounting module.
constexpr int kNeedsRcvPay = 0x10, kNeedsAccOrRcvPay = 0x14;
constexpr int kGroup = -1;

}  // namespace

// Makes the menu from one table. A group must stand before its own items: an item reaches its
// group through row.parent, and that member is filled only once the group's row has been
// processed.
void TAPBalCDSFrame::buildMenu() {
  menu_Display = Create<TPopupMenu>(this);
  menu_Display->SetName(QStringLiteral("menu_Display"));
  const TShortCut ctrl = scCtrl, shift = scShift;
  const struct {
    TMenuItem** field;
    TMenuItem* const* parent;
    const char* name;
    const char* caption;
    TShortCut shortCut;
    int source;  // 0 the account, 1 the detail, kGroup a group
    bool rowConds;
    unsigned message;
    int tag;
  } table[] = {
      {&mi_ViewTransList, nullptr, "mi_ViewTransList", "جزييات سطر تحت مكاننما", 0, 0, true, tmmAccTrans, 0},
      {&mi_AccTrans, nullptr, "mi_AccTrans", "ريز عمليات حساب", TShortCut(ctrl | kKeyF7), 0, false, tmmAccTrans, 0},
      {&mi_AccDateLedger, nullptr, "mi_AccDateLedger", "خلاصه عمليات حساب", kKeyF7, 0, false, tmmAccDateLedger, 0},
      {&mi_AccLedger, nullptr, "mi_AccLedger", "دفتر حساب", TShortCut(shift | kKeyF7), 0, false, tmmAccLedger, 0},
      {&mg_AccDet, nullptr, "mg_AccDet", "تفکیک حساب به تفصیلی (سرجمع)", 0, kGroup, false, 0, kNeedsAccOrRcvPay},
      {&mi_AccDet[0], &mg_AccDet, "mi_AccDet_1", "تفصیلی 1", 0, 0, false, 0, kNeedsAccOrRcvPay},
      {&mi_AccDet[1], &mg_AccDet, "mi_AccDet_2", "تفصیلی 2", 0, 0, false, 0, kNeedsAccOrRcvPay},
      {&mi_AccDet[2], &mg_AccDet, "mi_AccDet_3", "تفصیلی 3", 0, 0, false, 0, kNeedsAccOrRcvPay},
      {&mi_AccDet[3], &mg_AccDet, "mi_AccDet_4", "تفصیلی 4", 0, 0, false, 0, kNeedsAccOrRcvPay},
      {&mi_AccDet[4], &mg_AccDet, "mi_AccDet_5", "تفصیلی 5", 0, 0, false, 0, kNeedsAccOrRcvPay},
      {&mg_AccTransDet, nullptr, "mg_AccTransDet", "تفكيك حساب به تفصيلي (گروه بندي شده)", 0, kGroup, false, 0,
       kNeedsAccOrRcvPay},
      {&mi_AccTransDet[0], &mg_AccTransDet, "mi_AccTransDet_1", "تفصیلی 1", 0, 0, false, 0, kNeedsAccOrRcvPay},
      {&mi_AccTransDet[1], &mg_AccTransDet, "mi_AccTransDet_2", "تفصیلی 2", 0, 0, false, 0, kNeedsAccOrRcvPay},
      {&mi_AccTransDet[2], &mg_AccTransDet, "mi_AccTransDet_3", "تفصیلی 3", 0, 0, false, 0, kNeedsAccOrRcvPay},
      {&mi_AccTransDet[3], &mg_AccTransDet, "mi_AccTransDet_4", "تفصیلی 4", 0, 0, false, 0, kNeedsAccOrRcvPay},
      {&mi_AccTransDet[4], &mg_AccTransDet, "mi_AccTransDet_5", "تفصیلی 5", 0, 0, false, 0, kNeedsAccOrRcvPay},
      {&mi_AccDueDateLedger, nullptr, "mi_AccDueDateLedger", "خلاصه وضعیت سررسید حساب", 0, 0, false, 0, kNeedsRcvPay},
      {&mi_AccDoc, nullptr, "mi_AccDoc", "تفكيك حساب به مدارك (سرجمع)", 0, 0, false, 0, kNeedsRcvPay},
      {&mi_AccTransDoc, nullptr, "mi_AccTransDoc", "تفكيك حساب به مدارك (گروه بندي شده)", 0, 0, false, 0,
       kNeedsRcvPay},
      {&mi_AccDetTagDateLedger, nullptr, "mi_AccDetTagDateLedger", "خلاصه عمليات تركيب حساب، تفصيلي و برچسبها", 0, 0,
       true, tmmAccDateLedger, 0},
      {&mi_AccDetTagDueDateLedger, nullptr, "mi_AccDetTagDueDateLedger", "خلاصه وضعیت سررسید حساب، تفصيلي و برچسبها",
       0, 0, true, 0, kNeedsRcvPay},
      {&mi_AccDetTagDoc, nullptr, "mi_AccDetTagDoc", "تفكيك حساب، تفصيلي و برچسبها به مدارك (سرجمع)", 0, 0, true, 0,
       kNeedsRcvPay},
      {&mi_AccDetTagTransDoc, nullptr, "mi_AccDetTagTransDoc", "تفكيك حساب، تفصيلي و برچسبها به مدارك (گروه بندي شده)",
       0, 0, true, 0, kNeedsRcvPay},
      {&mi_DetTrans, nullptr, "mi_DetTrans", "ريز عمليات تفصيلي", TShortCut(ctrl | kKeyF8), 1, false, tmmDetTrans,
       kNeedsAccOrRcvPay},
      {&mi_DetDateLedger, nullptr, "mi_DetDateLedger", "خلاصه عمليات تفصيلي", kKeyF8, 1, false, tmmDetDateLedger,
       kNeedsAccOrRcvPay},
      {&mi_DetLedger, nullptr, "mi_DetLedger", "دفتر تفصيلي", TShortCut(shift | kKeyF8), 1, false, tmmDetLedger,
       kNeedsAccOrRcvPay},
      {&mi_DetAcc, nullptr, "mi_DetAcc", "تفكيك تفصيلي به حسابها (سرجمع)", TShortCut(ctrl | shift | kKeyF8), 1, false,
       0, kNeedsAccOrRcvPay},
      {&mi_DetTransAcc, nullptr, "mi_DetTransAcc", "تفكيك تفصيلي به حسابها (گروه بندي شده)", 0, 1, false, 0,
       kNeedsAccOrRcvPay},
      {&mi_DetDueDateLedger, nullptr, "mi_DetDueDateLedger", "خلاصه وضعیت سررسید تفصیلی", 0, 1, false, 0,
       kNeedsRcvPay},
      {&mi_DetDoc, nullptr, "mi_DetDoc", "تفكيك تفصيلي به مدارك (سرجمع)", 0, 1, false, 0, kNeedsRcvPay},
      {&mi_DetTransDoc, nullptr, "mi_DetTransDoc", "تفكيك تفصيلي به مدارك (گروه بندي شده)", 0, 1, false, 0,
       kNeedsRcvPay},
  };
  for (const auto& row : table) {
    auto* mi = Create<TMenuItem>(menu_Display);
    mi->SetName(QString::fromLatin1(row.name));
    mi->SetCaption(u(row.caption));
    mi->Tag = row.tag;
    if (row.shortCut)
      mi->SetShortCut(row.shortCut);
    if (row.parent)
      (*row.parent)->Add(mi);
    else
      menu_Display->Items()->Add(mi);
    *row.field = mi;
    // A group gets no click handler and no entry in items_, so OpenDrill refuses it and
    // menu_DisplayPopup sets its visibility separately.
    if (row.source == kGroup)
      continue;
    mi->OnClick = [this](TObject* s) { OpenDrill(static_cast<TMenuItem*>(s)); };
    // Items with message 0 are opened by their component name, so renaming one in the table breaks
    // its link to the registered breakdown.
    items_.push_back({mi, row.source, row.rowConds, row.message});
  }
  menu_Display->OnPopup = [this](TObject* s) { menu_DisplayPopup(s); };
}

void TAPBalCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  MstSearchField = QStringLiteral("apb_AccName");
  PrepareBalRowsScreen(this, menu_Display, SAPBalViewHint, [this](TObject* s) { btn_ViewClick(s); });
  // Multi-selection is added to the options already set; the Esc rule in FrameKeyDown is there for
  // the rows marked this way.
  if (TZfdDBGrid* grid = GetMstGrid())
    grid->SetOptions(grid->Options() | (1u << dgMultiSelect));
}

void TAPBalCDSFrame::ApplyParams() {
  // Prepare rewrites the definition in place, so the XML has to be marked stale afterwards.
  GetParams().Prepare(DynCDS->GetDataSetDef(nullptr));
  DynCDS->MarkXMLStale();
}

TReportDlg* TAPBalCDSFrame::CreateReportDlg() { return Create<TAPBalDlg>(nullptr); }

// ---- the current row ----

int TAPBalCDSFrame::RowAccKey() const { return std::max(0, intField(DynCDS.get(), QStringLiteral("apb_AccKey"))); }

// The row's detail is the first filled one from 1 to 5: with details 1 and 2 empty and key 37 in
// detail 3, the result is 37. 0 means no detail, which hides and blocks the detail items.
int TAPBalCDSFrame::RowDetKey() const {
  for (int n = 1; n <= 5; ++n)
    if (const int key = intField(DynCDS.get(), QStringLiteral("apb_Det%1Key").arg(n)); key > 0)
      return key;
  return 0;
}

// Narrows the report's line conditions to the current row. It works on a copy, so the report's
// filter is not changed, and the copy has no owner: the caller has to free it.
TFilterDef* TAPBalCDSFrame::RowConds() const {
  TAPBalParams& p = GetParams();
  auto* conds = Create<TFilterDef>(nullptr);
  conds->Assign(p.TransFilter());
  TDataSet* ds = DynCDS.get();
  // Bit n-1 stands for detail n: a mask of 5 (binary 101) adds conditions for details 1 and 3 and
  // skips the rest. An account without a pattern reads as 0 and gets no detail condition.
  const int dets = intField(ds, QStringLiteral("apb_AccGovPatRemDets"));
  for (int n = 1; n <= 5; ++n) {
    if (!(dets & (1 << (n - 1))))
      continue;
    // The lines carry operational details: the row's code is matched as
    // it stands; a row without the detail asks for lines without one.
    const QString code = intField(ds, QStringLiteral("apb_Det%1Key").arg(n)) > 0
                             ? ds->FieldByName(QStringLiteral("apb_Det%1Code").arg(n))->AsString()
                             : QString();
    AddDetCodeCond(n, code, true, conds);
  }
  // The tag mask is moved up one place, so its lowest bit arrives at place 1: a stored 5 is passed
  // as 10.
  AddRowTagConds(ds, intField(ds, QStringLiteral("apb_AccGovPatRemTransTags")) << 1, conds, 0);
  return conds;
}

// One object is kept and overwritten on each call, so the address given to an opener stays the
// same, but its content changes with the next drill-down.
const TArtParams& TAPBalCDSFrame::drillParams() {
  if (!drill_)
    drill_ = std::make_unique<TAPBalArtParams>();
  drill_->Assign(GetParams().Art);
  return *drill_;
}

const TAPBalCDSFrame::Item* TAPBalCDSFrame::itemOf(const TMenuItem* mi) const {
  for (const Item& i : items_)
    if (i.mi == mi)
      return &i;
  return nullptr;
}

// An item opens through a message opener of the ledgers or a breakdown
// registered under its name; without either it is not offered.
bool TAPBalCDSFrame::opens(const Item& item) const {
  return item.message ? FindTransMDRepOpener(item.message) != nullptr
                      : FindBalanceAccountDrill(item.mi->Name()) != nullptr;
}

void TAPBalCDSFrame::menu_DisplayPopup(TObject*) {
  const bool det = RowDetKey() > 0;
  // The application's availability (ApplyMenuRights) left disabled the
  // items of modules not in use.
  for (const Item& i : items_)
    i.mi->SetVisible(i.mi->Enabled() && (i.source == 0 || det) && opens(i));
  // Must follow the loop over the items: a group shows only if at least one of its children was
  // just left visible, so no empty submenu appears.
  for (TMenuItem* group : {mg_AccDet, mg_AccTransDet}) {
    bool any = false;
    for (int k = 0; k < group->Count(); ++k)
      any = any || group->Items(k)->Visible();
    group->SetVisible(group->Enabled() && any);
  }
  // The breakdown items by the concepts of the row's account.
  if (RowAccKey() > 0)
    CaptionBalanceMenu(DynCDS->FieldByName(QStringLiteral("apb_AccCode"))->AsString(), menu_Display);
}

// Common end of menu clicks, keys and messages. Returns false, opening nothing, for a group, for a
// row lacking the key the item needs, or when no opener is registered; btn_ViewClick then falls
// back to the menu and WndProc answers 0.
bool TAPBalCDSFrame::OpenDrill(TMenuItem* mi) {
  const Item* item = itemOf(mi);
  if (!item)
    return false;
  const int key = item->source == 0 ? RowAccKey() : RowDetKey();
  if (key <= 0 || !opens(*item))
    return false;
  // RowConds hands over an unowned filter, and the deleter frees it when this method returns, so
  // an opener that needs the conditions longer must copy them. Without row conditions the report's
  // own filter is passed.
  std::unique_ptr<TFilterDef, void (*)(TFilterDef*)> conds(item->rowConds ? RowConds() : nullptr,
                                                          [](TFilterDef* f) { f->Free(); });
  const TFilterDef* filter = conds ? conds.get() : GetParams().TransFilter();
  if (item->message) {
    TTransMDRepDrill d;
    d.ArtParams = &drillParams();
    d.DetFilter = filter;
    d.MasterKey = key;
    d.Floating = Floating;
    (*FindTransMDRepOpener(item->message))(d);
    return true;
  }
  // Only one key is set: AccKey for an account item, DetKey for a detail item.
  TBalAccountDrill d;
  (item->source == 0 ? d.AccKey : d.DetKey) = key;
  d.ArtParams = &drillParams();
  d.ArtConds = filter;
  d.Floating = Floating;
  (*FindBalanceAccountDrill(mi->Name()))(d);
  return true;
}

// On a row with an account the lines behind it open at once; the menu appears at the mouse pointer
// only if nothing was opened.
void TAPBalCDSFrame::btn_ViewClick(TObject*) {
  if (RowAccKey() > 0 && OpenDrill(mi_ViewTransList))
    return;
  menu_DisplayPopup(nullptr);
  const QPoint at = QCursor::pos();
  menu_Display->Popup(at.x(), at.y());
}

void TAPBalCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (key == kKeyEsc && onlyShift(shift, 0) && dbg_Rep && dbg_Rep->SelectedCount() > 0)
    return;  // marked rows: Esc clears the marks, the frame stays
  // The base frame sees the key first and may change it, as it is passed by reference; the tests
  // below work on what is left. Setting key to 0 marks it as used.
  TReportCDSFrame::FrameKeyDown(key, shift);
  if (key == kKeyEnter && onlyShift(shift, 0)) {
    btn_ViewClick(nullptr);
    key = 0;
  } else if (key == kKeyEnter && onlyShift(shift, 1u << ssCtrl)) {
    menu_DisplayPopup(nullptr);
    const QPoint at = QCursor::pos();
    menu_Display->Popup(at.x(), at.y());
    key = 0;
  } else if (key == kKeyF8 && onlyShift(shift, (1u << ssCtrl) | (1u << ssShift))) {
    OpenDrill(mi_DetAcc);
    key = 0;
  }
}

// The ask messages return the current row's key, or 0. The others open the matching item;
// tmmAccTrans goes to mi_AccTrans, so it lacks the row conditions that mi_ViewTransList adds,
// though both share an opener.
void TAPBalCDSFrame::WndProc(TMessage& message) {
  TMenuItem* mi = nullptr;
  switch (message.Msg) {
    case tmmAskAccKey: message.Result = RowAccKey(); return;
    case tmmAskDetKey: message.Result = RowDetKey(); return;
    case tmmAccTrans: mi = mi_AccTrans; break;
    case tmmAccDateLedger: mi = mi_AccDateLedger; break;
    case tmmAccLedger: mi = mi_AccLedger; break;
    case tmmDetTrans: mi = mi_DetTrans; break;
    case tmmDetDateLedger: mi = mi_DetDateLedger; break;
    case tmmDetLedger: mi = mi_DetLedger; break;
    default: TReportCDSFrame::WndProc(message); return;
  }
  message.Result = OpenDrill(mi) ? 1 : 0;
}

void TAPBalCDSFrame::GetGroupedBalValue(int contentId, QVariant& value) const {
  GetParams().GetVirtualValue(contentId, value);
}

// ---- print from the screen ----

TPrnTemplate* TAPBalCDSFrame::CreatePrnTemplate() { return Create<TAPBalPrnTmpl>(nullptr); }

void TAPBalCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) { CopyParamsToPrint(tmpl, GetParams()); }

TZpdPrintDlg* TAPBalCDSFrame::CreatePrnDlg() { return Create<TAPBalPrnDlg>(nullptr); }

// ---- the print ----

TAPBalPrnTmpl::TAPBalPrnTmpl(TComponent* owner) : TBalParamsPrnTmpl(owner, FacAPBal, APBalKind, MLBalDD().dd_APBal) {}

TAPBalPrnTmpl::TAPBalPrnTmpl(TComponent* owner, TDataDef* dataDef) : TBalParamsPrnTmpl(owner, dataDef) {}

// Can run more than once for a print, when the setup is applied and again from OpenData. Without a
// dataset there is no definition to write to, so it returns.
void TAPBalPrnTmpl::PrepareDataSet() {
  if (!DynCDS)
    return;
  params_->Prepare(DynCDS->GetDataSetDef(nullptr));
  DynCDS->MarkXMLStale();
}

void TAPBalPrnTmpl::OpenData(bool inThread) {
  // A print without its dialog is prepared here.
  PrepareDataSet();
  TSimpleTemplate::OpenData(inThread);
}

QString TAPBalPrnTmpl::PrintTitle() const { return u(SAPBalTitle); }

// ---- openers ----

TAPBalCDSFrame* ShowAPBalReport() { return ShowBalPagesReport<TAPBalCDSFrame>(FacAPBal); }

void RegisterAPBalReport() {
  // The flag lets this be called repeatedly: mi_APBal is registered by the first call only.
  static std::once_flag once;
  std::call_once(once, [] { RegisterMainCommand(QStringLiteral("mi_APBal"), [] { ShowAPBalReport(); }); });
}
