#include "accounting/ledgers/ui/SetAnalysisMDRep.h"

#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "accounting/ledgers/ui/LedgerMDRep.h"
#include "accounting/ledgers/ui/SetAnalysisDD_DM.h"
#include "accounting/ledgers/ui/SetAnalysisMDRepDlg.h"
#include "accounting/ledgers/ui/SetMemberJoin.h"
#include "accounting/ledgers/ui/SetReports_p.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDReps_p.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/chart/ChartData.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TBaseSetAnalysisCDSFrame, TSetMemberCDSFrame, nullptr,
                   [](TClassBuilder<TBaseSetAnalysisCDSFrame>& b) {
                     b.Method("DynCDSAfterOpen", &TBaseSetAnalysisCDSFrame::DynCDSAfterOpen);
                   })
VIVUR_DEFINE_CLASS(TAccSetDetCDSFrame, TBaseSetAnalysisCDSFrame, nullptr, [](TClassBuilder<TAccSetDetCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetSetAccCDSFrame, TBaseSetAnalysisCDSFrame, nullptr, [](TClassBuilder<TDetSetAccCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TSetAnalysisChartDlg, TTwoDimChartDlg, nullptr, [](TClassBuilder<TSetAnalysisChartDlg>&) {})
VIVUR_DEFINE_CLASS(TSetAnalysisPrnTmpl, TSetMemberPrnTmpl, nullptr, [](TClassBuilder<TSetAnalysisPrnTmpl>& b) {
  b.Method("DynCDSBeforeOpen", &TSetAnalysisPrnTmpl::DynCDSBeforeOpen);
  b.Method("DynCDSAfterOpen", &TSetAnalysisPrnTmpl::DynCDSAfterOpen);
})
VIVUR_DEFINE_CLASS(TAccSetDetPrnTmpl, TSetAnalysisPrnTmpl, nullptr, [](TClassBuilder<TAccSetDetPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetSetAccPrnTmpl, TSetAnalysisPrnTmpl, nullptr, [](TClassBuilder<TDetSetAccPrnTmpl>&) {})

using namespace transmdreps;

namespace {

constexpr int AccSetImage = 30, DetSetImage = 44;
constexpr unsigned kEnter = 13, kF8 = 0x77;

TDataDef* samrDataDefOf(bool detail) {
  TSetAnalysisDD_DM& m = SetAnalysisDD();
  return detail ? m.dd_DetSetAcc : m.dd_AccSetDet;
}

TDataSetDef* linesDefOf(bool detail) {
  TSetAnalysisDD_DM& m = SetAnalysisDD();
  return detail ? m.dsd_DetSetAcc : m.dsd_AccSetDet;
}

const TATTagsDef* tagsDef() { return AccCltApp() ? AccCltApp()->TagsDef() : nullptr; }

// The set still there: its key re-read; a deleted one raises the message.
void checkSet(TMstSetParams& m, const char* deleted) {
  const int key = m.MstKey;
  m.SetSetKey(key);
  if (key <= 0 || m.MstKey <= 0)
    throw Exception(u(deleted));
}

// The joins of the summed lines, in the definition's order: the vouchers
// always; the accounts, detail level n and the others when the filter needs
// them, the accounts also when `accounts` (a condition of the report's own
// reads them); never the members (memberTable), whose covered keys restrict
// the lines. The sums meet the accounts after grouping, so that a million
// lines are not joined to them for nothing. Each line's voucher is read by
// its key: the plus keeps the voucher key from leading into the lines, which
// are reached through the covered keys.
QString subSelectJoins(TDataSetDef* def, const TFilterDef* filter, const QString& memberTable, bool accounts) {
  const int flags = TTransListBaseDD_DM::JoinFlagsOfFilter(filter);
  const std::pair<const char*, int> optional[] = {
      {"_Users ui", tjInserter}, {"_Users uv", tjVerifier}, {"_Users up", tjPoster},     {"_Users um", tjModifier},
      {"_Users uc", tjChecker},  {"_Depts", tjDepts},       {"_CurrUnits", tjCurrUnits}, {"_Units", tjUnits}};
  QString out;
  for (int i = 0; i < def->JoinTables()->Count(); ++i) {
    TDSDJoinTable j(nullptr);
    j.Assign(def->JoinTables()->GetItem(i));
    const QString& t = j.TableName;
    bool on = t == QLatin1String("_Arts") || (t == QLatin1String("_Accs ac") && (accounts || (flags & tjAccs) != 0));
    for (int n = 1; n <= 5; ++n)
      if (t == QStringLiteral("_Dets d%1").arg(n))
        on = (flags & (tjDet1 << (n - 1))) != 0;
    if (t == memberTable)
      on = false;
    if (t == QLatin1String("_Arts") && j.JoinExp == QLatin1String("tr_EffArtKey = art_Key"))
      j.JoinExp = QStringLiteral("+tr_EffArtKey = art_Key");
    for (const auto& [table, bit] : optional)
      if (t == QLatin1String(table))
        on = (flags & bit) != 0;
    if (on)
      out += TBaseSetAnalysisParams::JoinClause(&j);
  }
  return out;
}

// The set's members (a, or d for details) joined to the accounts (details)
// each covers (u), on the set of the master row. A range over the code
// index finds the covered codes; the exact test of a code prefix is written
// as two comparisons, which the planners estimate as they do the range: as
// an equality, PostgreSQL took it for a tenth of a covered code per member
// and read a million lines code by code through the index.
QString membersAndCovered(bool detail) {
  const QLatin1String tree(detail ? "det" : "acc"), lines(detail ? "dsl" : "asl"), m(detail ? "d" : "a");
  return QStringLiteral(
             "%4 inner join %5 %3 on %2_%6Key = %3.%1_Key "
             "inner join %5 u on u.%1_Code >= %3.%1_Code and u.%1_Code < %3.%1_Code + '%7' "
             "and left(u.%1_Code, len(%3.%1_Code)) >= %3.%1_Code "
             "and left(u.%1_Code, len(%3.%1_Code)) <= %3.%1_Code "
             "where %2_SetKey = :%8_Key")
      .arg(tree, lines, m, QLatin1String(detail ? "_DetSetLines" : "_AccSetLines"),
           QLatin1String(detail ? "_Dets" : "_Accs"), QLatin1String(detail ? "Det" : "Acc"),
           QString::fromUcs4(U"\U0010FFFF", 1), QLatin1String(detail ? "ds" : "as"));
}

// The set's members, one row for each account (detail) a member covers,
// with that code's key as asl_UnderKey (dsl_UnderKey): the lines' sums join
// them by that key, each sum once for each member that covers it.
QString membersWithCovered(bool detail) {
  const QLatin1String tree(detail ? "det" : "acc"), lines(detail ? "dsl" : "asl");
  return QStringLiteral("with %1 as (select %2.*, %3_SetKey, %3_Order, u.%4_Key as %3_UnderKey from %5)")
      .arg(QLatin1String(detail ? "_SetDets" : "_SetAccs"), QLatin1String(detail ? "d" : "a"), lines, tree,
           membersAndCovered(detail));
}

// "column in (the keys the members cover)", the filter of the summed lines.
// The keys are read by a sub-query of their own, not from the members' with
// part: PostgreSQL keeps a with part read twice as a table of its own, and a
// statement reading one sums the lines without parallel workers.
QString coveredBy(const QString& column, bool detail) {
  return QStringLiteral("%1 in (select u.%2_Key from %3)")
      .arg(column, QLatin1String(detail ? "det" : "acc"), membersAndCovered(detail));
}

// A detail set's members meet the lines' sums (_SetSums s) once for each
// chosen level, by the level's detail key: a row of the sums for each level
// and the members' covered keys, an equality each planner can hash or
// look up by. The sums count once for a member, through the detail of the
// first chosen level the member covers: a row tied through a later level is
// left out when an earlier level's detail falls under the member too. The
// test is written "<> 0", which PostgreSQL estimates as keeping nearly every
// row.
void detailTies(int levels, QString& source, QString& tie) {
  QStringList rows;
  QString first;
  for (int n = 1; n <= 5; ++n) {
    if (!(levels & (1 << (n - 1))))
      continue;
    rows << QStringLiteral("select s.*, %1 as dsl_Level, s.tr_Det%1Key as dsl_TieKey from _SetSums s").arg(n);
    first += QStringLiteral(" when s.dsl_Level = %1 then 1 when %2 then 0")
                 .arg(QString::number(n),
                      SetMemberCodeJoin(QStringLiteral("d%1.det_Code").arg(n), QStringLiteral("d.det_Code")));
  }
  if (rows.isEmpty()) {
    source = QStringLiteral("_SetSums s inner join _SetDets d on 1 = 0");
    tie.clear();
    return;
  }
  source = QStringLiteral("(%1) s inner join _SetDets d on s.dsl_TieKey = d.dsl_UnderKey")
               .arg(rows.join(QStringLiteral(" union all ")));
  tie = rows.size() > 1 ? QStringLiteral("(case%1 else 0 end) <> 0").arg(first) : QString();
}

// The lines some member covers at a chosen level; "1 = 0" without a level.
// These read the members' with part: given sub-queries of their own, the
// lines of all five levels were summed by parallel workers that sorted their
// share on disk for the grouping, slower on PostgreSQL than one hashing pass.
QString coveredAtLevels(int levels) {
  QString out;
  for (int n = 1; n <= 5; ++n)
    if (levels & (1 << (n - 1)))
      TOrvaVQParams::AddOrCondition(out, QStringLiteral("tr_Det%1Key in (select dsl_UnderKey from _SetDets)").arg(n));
  return out.isEmpty() ? QStringLiteral("1 = 0") : out;
}

void addOrder(QString& order, const char* field) {
  const QString f = QString::fromLatin1(field);
  if (!order.contains(f, Qt::CaseInsensitive))
    AddOrderByField(order, f, false);
}

// The component fields of a dataset become columns of the design's
// placements, read by the lines' OnUseField.
void hookColumns(TDynamicCDS* cds, TBaseSetAnalysisParams* p) {
  cds->OnUseField = [p](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                        bool& changed) { p->UseColumnField(name, sql, xml, changed); };
}

}  // namespace

// ---- the account-set report's parameters ----

TAccSetDetParams::TAccSetDetParams()
    : TBaseSetAnalysisParams(samrDataDefOf(false), linesDefOf(false), AccSetImage, AccSetDetKind) {
  // The lines of the accounts the members cover, by the account key, and
  // their sums meet the members by the same key. Joined among the lines by a
  // code prefix, SQLite started from the vouchers and tested every line
  // against every member (past the statement time limit on a million lines).
  membersWhere_ = coveredBy(QStringLiteral("tr_AccKey"), false);
  membersSource_ = QStringLiteral("_SetSums s inner join _SetAccs a on s.tr_AccKey = a.asl_UnderKey");
}

std::unique_ptr<TMstSetParams> TAccSetDetParams::CreateMasterParams() { return std::make_unique<TMstAccSetParams>(); }

void TAccSetDetParams::SetSQLPrefix(TDataSetDef* linesDef) { linesDef->SQLPrefix = membersWithCovered(false); }

QString TAccSetDetParams::BuildJoins(TDataSetDef* linesDef) {
  return subSelectJoins(linesDef, DetFilter(), QStringLiteral("_SetAccs a"), false);
}

void TAccSetDetParams::AddDefaultOrder(QString& order) { addOrder(order, "asl_Order"); }

std::unique_ptr<TColNumExprGen> TAccSetDetParams::CreateColNumExprGen(const QString& fieldName) {
  return std::make_unique<TAccSetDetColNumExprGen>(fieldName, tagsDef());
}

void TAccSetDetParams::CheckMaster() { checkSet(MasterParams(), SAccSetDeleted); }

void TAccSetDetParams::PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* linesDef) {
  TBaseSetAnalysisParams::PrepareCaptions(masterDef, linesDef);
  QStringList levels;
  for (int n = 1; n <= 5; ++n)
    if (GetDetLevels() & (1 << (n - 1)))
      levels << QString::number(n);
  levelsText_ = levels.join(QStringLiteral(" - "));
}

void TAccSetDetParams::GetVirtualValue(int contentId, QVariant& value) const {
  if (contentId == 130) {
    value = levelsText_;
    return;
  }
  TBaseSetAnalysisParams::GetVirtualValue(contentId, value);
}

void TAccSetDetParams::AssignParams(const TBaseTransMDRepParams& source) {
  TBaseSetAnalysisParams::AssignParams(source);
  if (auto* s = dynamic_cast<const TAccSetDetParams*>(&source))
    DetLevels = s->DetLevels;
}

// ---- the detail-set report's parameters ----

TDetSetAccParams::TDetSetAccParams()
    : TBaseSetAnalysisParams(samrDataDefOf(true), linesDefOf(true), DetSetImage, DetSetAccKind) {
  detailSet_ = true;
}

std::unique_ptr<TMstSetParams> TDetSetAccParams::CreateMasterParams() { return std::make_unique<TMstDetSetParams>(); }

void TDetSetAccParams::SetSQLPrefix(TDataSetDef* linesDef) {
  linesDef->SQLPrefix = membersWithCovered(true);
  membersWhere_ = coveredAtLevels(GetDetLevels());
  detailTies(GetDetLevels(), membersSource_, membersTie_);
}

QString TDetSetAccParams::BuildJoins(TDataSetDef* linesDef) {
  // A chosen group account is matched by its code prefix (AddAccWhere).
  return subSelectJoins(linesDef, DetFilter(), QStringLiteral("_SetDets d"), ArtParams().IsGroupAcc());
}

void TDetSetAccParams::AddArtWhere(QString& where) {
  TBaseSetAnalysisParams::AddArtWhere(where);
  ArtParams().AddAccWhere(where);
}

void TDetSetAccParams::AddDefaultOrder(QString& order) { addOrder(order, "dsl_Order"); }

std::unique_ptr<TColNumExprGen> TDetSetAccParams::CreateColNumExprGen(const QString& fieldName) {
  return std::make_unique<TDetSetAccColNumExprGen>(fieldName, tagsDef());
}

int TDetSetAccParams::GetDetLevels() { return ArtParams().DetLevels & 31; }

void TDetSetAccParams::CheckMaster() { checkSet(MasterParams(), SDetSetDeleted); }

// ---- the report frames ----

namespace {

const TSetMemberFrameTexts SetAnalysisTexts = {SAccSetDetCaption,
                                               SDetSetAccCaption,
                                               "رسم نمودار",
                                               "ملاحظه اطلاعات زيرگروه تفصيلي تحت مكان نما (Ctrl+Enter)",
                                               "asd_AccKey",
                                               "dsd_DetKey",
                                               true};

}  // namespace

TBaseSetAnalysisCDSFrame::TBaseSetAnalysisCDSFrame(std::unique_ptr<TBaseSetAnalysisParams> params, bool detail)
    : TSetMemberCDSFrame(std::move(params), detail, SetAnalysisTexts) {}

void TBaseSetAnalysisCDSFrame::AfterConstruction() {
  TSetMemberCDSFrame::AfterConstruction();
  hookColumns(DynCDS.get(), &SetParams());
  if (DesignInstance)
    return;
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
}

void TBaseSetAnalysisCDSFrame::DoCreate() {
  TSetMemberCDSFrame::DoCreate();
  if (tb_Detail)
    tb_Detail->SetVisible(false);
  if (DesignInstance)
    return;
  if (TZfdDBGrid* grid = GetDetGrid())
    grid->OnDblClick = [this](TObject*) { mi_DrillClick(Detail ? mi_DetTrans : mi_AccTrans); };
  if (FormDefLoaded)
    SetParams().ApplyColumnExprs(linesDef());
}

void TBaseSetAnalysisCDSFrame::ApplyParams() {
  TSetMemberCDSFrame::ApplyParams();
  // Before the design is read its columns are not known: the creation
  // step that reads it puts them in.
  if (FormDefLoaded)
    SetParams().ApplyColumnExprs(linesDef());
}

TReportDlg* TBaseSetAnalysisCDSFrame::CreateReportDlg() {
  if (Detail)
    return Create<TDetSetAccDlg>(nullptr);
  return Create<TAccSetDetDlg>(nullptr);
}

TPrnTemplate* TBaseSetAnalysisCDSFrame::CreatePrnTemplate() {
  if (Detail)
    return Create<TDetSetAccPrnTmpl>(nullptr);
  return Create<TAccSetDetPrnTmpl>(nullptr);
}

TZpdPrintDlg* TBaseSetAnalysisCDSFrame::CreatePrnDlg() {
  if (Detail)
    return Create<TDetSetAccPrnDlg>(nullptr);
  return Create<TAccSetDetPrnDlg>(nullptr);
}

void TBaseSetAnalysisCDSFrame::DynCDSAfterOpen(TDataSet*) {
  TOrvaCDS* rows = LinesCDS();
  if (!rows)
    return;
  rows->SetLogChanges(false);
  RunSumLineCalcer(WaitForm, rows, SetParams().Generators());
}

void TBaseSetAnalysisCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TSetMemberCDSFrame::FrameKeyDown(key, shift);
  if (key == 0 || DesignInstance || !btn_View)
    return;
  const bool ctrl = shift & (1u << ssCtrl), sh = shift & (1u << ssShift), alt = shift & (1u << ssAlt);
  const bool usable = btn_View->Visible() && btn_View->Enabled();
  if (key == kEnter && !sh && !alt && usable) {
    key = 0;
    if (ctrl)
      btn_View->DropDown();
    else
      ClickButton(btn_View);
    return;
  }
  if (Detail && key == kF8 && ctrl && sh && !alt && usable && mi_DetAcc && mi_DetAcc->Visible() &&
      mi_DetAcc->Enabled()) {
    key = 0;
    mi_DrillClick(mi_DetAcc);
  }
}

void TBaseSetAnalysisCDSFrame::btn_ChartClick(TObject*) {
  TOrvaCDS* rows = LinesCDS();
  if (!rows || !rows->Active())
    return;
  const QString label = GetChartLabelField();
  const QString range = SetParams().ArtParams().GetPeriodText();
  ShowTwoDimChartDlg(
      [label, range] {
        auto* d = Create<TSetAnalysisChartDlg>(nullptr);
        d->LabelFieldName = label;
        d->RangeText = range;
        return static_cast<TTwoDimChartDlg*>(d);
      },
      rows, Floating, this, true, GetSetName(), Caption());
}

TAccSetDetCDSFrame::TAccSetDetCDSFrame() : TBaseSetAnalysisCDSFrame(std::make_unique<TAccSetDetParams>(), false) {}

QString TAccSetDetCDSFrame::GetSetName() {
  TOrvaCDS* m = GetMstCDS();
  const TField* f = m && m->Active() ? m->FindField(QStringLiteral("as_Name")) : nullptr;
  return f ? f->AsString() : QString();
}

TDetSetAccCDSFrame::TDetSetAccCDSFrame() : TBaseSetAnalysisCDSFrame(std::make_unique<TDetSetAccParams>(), true) {}

QString TDetSetAccCDSFrame::GetSetName() {
  TOrvaCDS* m = GetMstCDS();
  const TField* f = m && m->Active() ? m->FindField(QStringLiteral("ds_Name")) : nullptr;
  return f ? f->AsString() : QString();
}

// ---- the chart ----

bool IsSetAnalysisChartColumn(const QString& name) {
  if (name.contains(QLatin1String("Null")) || name.contains(QLatin1String("Sum")))
    return false;
  for (const char* f : SetAnalysisComponentFields)
    if (name.startsWith(QLatin1String(f)))
      return true;
  return false;
}

bool TSetAnalysisChartDlg::IsChartableColumn(const QString& fieldName) { return IsSetAnalysisChartColumn(fieldName); }

TField* TSetAnalysisChartDlg::LabelField() {
  return DataSet && !LabelFieldName.isEmpty() ? DataSet->FindField(LabelFieldName) : nullptr;
}

void TSetAnalysisChartDlg::ApplyToChart(TChartData& chart) {
  TTwoDimChartDlg::ApplyToChart(chart);
  chart.Texts[ctpTitle].Lines = {u(SChartRange).replace(QLatin1String("%s"), RangeText)};
}

// ---- openers ----

namespace {

template <class Frame>
TBaseSetAnalysisCDSFrame* showSetAnalysis(int right, int setKey) {
  app().RequireRight(right);
  auto* f = Create<Frame>();
  return setreports::ShowSetReport<TBaseSetAnalysisCDSFrame, TBaseSetAnalysisParams>(
      f, f->SetParams(), f->SetParams().MasterParams(), nullptr, nullptr, false, setKey);
}

}  // namespace

TBaseSetAnalysisCDSFrame* ShowAccSetDet(int setKey) { return showSetAnalysis<TAccSetDetCDSFrame>(FacAccSetDet, setKey); }

TBaseSetAnalysisCDSFrame* ShowDetSetAcc(int setKey) { return showSetAnalysis<TDetSetAccCDSFrame>(FacDetSetAcc, setKey); }

// ---- the print templates ----

namespace {

const TSetMemberPrnKind SetAnalysisPrnKind = {AccSetDetKind,       DetSetAccKind, FacAccSetDet, FacDetSetAcc,
                                              FacPrintSetAnalysis, linesDefOf,    samrDataDefOf};

}  // namespace

TSetAnalysisPrnTmpl::TSetAnalysisPrnTmpl(TComponent* owner, bool detail)
    : TSetMemberPrnTmpl(owner, detail, SetAnalysisPrnKind) {
  Params = CreateParams();
}

TSetAnalysisPrnTmpl::TSetAnalysisPrnTmpl(TComponent* owner, bool detail, TDataDef* dataDef)
    : TSetMemberPrnTmpl(owner, detail, SetAnalysisPrnKind, dataDef) {}

std::unique_ptr<TBaseTransMDRepParams> TSetAnalysisPrnTmpl::CreateParams() {
  if (Detail)
    return std::make_unique<TDetSetAccParams>();
  return std::make_unique<TAccSetDetParams>();
}

void TSetAnalysisPrnTmpl::PrepareQuery() {
  TBaseTransMDRepPrnTmpl::PrepareQuery();
  SetParams().ApplyColumnExprs(LinesDef);
  DynCDS->MarkXMLStale();
}

void TSetAnalysisPrnTmpl::DynCDSBeforeOpen(TDataSet*) { PrepareQuery(); }

void TSetAnalysisPrnTmpl::DynCDSAfterOpen(TDataSet*) {
  TDataSet* rows = LinesDataSet();
  if (!rows || !Params)
    return;
  if (auto* c = dynamic_cast<TClientDataSet*>(rows))
    c->SetLogChanges(false);
  RunSumLineCalcer(WaitForm, rows, SetParams().Generators());
}

void TSetAnalysisPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TSetMemberPrnTmpl::BindDataDef(dataDef);
  if (!DynCDS)
    return;
  if (!Params)
    Params = CreateParams();
  hookColumns(DynCDS.get(), &SetParams());
  // The print design's columns are known once its controls have used their
  // fields, just before the data is read.
  auto before = DynCDS->BeforeOpen;
  DynCDS->BeforeOpen = [this, before](TDataSet* ds) {
    if (before)
      before(ds);
    DynCDSBeforeOpen(ds);
  };
  auto previous = DynCDS->AfterOpen;
  DynCDS->AfterOpen = [this, previous](TDataSet* ds) {
    if (previous)
      previous(ds);
    DynCDSAfterOpen(ds);
  };
}

void RegisterSetAnalysisReports() {
  RegisterMainCommand(QStringLiteral("mi_AccSetDet"), [] { ShowAccSetDet(-1); });
  RegisterMainCommand(QStringLiteral("mi_DetSetAcc"), [] { ShowDetSetAcc(-1); });
}
