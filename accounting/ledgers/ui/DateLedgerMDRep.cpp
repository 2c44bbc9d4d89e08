/*
 * Shows, opens and prints the date ledger of an account or a detail account, whose period rows are
 * calculated from day totals instead of being read. TDateLedgerMDRepParams holds the choices and
 * builds the SQL of the day totals; the screen frame and the print template both apply it to their
 * definitions before the data opens, then call its Calculate to run TDateLedgerCalcer over
 * masters, rows and day totals. The frame does so after opening, the print as it reaches each
 * master. TMasterDayTotals gathers the day totals of many masters from shared queries. The openers
 * at the end check rights, set the master and start the frames.
 */
#include "accounting/ledgers/ui/DateLedgerMDRep.h"

#include "accounting/ledgers/ui/TransMDReps_p.h"
#include "client/VQParams.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/DateLedgerChartDlg.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/DateLedgerMDRepDlg.h"
#include "accounting/ledgers/ui/LedgerCalcer.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/ParentForm.h"
#include "ui/main/MainCommands.h"

#include <QPainter>

#include <algorithm>
#include <tuple>

using namespace transmdreps;

namespace {

constexpr int DlmrAccFilterGroup = 1, DlmrDetFilterGroup = 2;
constexpr int AccDateLedgerImage = 31, DetDateLedgerImage = 45;

}  // namespace

// DateLedgerDD raises when the definition modules are not made, so this fails while the arguments
// are evaluated, before any member is built.
TDateLedgerMDRepParams::TDateLedgerMDRepParams(bool detail)
    : TDateLedgerMDRepParams(detail, DateLedgerDD(detail).DataDef, DateLedgerDD(detail).dsd_Ledger,
                             detail ? DetDateLedgerImage : AccDateLedgerImage,
                             detail ? DetDateLedgerKind : AccDateLedgerKind) {}

// A new parameter object starts from the user's settings; without an application or its settings
// the members keep their initial values. The period kind and day count can still be replaced
// afterwards, as OpenFor does with the kind.
TDateLedgerMDRepParams::TDateLedgerMDRepParams(bool detail, TDataDef* dataDef, TDataSetDef* ledgerDSD, int imageIndex,
                                               int formIndex)
    : TTransMDRepParams(dataDef, ledgerDSD, true, imageIndex, formIndex),
      Detail(detail) {
  if (TAccCltApp* a = AccCltApp(); a && a->GetSettings()) {
    const TSettings& s = *a->GetSettings();
    // A stored value outside dlaWithRemainder to dlaAll falls back to dlaWithRemainder, so the
    // calculator is not handed a choice it does not know.
    DateLedgerAppCtrl = s.DateLedgerAppCtrl >= dlaWithRemainder && s.DateLedgerAppCtrl <= dlaAll ? s.DateLedgerAppCtrl
                                                                                                  : dlaWithRemainder;
    DateLedgerKind = s.GetDateLedgerKind();
    DateLedgerShowDates = s.DateLedgerShowDates;
    DateLedgerDayCount = s.DateLedgerDayCount;
  }
  MstFilter()->Kind = detail ? DlmrDetFilterGroup : DlmrAccFilterGroup;
}

TDateLedgerMDRepParams::~TDateLedgerMDRepParams() = default;

// The concrete type matters elsewhere: DayLinesWhere looks for TMstDetParams, and OpenFor casts an
// account ledger's master parameters to TMstAccParams without a check.
std::unique_ptr<TBaseMstParams> TDateLedgerMDRepParams::CreateMstParams() {
  if (Detail)
    return std::make_unique<TMstDetParams>();
  return std::make_unique<TMstAccParams>();
}

std::unique_ptr<TBaseMstParams> TDateLedgerMDRepParams::CreateMasterParams() { return CreateMstParams(); }

// The dates limit both ledgers. An account ledger already gets its account from the master link,
// so the account condition is added for a detail ledger alone.
void TDateLedgerMDRepParams::ArtCondition(QString& where) {
  ArtParams().AddDateLedgerWhere(where);
  if (Detail)
    ArtParams().AddAccWhere(where);
}

void TDateLedgerMDRepParams::AddDetailFilter(QString& where) { ArtCondition(where); }

// The calculator is built anew for each call from the current choices, so a changed kind or day
// count takes effect at the next calculation. With currentOnly it handles just the master on which
// the masters data set stands, which suits a print that walks them one by one.
void TDateLedgerMDRepParams::Calculate(TWaitForm* wait, TDataSet* masters, TDataSet* ledgerRows, TDataSet* dayRows,
                                       bool currentOnly) {
  TDateLedgerCalcer calc(wait, ledgerRows, dayRows, masters, DateLedgerAppCtrl, DateLedgerShowDates,
                         DateLedgerDayCount, DateLedgerKind, ArtParams());
  if (currentOnly)
    calc.CalculateCurrent();
  else
    calc.Calculate();
}

// Returns the day totals, not the period rows: this is the definition whose SQL, condition and
// order the frame and the print set.
TDataSetDef* TDateLedgerMDRepParams::LedgerDataSetDef() const { return DateLedgerDD(Detail).dsd_DayLedger; }

QString TDateLedgerMDRepParams::GetKindCaption() const {
  return GetPeriodKindCaption(DateLedgerKind, DateLedgerDayCount);
}

// Master parameters that are not a tree have no levels and count as mode 0, which
// SetDetailTableSQL reads as no grouping.
int TDateLedgerMDRepParams::LevelMode() {
  auto* tree = dynamic_cast<TMstTreeParams*>(&MasterParams());
  return tree ? tree->LevelMode : 0;
}

// Forces just the joins the day totals need. A join is wanted either because the line filter names
// one of its fields, told by the flags, or because the master link or the article parameters reach
// through it. Leaving out a needed one would make the condition of DayLinesWhere name an unknown
// alias.
void TDateLedgerMDRepParams::SetDetailTableSQL(TDataSetDef* dayDef) {
  TTransMDRepParams::SetDetailTableSQL(dayDef);
  const int flags = TTransListBaseDD_DM::JoinFlagsOfFilter(DetFilter());
  const bool group = LevelMode() != 0;
  // Besides the filter, a detail ledger needs the accounts when the article parameters choose a
  // group of accounts, and an account ledger when its master is taken with levels.
  const bool accs = (flags & tjAccs) != 0 || (Detail ? ArtParams().IsGroupAcc() : group);
  setAlwaysJoint(dayDef, QStringLiteral("_Accs ac"), accs);
  // The bit for a level is tjDet1 shifted by level minus one: level 3 tests tjDet1 << 2 and
  // governs the join _Dets d3. A detail master with levels also needs the join for each level the
  // article parameters include.
  for (int level = 1; level <= 5; ++level) {
    const bool byFilter = (flags & (tjDet1 << (level - 1))) != 0;
    const bool byMaster = Detail && group && ArtParams().HasDetLevel(level);
    setAlwaysJoint(dayDef, QStringLiteral("_Dets d%1").arg(level), byFilter || byMaster);
  }
  const std::pair<const char*, int> others[] = {
      {"_Users ui", tjInserter}, {"_Users uv", tjVerifier}, {"_Users up", tjPoster}, {"_Users um", tjModifier},
      {"_Users uc", tjChecker},  {"_Depts", tjDepts},       {"_CurrUnits", tjCurrUnits}, {"_Units", tjUnits}};
  for (const auto& [table, bit] : others)
    setAlwaysJoint(dayDef, QString::fromLatin1(table), (flags & bit) != 0);
  // Joined whatever the filter says, since SetDetailOrderBy sorts by art_Date.
  setAlwaysJoint(dayDef, QStringLiteral("_Arts"), true);
}

// Fixes the texts at the moment the report is prepared. GetVirtualValue and the chart read these
// copies, so a later change of the choices does not show in the captions until this runs again.
void TDateLedgerMDRepParams::PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* dayDef) {
  TTransMDRepParams::PrepareCaptions(masterDef, dayDef);
  KindCaption = GetKindCaption();
  detFilterCaption_ = DetFilter()->AsCaptionStr();
  // With this choice the filter caption begins with the remainder notice. An empty filter gives
  // the notice alone; a filter text X gives the notice, then " - X".
  if (DateLedgerAppCtrl == dlaWithRemainder)
    detFilterCaption_ = u(SDateLedgerRemainderOnly) +
                        (detFilterCaption_.isEmpty() ? QString() : QStringLiteral(" - ") + detFilterCaption_);
}

void TDateLedgerMDRepParams::SetDetailWhere(TDataSetDef* dayDef) { dayDef->WhereClause = DayLinesWhere(true); }

// Joins up to three conditions with "and": the line filter, the link to the master, and the
// article condition from ArtCondition. With masterLink false the result is not tied to one master,
// as a query that reads several masters' days at once needs.
QString TDateLedgerMDRepParams::DayLinesWhere(bool masterLink) {
  // The filter names the fields of the voucher-line list, whose joins the
  // day totals share by alias.
  TDataSetDef* listDef = TransListBaseDD_DM ? TransListBaseDD_DM->dsd_TransList : nullptr;
  // Turning filter conditions into SQL takes the list's definition. An empty filter needs none, so
  // the report still works without that module.
  if (!listDef && DetFilter()->Conds()->Count() > 0)
    throw Exception(QStringLiteral("Sys Error: the voucher-line list's definitions are not created"));
  // The list's definition is the design-time one: its joins are not
  // touched, the day totals' are forced from the filter's join flags.
  QString where = listDef ? DetFilter()->AsWhereStr(listDef, true) : QString();
  // Must come before AddDetailWhere below, so that the link is built with the levels now chosen.
  if (auto* det = dynamic_cast<TMstDetParams*>(&MasterParams()))
    det->LevelMask = ArtParams().DetLevels;
  if (masterLink) {
    QString link;
    MasterParams().AddDetailWhere(link);
    TOrvaVQParams::AddAndCondition(where, link);
  }
  QString filter;
  ArtCondition(filter);
  TOrvaVQParams::AddAndCondition(where, filter);
  return where;
}

// ---- the day totals of many masters ----

TMasterDayTotals::TMasterDayTotals(const QString& keyColumn, const QString& dateColumn)
    : key_(keyColumn), date_(dateColumn), days_(std::make_unique<TClientDataSet>()) {
  TFieldDefs& defs = days_->FieldDefs();
  defs.Add(QStringLiteral("tr_LineKind"), TFieldType::ftInteger);
  defs.Add(date_, TFieldType::ftDateTime);
  defs.Add(QStringLiteral("bal_Deb"), TFieldType::ftBCD);
  defs.Add(QStringLiteral("bal_Cre"), TFieldType::ftBCD);
  days_->CreateDataSet();
  // The set is emptied and refilled for one master after another; with the change log on, each
  // refill would pile up in it.
  days_->SetLogChanges(false);
}

TMasterDayTotals::~TMasterDayTotals() = default;

TDataSet* TMasterDayTotals::Days() const { return days_.get(); }

// Runs the query into a temporary set and turns each row into a Day, then hands both to the
// callback, which alone decides under which masters the day is stored. Rows are passed on in the
// order of the query.
template <class AddDay>
void TMasterDayTotals::readRows(TOrvaCDS* source, const QString& sql, TParams* params, const AddDay& add) {
  TClientDataSet all;
  source->ExecStaticSQL(sql, &all, params, {QStringLiteral("bal_Deb"), QStringLiteral("bal_Cre")});
  TField* fKind = all.FieldByName(QStringLiteral("tr_LineKind"));
  TField* fDate = all.FieldByName(date_);
  TField* fDeb = all.FieldByName(QStringLiteral("bal_Deb"));
  TField* fCre = all.FieldByName(QStringLiteral("bal_Cre"));
  // A computed date comes without its type from some databases: as the
  // text the column stores.
  const bool typed = fDate->DataType() == TFieldType::ftDateTime || fDate->DataType() == TFieldType::ftDate;
  for (all.First(); !all.Eof(); all.Next()) {
    Day d{fKind->Value(), 0, false, DeclaredSum(fDeb), DeclaredSum(fCre)};
    // A row without a date keeps HasDate false and date 0, so it stays distinct from a row that
    // really carries a date.
    if (!fDate->IsNull()) {
      if (typed)
        d.Date = fDate->AsDateTime();
      else if (!TryISOToDateTime(fDate->AsString().trimmed(), d.Date))
        throw Exception(QStringLiteral("Sys Error: the day totals' date \"%1\" is no date").arg(fDate->AsString()));
      d.HasDate = true;
    }
    add(all, d);
  }
}

// For queries that bring the master's key in a column. Days are appended in query order and
// neither sorted nor merged here, so the SQL must sort them, and a second call adds to what the
// first one stored.
void TMasterDayTotals::Read(TOrvaCDS* source, const QString& sql, TParams* params) {
  const QString key = key_;
  readRows(source, sql, params,
           [&](TClientDataSet& row, const Day& d) { byMaster_[row.FieldByName(key)->AsInteger()].push_back(d); });
}

// For masters made of several members, where one row can reach the same master through more than
// one column. A row counts for a master only if the least member reaching it lies in firstMember
// to lastMember, so reading the members in ranges that do not overlap counts it once. Example: a
// row names members 12 and 3, both of master 7. The least is 3, so the range 1 to 10 takes the row
// and the range 11 to 20 skips it.
void TMasterDayTotals::ReadByMembers(TOrvaCDS* source, const QString& sql, const QStringList& memberColumns,
                                     const std::unordered_map<int, std::vector<int>>& mastersOf, int firstMember,
                                     int lastMember) {
  // Each master the row reaches, with the least member that reaches it.
  std::vector<std::pair<int, int>> masters;
  std::vector<int> touched;
  readRows(source, sql, nullptr, [&](TClientDataSet& row, const Day& d) {
    // The vector is shared by the rows to spare allocations, so it must be emptied first, or a row
    // would inherit the masters of the one before.
    masters.clear();
    for (const QString& column : memberColumns) {
      const TField* field = row.FieldByName(column);
      // An empty column or a member that belongs to no master contributes nothing; the row may
      // still count through its other columns.
      if (field->IsNull())
        continue;
      const int member = field->AsInteger();
      const auto it = mastersOf.find(member);
      if (it == mastersOf.end())
        continue;
      for (int m : it->second) {
        auto seen = std::find_if(masters.begin(), masters.end(), [m](const auto& p) { return p.first == m; });
        if (seen == masters.end())
          masters.emplace_back(m, member);
        else
          seen->second = std::min(seen->second, member);
      }
    }
    // The range is tested only after the columns are all seen, because a later column can still
    // lower the least member.
    for (const auto& [m, least] : masters)
      if (least >= firstMember && least <= lastMember) {
        byMaster_[m].push_back(d);
        touched.push_back(m);
      }
  });
  // A master is noted once per row, so duplicates are removed to sort and merge each list a single
  // time.
  std::sort(touched.begin(), touched.end());
  touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
  // Days compare by line kind, then undated before dated, then date. The same key serves the sort
  // and the merge below; the merge compares neighbours only and depends on that agreement.
  auto order = [](const Day& d) { return std::tuple{d.Kind.toInt(), d.HasDate, d.Date}; };
  // The whole list of a touched master is redone, including days from earlier calls. Thus after
  // several ranges there is still one entry per kind and date: debits of 100 and 50 of the same
  // kind and date become one entry of 150.
  for (int m : touched) {
    std::vector<Day>& days = byMaster_[m];
    std::stable_sort(days.begin(), days.end(), [&](const Day& a, const Day& b) { return order(a) < order(b); });
    std::vector<Day> merged;
    for (const Day& d : days) {
      if (!merged.empty() && order(merged.back()) == order(d)) {
        merged.back().Deb += d.Deb;
        merged.back().Cre += d.Cre;
      } else {
        merged.push_back(d);
      }
    }
    days = std::move(merged);
  }
}

// Gives the current master's days in the same shape as a day totals query. The returned set
// belongs to this object and is reused, so the rows hold only until the next call.
TDataSet* TMasterDayTotals::Fill(const TDataSet* masters, bool detail) {
  // Emptied before the early returns, so a master without a key or without days gets an empty set
  // and not the days of the previous master.
  days_->EmptyDataSet();
  const TField* key = masters->FindField(QString::fromLatin1(detail ? "det_Key" : "acc_Key"));
  if (!key || key->IsNull())
    return days_.get();
  const auto it = byMaster_.find(key->AsInteger());
  if (it == byMaster_.end())
    return days_.get();
  TField* kind = days_->FieldByName(QStringLiteral("tr_LineKind"));
  TField* date = days_->FieldByName(date_);
  TField* deb = days_->FieldByName(QStringLiteral("bal_Deb"));
  TField* cre = days_->FieldByName(QStringLiteral("bal_Cre"));
  for (const Day& d : it->second) {
    days_->Append();
    kind->SetValue(d.Kind);
    // An undated day leaves the field null, as it was in the source.
    if (d.HasDate)
      date->SetAsDateTime(d.Date);
    deb->SetAsCurrency(d.Deb);
    cre->SetAsCurrency(d.Cre);
    days_->Post();
  }
  return days_.get();
}

void LinkCalculatedRows(TDataSetDef* rowsDef, bool detail) {
  // A report whose masters are not accounts or details (the set ledgers')
  // keeps its definition's own link.
  LinkCalculatedRowsTo(rowsDef, QString::fromLatin1(detail ? "det_Key" : "acc_Key"),
                       QString::fromLatin1(detail ? "tr_Det1Key" : "tr_AccKey"));
}

void LinkCalculatedRowsTo(TDataSetDef* rowsDef, const QString& masterKey, const QString& column) {
  const TDataSetDef* master = rowsDef ? rowsDef->MasterDataSetDef() : nullptr;
  // Without a master that has this key field the definition is left exactly as it was.
  if (!master || !master->FindField(masterKey))
    return;
  // The definition's own link, the master's key against the negated party
  // key, is met by no line either; but it takes the master's key into the
  // condition, which keeps the read per master, and no index serves it: each
  // master's read scanned the lines.
  TDDField* link = rowsDef->FindField(column);
  // A definition that lacks the column gets it as an integer data field. Its empty provider flags
  // keep it out of updates and key conditions, as it is there for the link alone.
  if (!link) {
    link = rowsDef->Fields()->Add();
    link->FieldName = column;
    link->SetDataType(dftInteger);
    link->SetKind(dfkData);
    link->ProviderFlags = TProviderFlags();
  }
  link->MasterFieldName = masterKey;
  // No line is read: the rows come from no lines at all. Under row security
  // PostgreSQL does not fold a constant false condition away, and planned it
  // over the lines as a parallel scan whose workers took hundreds of
  // milliseconds to start under load, for nothing; a limit of 0 stops
  // before the lines' scan starts, and keys are never negative.
  rowsDef->TableSQL = QStringLiteral("(select top 0 * from %1) %1").arg(rowsDef->TableName);
  rowsDef->WhereClause = QStringLiteral("tr_Key < 0");
  rowsDef->SuppressAutoMD = false;
}

// When the opening is treated specially, rows are grouped by line kind first and run by date
// within each kind; otherwise the date alone decides.
void TDateLedgerMDRepParams::SetDetailOrderBy(TDataSetDef* dayDef) {
  dayDef->OrderByClause =
      ArtParams().OpeningSpecial ? QStringLiteral("tr_LineKind, art_Date") : QStringLiteral("art_Date");
}

// Numbers not listed go to the base unchanged, so a number such as dlcPeriod, which btn_ChartClick
// asks for, must mean the same there. A new number that clashes with one of the base's needs its
// own case.
void TDateLedgerMDRepParams::GetVirtualValue(int contentId, QVariant& value) const {
  // The base's texts under the date ledgers' own numbers.
  auto base = [&](int id) { TTransMDRepParams::GetVirtualValue(id, value); };
  switch (contentId) {
    case dlcKind: value = KindCaption; break;
    case dlcDetFilter: value = detFilterCaption_; break;
    case dlcAcc: base(tmcAcc); break;
    case dlcDetLevels: base(tmcDetLevels); break;
    case dlcSWSummaryEntry: base(tmcBreakdown); break;
    case dlcSWDetail: base(tmcSWDetail); break;
    case dlcSWSummary: base(tmcSWSummary); break;
    default: base(contentId); break;
  }
}

// The base part is copied from any source, the period choices only from another date ledger.
// Detail is not copied: it is fixed at construction and has to match the definitions already
// chosen.
void TDateLedgerMDRepParams::AssignParams(const TBaseTransMDRepParams& source) {
  TTransMDRepParams::AssignParams(source);
  if (auto* s = dynamic_cast<const TDateLedgerMDRepParams*>(&source)) {
    DateLedgerKind = s->DateLedgerKind;
    DateLedgerDayCount = s->DateLedgerDayCount;
    DateLedgerShowDates = s->DateLedgerShowDates;
    DateLedgerAppCtrl = s->DateLedgerAppCtrl;
  }
}

// ---- the screen ----

VIVUR_DEFINE_CLASS(TDateLedgerMDRepCDSFrame, TBaseTransMDRepCDSFrame, nullptr,
                   [](TClassBuilder<TDateLedgerMDRepCDSFrame>& b) {
                     b.Method("DynCDSAfterOpen", &TDateLedgerMDRepCDSFrame::DynCDSAfterOpen);
                     b.Method("mi_SetTransClick", &TDateLedgerMDRepCDSFrame::mi_SetTransClick);
                     b.Method("btn_ChartClick", &TDateLedgerMDRepCDSFrame::btn_ChartClick);
                   })
VIVUR_DEFINE_CLASS(TAccDateLedgerMDRepCDSFrame, TDateLedgerMDRepCDSFrame, nullptr,
                   [](TClassBuilder<TAccDateLedgerMDRepCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetDateLedgerMDRepCDSFrame, TDateLedgerMDRepCDSFrame, nullptr,
                   [](TClassBuilder<TDetDateLedgerMDRepCDSFrame>&) {})

namespace {

constexpr unsigned kF9 = 0x78;

// A closed or empty set, or a missing field, gives an empty text, so callers need no checks of
// their own.
QString currentText(TDataSet* ds, const char* name) {
  if (!ds || !ds->Active() || ds->IsEmpty())
    return QString();
  const TField* f = ds->FindField(QString::fromLatin1(name));
  return f ? f->AsString() : QString();
}

bool hasCtrl(TShiftState shift) { return shift & (1u << ssCtrl); }

}  // namespace

TDateLedgerMDRepCDSFrame::TDateLedgerMDRepCDSFrame(std::unique_ptr<TDateLedgerMDRepParams> params)
    : TBaseTransMDRepCDSFrame(std::move(params)) {}

void TDateLedgerMDRepCDSFrame::AfterConstruction() {
  TBaseTransMDRepCDSFrame::AfterConstruction();
  if (DesignInstance)
    return;
  // Rows are calculated after each opening, as the read of the period rows itself brings none.
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
}

// Completes the frame in code after the base has built it. The toolbar parts depend on the
// controls present, and a design instance gets them too but stops before the caption and the grid
// handlers.
void TDateLedgerMDRepCDSFrame::DoCreate() {
  TBaseTransMDRepCDSFrame::DoCreate();
  const bool detail = DateParams().Detail;
  if (btn_NextPage)
    btn_NextPage->SetHint(u(detail ? "تفصيلي بعدي (Ctrl+PgDn)" : "حساب بعدي (Ctrl+PgDn)"));
  if (btn_PrevPage)
    btn_PrevPage->SetHint(u(detail ? "تفصيلي قبلي (Ctrl+PgUp)" : "حساب قبلي (Ctrl+PgUp)"));
  if (tb_Master) {
    btn_Chart = Create<TToolButton>(this);
    btn_Chart->SetName(QStringLiteral("btn_Chart"));
    btn_Chart->SetParent(tb_Master);
    btn_Chart->SetHint(u("رسم نمودار (Ctrl+F9)"));
    btn_Chart->OnClick = [this](TObject* s) { btn_ChartClick(s); };
  }
  if (btn_DetView) {
    DisplayMenu = Create<TPopupMenu>(this);
    DisplayMenu->SetName(QStringLiteral("DisplayMenu"));
    auto item = [this](const char* name, const char* caption) {
      auto* mi = Create<TMenuItem>(this);
      mi->SetName(QString::fromLatin1(name));
      mi->SetCaption(u(caption));
      mi->OnClick = [this](TObject* s) { mi_SetTransClick(s); };
      DisplayMenu->Items()->Add(mi);
      return mi;
    };
    // The order counts: this first item is the one Enter runs in FrameKeyDown.
    mi_SetTrans = item("mi_SetTrans", "ريز عمليات مجموعه در سطر تحت مكان نما");
    mi_SetBal = item("mi_SetBal", "گردش و مانده اجزاء مجموعه در سطر تحت مكان نما");
    btn_DetView->SetHint(u("جزييات سطر تحت مكان نما"));
    btn_DetView->SetStyle(tbsDropDown);
    btn_DetView->SetDropdownMenu(DisplayMenu);
    // The sender is then the button and not mi_SetBal, so a plain click shows the operations.
    btn_DetView->OnClick = [this](TObject* s) { mi_SetTransClick(s); };
  }
  if (DesignInstance)
    return;
  SetCaption(u(detail ? SDetDateLedgerCaption : SAccDateLedgerCaption));
  if (TZfdDBGrid* grid = GetDetGrid()) {
    // Period rows are no voucher lines: no multi-select, no voucher to open.
    grid->SetOptions(grid->Options() & ~(1u << dgMultiSelect));
    grid->OnDblClick = [this](TObject* s) { mi_SetTransClick(s); };
    grid->OnDrawColumnCell = [this](TObject* s, const QRect& r, int col, TColumn* c, TGridDrawState st) {
      LinesDrawColumnCell(s, r, col, c, st);
    };
  }
}

// Readies the definitions before the data opens. The filter, the dates and the order go to the day
// totals, because the period rows are worked out from them; the period rows only get their fields
// and a read that returns nothing.
void TDateLedgerMDRepCDSFrame::ApplyParams() {
  TDateLedgerMDRepParams& p = DateParams();
  TDataSetDef* day = DynCDS->GetDataSetDef(p.LedgerDataSetDef());
  const QString prefix = QString::fromLatin1(p.Detail ? "det_" : "acc_");
  // Key and name are asked for even if no column shows them, since GetCurrentAccKey,
  // GetCurrentDetKey and MasterName read them from the open data.
  for (const char* f : {"Key", "Code", "Name"}) {
    QString name = prefix + QLatin1String(f);
    if (masterDef()->FindField(name))
      masterDef()->UseField(name, nullptr, QString());
  }
  // The rows must carry what the calculated report works with, shown or not: mi_SetTransClick
  // reads dl_StDate and dl_EndDate, and IsOpeningRow reads tr_Key.
  for (const char* f : {"tr_Desc", "tr_OtherDesc", "bal_Deb", "bal_Cre", "tr_AmountNeg", "tr_Amount", "tr_RemDeb",
                        "tr_RemCre", "tr_RemDebPos", "tr_RemCrePos", "tr_RepOrder", "tr_Key", "dl_StDate",
                        "dl_EndDate"}) {
    QString name = QString::fromLatin1(f);
    linesDef()->UseField(name, nullptr, QString());
  }
  // The period rows are computed: their read answers nothing, at once.
  LinkCalculatedRows(linesDef(), p.Detail);
  p.SetDetailTableSQL(day);
  p.PrepareCaptions(masterDef(), day);
  p.SetScreenMasterWhere(masterDef());
  p.SetDetailWhere(day);
  p.SetDetailOrderBy(day);
}

// Renews the day totals' condition alone. The period rows keep the one from LinkCalculatedRows,
// which no line meets.
void TDateLedgerMDRepCDSFrame::ApplyDetailWhere() {
  TDateLedgerMDRepParams& p = DateParams();
  if (TDataSetDef* day = DynCDS->GetDataSetDef(p.LedgerDataSetDef()))
    p.SetDetailWhere(day);
}

TPrnTemplate* TDateLedgerMDRepCDSFrame::CreatePrnTemplate() {
  if (DateParams().Detail)
    return Create<TDetDateLedgerMDRepPrnTmpl>(nullptr);
  return Create<TAccDateLedgerMDRepPrnTmpl>(nullptr);
}

// The print starts from the choices now on the screen, not from the user's stored settings.
void TDateLedgerMDRepCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TDateLedgerMDRepPrnTmpl*>(tmpl))
    t->Params->AssignParams(GetParams());
}

TZpdPrintDlg* TDateLedgerMDRepCDSFrame::CreatePrnDlg() {
  if (DateParams().Detail)
    return Create<TDetDateLedgerMDRepPrnDlg>(nullptr);
  return Create<TAccDateLedgerMDRepPrnDlg>(nullptr);
}

TReportDlg* TDateLedgerMDRepCDSFrame::CreateReportDlg() {
  if (DateParams().Detail)
    return Create<TDetDateLedgerMDRepDlg>(nullptr);
  return Create<TAccDateLedgerMDRepDlg>(nullptr);
}

// Only the getter that fits the ledger gives a key; the other gives 0, which the callers here take
// as no master.
int TDateLedgerMDRepCDSFrame::GetCurrentAccKey() {
  return DateParams().Detail ? 0 : currentInt(DynCDS.get(), "acc_Key");
}

int TDateLedgerMDRepCDSFrame::GetCurrentDetKey() {
  return DateParams().Detail ? currentInt(DynCDS.get(), "det_Key") : 0;
}

QString TDateLedgerMDRepCDSFrame::MasterName() {
  return currentText(DynCDS.get(), DateParams().Detail ? "det_Name" : "acc_Name");
}

// The opening row has no voucher line behind it and is known by the fixed key DateLedgerOpeningKey
// in tr_Key.
bool TDateLedgerMDRepCDSFrame::IsOpeningRow() {
  TOrvaCDS* rows = LinesCDS();
  return rows && rows->Active() && !rows->IsEmpty() && currentInt(rows, "tr_Key") == DateLedgerOpeningKey;
}

TDataSet* TDateLedgerMDRepCDSFrame::DayRows() {
  TDataSetDef* def = DynCDS ? DynCDS->GetDataSetDef(DateParams().LedgerDataSetDef()) : nullptr;
  return def ? def->BoundDataSet() : nullptr;
}

// Skipped when there are no masters or when either set is not bound, as the calculator needs all
// three.
void TDateLedgerMDRepCDSFrame::DynCDSAfterOpen(TDataSet*) {
  TOrvaCDS* rows = LinesCDS();
  TDataSet* days = DayRows();
  if (!rows || !days || DynCDS->IsEmpty())
    return;
  DateParams().Calculate(WaitForm, DynCDS.get(), rows, days);
}

// A handled key is set to 0 so that nothing further acts on it. Ctrl+F9 draws the chart and plain
// Enter opens the row's operations; Enter with Ctrl, Shift or Alt goes on to the base.
void TDateLedgerMDRepCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (key == kF9 && hasCtrl(shift) && !DesignInstance) {
    key = 0;
    btn_ChartClick(nullptr);
    return;
  }
  // Enter runs the menu's first item, as its short cut.
  if (key == 13 && !(shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) && mi_SetTrans) {
    key = 0;
    mi_SetTransClick(mi_SetTrans);
    return;
  }
  TBaseTransMDRepCDSFrame::FrameKeyDown(key, shift);
}

// Gives the exported opening row the colour it has in the grid.
void TDateLedgerMDRepCDSFrame::GridToExcelRow(bool&, TColor& Color) {
  if (IsOpeningRow())
    Color = DateLedgerOpeningRowColor;
}

// The message asking for this same kind of ledger ends here with result 0, since the frame is
// already that report; other messages go to the base.
void TDateLedgerMDRepCDSFrame::WndProc(TMessage& message) {
  if (message.Msg == (DateParams().Detail ? tmmDetDateLedger : tmmAccDateLedger)) {
    message.Result = 0;
    return;
  }
  TBaseTransMDRepCDSFrame::WndProc(message);
}

// Opens a second report limited to the period of the current row. The balances open only when the
// sender is mi_SetBal; the other item, the button, Enter and a double click all lead to the
// operations.
void TDateLedgerMDRepCDSFrame::mi_SetTransClick(TObject* Sender) {
  TOrvaCDS* rows = LinesCDS();
  if (!rows || !rows->Active() || rows->IsEmpty())
    return;
  const bool opening = IsOpeningRow();
  auto date = [rows](const char* name) {
    const TField* f = rows->FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsDateTime() : TDateTime(0);
  };
  // An ordinary row must have both its dates. The opening row may lack them, as AssignPart is told
  // through its flag that the part before the periods is wanted.
  if (!opening && (date("dl_StDate") == 0 || date("dl_EndDate") == 0))
    return;
  TArtParams period(TArtParams::LimitToUsable);
  period.AssignPart(DateParams().ArtParams(), opening, date("dl_StDate"), date("dl_EndDate"));
  // Checked again on the result: narrowing may leave no start or end, for instance when nothing
  // comes before the first period, and then nothing is opened.
  if (period.GetStartDate() == 0 || period.GetEndDate() == 0)
    return;
  if (Sender && Sender == static_cast<TObject*>(mi_SetBal))
    ShowPeriodSetBalances(period, DateParams().DetFilter());
  else
    ShowPeriodOperations(period, DateParams().DetFilter());
}

void TDateLedgerMDRepCDSFrame::btn_ChartClick(TObject*) {
  TOrvaCDS* rows = LinesCDS();
  if (!rows || !rows->Active())
    return;
  QVariant range;
  // The range text comes from the same source as the report's header, so the chart and the header
  // agree.
  DateParams().GetVirtualValue(dlcPeriod, range);
  TDateLedgerChartDlg::ShowChart(rows, Floating, range.toString(), DateParams().KindCaption, MasterName(), Caption(),
                                 this);
}

// Repaints the cells of the opening row in their own colour. Selected cells are left alone, or the
// highlight would vanish. The colour is split by bytes: 0xFF8040 gives red 0x40, green 0x80 and
// blue 0xFF.
void TDateLedgerMDRepCDSFrame::LinesDrawColumnCell(TObject*, const QRect& rect, int dataCol, TColumn* column,
                                                   quint32 state) {
  TZfdDBGrid* grid = GetDetGrid();
  if (!grid || !grid->Canvas() || !IsOpeningRow() || (state & (1u << gdSelected)))
    return;
  // The colour is kept as the spreadsheet has it, blue in the high byte.
  grid->Canvas()->setBrush(QColor(DateLedgerOpeningRowColor & 0xFF, (DateLedgerOpeningRowColor >> 8) & 0xFF,
                                  (DateLedgerOpeningRowColor >> 16) & 0xFF));
  // The grid's own drawing is used after the brush is set, so text and alignment stay as in the
  // other rows.
  grid->DefaultDrawColumnCell(rect, dataCol, column, state);
}

TAccDateLedgerMDRepCDSFrame::TAccDateLedgerMDRepCDSFrame()
    : TDateLedgerMDRepCDSFrame(std::make_unique<TAccDateLedgerMDRepParams>()) {}

// Passes on the narrowed period, the line filter and the floating state, so the operations add up
// to the row they were opened from. Without a current account nothing opens.
void TAccDateLedgerMDRepCDSFrame::ShowPeriodOperations(const TArtParams& period, const TFilterDef* filter) {
  const int key = GetCurrentAccKey();
  if (key > 0)
    ShowAccTransMDRep(key, &period, filter, 0, Floating);
}

TDetDateLedgerMDRepCDSFrame::TDetDateLedgerMDRepCDSFrame()
    : TDateLedgerMDRepCDSFrame(std::make_unique<TDetDateLedgerMDRepParams>()) {}

void TDetDateLedgerMDRepCDSFrame::ShowPeriodOperations(const TArtParams& period, const TFilterDef* filter) {
  const int key = GetCurrentDetKey();
  if (key > 0)
    ShowDetTransMDRep(key, &period, filter, 0, Floating);
}

// ---- openers ----

namespace {

// The master of that key; none raises the master's message.
void setMaster(TDateLedgerMDRepParams& p, int key) { SetMasterKey(p, p.Detail, key); }

// Without an application or settings the solar months are used.
int userKind() {
  TAccCltApp* a = AccCltApp();
  return a && a->GetSettings() ? a->GetSettings()->GetDateLedgerKind() : dlkSolarMonths;
}

// A null argument leaves the frame's own value in place.
void copyChoice(TDateLedgerMDRepParams& p, const TArtParams* artParams, const TFilterDef* filter) {
  if (filter)
    p.DetFilter()->Assign(filter);
  if (artParams)
    p.ArtParams().Assign(*artParams);
}

// A maker may supply a derived frame; without one the plain class is created. A key of 0 or less,
// such as the menu's -1, leaves the master unset.
template <class Frame, class Make>
Frame* openDateLedger(const Make& make, int key) {
  Frame* f = make ? make() : Create<Frame>();
  return runFrame(
      f,
      [key](Frame* frame) {
        if (key > 0)
          setMaster(frame->DateParams(), key);
      },
      true, false);
}

// The guard frees the frame on every way out, also when setMaster raises or the report is not
// prepared. Unlike openDateLedger this does not test the key, so a caller must pass that of an
// existing master.
template <class Frame, class Make>
void showModal(const Make& make, int key) {
  Frame* f = make ? make() : Create<Frame>();
  struct Free {
    Frame* f;
    ~Free() { f->Free(); }
  } guard{f};
  setMaster(f->DateParams(), key);
  if (f->PrepareReport(false))
    f->ShowModalFrame();
}

// The active window is first offered the message and may answer it itself, in which case no frame
// is made here and null is returned. Otherwise the ledger opens on the account key the active
// window reports. The three openers that use this differ in the message alone.
TAccDateLedgerMDRepCDSFrame* accForActive(const TAccDateLedgerFrameMaker& make, unsigned message) {
  app().RequireRight(FacAccDateLedger);
  if (answeredByActive(message))
    return nullptr;
  return OpenAccDateLedger(make, keyOfActive(tmmAskAccKey));
}

}  // namespace

// The fullest way to open an account ledger; the shorter openers end here. It adds conditions on
// five detail levels and fifteen tags to the line filter. A negative kind means the user's own.
// The right is checked before a frame exists.
TAccDateLedgerMDRepCDSFrame* TAccDateLedgerMDRepCDSFrame::OpenFor(const TAccDateLedgerFrameMaker& make, int accKey,
                                                                  int kind, bool byPattern,
                                                                  const std::array<int, 5>& detKeys,
                                                                  const std::array<int, 15>& tags, bool floating,
                                                                  const TFilterDef* filter,
                                                                  const TArtParams* artParams) {
  app().RequireRight(FacAccDateLedger);
  // Copied because the entries are trimmed below, while the caller's arrays must stay as they are.
  std::array<int, 5> dets = detKeys;
  std::array<int, 15> values = tags;
  // Without a pattern, entries that stand for no value are dropped here; with one they are kept,
  // and the account's own pattern decides below which of them count.
  if (!byPattern) {
    dropNoValue(dets);
    dropNoValue(values);
  }
  TAccDateLedgerMDRepCDSFrame* f = make ? make() : Create<TAccDateLedgerMDRepCDSFrame>();
  return runFrame(
      f,
      [&](TAccDateLedgerMDRepCDSFrame* frame) {
        TDateLedgerMDRepParams& p = frame->DateParams();
        p.DateLedgerKind = kind < 0 ? userKind() : kind;
        // Must come before RemCtrl, RemDets and RemTransTags are read, as they describe the
        // account set here.
        setMaster(p, accKey);
        auto& m = static_cast<TMstAccParams&>(p.MasterParams());
        // A pattern that controls remainders names the details and tags
        // its remainder is kept by; the others are no condition.
        if (byPattern && m.RemCtrl != 0) {
          // Bit i stands for detail level i + 1. With RemDets 5, binary 101, the keys of levels 1
          // and 3 stay and those of levels 2, 4 and 5 become 0. The tags follow the same rule with
          // fifteen bits.
          for (int i = 0; i < 5; ++i)
            if (!(m.RemDets & (1 << i)))
              dets[size_t(i)] = 0;
          for (int j = 0; j < 15; ++j)
            if (!(m.RemTransTags & (1 << j)))
              values[size_t(j)] = 0;
        }
        // Assign replaces what the filter holds, so it has to precede AddComboConds; the other way
        // round the detail and tag conditions would be lost.
        if (filter)
          p.DetFilter()->Assign(filter);
        AddComboConds(dets.data(), values.data(), p.DetFilter());
        if (artParams)
          p.ArtParams().Assign(*artParams);
      },
      false, floating);
}

TAccDateLedgerMDRepCDSFrame* TAccDateLedgerMDRepCDSFrame::OpenWithKindAndDets(const TAccDateLedgerFrameMaker& make,
                                                                              int accKey, int kind,
                                                                              const std::array<int, 5>& detKeys,
                                                                              bool floating, const TFilterDef* filter,
                                                                              const TArtParams* artParams) {
  // The empty braces give fifteen zero tags, so only the details limit the lines.
  return OpenFor(make, accKey, kind, false, detKeys, {}, floating, filter, artParams);
}

TAccDateLedgerMDRepCDSFrame* TAccDateLedgerMDRepCDSFrame::OpenWithDets(const TAccDateLedgerFrameMaker& make,
                                                                       int accKey, const TArtParams* artParams,
                                                                       const std::array<int, 5>& detKeys,
                                                                       bool floating, const TFilterDef* filter) {
  return OpenWithKindAndDets(make, accKey, -1, detKeys, floating, filter, artParams);
}

// No right is checked here because OpenFor does it.
TAccDateLedgerMDRepCDSFrame* ShowAccDateLedgerOfKind(int accKey, int kind, const TArtParams* artParams,
                                                     bool floating, const TFilterDef* filter) {
  return TAccDateLedgerMDRepCDSFrame::OpenWithKindAndDets(nullptr, accKey, kind, {}, floating, filter, artParams);
}

TAccDateLedgerMDRepCDSFrame* ShowAccDateLedger(int accKey, const TArtParams* artParams, const TFilterDef* filter,
                                               bool floating) {
  return ShowAccDateLedgerOfKind(accKey, -1, artParams, floating, filter);
}

TAccDateLedgerMDRepCDSFrame* OpenAccDateLedger(const TAccDateLedgerFrameMaker& make, int accKey) {
  app().RequireRight(FacAccDateLedger);
  return openDateLedger<TAccDateLedgerMDRepCDSFrame>(make, accKey);
}

void ShowAccDateLedgerModal(const TAccDateLedgerFrameMaker& make, int accKey) {
  app().RequireRight(FacAccDateLedger);
  showModal<TAccDateLedgerMDRepCDSFrame>(make, accKey);
}

TAccDateLedgerMDRepCDSFrame* OpenAccDateLedgerForActive(const TAccDateLedgerFrameMaker& make) {
  return accForActive(make, tmmAccDateLedger);
}

TAccDateLedgerMDRepCDSFrame* OpenAccDetDateLedgerForActive(const TAccDateLedgerFrameMaker& make) {
  return accForActive(make, tmmAccDetDateLedger);
}

TAccDateLedgerMDRepCDSFrame* OpenAccDetTagDateLedgerForActive(const TAccDateLedgerFrameMaker& make) {
  return accForActive(make, tmmAccDetTagDateLedger);
}

// The detail counterpart of OpenFor, without patterns, details or tags. The master and the choices
// are set inside the callback, on the frame that runFrame is given.
TDetDateLedgerMDRepCDSFrame* ShowDetDateLedgerOfKind(int detKey, int kind, const TArtParams* artParams,
                                                     bool floating, const TFilterDef* filter) {
  app().RequireRight(FacDetDateLedger);
  return runFrame(
      Create<TDetDateLedgerMDRepCDSFrame>(),
      [&](TDetDateLedgerMDRepCDSFrame* frame) {
        TDateLedgerMDRepParams& p = frame->DateParams();
        p.DateLedgerKind = kind < 0 ? userKind() : kind;
        setMaster(p, detKey);
        copyChoice(p, artParams, filter);
      },
      false, floating);
}

TDetDateLedgerMDRepCDSFrame* ShowDetDateLedger(int detKey, const TArtParams* artParams, const TFilterDef* filter,
                                               bool floating) {
  return ShowDetDateLedgerOfKind(detKey, -1, artParams, floating, filter);
}

TDetDateLedgerMDRepCDSFrame* OpenDetDateLedger(const TDetDateLedgerFrameMaker& make, int detKey) {
  app().RequireRight(FacDetDateLedger);
  return openDateLedger<TDetDateLedgerMDRepCDSFrame>(make, detKey);
}

void ShowDetDateLedgerModal(const TDetDateLedgerFrameMaker& make, int detKey) {
  app().RequireRight(FacDetDateLedger);
  showModal<TDetDateLedgerMDRepCDSFrame>(make, detKey);
}

// Follows the same steps as accForActive, with the detail ledger's right and messages.
TDetDateLedgerMDRepCDSFrame* OpenDetDateLedgerForActive(const TDetDateLedgerFrameMaker& make) {
  app().RequireRight(FacDetDateLedger);
  if (answeredByActive(tmmDetDateLedger))
    return nullptr;
  return OpenDetDateLedger(make, keyOfActive(tmmAskDetKey));
}

// Ties the ledgers to the rest of the program in two ways: by message number, for other reports
// that drill into a ledger with their own period and filter, and by command name, for the main
// window. Until this has run, neither way reaches them.
void RegisterDateLedgerReports() {
  SetTransMDRepOpener(tmmAccDateLedger, [](const TTransMDRepDrill& d) {
    ShowAccDateLedger(d.MasterKey, d.ArtParams, d.DetFilter, d.Floating);
  });
  SetTransMDRepOpener(tmmDetDateLedger, [](const TTransMDRepDrill& d) {
    ShowDetDateLedger(d.MasterKey, d.ArtParams, d.DetFilter, d.Floating);
  });
  SetTransMDRepOpener(tmmAccDetDateLedger, [](const TTransMDRepDrill& d) {
    TAccDateLedgerMDRepCDSFrame::OpenWithDets(nullptr, d.MasterKey, d.ArtParams, d.DetKeys, d.Floating, d.DetFilter);
  });
  // The only opener that passes byPattern as true, so here the account's remainder pattern picks
  // which details and tags become conditions.
  SetTransMDRepOpener(tmmAccDetTagDateLedger, [](const TTransMDRepDrill& d) {
    TAccDateLedgerMDRepCDSFrame::OpenFor(nullptr, d.MasterKey, -1, true, d.DetKeys, d.Tags, d.Floating, d.DetFilter,
                                         d.ArtParams);
  });
  // The commands with -1 open without a master; the "Hot" ones and the two buttons start from the
  // active window.
  RegisterMainCommand(QStringLiteral("mi_AccDateLedger"), [] { OpenAccDateLedger(nullptr, -1); });
  RegisterMainCommand(QStringLiteral("mi_AccDateLedgerHot"), [] { OpenAccDateLedgerForActive(nullptr); });
  RegisterMainCommand(QStringLiteral("btn_AccDetDateLedger"), [] { OpenAccDetDateLedgerForActive(nullptr); });
  RegisterMainCommand(QStringLiteral("btn_AccDetTagDateLedger"), [] { OpenAccDetTagDateLedgerForActive(nullptr); });
  RegisterMainCommand(QStringLiteral("mi_DetDateLedger"), [] { OpenDetDateLedger(nullptr, -1); });
  RegisterMainCommand(QStringLiteral("mi_DetDateLedgerHot"), [] { OpenDetDateLedgerForActive(nullptr); });
}

// ---- the prints ----

VIVUR_DEFINE_CLASS(TDateLedgerMDRepPrnTmpl, TBaseTransMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TDateLedgerMDRepPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccDateLedgerMDRepPrnTmpl, TDateLedgerMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TAccDateLedgerMDRepPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetDateLedgerMDRepPrnTmpl, TDateLedgerMDRepPrnTmpl, nullptr,
                   [](TClassBuilder<TDetDateLedgerMDRepPrnTmpl>&) {})

namespace {

// Called among the base constructor's arguments, so a user without both rights is refused before
// the template is built.
TDataSetDef* ledgerRowsWithRights(bool detail) {
  TAccCltApp& a = app();
  a.RequireRight(detail ? FacDetDateLedger : FacAccDateLedger);
  a.RequireRight(FacPrintDateLedgers);
  return DateLedgerDD(detail).dsd_Ledger;
}

}  // namespace

TDateLedgerMDRepPrnTmpl::TDateLedgerMDRepPrnTmpl(TComponent* owner, bool detail)
    : TBaseTransMDRepPrnTmpl(owner, detail ? DetDateLedgerKind : AccDateLedgerKind, ledgerRowsWithRights(detail),
                             DateLedgerDD(detail).DataDef),
      Detail(detail) {
  // Needs Detail, which is set just above. A virtual call in a constructor reaches this class's
  // version, so a derived template's override is not used here.
  Params = CreateParams();
}

// This and the two constructors below leave Params unset, so that a derived template can have its
// own kind made; PrepareQuery makes them if they are still missing.
TDateLedgerMDRepPrnTmpl::TDateLedgerMDRepPrnTmpl(TComponent* owner, bool detail, int formIndex, TDataSetDef* linesDSD,
                                                 TDataDef* dataDef)
    : TBaseTransMDRepPrnTmpl(owner, formIndex, linesDSD, dataDef), Detail(detail) {}

TDateLedgerMDRepPrnTmpl::TDateLedgerMDRepPrnTmpl(TComponent* owner, bool detail, TDataDef* dataDef)
    : TBaseTransMDRepPrnTmpl(owner, DateLedgerDD(detail).dsd_Ledger, dataDef), Detail(detail) {}

TDateLedgerMDRepPrnTmpl::TDateLedgerMDRepPrnTmpl(TComponent* owner, bool detail, TDataSetDef* linesDSD,
                                                 TDataDef* dataDef)
    : TBaseTransMDRepPrnTmpl(owner, linesDSD, dataDef), Detail(detail) {}

void TDateLedgerMDRepPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TBaseTransMDRepPrnTmpl::BindDataDef(dataDef);
  if (!DynCDS || !dataDef)
    return;
  bindPrint(this, Detail ? "det_Name" : "acc_Name");
  if (Detail)
    bindDetFiles(this);
}

void TDateLedgerMDRepPrnTmpl::CreateParams(TDataDef* dataDef) {
  TAccCltApp& a = app();
  a.CheckRight(Detail ? FacDetDateLedger : FacAccDateLedger);
  a.CheckRight(FacPrintDateLedgers);
  TBaseTransMDRepPrnTmpl::CreateParams(dataDef);
}

std::unique_ptr<TBaseTransMDRepParams> TDateLedgerMDRepPrnTmpl::CreateParams() {
  return std::make_unique<TDateLedgerMDRepParams>(Detail);
}

// The print's counterpart of the frame's ApplyParams: the same steps on the day totals, but with
// the print's master condition and an order for the masters. It must run before the data is read.
void TDateLedgerMDRepPrnTmpl::PrepareQuery() {
  // This overload is the one that checks the rights, so a template built without parameters passes
  // the check as well.
  if (!Params)
    CreateParams(nullptr);
  TDateLedgerMDRepParams& p = DateParams();
  TDataSetDef* master = DynCDS ? DynCDS->GetDataSetDef(nullptr) : nullptr;
  TDataSetDef* day = DynCDS ? DynCDS->GetDataSetDef(p.LedgerDataSetDef()) : nullptr;
  if (!master || !day)
    throw Exception(QStringLiteral("Sys Error: the date ledger print has no master or day-totals definition"));
  MasterDef = master;
  LinesDef = DynCDS->GetDataSetDef(LinesDataSetDef);
  // Used even when the printed layout does not show them, as the calculated rows carry them.
  for (const char* f : {"tr_Key", "dl_StDate", "dl_EndDate"}) {
    QString name = QString::fromLatin1(f);
    if (LinesDef)
      LinesDef->UseField(name, nullptr, QString());
  }
  p.SetDetailTableSQL(day);
  p.PrepareCaptions(master, day);
  p.SetPrintMasterWhere(master);
  p.SetPrintMasterOrderBy(master);
  p.SetDetailWhere(day);
  p.SetDetailOrderBy(day);
  // Comes last, after the final change to the definitions, so that nothing prepared from their
  // earlier state is used.
  DynCDS->MarkXMLStale();
}

// Fills the period rows for the master just reached. Other data sets are ignored, or moving
// through the period rows would start the calculation again; past the last master there is nothing
// to calculate.
void TDateLedgerMDRepPrnTmpl::calcCurrent(TDataSet* dataSet) {
  if (dataSet != DynCDS.get() || DSEof(dataSet))
    return;
  TDataSetDef* day = DynCDS->GetDataSetDef(DateParams().LedgerDataSetDef());
  TDataSet* rows = LinesDataSet();
  TDataSet* days = day ? day->BoundDataSet() : nullptr;
  if (rows && rows->Active() && days && days->Active())
    DateParams().Calculate(WaitForm, dataSet, rows, days, true);
}

// The base moves first, so the calculation sees the new master and its day totals; in the other
// order the rows would be those of the master before. DSNext keeps the same order.
void TDateLedgerMDRepPrnTmpl::DSFirst(TDataSet* dataSet) {
  TBaseTransMDRepPrnTmpl::DSFirst(dataSet);
  calcCurrent(dataSet);
}

void TDateLedgerMDRepPrnTmpl::DSNext(TDataSet* dataSet) {
  TBaseTransMDRepPrnTmpl::DSNext(dataSet);
  calcCurrent(dataSet);
}
