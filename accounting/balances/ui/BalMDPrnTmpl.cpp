/*
 * Turns the conditions of a two- or three-level balance print into a nested query, has a
 * calculator fill in the amounts and supplies the report with its order and header texts.
 * CreateBalMDPrnTmpl makes the template and preloads the window's last values; SetConditions,
 * called by the dialog, saves the new ones to the window and builds fields, orders and where
 * clauses. It has to run before the data opens, because preloading builds no query.
 * PrepareTheReport copies what the window holds, and opening the dataset then leads to Calculate,
 * the sort indexes and the captions. The eight concrete classes differ in side, column set, level
 * count and calculator.
 */
#include "accounting/balances/ui/BalMDPrnTmpl.h"

#include "accounting/accounts/RepAmnt.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/balances/ui/BalCondDlg.h"
#include "accounting/balances/ui/BalMDPrnDlg.h"
#include "accounting/balances/ui/BalMD_DD_DM.h"
#include "accounting/balances/ui/BalanceCalcers.h"
#include "accounting/balances/ui/BalanceOpeners.h"
#include "accounting/balances/ui/BalanceRepFuncs.h"
#include "accounting/balances/ui/DetBalanceCalcers.h"
#include "accounting/balances/ui/Rep4PrnTmpl.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/data/Provider.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/VivURParams.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initBalMDFormResources() { Q_INIT_RESOURCE(balancesforms); }

// Published by name so that the form text can bind the third level's bands and the two handlers.
VIVUR_DEFINE_CLASS(TBalMDPrnTmplBase, TMDTemplate, nullptr, [](TClassBuilder<TBalMDPrnTmplBase>& b) {
  b.MemberField("SubDetailHdrBnd", &TBalMDPrnTmplBase::SubDetailHdrBnd);
  b.MemberField("SubDetailBnd", &TBalMDPrnTmplBase::SubDetailBnd);
  b.MemberField("SubDetailtFtrBnd", &TBalMDPrnTmplBase::SubDetailtFtrBnd);
  b.Method("MasterBndBeforePrint", &TBalMDPrnTmplBase::MasterBndBeforePrint);
  b.Method("ReportZpdGetStatMsg", &TBalMDPrnTmplBase::ReportZpdGetStatMsg);
})

namespace {

// Condition-set groups of the filters.
constexpr int kAccConds = 1, kDetConds = 2, kAmount4Conds = 5, kAmount8Conds = 6, kDetAmount4Conds = 10,
              kDetAmount8Conds = 11;

// For paths that cannot work without the application object. makeConditions asks AccCltApp itself,
// since it also runs for templates made without a window and has a default of its own.
TAccCltApp& bmptApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the balance prints need the application object"));
  return *a;
}

int levelsOf(int kind) { return kind == brkThreeLevelPrint ? 3 : 2; }

// Asked before anything is made: a refusal shows its message and aborts.
int requireRights(int kind) {
  // Two rights are needed: the general one for balance prints and the one for the level count. The
  // kind is returned so that the call fits into the base constructor's argument list.
  TAccCltApp& a = bmptApp();
  a.RequireRight(FacBalPrint);
  a.RequireRight(levelsOf(kind) == 3 ? FacBalMDDPrint : FacBalMDPrint);
  return kind;
}

// Joins "a = 1" to an empty string as "(a = 1)", then "b = 2" as "(a = 1) AND (b = 2)"; an empty
// condition changes nothing. The brackets keep an OR inside one condition from reaching over the
// others. The two-argument arg() fills both places in one pass, so a %1 inside the text already
// collected is not replaced.
void addAnd(QString& where, const QString& cond) {
  if (cond.isEmpty())
    return;
  where = where.isEmpty() ? QStringLiteral("(%1)").arg(cond) : QStringLiteral("%1 AND (%2)").arg(where, cond);
}

const char* const kLevelNames[2][2][3] = {
    {{"حسابهاي سرگروه", "حسابهاي جزيي", ""}, {"حسابهاي سرگروه اصلي", "حسابهاي سرگروه فرعي", "حسابهاي جزيي"}},
    {{"تفصيليهاي سرگروه", "تفصيليهاي جزيي", ""},
     {"تفصيليهاي سرگروه اصلي", "تفصيليهاي سرگروه فرعي", "تفصيليهاي جزيي"}}};

void describe(TBRCustomBand* hdr, TBRCustomBand* band, TBRCustomBand* ftr, const QString& name) {
  band->Desc = name;
  hdr->Desc = u("سرنويس ") + name;
  ftr->Desc = u("پانويس ") + name;
}

}  // namespace

QString BalMDLevelName(bool detail, int levels, int level) { return u(kLevelNames[detail][levels - 2][level - 1]); }

// Accounts use 111-112 for two levels and 113-115 for three, details 114-115 and 116-118. The
// ranges overlap: 114 is the second of three account levels or the first of two detail levels, so
// an id has a meaning only together with the side and the level count.
int BalMDSortCaptionId(bool detail, int levels, int level) {
  return (detail ? 113 : 110) + (levels == 3 ? 2 : 0) + level;
}

// ---- the shared template ----

TBalMDPrnTmplBase::TBalMDPrnTmplBase(TComponent* owner, TDataDef* dataDef, int kind, int mdNum, int prnKind,
                                     TBalCenterFrame* window, bool detail, int cols8)
    : TMDTemplate(owner, true, (requireRights(kind), prnKind), mdNum, bmptApp().SingleMDCDS(), bmptApp().SingleZpdCDS(),
                  static_cast<IAppServer*>(bmptApp().DCOMConn()), dataDef),
      kind_(kind),
      detail_(detail),
      cols8_(cols8 ? 1 : 0),
      levels_(levelsOf(kind)),
      window_(window),
      dataDef_(dataDef) {
  // Reads detail_, cols8_ and levels_, so it has to follow their initialization.
  makeConditions();
  // Every master with every row under it in one request until the
  // conditions say whether pages of masters will do (ApplyMasterOrder).
  DynCDS->PacketRecords = -1;
  DynCDS->SetAutoApply(false);
  // The run has its own definitions, found through the design ones; conditions, orders and field
  // choices are applied to these.
  for (int l = 1; l <= levels_; ++l)
    runDefs_[l - 1] = DynCDS->GetDataSetDef(l == 1 ? nullptr : DesignDef(l));
  // Opening triggers the calculation and the indexes, closing drops the indexes again. Both
  // handlers capture this, so the destructor clears them before the dataset goes.
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->BeforeClose = [this](TDataSet* ds) { DynCDSBeforeClose(ds); };
}

TBalMDPrnTmplBase::TBalMDPrnTmplBase(TComponent* owner, TDataDef* dataDef, bool detail, int levels)
    : TMDTemplate(owner, dataDef), detail_(detail), levels_(levels), dataDef_(dataDef) {
  // Without a window there is no kind to take over, so it follows from the level count: 3 gives
  // kind 8, 2 gives kind 7. No rights are asked and no dataset handlers are set here.
  kind_ = levels == 3 ? brkThreeLevelPrint : brkTwoLevelPrint;
  makeConditions();
}

TBalMDPrnTmplBase::~TBalMDPrnTmplBase() {
  // The dataset's handlers reach the sorts; they go first.
  if (DynCDS) {
    DynCDS->AfterOpen = nullptr;
    DynCDS->BeforeClose = nullptr;
  }
  DynCDS.reset();
}

QStringList TBalMDPrnTmplBase::DfmResources() const {
  QStringList texts = TMDTemplate::DfmResources();
  if (levels_ == 3) {
    // Three-level templates add the text that brings in the third level. Its resource has to be
    // initialized before it is read, and once per process is enough.
    static std::once_flag once;
    std::call_once(once, initBalMDFormResources);
    texts << DfmResourceText(QStringLiteral(":/balancesforms/TBalMDDPrnTmpl.dfm"));
  }
  return texts;
}

void TBalMDPrnTmplBase::makeConditions() {
  const int accGroup = detail_ ? kDetConds : kAccConds;
  // Eight-column details take group 11, four-column accounts group 5.
  const int amountGroup =
      detail_ ? (cols8_ ? kDetAmount8Conds : kDetAmount4Conds) : (cols8_ ? kAmount8Conds : kAmount4Conds);
  // With two levels the third slots stay empty, which is why Conds tests sorts_[2]. The template
  // is passed as owner of each object.
  for (int l = 0; l < levels_; ++l) {
    accFilters_[l] = ::Create<TFilterDef>(this);
    accFilters_[l]->Kind = accGroup;
    amountFilters_[l] = ::Create<TFilterDef>(this);
    amountFilters_[l]->Kind = amountGroup;
    sorts_[l] = ::Create<TSortDef>(this);
  }
  TAccCltApp* a = AccCltApp();
  // Accounts start at the configured main level, or at 1 without an application object. Details
  // start at level 2, except that three-level and eight-column prints start at 1.
  if (!detail_)
    conds_.MasterLevel = a ? a->SysInf().AccMainLevel : 1;
  else
    conds_.MasterLevel = levels_ == 3 || cols8_ ? 1 : 2;
  conds_.DetailLevel = conds_.MasterLevel + 1;
}

// field("Code") gives det_Code on the detail side and acc_Code on the accounts side, which lets
// the shared methods serve both.
QString TBalMDPrnTmplBase::field(const char* stem) const {
  return QLatin1String(detail_ ? "det_" : "acc_") + QLatin1String(stem);
}

TDataSetDef* TBalMDPrnTmplBase::DesignDef(int level) const {
  if (level == 1)
    return dataDef_ ? dataDef_->_DataSetDef() : nullptr;
  // Level 1 is the data definition's own dataset; deeper ones are looked up by name in the module
  // owning it. Level 3 of a detail print reads names[1][1], dsd_DetSubDetail. A null result is
  // possible for level 1 alone, since a failed lookup raises.
  static const char* const names[2][2] = {{"dsd_AccDetail", "dsd_AccSubDetail"}, {"dsd_DetDetail", "dsd_DetSubDetail"}};
  TComponent* module = dataDef_ ? dataDef_->Owner() : nullptr;
  const char* name = names[detail_ ? 1 : 0][level - 2];
  auto* def = module ? dynamic_cast<TDataSetDef*>(module->FindComponent(QString::fromLatin1(name))) : nullptr;
  if (!def)
    throw Exception(QStringLiteral("Sys Error: the print's definitions lack %1").arg(QString::fromLatin1(name)));
  return def;
}

TDataSetDef* TBalMDPrnTmplBase::LevelDef(int level) const { return runDefs_[level - 1]; }

bool TBalMDPrnTmplBase::IsAllDepts() const { return copy_.IsAllDepts(window_); }

int TBalMDPrnTmplBase::ReportDept() const { return copy_.ReportDept(window_); }

// The rows remain owned by copy_; callers must not free them or keep the pointer longer than the
// copy.
TDataSet* TBalMDPrnTmplBase::BalanceRows() const { return copy_.Balance.get(); }

// Level 1 is the dynamic dataset itself, deeper levels are those bound to their run definitions.
// The result can be null, and the index methods skip such a level.
TClientDataSet* TBalMDPrnTmplBase::LevelDataSet(int level) const {
  if (level == 1)
    return DynCDS.get();
  return runDefs_[level - 1] ? runDefs_[level - 1]->BoundDataSet() : nullptr;
}

void TBalMDPrnTmplBase::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  // The three arrays run in step, one slot per level. The loop stops at levels_, so the third
  // slots are not touched in a two-level print.
  TBRSubDetail* bands[] = {MasterBnd, DetailBnd, SubDetailBnd};
  TBRCustomBand* hdrs[] = {MasterHdrBnd, DetailHdrBnd, SubDetailHdrBnd};
  TBRCustomBand* ftrs[] = {MasterFtrBnd, DetailFtrBnd, SubDetailtFtrBnd};
  for (int l = 1; l <= levels_; ++l) {
    bands[l - 1]->SetDataSetDef(DesignDef(l));
    describe(hdrs[l - 1], bands[l - 1], ftrs[l - 1], BalMDLevelName(detail_, levels_, l));
    bands[l - 1]->SetZpdGuageLabel(bands[l - 1]->Desc);
  }
  MasterBnd->SetZpdProgressOptions(ProgressOption(npoPrnGuage) | ProgressOption(npoStatMsg));
  // The two-level rows are the column set's alone.
  if (levels_ == 2) {
    DetailBnd->BandEditMode = bemMetaData;
    DetailFtrBnd->BandEditMode = bemMetaData;
  }
  Report->ZpdGetStatMsg = [this](TDataSet* ds, bool& update, QString& msg) { ReportZpdGetStatMsg(ds, update, msg); };
}

TBalMDConds TBalMDPrnTmplBase::Conds() const {
  TBalMDConds c = conds_;
  // The live sort lists are in sorts_; the strings inside conds_ are as old as the last
  // StoreConditions, so they are replaced in the copy.
  c.MasterSort = sorts_[0]->IndexList();
  c.DetailSort = sorts_[1]->IndexList();
  c.SubDetailSort = sorts_[2] ? sorts_[2]->IndexList() : QString();
  return c;
}

// Stores without building a query or writing to the window. The sort lists are resolved against
// the run definitions, or the design ones in a template that has none.
void TBalMDPrnTmplBase::StoreConditions(const TBalMDConds& c) {
  conds_ = c;
  const QString* lists[] = {&c.MasterSort, &c.DetailSort, &c.SubDetailSort};
  for (int l = 0; l < levels_; ++l)
    sorts_[l]->SetSortList(*lists[l], runDefs_[l] ? runDefs_[l] : DesignDef(l + 1));
}

void TBalMDPrnTmplBase::SetConditions(const TBalMDConds& c) {
  // Has to come first: the order, the fields and the where clauses below are all made from conds_
  // and sorts_.
  StoreConditions(c);
  if (window_) {
    // Taken back through Conds, so the window receives the sort lists as the sort objects now hold
    // them.
    const TBalMDConds s = Conds();
    if (levels_ == 3)
      window_->StoreMDDSettings(s.StartCode, s.EndCode, s.AppCtrl, s.KeepZeroedSum, s.MasterLevel, s.MasterSort,
                                s.DetailSort, s.SubDetailSort);
    else
      window_->StoreMDSettings(s.StartCode, s.EndCode, s.AppCtrl, s.KeepZeroedSum, s.MasterLevel, s.DetailLevel,
                               s.MasterSort, s.DetailSort);
  }
  PrepareDetailFields();
  ApplyMasterOrder();
  for (int l = 2; l <= levels_; ++l)
    runDefs_[l - 1]->OrderByClause = field("Code");
  BuildWhere();
}

void TBalMDPrnTmplBase::PrepareDetailFields() {
  // What the calculator binds, the links read and the status shows,
  // whatever the column set prints.
  for (int l = 1; l <= levels_; ++l) {
    TDataSetDef* def = runDefs_[l - 1];
    // A field can be sorted on without being printed, so it has to be requested explicitly.
    UseSortFields(def, sorts_[l - 1]);
    for (const char* f : {"Key", "Code", "Name", "DeptFree", "Dept", "ParentKey"})
      def->UseFieldByName(field(f), true);
  }
  DynCDS->MarkXMLStale();
}

bool TBalMDPrnTmplBase::PagedMasters() const {
  // The zeroed masters' sum is one row after all the masters.
  if (conds_.KeepZeroedSum)
    return false;
  TDataSetDef* def = runDefs_[0];
  if (!def)
    return false;
  // An order on an amount the client computes needs every master first.
  QString fields, desc;
  // Each sort field must be a stored one for pages to be possible. One calculated or unknown field
  // is enough for false, while an empty sort passes, leaving the order to the code.
  sorts_[0]->AsIndexFieldNames(def, fields, desc);
  for (const QString& name : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const TDDField* f = def->FindField(name);
    if (!f || f->Kind() != dfkData)
      return false;
  }
  return true;
}

void TBalMDPrnTmplBase::ApplyMasterOrder() {
  if (PagedMasters()) {
    // A page of masters as large as the server reads nested rows for at
    // once, computed when it is read: the first page prints before the
    // last is read, and the server orders the pages.
    DynCDS->PacketRecords = TProviderDataSet::BatchKeyCount;
    // The code is merged in behind the chosen sort: rows equal on the sort fields would otherwise
    // have no fixed order, and a row could move between pages.
    DynCDS->SetOrderByStr(MergeOrderByLists(sorts_[0]->AsOrderStr(runDefs_[0], false, true), field("Code")));
    return;
  }
  // Every master in one request; the server orders by the code alone: the
  // masters' own order, which may name amounts, is a client index made
  // after the calculation.
  DynCDS->PacketRecords = -1;
  DynCDS->SetOrderByStr(field("Code"));
}

void TBalMDPrnTmplBase::applyMasterIndex() {
  // Pages come in the server's order; an index would order one page only.
  if (DynCDS->PacketRecords > 0)
    return;
  SetRepSortIndex(DynCDS.get(), runDefs_[0], sorts_[0], field("Deleted"), field("Code"));
}

void TBalMDPrnTmplBase::BuildWhere() {
  // The level, the filter and the code range restrict the masters; lower levels follow their
  // master. MasterLevel 2 with a StartCode, no EndCode and no filter gives (acc_Level = 2) AND
  // (acc_Code >= ...), open at the top.
  const TBalMDConds& c = conds_;
  QString master;
  addAnd(master, accFilters_[0]->AsWhereStr(runDefs_[0], false));
  addAnd(master, QStringLiteral("%1 = %2").arg(field("Level")).arg(c.MasterLevel));
  if (!c.StartCode.isEmpty())
    addAnd(master, QStringLiteral("%1 >= %2").arg(field("Code"), TVivURParams::SqlText(c.StartCode)));
  if (!c.EndCode.isEmpty())
    addAnd(master, QStringLiteral("%1 <= %2").arg(field("Code"), TVivURParams::SqlText(c.EndCode)));
  DynCDS->SetWhereStr(master);
  QString detail;
  addAnd(detail, accFilters_[1]->AsWhereStr(runDefs_[1], false));
  if (levels_ == 2) {
    // Kind 7's children are linked by their parent's key, which lets the
    // server read the children of a whole page of masters in one statement;
    // kind 9 matches codes, a statement per master.
    TDDField* parent = runDefs_[1]->FindField(field("ParentKey"));
    if (!parent)
      throw Exception(QStringLiteral("Sys Error: the print's second level lacks %1").arg(field("ParentKey")));
    if (kind_ == brkFreeLevelsPrint) {
      // A parent key reaches just the next level down, whereas free levels may be further apart,
      // such as 2 and 4. The link is therefore removed, and level and code conditions take its
      // place.
      parent->MasterFieldName.clear();
      addAnd(detail, QStringLiteral("%1 = %2").arg(field("Level")).arg(c.DetailLevel));
      // The master's code is a parameter: a code is matched as it is, its
      // LIKE wildcards included.
      addAnd(detail, QStringLiteral("dbo.zsf_CodeMatch(:%1, %1) = 1").arg(field("Code")));
    } else {
      // Restores the key link, so the result does not depend on what the definition held before.
      parent->MasterFieldName = field("Key");
    }
  }
  // Assigned even when empty, so a clause from earlier conditions cannot stay behind.
  runDefs_[1]->WhereClause = detail;
  if (levels_ == 3)
    runDefs_[2]->WhereClause = accFilters_[2]->AsWhereStr(runDefs_[2], false);
  // The clauses were changed directly on the definitions, so DynCDS has to be told that what it
  // built from them is out of date.
  DynCDS->MarkXMLStale();
}

void TBalMDPrnTmplBase::ApplyDetailSortIndexes() {
  // Starts at 2 because applyMasterIndex handles the masters, which may have no index at all when
  // they come in pages.
  for (int l = 2; l <= levels_; ++l)
    if (TClientDataSet* ds = LevelDataSet(l)) {
      if (detail_)
        SetDetBalanceSortIndex(ds, runDefs_[l - 1], sorts_[l - 1], kind_);
      else
        SetBalanceSortIndex(ds, runDefs_[l - 1], sorts_[l - 1], kind_);
    }
}

void TBalMDPrnTmplBase::DropDetailSortIndexes() {
  // Starts at 1, unlike the method above, because the masters can carry an index from
  // applyMasterIndex.
  for (int l = 1; l <= levels_; ++l)
    if (TClientDataSet* ds = LevelDataSet(l))
      DropRepSortIndex(ds);
}

QVariant TBalMDPrnTmplBase::GetVirtualData(int contentId) const {
  if (QVariant v; copy_.Value(contentId, cols8_, v) || copy_.SideValue(contentId, detail_, v))
    return v;
  // The detail side's ids are two higher: 109 is the title, 110 the range and 112 the filter
  // caption. Sort captions are matched by BalMDSortCaptionId instead, which has its own offset,
  // and an unknown id gives an invalid QVariant.
  switch (detail_ ? contentId - 2 : contentId) {
    case 107: return Title;
    case 108: return RangeText;
    case 110: return FilterCaption;
    default: break;
  }
  for (int l = 1; l <= levels_; ++l)
    if (contentId == BalMDSortCaptionId(detail_, levels_, l))
      return SortCaptions[l - 1];
  return QVariant();
}

void TBalMDPrnTmplBase::PrepareTheReport(bool background) {
  // Everything read of the window is read here, on the user-interface
  // thread, before a background run opens the data on its own.
  copy_.Take(window_, cols8_);
  const TBalMDConds& c = conds_;
  // A title is composed while the texts are not yet computed; afterwards the existing one is kept.
  // Kind 9 names its own second level, the other detail prints the one after the master: 2 gives
  // 3.
  if (!TextsComputed)
    Title = detail_ ? DetBalanceReportTitle(kind_, 0, false, QString(), QString(), QString(), c.MasterLevel,
                                            kind_ == brkFreeLevelsPrint ? c.DetailLevel : c.MasterLevel + 1)
                    : BalanceReportTitle(kind_, 0, false, QString(), QString(), QString(), c.MasterLevel,
                                         c.MasterLevel, c.MasterLevel, c.DetailLevel);
  TMDTemplate::PrepareTheReport(background);
  // The handler goes on the master band and on its whole chain of child bands; otherwise the child
  // bands of an excluded master would still print.
  for (TBRCustomBand* b = MasterBnd; b; b = b->GetChildBand())
    b->BeforePrint = [this](TBRCustomBand* s, bool& print) { MasterBndBeforePrint(s, print); };
  Report->ReportTitle = Title;
}

void TBalMDPrnTmplBase::BeginWait() { WaitForm = ShowTemplateReadingWait(this); }

void TBalMDPrnTmplBase::DynCDSAfterOpen(TDataSet*) {
  // Comes first because the indexes sort by the amounts it computes and by its deleted marks.
  Calculate();
  applyMasterIndex();
  ApplyDetailSortIndexes();
  if (TextsComputed)
    return;
  const TBalMDConds& c = conds_;
  RangeText = BalRangeText(kind_, c.StartCode, c.EndCode);
  for (int l = 1; l <= levels_; ++l)
    SortCaptions[l - 1] = detail_ ? DetBalanceSortCaption(DesignDef(l), kind_, sorts_[l - 1])
                                  : BalanceSortCaption(DesignDef(l), kind_, sorts_[l - 1]);
  TFilterDef* const* a = accFilters_;
  TFilterDef* const* m = amountFilters_;
  // The third filters exist in three-level prints alone, so the two-level branch must not pass
  // a[2] or m[2].
  if (levels_ == 3)
    FilterCaption = detail_ ? DetBalanceMDDFilterCaptions(c.AppCtrl, a[0], a[1], a[2], m[0], m[1], m[2])
                            : BalanceFilterCaptions(c.AppCtrl, a[0], a[1], a[2], m[0], m[1], m[2]);
  else
    FilterCaption = detail_ ? DetBalanceMDFilterCaptions(c.AppCtrl, a[0], a[1], m[0], m[1])
                            : MDBalanceFilterCaptions(c.AppCtrl, a[0], a[1], m[0], m[1]);
  TextsComputed = true;
}

void TBalMDPrnTmplBase::DynCDSBeforeClose(TDataSet*) { DropDetailSortIndexes(); }

void TBalMDPrnTmplBase::MasterBndBeforePrint(TBRCustomBand*, bool& PrintBand) {
  // Excluded masters stay in the dataset, marked as deleted, and are held back here. Without such
  // a field the band prints.
  const TField* deleted = DynCDS->FindField(field("Deleted"));
  PrintBand = !deleted || !deleted->AsBoolean();
}

void TBalMDPrnTmplBase::ReportZpdGetStatMsg(TDataSet* ADataSet, bool& UpdateMsg, QString& AMsg) {
  // Without a dataset or a name field both outputs stay as the caller set them.
  TField* name = ADataSet ? ADataSet->FindField(field("Name")) : nullptr;
  if (!name)
    return;
  AMsg = name->AsString();
  UpdateMsg = true;
}

// ---- the eight members ----

namespace {

// The calculator over the template's levels and its copy of the window's
// balance rows; master rows the conditions exclude stay marked. Without a
// window nothing is computed.
template <class Calcer>
void runTwoLevels(TBalMDPrnTmplBase* t, TDataSet* balance) {
  if (!t->Window())
    return;
  t->RestoreCursor();
  const TBalMDConds c = t->Conds();
  Calcer calcer(t->LevelDataSet(1), t->LevelDataSet(2), balance, c.AppCtrl, t->IsAllDepts(), t->ReportDept(),
                t->AmountFilter(1), t->AmountFilter(2), true, c.KeepZeroedSum);
  calcer.SetWaitForm(t->WaitForm);
  calcer.Calculate();
}

// The three-level counterpart of runTwoLevels, with one more dataset and one more amount filter
// for the calculator.
template <class Calcer>
void runThreeLevels(TBalMDPrnTmplBase* t, TDataSet* balance) {
  if (!t->Window())
    return;
  t->RestoreCursor();
  const TBalMDConds c = t->Conds();
  Calcer calcer(t->LevelDataSet(1), t->LevelDataSet(2), t->LevelDataSet(3), balance, c.AppCtrl, t->IsAllDepts(),
                t->ReportDept(), t->AmountFilter(1), t->AmountFilter(2), t->AmountFilter(3), true, c.KeepZeroedSum);
  calcer.SetWaitForm(t->WaitForm);
  calcer.Calculate();
}

}  // namespace

// Each use below fixes side, column set, level count and calculator of one class. The constructor
// with a window derives its level count from the kind, not from Levels, so the kind has to suit
// the class: kind 8 in a two-level class would prepare three levels and calculate two. The other
// constructor falls back to the shared data definition when given none.
#define VIVUR_BAL_MD_PRN_TMPL(Name, Detail, Cols8, Levels, Run, Calcer)                                            \
  VIVUR_DEFINE_CLASS(Name, TBalMDPrnTmplBase, nullptr, [](TClassBuilder<Name>&) {})                              \
  Name::Name(TComponent* owner, TDataDef* dataDef, int kind, int mdNum, int prnKind, TBalCenterFrame* window)     \
      : TBalMDPrnTmplBase(owner, dataDef, kind, mdNum, prnKind, window, Detail, Cols8) {}                        \
  Name::Name(TComponent* owner, TDataDef* dataDef)                                                              \
      : TBalMDPrnTmplBase(owner, dataDef ? dataDef : BalanceMDDataDef(Detail, Cols8, Levels), Detail, Levels) {} \
  void Name::Calculate() { Run<Calcer>(this, BalanceRows()); }

VIVUR_BAL_MD_PRN_TMPL(TBal4MDPrnTmpl, false, 0, 2, runTwoLevels, TMDRep4Calcer)
VIVUR_BAL_MD_PRN_TMPL(TBal8MDPrnTmpl, false, 1, 2, runTwoLevels, TMDRep8Calcer)
VIVUR_BAL_MD_PRN_TMPL(TBal4MDDPrnTmpl, false, 0, 3, runThreeLevels, TMDDRep4Calcer)
VIVUR_BAL_MD_PRN_TMPL(TBal8MDDPrnTmpl, false, 1, 3, runThreeLevels, TMDDRep8Calcer)
VIVUR_BAL_MD_PRN_TMPL(TDBal4MDPrnTmpl, true, 0, 2, runTwoLevels, TDMDRep4Calcer)
VIVUR_BAL_MD_PRN_TMPL(TDBal8MDPrnTmpl, true, 1, 2, runTwoLevels, TDMDRep8Calcer)
VIVUR_BAL_MD_PRN_TMPL(TDBal4MDDPrnTmpl, true, 0, 3, runThreeLevels, TDMDDRep4Calcer)
VIVUR_BAL_MD_PRN_TMPL(TDBal8MDDPrnTmpl, true, 1, 3, runThreeLevels, TDMDDRep8Calcer)
#undef VIVUR_BAL_MD_PRN_TMPL

// ---- the header values ----

void BalMDPrnGetVData(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value) {
  if (!field)
    return;
  if (auto* t = BalPrnTemplateOf<TBalMDPrnTmplBase>(Sender, comp))
    value = t->GetVirtualData(field->ContentId);
}

// ---- the windows' prints ----

namespace {

int prnKindOf(bool detail, int cols8, int levels) {
  // Indexed by side, column set and three levels or not: details, eight columns, two levels is
  // kinds[1][1][0], DBal8MDPrnKind.
  static const int kinds[2][2][2] = {{{Bal4MDPrnKind, Bal4MDDPrnKind}, {Bal8MDPrnKind, Bal8MDDPrnKind}},
                                     {{DBal4MDPrnKind, DBal4MDDPrnKind}, {DBal8MDPrnKind, DBal8MDDPrnKind}}};
  return kinds[detail][cols8 ? 1 : 0][levels == 3];
}

template <class T>
TBalMDPrnTmplBase* make(TBalCenterFrame* w, int kind, TDataDef* dd, int mdNum, int prnKind) {
  // Made without an owner, so whoever receives the template has to free it or pass it on.
  return Create<T>(nullptr, dd, kind, mdNum, prnKind, w);
}

}  // namespace

TBalMDPrnTmplBase* CreateBalMDPrnTmpl(TBalCenterFrame* window, int kind) {
  if (kind != brkTwoLevelPrint && kind != brkThreeLevelPrint && kind != brkFreeLevelsPrint)
    throw Exception(QStringLiteral("Sys Error: %1 is not a classified print").arg(kind));
  // The window must not be null here, unlike in CreateBalMDPrnDlg.
  const bool detail = window->IsDetail();
  const int cols8 = window->Cols8() ? 1 : 0, levels = levelsOf(kind);
  const int prnKind = prnKindOf(detail, cols8, levels);
  TAccCltApp& a = bmptApp();
  TDataDef* dd = BalanceMDDataDef(detail, cols8, levels);
  const int mdNum = a.GetSettings() ? a.GetSettings()->GetMDDef(prnKind) : 0;
  using Maker = TBalMDPrnTmplBase* (*)(TBalCenterFrame*, int, TDataDef*, int, int);
  // Uses the same index order as prnKindOf; a change to one table has to be made in the other, or
  // a class would run under another print's kind number.
  static const Maker makers[2][2][2] = {
      {{make<TBal4MDPrnTmpl>, make<TBal4MDDPrnTmpl>}, {make<TBal8MDPrnTmpl>, make<TBal8MDDPrnTmpl>}},
      {{make<TDBal4MDPrnTmpl>, make<TDBal4MDDPrnTmpl>}, {make<TDBal8MDPrnTmpl>, make<TDBal8MDDPrnTmpl>}}};
  TBalMDPrnTmplBase* t = makers[detail][cols8][levels == 3](window, kind, dd, mdNum, prnKind);
  try {
    TBalMDConds c;
    if (levels == 3) {
      // The values are positional and follow the field order of TBalMDConds. The 0 is the second
      // level, which the where clauses of a three-level print do not read.
      c = {window->MDDStartCode, window->MDDEndCode, window->MDDAppCtrl, window->MDDKeepZeroed, window->MDDLevel, 0,
           window->MDDSort, window->MDDDetSort, window->MDDSubSort};
    } else {
      c = {window->MDStartCode, window->MDEndCode, window->MDAppCtrl, window->MDKeepZeroed, window->MDLevel,
           window->MDDetLevel, window->MDSort, window->MDDetSort, QString()};
    }
    // A window that printed none of the kind yet keeps the template's levels.
    if (c.MasterLevel <= 0) {
      c.MasterLevel = t->Conds().MasterLevel;
      c.DetailLevel = c.MasterLevel + 1;
    }
    // Storing is enough at this point: the window is not written and no query is built until the
    // dialog's values arrive through SetConditions.
    t->StoreConditions(c);
  } catch (...) {
    // The template has no owner, so a failure here would leak it.
    t->Free();
    throw;
  }
  return t;
}

void PrintBalMD(TBalCenterFrame* window, int kind) {
  // Made before the dialog because its constructor asks for the rights; a refusal raises before
  // any dialog is built.
  TBalMDPrnTmplBase* t = CreateBalMDPrnTmpl(window, kind);
  TZpdPrintDlg* dlg = nullptr;
  try {
    dlg = CreateBalMDPrnDlg(window, kind);
  } catch (...) {
    // No dialog exists if its creation raised, so the template is all there is to release.
    t->Free();
    throw;
  }
  RunBalancePrint(window, t, dlg);
}

void RegisterBalanceMDPrints() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Two column sets, three kinds and two sides make twelve registrations. They share PrintBalMD,
    // which takes side and columns from the window it is given; call_once keeps a repeated call
    // from registering them again.
    for (int cols8 : {0, 1})
      for (int kind : {brkTwoLevelPrint, brkThreeLevelPrint, brkFreeLevelsPrint}) {
        RegisterBalanceOpener(cols8, kind, true, [](TBalCenterFrame* w, int k) { PrintBalMD(w, k); });
        RegisterDetBalanceOpener(cols8, kind, true, [](TBalCenterFrame* w, int k) { PrintBalMD(w, k); });
      }
  });
}
