/*
 * Runs the grouped multi-level balance on the screen and in print, and opens ledgers and
 * breakdowns from its rows. Parameters are applied to the dataset definition first; opening the
 * dataset then triggers RunCalculation, which fills it through TMLBalCalcer. On the screen, the
 * type and source packed in a row's mlb_Kind decide its look, its keys and the menu items it
 * offers. Menu, keyboard and window messages all end in OpenDrill, which copies the report's
 * parameters, narrows them to the row where the item asks for it, and calls the opener. One table,
 * drillRoads, describes those items.
 */
#include "accounting/balances/ui/MLBalReport.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/balances/ui/MLBalCalcer.h"
#include "accounting/balances/ui/MLBalDlg.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/DocAnalysisReps.h"
#include "accounting/ledgers/ui/DueDateLedger.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/Settings.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/MainCommands.h"

#include <QCursor>
#include <algorithm>
#include <mutex>

// Q_INIT_RESOURCE must be expanded outside any namespace, so this helper stands before the unnamed
// one.
static void initMLBalFormResources() { Q_INIT_RESOURCE(balancesforms); }

VIVUR_DEFINE_CLASS(TMLBalCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TMLBalCDSFrame>& b) {
  using F = TMLBalCDSFrame;
  b.MemberField("dbg_Rep", &F::dbg_Rep);
  b.Method("btn_ViewClick", &F::btn_ViewClick);
  b.Method("mi_LevelsClick", &F::mi_LevelsClick);
})
VIVUR_DEFINE_CLASS(TMLBalPrnTmpl, TBalRowsPrnTmpl, nullptr, [](TClassBuilder<TMLBalPrnTmpl>&) {})

namespace {

TAccCltApp& mbrApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the grouped balance needs the accounting application"));
  // Callers get a reference and need no null test; without the accounting application the
  // exception ends the operation.
  return *a;
}

constexpr quint16 kMbrKeyEnter = 13, kMbrKeyEsc = 27, kMbrKeyF7 = 0x76, kMbrKeyF8 = 0x77;

bool mbrOnlyShift(TShiftState shift, unsigned state) {
  // Only Ctrl, Shift and Alt are compared, so other bits of the state, such as mouse buttons, do
  // not spoil a match.
  return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == state;
}

// A row kind holds the row type in bits 12 to 15 and the source in bits 8 to 11. Kind 0x0302 is a
// row of type 0 whose source is 3, the third detail; source 0 is the account.
int rowType(int kind) { return kind & 0xF000; }
int rowSource(int kind) { return (kind >> 8) & 0xF; }

// Subtotal rows on money green, heading rows on 0xAAFFFF, separator rows
// empty.
TBalRowLook lookOf(int kind) {
  switch (rowType(kind)) {
    case MLBalRowSeparator: return {true, false, 0};
    case MLBalRowSubtotal: return {false, true, BalSumRowColor};
    case MLBalRowHeading: return {false, true, TColor(MLBalHeadingColor)};
    default: return {};
  }
}

// The header texts' content ids, in the order of texts_.
constexpr int kMbrTextIds[] = {200, 101, 102, 103, 104, 201, 105, 130, 131, 132};

// A zero date means no date and becomes a null value, so that the header does not print day zero.
QVariant mbrDateOrNull(TDateTime d) { return d == 0 ? QVariant() : QVariant(d); }

int mbrIntField(const TDataSet* ds, const QString& name) {
  // A closed or empty dataset, a missing field and a null all give 0, which callers read as no key
  // or a plain kind. RowCondKey does not use this helper, because there 0 has a meaning of its
  // own.
  if (!ds || !ds->Active() || ds->IsEmpty())
    return 0;
  const TField* f = ds->FindField(name);
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

}  // namespace

// An item of the details menu: its name, caption, short cut and rights tag
// (17 needs the receipts-and-payments module, 22 accounting or it), the row
// it needs and what it opens for an account and for a detail: one of the
// ledgers' messages, else an item the breakdowns registered.
enum TMLBalRoadRow { roadView, roadAcc, roadDet, roadTarget, roadTagTarget };
// The message wins over the item name on each side; a side with neither opens nothing, and
// roadOpens reports it so.
struct TMLBalDrillRoad {
  QString Name, Caption;
  TShortCut ShortCut = 0;
  int Tag = 0;
  TMLBalRoadRow Row = roadView;
  unsigned AccMessage = 0, DetMessage = 0;
  QString AccItem, DetItem;
};

namespace {

constexpr int kMbrTagDocs = 17, kTagDetBreakdowns = 22;

const std::vector<TMLBalDrillRoad>& drillRoads() {
  // Built once and never changed afterwards. The frames keep pointers to its elements, so nothing
  // may be added to it after the first call.
  static const std::vector<TMLBalDrillRoad> roads = [] {
    std::vector<TMLBalDrillRoad> r;
    // A road answered by a ledger message: its tag is 0 and its item names stay empty.
    auto ledger = [&r](const QString& name, const QString& caption, TShortCut shortCut, TMLBalRoadRow row,
                       unsigned acc, unsigned det) { r.push_back({name, caption, shortCut, 0, row, acc, det, {}, {}}); };
    auto item = [&r](const QString& name, const QString& caption, int tag, TMLBalRoadRow row, const char* acc,
                     const char* det) {
      // A road answered by a registered drill: both messages are 0, which sends roadOpens and
      // OpenDrill to the item names. An empty string marks the side it does not serve.
      r.push_back({name, caption, 0, tag, row, 0, 0, QLatin1String(acc), QLatin1String(det)});
    };
    const TShortCut ctrl = scCtrl, shift = scShift;
    // btn_ViewClick opens this item, so a double meaning of the row is settled here: it has a
    // message for an account and one for a detail, and RowTarget picks the side.
    ledger(QStringLiteral("mi_ViewTransList"), u("جزييات سطر تحت مكاننما"), 0, roadView, tmmAccTrans, tmmDetTrans);
    ledger(QStringLiteral("mi_AccTrans"), u("ريز عمليات حساب"), ctrl | kMbrKeyF7, roadAcc, tmmAccTrans, 0);
    ledger(QStringLiteral("mi_AccDateLedger"), u("خلاصه عمليات حساب"), kMbrKeyF7, roadAcc, tmmAccDateLedger, 0);
    ledger(QStringLiteral("mi_AccLedger"), u("دفتر حساب"), shift | kMbrKeyF7, roadAcc, tmmAccLedger, 0);
    for (const char* grouped : {"", "Trans"})
      for (int n = 1; n <= 5; ++n) {
        // The name serves both as the menu item's name and as the key of the registered drill.
        // With "Trans" and 3 it is mi_AccTransDet_3, the name buildMenus looks up later.
        const QString name = QStringLiteral("mi_Acc%1Det_%2").arg(QLatin1String(grouped)).arg(n);
        r.push_back({name,
                     u(*grouped ? "تفكيك حساب به تفصيلي %1 (گروه بندي شده)" : "تفكيك حساب به تفصيلي %1 (سرجمع)").arg(n),
                     0, kTagDetBreakdowns, roadAcc, 0, 0, name, {}});
      }
    item(QStringLiteral("mi_AccDueDateLedger"), u("خلاصه وضعیت سررسید حساب"), kMbrTagDocs, roadAcc,
         "mi_AccDueDateLedger", "");
    item(QStringLiteral("mi_AccDoc"), u("تفكيك حساب به مدارك (سرجمع)"), kMbrTagDocs, roadAcc, "mi_AccDoc", "");
    item(QStringLiteral("mi_AccTransDoc"), u("تفكيك حساب به مدارك (گروه بندي شده)"), kMbrTagDocs, roadAcc,
         "mi_AccTransDoc", "");
    ledger(QStringLiteral("mi_DetTrans"), u("ريز عمليات تفصيلي"), ctrl | kMbrKeyF8, roadDet, 0, tmmDetTrans);
    ledger(QStringLiteral("mi_DetDateLedger"), u("خلاصه عمليات تفصيلي"), kMbrKeyF8, roadDet, 0, tmmDetDateLedger);
    ledger(QStringLiteral("mi_DetLedger"), u("دفتر تفصيلي"), shift | kMbrKeyF8, roadDet, 0, tmmDetLedger);
    item(QStringLiteral("mi_DetAcc"), u("تفكيك تفصيلي به حسابها (سرجمع)"), kTagDetBreakdowns, roadDet, "", "mi_DetAcc");
    // The item helper sets no short cut, so it is added to the entry just pushed. FrameKeyDown
    // handles the same combination.
    r.back().ShortCut = ctrl | shift | kMbrKeyF8;
    item(QStringLiteral("mi_DetTransAcc"), u("تفكيك تفصيلي به حسابها (گروه بندي شده)"), kTagDetBreakdowns, roadDet, "",
         "mi_DetTransAcc");
    item(QStringLiteral("mi_DetDueDateLedger"), u("خلاصه وضعیت سررسید تفصیلی"), kMbrTagDocs, roadDet, "",
         "mi_DetDueDateLedger");
    item(QStringLiteral("mi_DetDoc"), u("تفكيك تفصيلي به مدارك (سرجمع)"), kMbrTagDocs, roadDet, "", "mi_DetDoc");
    item(QStringLiteral("mi_DetTransDoc"), u("تفكيك تفصيلي به مدارك (گروه بندي شده)"), kMbrTagDocs, roadDet, "",
         "mi_DetTransDoc");
    // Each pass adds four items. The second differs by the infix "Tag" in the names, by its
    // captions and by its row type, which makes OpenDrill add the row's tag conditions; the
    // openers are the same.
    for (TMLBalRoadRow row : {roadTarget, roadTagTarget}) {
      const bool tags = row == roadTagTarget;
      const QString infix = tags ? QStringLiteral("Tag") : QString();
      ledger(QStringLiteral("mi_AccDet%1DateLedger").arg(infix),
             u(tags ? "خلاصه عمليات تركيب حساب، تفصيلي و برچسبها" : "خلاصه عمليات تركيب حساب و تفصيلي"), 0, row,
             tmmAccDateLedger, tmmDetDateLedger);
      item(QStringLiteral("mi_AccDet%1DueDateLedger").arg(infix),
           u(tags ? "خلاصه وضعیت سررسید حساب، تفصيلي و برچسبها" : "خلاصه وضعیت سررسید حساب و تفصیلی"), kMbrTagDocs, row,
           "mi_AccDueDateLedger", "mi_DetDueDateLedger");
      item(QStringLiteral("mi_AccDet%1Doc").arg(infix),
           u(tags ? "تفكيك حساب، تفصيلي و برچسبها به مدارك (سرجمع)" : "تفكيك حساب و تفصيلي به مدارك (سرجمع)"),
           kMbrTagDocs, row, "mi_AccDoc", "mi_DetDoc");
      item(QStringLiteral("mi_AccDet%1TransDoc").arg(infix),
           u(tags ? "تفكيك حساب، تفصيلي و برچسبها به مدارك (گروه بندي شده)"
                  : "تفكيك حساب و تفصيلي به مدارك (گروه بندي شده)"),
           kMbrTagDocs, row, "mi_AccTransDoc", "mi_DetTransDoc");
    }
    return r;
  }();
  return roads;
}

// Whether what the road opens for an account (or a detail) is in the
// program.
bool roadOpens(const TMLBalDrillRoad& road, bool detail) {
  // A non-zero message settles the answer even if its opener is not registered; the item name is
  // tried only when the message is 0.
  if (const unsigned message = detail ? road.DetMessage : road.AccMessage)
    return FindTransMDRepOpener(message) != nullptr;
  const QString& item = detail ? road.DetItem : road.AccItem;
  return !item.isEmpty() && FindBalanceAccountDrill(item) != nullptr;
}

}  // namespace

// ---- parameters ----

TMLBalParams::TMLBalParams() : TReportParams(MLBalDD().dd_MLBal, MLBalKind, 26, true, nullptr) {
  // Created without an owner, so the destructor has to free it.
  filter_ = Create<TFilterDef>(nullptr);
}

TMLBalParams::~TMLBalParams() { filter_->Free(); }

void TMLBalParams::Assign(const TMLBalParams& source) {
  Art.Assign(source.Art);
  // The header texts are not copied: they stay as they were until PrepareDataSetDef or
  // UpdateCaptions builds them from the new values.
  Art.Groups = source.Art.Groups;
  Art.AddNamePathTitle = source.Art.AddNamePathTitle;
  filter_->Assign(source.filter_);
  ZfdNum = source.ZfdNum;
}

void TMLBalParams::UpdateCaptions() {
  // The order must match kMbrTextIds, because GetVirtualValue pairs the two by position: id 201 is
  // at index 5 there, and index 5 here is the code ranges' text. Adding a text means extending
  // both lists and texts_.
  const QString texts[] = {Art.GetGroupsText(),      Art.GetPeriodText(),     Art.GetSWKindsText(),
                           Art.GetSWStatesText(),    Art.GetDeptText(),       Art.GetCodeRangesText(),
                           filter_->AsCaptionStr(),  Art.GetBreakdownText(),  Art.GetSWDetailText(),
                           Art.GetSWSummaryText()};
  for (size_t i = 0; i < std::size(texts); ++i)
    texts_[i] = texts[i];
}

void TMLBalParams::GetVirtualValue(int contentId, QVariant& value) const {
  // The two dates are read live from Art, while the texts come from the last UpdateCaptions. An id
  // found nowhere leaves the value as the caller passed it.
  if (contentId == 135) {
    value = mbrDateOrNull(Art.GetStartDate());
    return;
  }
  if (contentId == 136) {
    value = mbrDateOrNull(Art.GetEndDate());
    return;
  }
  for (size_t i = 0; i < std::size(kMbrTextIds); ++i)
    if (kMbrTextIds[i] == contentId) {
      value = texts_[i];
      return;
    }
}

void TMLBalParams::PrepareDataSetDef(TDataSetDef* def) {
  // Without a definition the tag step is skipped, but the captions are still rebuilt. With one,
  // mbrApp raises if the accounting application is absent, and the captions then stay old.
  if (def)
    if (TATTagsDef* tags = mbrApp().TagsDef())
      tags->SetTagFieldsUsed(def, Art.TransTagCols, Art.AccTagCols);
  UpdateCaptions();
}

// ---- the frame ----

TMLBalCDSFrame::TMLBalCDSFrame() : TReportCDSFrame(std::make_unique<TMLBalParams>()) {
  // The form resource must be registered before DfmResources reads it.
  initMLBalFormResources();
  // The rows are the calculator's, never written back.
  DynCDS->SetAutoApply(false);
  // Opening the dataset is what starts the calculation. The parameters are fetched at that moment,
  // so each opening uses the current ones.
  DynCDS->AfterOpen = [this](TDataSet* ds) { RunCalculation(GetParams(), ds, WaitForm); };
  // Each field's stored condition passes through the parameters, which may change the name or the
  // SQL and report it in changed.
  DynCDS->OnUseField = [this](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                              bool& changed) { GetParams().Art.UseColField(name, sql, xml, changed); };
}

TMLBalCDSFrame::~TMLBalCDSFrame() {
  // The dataset outlives this part of the frame.
  DynCDS->AfterOpen = nullptr;
  DynCDS->OnUseField = nullptr;
}

QStringList TMLBalCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/balancesforms/TMLBalCDSFrame.dfm"));
}

void TMLBalCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u(SMLBalTitle));
  // Before the first ApplyParams, which comes before the creation step.
  buildMenus();
}

void TMLBalCDSFrame::RunCalculation(TMLBalParams& params, TDataSet* dataSet, TWaitForm* wait) {
  // Static, and shared by the screen and the print template, so both get their rows from the same
  // calculation. WriteBalRows wraps the filling of the dataset.
  WriteBalRows(dataSet, [&] { TMLBalCalcer::Run(params.Art, params.Filter(), dataSet, wait); });
}

void TMLBalCDSFrame::buildMenus() {
  menu_Display = Create<TPopupMenu>(this);
  menu_Display->SetName(QStringLiteral("menu_Display"));
  for (const TMLBalDrillRoad& road : drillRoads()) {
    auto* item = Create<TMenuItem>(menu_Display);
    item->SetName(road.Name);
    item->SetCaption(road.Caption);
    // The tag carries the module rule that ApplyBalMenuRights applies in DoCreate.
    item->Tag = road.Tag;
    if (road.ShortCut)
      item->SetShortCut(road.ShortCut);
    item->OnClick = [this](TObject* s) { OpenDrill(static_cast<TMenuItem*>(s)); };
    menu_Display->Items()->Add(item);
    // Ties the item to its table entry. OpenDrill and the popup handler search this list by item,
    // so an item missing from it can open nothing.
    roads_.emplace_back(item, &road);
  }
  auto named = [this](const QString& name) {
    for (const auto& [item, road] : roads_)
      if (road->Name == name)
        return item;
    // A name not in the table gives null, and OpenDrill answers false to a null item.
    return static_cast<TMenuItem*>(nullptr);
  };
  struct Member {
    const char* name;
    TMenuItem* TMLBalCDSFrame::*item;
  };
  using F = TMLBalCDSFrame;
  // Sets the named members from the finished menu by name. A road renamed in drillRoads must be
  // renamed here too, or its member stays null and the keys and messages that use it open nothing.
  for (const Member& m : {Member{"mi_ViewTransList", &F::mi_ViewTransList}, Member{"mi_AccTrans", &F::mi_AccTrans},
                          Member{"mi_AccDateLedger", &F::mi_AccDateLedger}, Member{"mi_AccLedger", &F::mi_AccLedger},
                          Member{"mi_AccDueDateLedger", &F::mi_AccDueDateLedger}, Member{"mi_AccDoc", &F::mi_AccDoc},
                          Member{"mi_AccTransDoc", &F::mi_AccTransDoc}, Member{"mi_DetTrans", &F::mi_DetTrans},
                          Member{"mi_DetDateLedger", &F::mi_DetDateLedger}, Member{"mi_DetLedger", &F::mi_DetLedger},
                          Member{"mi_DetAcc", &F::mi_DetAcc}, Member{"mi_DetTransAcc", &F::mi_DetTransAcc},
                          Member{"mi_DetDueDateLedger", &F::mi_DetDueDateLedger}, Member{"mi_DetDoc", &F::mi_DetDoc},
                          Member{"mi_DetTransDoc", &F::mi_DetTransDoc},
                          Member{"mi_AccDetDateLedger", &F::mi_AccDetDateLedger},
                          Member{"mi_AccDetDueDateLedger", &F::mi_AccDetDueDateLedger},
                          Member{"mi_AccDetDoc", &F::mi_AccDetDoc}, Member{"mi_AccDetTransDoc", &F::mi_AccDetTransDoc},
                          Member{"mi_AccDetTagDateLedger", &F::mi_AccDetTagDateLedger},
                          Member{"mi_AccDetTagDueDateLedger", &F::mi_AccDetTagDueDateLedger},
                          Member{"mi_AccDetTagDoc", &F::mi_AccDetTagDoc},
                          Member{"mi_AccDetTagTransDoc", &F::mi_AccDetTagTransDoc}})
    this->*m.item = named(QLatin1String(m.name));
  for (int n = 1; n <= 5; ++n) {
    // The array is zero-based while the names count from 1: mi_AccDet_1 goes to index 0.
    mi_AccDet[size_t(n - 1)] = named(QStringLiteral("mi_AccDet_%1").arg(n));
    mi_AccTransDet[size_t(n - 1)] = named(QStringLiteral("mi_AccTransDet_%1").arg(n));
  }
  menu_Display->OnPopup = [this](TObject* s) { menu_DisplayPopup(s); };

  menu_Filter = Create<TPopupMenu>(this);
  menu_Filter->SetName(QStringLiteral("menu_Filter"));
  auto fixed = [this](const char* name, const QString& caption) {
    auto* item = Create<TMenuItem>(menu_Filter);
    item->SetName(QString::fromLatin1(name));
    item->SetCaption(caption);
    menu_Filter->Items()->Add(item);
    return item;
  };
  mi_ReportParams = fixed("mi_ReportParams", u("تغيير شرايط گزارش"));
  mi_ReportParams->OnClick = [this](TObject* s) { btn_FilterClick(s); };
  fixed("mi_FilterSep", QStringLiteral("-"));
  mi_AllLevels = fixed("mi_AllLevels", u("تمام سطوح"));
  // Level items added later by ApplyParams are radio items as well; ShowLevel sets every check
  // mark itself.
  mi_AllLevels->SetRadioItem(true);
  mi_AllLevels->SetChecked(true);
  mi_AllLevels->OnClick = [this](TObject* s) { mi_LevelsClick(s); };
}

void TMLBalCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance stops here and keeps its toolbar as loaded, without menus on the buttons or
  // grid hooks.
  if (DesignInstance)
    return;
  // The rows are calculated, so the buttons that edit or save them are hidden; any of them may be
  // absent.
  for (TToolButton* b : {btn_Delete, btn_Insert, btn_GridEdit, btn_EditByDlg, btn_CancelUpdates, btn_ApplyUpdates})
    if (b)
      b->SetVisible(false);
  if (btn_View) {
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(menu_Display);
    btn_View->SetHint(u(SMLBalViewHint));
    btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  }
  if (btn_Filter) {
    btn_Filter->SetStyle(tbsDropDown);
    btn_Filter->SetDropdownMenu(menu_Filter);
  }
  // Colours only while every level shows.
  HookBalRowsGrid(
      GetMstGrid(), [this] { return levelFilter_ == 0 ? lookOf(RowKind()) : TBalRowLook(); },
      [this](TObject* s) { btn_ViewClick(s); });
  // Needs the menu and its tags, which buildMenus made earlier. It may disable items, and
  // OpenDrill and the popup handler rely on that state.
  ApplyBalMenuRights({menu_Display});
}

void TMLBalCDSFrame::ApplyParams() {
  // The level items of the previous run go; one radio item per level.
  for (TMenuItem* item : levelItems_)
    menu_Filter->Items()->Remove(item);
  for (TMenuItem* item : levelItems_)
    item->Free();
  // Cleared before ShowLevel, which walks this list and would otherwise touch the items just
  // freed.
  levelItems_.clear();
  // Drops the previous run's row filter, whose level may not exist among the new groups.
  ShowLevel(0);
  TMLBalParams& p = GetParams();
  for (int i = 0; i < p.Art.Groups.size(); ++i) {
    auto* item = Create<TMenuItem>(menu_Filter);
    item->SetName(QStringLiteral("mi_MLBLvl%1").arg(i));
    // Tags count from 1 and are compared with mlb_LevelNum, so the first group is level 1; 0 is
    // kept for all levels.
    item->Tag = i + 1;
    item->SetCaption(TMLBalArtParams::MLBalColKindCaption(p.Art.Groups.at(i)));
    item->SetRadioItem(true);
    item->OnClick = [this](TObject* s) { mi_LevelsClick(s); };
    menu_Filter->Items()->Add(item);
    levelItems_.push_back(item);
  }
  // The pivot columns stay as the form gave them (the form is fixed once
  // the report is made); equal conditions keep their columns.
  p.PrepareDataSetDef(DynCDS->GetDataSetDef(nullptr));
  // The definition may have changed just above, so the dataset must not go on with XML built from
  // the old one.
  DynCDS->MarkXMLStale();
}

TReportDlg* TMLBalCDSFrame::CreateReportDlg() { return Create<TMLBalDlg>(nullptr); }

void TMLBalCDSFrame::ShowLevel(int level) {
  // Set before the early return, so the choice is remembered and the marks are right even while
  // the dataset is closed.
  levelFilter_ = level;
  if (mi_AllLevels)
    mi_AllLevels->SetChecked(level == 0);
  for (TMenuItem* item : levelItems_)
    item->SetChecked(item->Tag == level);
  if (!DynCDS->Active())
    return;
  if (level == 0) {
    DynCDS->SetFiltered(false);
    DynCDS->SetFilter(QString());
  } else {
    // Level 2 gives the filter "mlb_LevelNum = 2". The expression is set before filtering is
    // turned on, so the previous level's filter is not applied first.
    DynCDS->SetFilter(QStringLiteral("%1 = %2").arg(QStringLiteral("mlb_LevelNum")).arg(level));
    DynCDS->SetFiltered(true);
  }
  if (TZfdDBGrid* grid = GetMstGrid())
    grid->Invalidate();
}

void TMLBalCDSFrame::mi_LevelsClick(TObject* Sender) {
  auto* item = dynamic_cast<TMenuItem*>(Sender);
  // A sender that is no menu item, or the item for all levels, gives level 0.
  ShowLevel(item && item != mi_AllLevels ? item->Tag : 0);
}

// ---- the current row ----

int TMLBalCDSFrame::RowKind() const { return mbrIntField(DynCDS.get(), QStringLiteral("mlb_Kind")); }

int TMLBalCDSFrame::RowAccKey() const {
  // The account and detail keys share mlb_DataKey, and the source tells which it is. So at most
  // one of RowAccKey and RowDetKey is non-zero for a row, and a separator gives 0 for both.
  const int kind = RowKind();
  return rowType(kind) == MLBalRowSeparator || rowSource(kind) != 0
             ? 0
             : mbrIntField(DynCDS.get(), QStringLiteral("mlb_DataKey"));
}

int TMLBalCDSFrame::RowDetKey() const {
  const int kind = RowKind();
  return rowType(kind) == MLBalRowSeparator || rowSource(kind) == 0
             ? 0
             : mbrIntField(DynCDS.get(), QStringLiteral("mlb_DataKey"));
}

int TMLBalCDSFrame::RowCondKey(int source) const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return -1;
  const TField* f = DynCDS->FindField(source == 0 ? QStringLiteral("mlb_CondAccKey")
                                                  : QStringLiteral("mlb_CondDet%1Key").arg(source));
  return f && !f->IsNull() ? f->AsInteger() : -1;
}

bool TMLBalCDSFrame::RowTarget(int& source, int& key) const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return false;
  // The row's own source comes first. If its key is not positive, the account and then details 1
  // to 5 are tried: a row of detail 3 with key 0 under account 12 gives source 0 and key 12. On
  // false, source and key hold nothing usable.
  source = rowSource(RowKind());
  key = RowCondKey(source);
  if (key > 0)
    return true;
  for (int s = 0; s <= 5; ++s)
    if ((key = RowCondKey(s)) > 0) {
      source = s;
      return true;
    }
  return false;
}

bool TMLBalCDSFrame::RowAllowsTags() const {
  // Only rows of type 0 qualify; separators, subtotals and headings do not.
  return GetParams().Art.HasTagCols() && DynCDS->Active() && !DynCDS->IsEmpty() && rowType(RowKind()) == 0;
}

void TMLBalCDSFrame::prepareDrill(bool target, int source, int key, bool tags) {
  TMLBalParams& p = GetParams();
  // The copy and its filter are created on the first drill and overwritten on each later one, so
  // narrowing them never alters the report's own parameters.
  if (!drill_)
    drill_ = std::make_unique<TMLBalArtParams>();
  drill_->Assign(p.Art);
  if (!drillFilter_)
    drillFilter_ = Create<TFilterDef>(this);
  drillFilter_->Assign(p.Filter());
  if (!target)
    return;
  // For a detail target the account of the row becomes a condition, and only that detail's bit is
  // set: source 3 gives 1 << 2 = 4. For an account target the key itself goes to the opener, so
  // nothing is set here.
  if (source > 0 && key > 0) {
    if (const int acc = RowCondKey(0); acc > 0)
      drill_->SetAccKey(acc);
    drill_->DetLevels = 1 << (source - 1);
  }
  // The other details of the row: those without one (key 0) must have
  // none, the others their code (and those under it); a detail no level
  // up to the row's uses (-1) stays free. The lines' conditions count
  // them the other way round.
  int dets[5], noTags[15] = {};
  for (int n = 1; n <= 5; ++n) {
    // The target detail is left free, since the opener receives its key separately. For source 2
    // with key 45 and row keys 7, 45, 0, -1, -1 the conditions become 7, 0, -1, 0, 0.
    const int k = source == n && key > 0 ? -1 : RowCondKey(n);
    dets[n - 1] = k == 0 ? -1 : k < 0 ? 0 : k;
  }
  // The zeros put no tag conditions here; those come from AddRowTagConds below, and only when the
  // caller asked for them.
  AddComboConds(dets, noTags, drillFilter_);
  if (tags)
    AddRowTagConds(DynCDS.get(), p.Art.TransTagCols, drillFilter_, p.Art.AccTagCols);
}

void TMLBalCDSFrame::menu_DisplayPopup(TObject*) {
  const bool acc = RowAccKey() > 0, det = RowDetKey() > 0, tags = RowAllowsTags();
  // The module rules (ApplyMenuRights, at creation) left disabled the items
  // of modules not in use; the row chooses among the others.
  for (const auto& [item, road] : roads_) {
    bool shown = false;
    switch (road->Row) {
      case roadView: shown = true; break;
      // An account item shows only on a row with an account key and with its opener registered;
      // the detail items follow the same rule.
      case roadAcc: shown = acc && roadOpens(*road, false); break;
      case roadDet: shown = det && roadOpens(*road, true); break;
      case roadTagTarget: shown = tags && (roadOpens(*road, false) || roadOpens(*road, true)); break;
      // A combined item shows if either side can open. Whether the row has a usable target is
      // found out only on the click.
      case roadTarget: shown = roadOpens(*road, false) || roadOpens(*road, true); break;
    }
    // Enabled carries the module rules and visible the row's choice. Showing an item never enables
    // it, so the next popup can decide afresh.
    item->SetVisible(shown && item->Enabled());
  }
  // An account's breakdowns are named after the concepts of its details.
  if (acc)
    CaptionBalanceMenu(DynCDS->FieldByName(QStringLiteral("mlb_Code"))->AsString(), menu_Display);
}

bool TMLBalCDSFrame::OpenDrill(TMenuItem* item) {
  const auto it = std::find_if(roads_.begin(), roads_.end(), [item](const auto& r) { return r.first == item; });
  // Covers a null member as well as an item of another menu.
  if (!item || it == roads_.end())
    return false;
  const TMLBalDrillRoad& road = *it->second;
  // A module rule's disabled item opens nothing, by a key or a message.
  if (!item->Enabled() || (road.Row == roadTagTarget && !RowAllowsTags()))
    return false;
  int source = 0, key = 0;
  // These three narrow the parameters to the row. The account and detail roads take only the key
  // and leave the report's other conditions as they are.
  const bool target = road.Row == roadView || road.Row == roadTarget || road.Row == roadTagTarget;
  const bool tags = (road.Row == roadView || road.Row == roadTagTarget) && RowAllowsTags();
  if (road.Row == roadAcc) {
    key = RowAccKey();
  } else if (road.Row == roadDet) {
    // Stands only for "a detail": these roads are no target, so prepareDrill returns before it
    // uses the source's number.
    source = 1;
    key = RowDetKey();
  } else if (!RowTarget(source, key)) {
    // The combined roads cannot work without a key and tell the user so; the view road falls back
    // to the plain voucher lines.
    if (road.Row != roadView)
      throw Exception(u(SMLBalNoRowTarget));
    // Nothing to stand on: the voucher lines of the row's conditions.
    prepareDrill(true, -1, 0, tags);
    TTransListCDSFrame::OpenWith(drill_.get(), drillFilter_, Floating, false);
    return true;
  }
  const bool detail = source != 0;
  // RowTarget may have chosen a side the road has no opener for, which the popup does not rule
  // out. Checked before prepareDrill, so nothing is copied for a drill that cannot open.
  if (key <= 0 || !roadOpens(road, detail))
    return false;
  prepareDrill(target, source, key, tags);
  if (const unsigned message = detail ? road.DetMessage : road.AccMessage)
    return OpenBalLedgerDrill(message, key, drill_.get(), drillFilter_, Floating);
  return OpenBalItemDrill(detail ? road.DetItem : road.AccItem, detail, key, drill_.get(), drillFilter_, Floating);
}

void TMLBalCDSFrame::btn_ViewClick(TObject*) { OpenDrill(mi_ViewTransList); }

void TMLBalCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Returns before the base class sees the key, and leaves the key set.
  if (key == kMbrKeyEsc && mbrOnlyShift(shift, 0) && dbg_Rep && dbg_Rep->SelectedCount() > 0)
    return;  // marked rows: Esc clears the marks, the frame stays
  // The base class goes first; if it clears the key, none of the comparisons below match.
  TReportCDSFrame::FrameKeyDown(key, shift);
  if (key == kMbrKeyEnter && mbrOnlyShift(shift, 0)) {
    btn_ViewClick(nullptr);
    // Zero marks the key as used, so it is not handled a second time.
    key = 0;
  } else if (key == kMbrKeyEnter && mbrOnlyShift(shift, 1u << ssCtrl)) {
    const QPoint at = QCursor::pos();
    menu_Display->Popup(at.x(), at.y());
    key = 0;
  } else if (key == kMbrKeyF8 && mbrOnlyShift(shift, (1u << ssCtrl) | (1u << ssShift))) {
    OpenDrill(mi_DetAcc);
    key = 0;
  }
}

void TMLBalCDSFrame::WndProc(TMessage& message) {
  switch (message.Msg) {
    // The asking messages answer with the current row's key, 0 if it has none of that sort.
    case tmmAskAccKey: message.Result = RowAccKey(); return;
    case tmmAskDetKey: message.Result = RowDetKey(); return;
    // The ledger messages take the same path as the menu, so the module rules hold for them too.
    // The result is 1 only if something opened.
    case tmmAccTrans: message.Result = OpenDrill(mi_AccTrans) ? 1 : 0; return;
    case tmmAccDateLedger: message.Result = OpenDrill(mi_AccDateLedger) ? 1 : 0; return;
    case tmmAccLedger: message.Result = OpenDrill(mi_AccLedger) ? 1 : 0; return;
    case tmmDetTrans: message.Result = OpenDrill(mi_DetTrans) ? 1 : 0; return;
    case tmmDetDateLedger: message.Result = OpenDrill(mi_DetDateLedger) ? 1 : 0; return;
    case tmmDetLedger: message.Result = OpenDrill(mi_DetLedger) ? 1 : 0; return;
    default: TReportCDSFrame::WndProc(message);
  }
}

// ---- drawing and the spreadsheet ----

void TMLBalCDSFrame::GridToExcelRow(bool& Export, TColor& Color) {
  // With one level chosen the grid shows no colours, and the exported rows follow it: all of them
  // go out, uncoloured.
  if (levelFilter_ != 0)
    return;
  const TBalRowLook look = lookOf(RowKind());
  // Separator rows are left out of the sheet; subtotals and headings take their screen colour.
  if (look.Blank)
    Export = false;
  else if (look.Colored)
    Color = look.Color;
}

void TMLBalCDSFrame::GridToExcelCell(int, bool& Export, TColor&) {
  // Uses the same test as GridToExcelRow, so a separator's cells are dropped together with its
  // row.
  if (levelFilter_ == 0 && lookOf(RowKind()).Blank)
    Export = false;
}

void TMLBalCDSFrame::GetGroupedBalValue(int contentId, QVariant& value) const {
  GetParams().GetVirtualValue(contentId, value);
}

// ---- print from the screen ----

TPrnTemplate* TMLBalCDSFrame::CreatePrnTemplate() { return Create<TMLBalPrnTmpl>(nullptr); }

void TMLBalCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) { CopyParamsToPrint(tmpl, GetParams()); }

TZpdPrintDlg* TMLBalCDSFrame::CreatePrnDlg() { return Create<TMLBalPrnDlg>(nullptr); }

// ---- the print ----

TMLBalPrnTmpl::TMLBalPrnTmpl(TComponent* owner) : TBalParamsPrnTmpl(owner, FacMLBal, MLBalKind, MLBalDD().dd_MLBal) {
  // The callbacks read params_ when the data is opened, not when they are installed, so parameters
  // copied in after construction are the ones used.
  HookData([this](TDataSet* ds) { TMLBalCDSFrame::RunCalculation(*params_, ds, WaitForm); },
           [this](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                  bool& changed) { params_->Art.UseColField(name, sql, xml, changed); });
}

TMLBalPrnTmpl::TMLBalPrnTmpl(TComponent* owner, TDataDef* dataDef) : TBalParamsPrnTmpl(owner, dataDef) {}

void TMLBalPrnTmpl::OpenData(bool inThread) {
  // The pivot columns of the column set were taken when it was read.
  params_->PrepareDataSetDef(DynCDS->GetDataSetDef(nullptr));
  // Must precede the opening below, which runs the calculation through the hooked callback.
  DynCDS->MarkXMLStale();
  TSimpleTemplate::OpenData(inThread);
}

// Print has no level filter, so each row's look follows its kind alone.
TBalRowLook TMLBalPrnTmpl::PrintRowLook() { return lookOf(mbrIntField(DynCDS.get(), QStringLiteral("mlb_Kind"))); }

QString TMLBalPrnTmpl::PrintTitle() const { return u(SMLBalTitle); }

// ---- openers ----

TMLBalCDSFrame* ShowMLBalReport() { return ShowBalPagesReport<TMLBalCDSFrame>(FacMLBal); }

void RegisterMLBalReport() {
  // Repeated calls register nothing again.
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterMainCommand(QStringLiteral("mi_MLBal"), [] { ShowMLBalReport(); });
    // The due-date ledgers and the analyses by documents answer the
    // balance screens' items of those names, without their dialogs.
    RegisterBalanceAccountDrill(QStringLiteral("mi_AccDueDateLedger"), [](const TBalAccountDrill& d) {
      TAccDueDateLedgerCDSFrame::OpenAccDueDateLedger(d.AccKey, d.ArtParams, d.Floating, d.ArtConds);
    });
    RegisterBalanceAccountDrill(QStringLiteral("mi_DetDueDateLedger"), [](const TBalAccountDrill& d) {
      TDetDueDateLedgerCDSFrame::OpenDetDueDateLedger(d.DetKey, d.ArtParams, d.Floating, d.ArtConds);
    });
    RegisterBalanceAccountDrill(QStringLiteral("mi_AccDoc"), [](const TBalAccountDrill& d) {
      // The document analyses take the conditions before the floating flag, the due-date ledgers
      // the other way round.
      TAccDocCDSFrame::OpenForAcc(d.AccKey, d.ArtParams, d.ArtConds, d.Floating);
    });
    RegisterBalanceAccountDrill(QStringLiteral("mi_AccTransDoc"), [](const TBalAccountDrill& d) {
      TAccTransDocCDSFrame::OpenForAcc(d.AccKey, d.ArtParams, d.ArtConds, d.Floating);
    });
    RegisterBalanceAccountDrill(QStringLiteral("mi_DetDoc"), [](const TBalAccountDrill& d) {
      TDetDocCDSFrame::OpenForDet(d.DetKey, d.ArtParams, d.ArtConds, d.Floating);
    });
    RegisterBalanceAccountDrill(QStringLiteral("mi_DetTransDoc"), [](const TBalAccountDrill& d) {
      TDetTransDocCDSFrame::OpenForDet(d.DetKey, d.ArtParams, d.ArtConds, d.Floating);
    });
  });
}
