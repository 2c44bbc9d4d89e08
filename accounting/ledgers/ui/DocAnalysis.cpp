/*
 * Builds the SQL and the captions of two reports on ledger lines tied to instruments: one totals
 * the lines by instrument and due state, the other lists the lines themselves in that grouping.
 * Both sort lines into due states 0 to 3 through the same SQL expression and share the helpers for
 * the master's conditions, order and stepping. For the totals, an inner query sums per instrument
 * and an outer one filters those sums and merges the groups to be summed. Captions are worked out
 * in PrepareCaptions and only read in GetVirtualValue, so the preparation has to come first.
 */
#include "accounting/ledgers/ui/DocAnalysis.h"

#include "accounting/ledgers/ui/CFCDocFollow.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/AccHU.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"

#include <QStringList>

namespace {

// Null when there is no application object; the constructors then skip the stored defaults.
const TSettings* daSettings() {
  TAccCltApp* a = AccCltApp();
  return a ? a->GetSettings() : nullptr;
}

QString lit(TDateTime date) { return TVivURParams::SqlDate(date); }

// The voucher choice every analysis starts from: totalled lines split into
// their partial lines, opening vouchers treated apart.
void setUpArtParams(TArtParams& art) {
  art.Untotalize = true;
  art.OpeningSpecial = true;
}

// The master side, shared by both kinds of analysis.
void stepMaster(TBaseMstParams& master, const TArtParams& art, bool forward) {
  // A tree master takes the department choice of the lines before it moves, so the step is made
  // with the same departments as the report. Other kinds of master just step.
  if (auto* tree = dynamic_cast<TMstTreeParams*>(&master)) {
    tree->AllDepts = art.AllDepts;
    tree->Dept = art.Dept;
  }
  master.StepMaster(forward);
}

void screenMasterWhere(const TBaseMstParams& master, TDataSetDef* masterDef) {
  QString where;
  master.AddMasterWhere(where, false);
  masterDef->WhereClause = where;
}

// Joins the user's conditions on the masters with the range of the master parameters. The true
// flag asks for the print form of that range, where the screen version passes false.
void printMasterWhere(const TBaseMstParams& master, TFilterDef* filter, TDataSetDef* masterDef) {
  QString where = filter->AsWhereStr(masterDef, false);
  QString range;
  master.AddMasterWhere(range, true);
  TOrvaVQParams::AddAndCondition(where, range);
  masterDef->WhereClause = where;
}

// The user's order is laid down first and then handed to AddMasterOrder, which works on that same
// text.
void printMasterOrderBy(const TBaseMstParams& master, TSortDef* sort, TDataSetDef* masterDef) {
  QString order = sort->AsOrderStr(masterDef, false, true);
  master.AddMasterOrder(order);
  masterDef->OrderByClause = order;
}

// The master's link condition of the lines, for the chosen detail levels.
void masterLink(TBaseMstParams& master, const TArtParams& art, QString& where) {
  // The level mask must be set before AddDetailWhere, which otherwise would build the link with
  // the levels of an earlier run.
  if (auto* det = dynamic_cast<TMstDetParams*>(&master))
    det->LevelMask = art.DetLevels;
  QString link;
  master.AddDetailWhere(link);
  TOrvaVQParams::AddAndCondition(where, link);
}

QString masterCaption(const TBaseMstParams& master) {
  QString text;
  master.GetMstLevelText(text);
  return text;
}

}  // namespace

// The wait days come from the instrument, so a query using this form must have _CFCDocs joined. A
// line without an instrument has null there and counts as zero days.
QString DocDueDateSQL(bool includeWaitDays) {
  return includeWaitDays ? QStringLiteral("DATEADD(day, IsNull(cfcd_WaitDays, 0), tr_DueDate)")
                         : QStringLiteral("tr_DueDate");
}

// Gives 0 for no due date, 1 for due before the start, 3 for due after the end and 2 for the rest.
// A bound of zero drops its branch: with only an end date, state 1 cannot occur. Both bounds
// belong to state 2, so a line due exactly on the start or end date is 2. With wait days, a line
// due on the 10th with 3 days is judged as due on the 13th.
QString DocDueStateSQL(bool includeWaitDays, TDateTime stDate, TDateTime endDate) {
  const QString e = DocDueDateSQL(includeWaitDays);
  // The null test reads the line's own due date.
  QString s = QStringLiteral("(case when tr_DueDate is null then 0 ");
  if (stDate > 0)
    s += QStringLiteral("when %1 < %2 then 1 ").arg(e, lit(stDate));
  if (endDate > 0)
    s += QStringLiteral("when %1 > %2 then 3 ").arg(e, lit(endDate));
  return s + QStringLiteral("else 2 end)");
}

// A blank number, or one that reads as zero or less, counts as no instrument: "0" gives the
// no-instrument text, while " 125 " is shown as 125. Text that is not an integer, such as "A-12",
// is shown as it stands.
QString DocNumText(const QString& number, bool otherLanguage) {
  const QString n = number.trimmed();
  bool isNum = false;
  const qlonglong v = n.toLongLong(&isNum);
  if (n.isEmpty() || (isNum && v <= 0))
    return u8(otherLanguage ? SNoDocEn : SNoDoc);
  return u8(otherLanguage ? SDocNumEn : SDocNum).arg(n);
}

// ---- the totals ----

TDocAnalysisParams::TDocAnalysisParams(TDataDef* dataDef, TDataSetDef* docsDSD, bool showWait, int imageIndex,
                                       int formIndex)
    : TBaseTransMDRepParams(dataDef, docsDSD, showWait, imageIndex, formIndex) {
  setUpArtParams(ArtParams());
  // The holder owns the instrument filter, so freeing the holder in the destructor releases both;
  // the filter must not be freed on its own.
  holder_ = Create<TComponent>(nullptr);
  docsFilter_ = Create<TFilterDef>(holder_);
  docsFilter_->Kind = DocsFilterGroup;
  if (const TSettings* s = daSettings())
    TakeDocAnalysisDefaults(*s, *this);
}

TDocAnalysisParams::~TDocAnalysisParams() { holder_->Free(); }

// The master parameters are created on the first call and kept, so later calls return the same
// object.
TBaseMstParams& TDocAnalysisParams::MasterParams() {
  if (!master_)
    master_ = CreateMasterParams();
  return *master_;
}

// Copies the base part from any source, and the rest only from another object of this class. A
// field added to the class has to be copied here too, or the target silently keeps its old value.
void TDocAnalysisParams::AssignParams(const TBaseTransMDRepParams& source) {
  TBaseTransMDRepParams::AssignParams(source);
  auto* s = dynamic_cast<const TDocAnalysisParams*>(&source);
  if (!s)
    return;
  StDate = s->StDate;
  EndDate = s->EndDate;
  IncludeWaitDays = s->IncludeWaitDays;
  HideNoDocs = s->HideNoDocs;
  NoRemState = s->NoRemState;
  NoDueState = s->NoDueState;
  OldDueState = s->OldDueState;
  WillDueState = s->WillDueState;
  DocsKinds = s->DocsKinds;
  DocsTypes = s->DocsTypes;
  DocDetCodePattern = s->DocDetCodePattern;
  DocDetToCode = s->DocDetToCode;
  DocDetFromCode = s->DocDetFromCode;
  // The getter is not const because it may create the source's master on the way, hence the cast.
  MasterParams().Assign(const_cast<TDocAnalysisParams*>(s)->MasterParams());
  docsFilter_->Assign(s->docsFilter_);
  GroupByDocDet = s->GroupByDocDet;
}

// Loads a saved follow-up into these parameters. The account limit is applied only for kind 1 with
// a positive key; in other cases the account choice already present stays.
void TDocAnalysisParams::ApplyDocFollow(const TCFCDocFollow& f) {
  MasterParams().MstKey = f.MasterKey;
  if (f.Kind == 1 && f.LimitAccKey > 0)
    ArtParams().SetAccKey(f.LimitAccKey);
  const TDateTime today = Date();
  // Kind 0 takes the stored date, 1 counts days back from today and 2 counts forward: kind 1 with
  // 30 days gives the date 30 days ago. Any other kind leaves the current bound untouched.
  // Relative dates are fixed at the moment of this call.
  auto dateOf = [today](int kind, TDateTime stored, int days, TDateTime& target) {
    switch (kind) {
      case 0: target = stored; break;
      case 1: target = today - days; break;
      case 2: target = today + days; break;
      default: break;
    }
  };
  dateOf(f.StDateKind, f.StDate, f.StDayCount, StDate);
  dateOf(f.EndDateKind, f.EndDate, f.EndDayCount, EndDate);
  DocsTypes = f.DocsTypes;
  DocsKinds = f.DocsKinds;
  HideNoDocs = f.HideNoDocs;
  NoRemState = f.NoRemState;
  NoDueState = f.NoDueState;
  OldDueState = f.OldDueState;
  WillDueState = f.WillDueState;
  IncludeWaitDays = f.IncludeWaitDays;
}

// Rows of a single instrument and the two detail rows keep the text passed in. The others are
// named by their due state, with a suffix for lines without an instrument or for settled ones; a
// state outside 0 to 3 gives an empty name, which guards the array index.
void TDocAnalysisParams::SumRowCaption(int rowKind, int dueState, QString& text) {
  if (rowKind == drkDoc || rowKind == drkDetSum || rowKind == drkDetComp)
    return;
  text = dueState >= 0 && dueState <= 3 ? u8(SDueStateSums[dueState]) : QString();
  if (rowKind == drkNoDoc)
    text += QStringLiteral(" - ") + u8(SNoDoc);
  else if (rowKind == drkNoRem)
    text += QStringLiteral(" - ") + u8(SNoRem);
}

QString TDocAnalysisParams::DocTransTitle(const QString& docNum, int rowKind) {
  switch (rowKind) {
    case drkNoDoc: return u8(SNoDocTrans);
    case drkNoRem: return u8(SNoRemTrans);
    case drkDoc: return u8(SDocTrans).arg(docNum);
    default: return QString();
  }
}

void TDocAnalysisParams::AddDetailFilter(QString& where) { ArtParams().AddTransWhere(where); }

void TDocAnalysisParams::StepMaster(bool forward) { stepMaster(MasterParams(), ArtParams(), forward); }

void TDocAnalysisParams::SetScreenMasterWhere(TDataSetDef* masterDef) { screenMasterWhere(MasterParams(), masterDef); }

void TDocAnalysisParams::SetPrintMasterWhere(TDataSetDef* masterDef) {
  printMasterWhere(MasterParams(), MstFilter(), masterDef);
}

void TDocAnalysisParams::SetPrintMasterOrderBy(TDataSetDef* masterDef) {
  printMasterOrderBy(MasterParams(), MstSort(), masterDef);
}

// Due state and line kind lead, so the rows of one group stay together. Grouping by the
// instrument's detail puts its code ahead of the dates for the same reason; the key at the end
// separates instruments that are otherwise equal.
void TDocAnalysisParams::SetDetailOrderBy(TDataSetDef* docsDef) {
  docsDef->OrderByClause = QStringLiteral("cfcd_DueState, cfcd_LineKind, ") +
                           (GroupByDocDet ? QStringLiteral("cfcd_DetCode, ") : QString()) +
                           QStringLiteral("cfcd_DueDate, cfcd_Date, cfcd_Kind, cfcd_Num, cfcd_Key");
}

// Sums the lines per instrument and due state, under the alias X. An instrument whose lines fall
// in two states gives two rows, each with its own balance and latest due date.
QString TDocAnalysisParams::InnerSQL() {
  const QString s = DocDueStateSQL(IncludeWaitDays, StDate, EndDate);
  // Only the tables that the filter needs, as adjusted by AdjustJoinMask, are joined.
  int mask = TTransListBaseDD_DM::JoinFlagsOfFilter(DetFilter());
  AdjustJoinMask(mask);
  QString joins;
  // The due state expression reads cfcd_WaitDays in this form, so the query would fail without the
  // join.
  if (IncludeWaitDays)
    joins += QStringLiteral("left outer join _CFCDocs on tr_CFCDocKey = cfcd_Key ");
  if (mask & tjAccs)
    joins += QStringLiteral("inner join _Accs ac on tr_AccKey = ac.acc_Key ");
  // The five detail bits follow one another from tjDet1: i = 3 tests tjDet1 shifted by 2 and joins
  // _Dets as d3 on tr_Det3Key.
  for (int i = 1; i <= 5; ++i)
    if (mask & (tjDet1 << (i - 1)))
      joins += QStringLiteral("left outer join _Dets d%1 on d%1.det_Key = tr_Det%1Key ").arg(i);
  joins += ArtJoinsSQL(mask);
  QString where;
  // The transaction list's definitions are needed only to turn conditions into SQL, so an empty
  // filter works without them.
  if (DetFilter()->Conds()->Count() > 0) {
    if (!TransListBaseDD_DM)
      throw Exception(QStringLiteral("Sys Error: the transaction list's definitions are not created"));
    TOrvaVQParams::AddAndCondition(where, DetFilter()->AsWhereStr(TransListBaseDD_DM->dsd_TransList, false));
  }
  QString filter;
  AddDetailFilter(filter);
  TOrvaVQParams::AddAndCondition(where, filter);
  masterLink(MasterParams(), ArtParams(), where);
  if (HideNoDocs)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("tr_CFCDocKey is not null"));
  if (!where.isEmpty())
    where = QStringLiteral("where ") + where + QLatin1Char(' ');
  // The state expression is repeated in the group by, since SQL Server does not accept a select
  // alias there. All four texts go in through one arg call, so a percent sign and digit inside a
  // condition are not taken for a placeholder.
  return QStringLiteral("(select tr_CFCDocKey, cfcd_DueState = %1, tr_EffDueDate = Max(tr_DueDate), "
                        "tr_BalDeb = Sum(tr_Deb), tr_BalCre = Sum(tr_Cre) from %2 inner join _Arts on "
                        "tr_EffArtKey = art_Key %3%4group by tr_CFCDocKey, %1) X ")
      .arg(s, ArtParams().GetTransesBySWSource(), joins, where);
}

// The condition, over the columns of the inner query, that a row is to be merged into a summed
// row; empty when nothing is summed. State 2 has no such choice, so its rows merge only when they
// are balanced.
QString TDocAnalysisParams::SumConds() const {
  QString c;
  if (NoRemState == dtSummed)
    TOrvaVQParams::AddOrCondition(c, QStringLiteral("tr_BalDeb = tr_BalCre"));
  if (NoDueState == dtSummed)
    TOrvaVQParams::AddOrCondition(c, QStringLiteral("cfcd_DueState = 0"));
  if (OldDueState == dtSummed)
    TOrvaVQParams::AddOrCondition(c, QStringLiteral("cfcd_DueState = 1"));
  if (WillDueState == dtSummed)
    TOrvaVQParams::AddOrCondition(c, QStringLiteral("cfcd_DueState = 3"));
  return c;
}

// The conditions on the rows of the inner query, applied before the outer grouping. Rows that end
// up merged into a summed row therefore still pass through the instruments' filter one by one.
QString TDocAnalysisParams::OuterConds(TDataSetDef* docsDef) const {
  QString due;
  // State 2 cannot be hidden and is listed in every case. Hiding only the old ones gives
  // "cfcd_DueState in (0, 3, 2)".
  if (NoDueState == dtHidden || OldDueState == dtHidden || WillDueState == dtHidden) {
    QStringList shown;
    if (NoDueState != dtHidden)
      shown << QStringLiteral("0");
    if (OldDueState != dtHidden)
      shown << QStringLiteral("1");
    if (WillDueState != dtHidden)
      shown << QStringLiteral("3");
    shown << QStringLiteral("2");
    due = QStringLiteral("cfcd_DueState in (%1)").arg(shown.join(QStringLiteral(", ")));
  }
  // Hides balanced instruments only; the lines without an instrument stay even when their debit
  // equals their credit.
  if (NoRemState == dtHidden)
    TOrvaVQParams::AddAndCondition(due, QStringLiteral("(tr_CFCDocKey is null) or (tr_BalDeb <> tr_BalCre)"));
  QString doc;
  if (docsDef)
    doc = docsFilter_->AsWhereStr(docsDef, false);
  AddCodeRangeCond(doc, QStringLiteral("cfcdd.det_Code"), DocDetCodePattern, DocDetToCode, DocDetFromCode);
  // Only the bits of the pick lists count.
  if ((DocsTypes & DocsTypesAll) != DocsTypesAll)
    TOrvaVQParams::AddAndCondition(doc, QStringLiteral("Power(2, cfcd_Type) & %1 <> 0").arg(DocsTypes & DocsTypesAll));
  if ((DocsKinds & DocsKindsAll) != DocsKindsAll)
    TOrvaVQParams::AddAndCondition(doc, QStringLiteral("Power(2, cfcd_Kind) & %1 <> 0").arg(DocsKinds & DocsKindsAll));
  // The lines without an instrument stay whatever the instruments' conditions.
  if (!doc.isEmpty()) {
    // Without this alternative, conditions on instrument columns would be false for the nulls of
    // the outer join and would drop those lines.
    QString any;
    TOrvaVQParams::AddOrCondition(any, doc);
    TOrvaVQParams::AddOrCondition(any, QStringLiteral("cfcd_Key is null"));
    doc = any;
  }
  QString v = due;
  TOrvaVQParams::AddAndCondition(v, doc);
  return v;
}

// Wraps the inner query in a second grouping, under the alias Y. A row to be summed gets a null
// key and a null date, so all rows with the same due state and line kind fall into one.
void TDocAnalysisParams::SetDetailTableSQL(TDataSetDef* docsDef) {
  const QString c = SumConds();
  const QString k = c.isEmpty() ? QStringLiteral("tr_CFCDocKey")
                                : QStringLiteral("(case when (%1) then null else tr_CFCDocKey end)").arg(c);
  const QString d = c.isEmpty() ? QStringLiteral("tr_EffDueDate")
                                : QStringLiteral("(case when (%1) then null else tr_EffDueDate end)").arg(c);
  QStringList summed;
  if (NoDueState == dtSummed)
    summed << QStringLiteral("0");
  if (OldDueState == dtSummed)
    summed << QStringLiteral("1");
  if (WillDueState == dtSummed)
    summed << QStringLiteral("3");
  // The order of the branches decides the line kind. A summed due state comes first, so its rows
  // merge whether or not they have an instrument. A missing instrument is tested before balance,
  // so such a row is 0 and not 1. With settled ones summed, an instrument with 500 debit and 500
  // credit in an unsummed state becomes kind 1 and joins that state's settled row.
  const QString l =
      QStringLiteral("(case %1when tr_CFCDocKey is null then 0 %2else 2 end)")
          .arg(summed.isEmpty() ? QString()
                                : QStringLiteral("when cfcd_DueState in (%1) then 3 ").arg(summed.join(QStringLiteral(", "))),
               NoRemState == dtSummed ? QStringLiteral("when tr_BalDeb = tr_BalCre then 1 ") : QString());
  QString v = OuterConds(docsDef);
  if (!v.isEmpty())
    v = QStringLiteral("where ") + v;
  // The instrument is joined by its real key, not by the one set to null for summing; that is why
  // the conditions in the where clause still see its columns.
  docsDef->TableSQL =
      QStringLiteral("(select tr_EffDocKey = %1, cfcd_DueState, cfcd_DueDate = %2, cfcd_LineKind = %3, "
                     "cfcd_Deb = Sum(tr_BalDeb), cfcd_Cre = Sum(tr_BalCre) from %4 left outer join _CFCDocs on "
                     "tr_CFCDocKey = cfcd_Key left outer join _Dets cfcdd on cfcd_DetKey = cfcdd.det_Key left outer "
                     "join _CFCChequeBooks on cfcd_ChequeBookKey = cfccb_Key left outer join _OpCenters on "
                     "cfccb_CenterKey = op_Key %5 group by %1, cfcd_DueState, %2, %3) Y ")
          .arg(k, d, l, InnerSQL(), v);
  // The flag is assigned both ways, so turning the grouping off also clears what an earlier run
  // set. Fields absent from the definition are passed over.
  for (const char* name : {"cfcd_DetCode", "cfcd_DetName", "cfcd_Deb", "cfcd_Cre"})
    if (TDDField* f = docsDef->FindField(QString::fromLatin1(name)))
      f->AlwaysUsed = GroupByDocDet;
}

void TDocAnalysisParams::PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* docsDef) {
  TBaseTransMDRepParams::PrepareCaptions(masterDef, docsDef);
  MasterCaption = masterCaption(MasterParams());
  DueRangeCaption = FormatDateRangeText(StDate, EndDate);
  DocsFilterCaption = docsFilter_->AsCaptionStr();
}

// The base answers first, and the ids below replace its value; other ids keep what the base gave.
void TDocAnalysisParams::GetVirtualValue(int contentId, QVariant& value) const {
  TBaseTransMDRepParams::GetVirtualValue(contentId, value);
  switch (contentId) {
    case dacMaster: value = MasterCaption; break;
    case dacDocsFilter: value = DocsFilterCaption; break;
    case dacDueRange: value = DueRangeCaption; break;
    default: break;
  }
}

// ---- the lines, grouped by instrument ----

TTransDocAnalysisParams::TTransDocAnalysisParams(TDataDef* dataDef, TDataSetDef* linesDSD, bool showWait,
                                                 int imageIndex, int formIndex)
    : TBaseTransMDRepParams(dataDef, linesDSD, showWait, imageIndex, formIndex) {
  setUpArtParams(ArtParams());
  // Only the wait-day and hiding choices have stored defaults here; the due range is not read from
  // the settings.
  if (const TSettings* s = daSettings()) {
    IncludeWaitDays = s->TransDocIncludeWaitDays;
    HideNoDues = s->TransDocHideNoDues;
    HideOldDues = s->TransDocHideOldDues;
    HideDues = s->TransDocHideDues;
    HideWillDues = s->TransDocHideWillDues;
    HideNoDocs = s->TransDocHideNoDocs;
  }
}

TTransDocAnalysisParams::~TTransDocAnalysisParams() = default;

TBaseMstParams& TTransDocAnalysisParams::MstParams() {
  if (!master_)
    master_ = CreateMstParams();
  return *master_;
}

// Same rule as for the totals: the base part comes from any source, the rest only from this class,
// and new fields must be added by hand.
void TTransDocAnalysisParams::AssignParams(const TBaseTransMDRepParams& source) {
  TBaseTransMDRepParams::AssignParams(source);
  auto* s = dynamic_cast<const TTransDocAnalysisParams*>(&source);
  if (!s)
    return;
  MstParams().Assign(const_cast<TTransDocAnalysisParams*>(s)->MstParams());
  StDate = s->StDate;
  EndDate = s->EndDate;
  IncludeWaitDays = s->IncludeWaitDays;
  HideWillDues = s->HideWillDues;
  HideNoDues = s->HideNoDues;
  HideOldDues = s->HideOldDues;
  HideDues = s->HideDues;
  HideNoDocs = s->HideNoDocs;
  DocFilterKind = s->DocFilterKind;
  DocKey = s->DocKey;
  DocTitle = s->DocTitle;
}

void TTransDocAnalysisParams::ArtCondition(QString& where) { ArtParams().AddTransWhere(where); }

void TTransDocAnalysisParams::StepMaster(bool forward) { stepMaster(MstParams(), ArtParams(), forward); }

void TTransDocAnalysisParams::SetScreenMasterWhere(TDataSetDef* masterDef) {
  screenMasterWhere(MstParams(), masterDef);
}

void TTransDocAnalysisParams::SetPrintMasterWhere(TDataSetDef* masterDef) {
  printMasterWhere(MstParams(), MstFilter(), masterDef);
}

void TTransDocAnalysisParams::SetPrintMasterOrderBy(TDataSetDef* masterDef) {
  printMasterOrderBy(MstParams(), MstSort(), masterDef);
}

// The conditions on the instrument and on the due state, to be met together. The state part lists
// the states still shown, joined by or, and is left out when nothing is effectively hidden.
QString TTransDocAnalysisParams::LineConds() const {
  QString t;
  // Asking for the lines without an instrument overrides HideNoDocs; both together would exclude
  // everything.
  if (DocFilterKind == dfkNoDocs)
    TOrvaVQParams::AddAndCondition(t, QStringLiteral("tr_CFCDocKey is null"));
  else if (HideNoDocs)
    TOrvaVQParams::AddAndCondition(t, QStringLiteral("tr_CFCDocKey is not null"));
  if (DocFilterKind == dfkOneDoc)
    TOrvaVQParams::AddAndCondition(t, QStringLiteral("tr_CFCDocKey = %1").arg(DocKey));
  const bool st = StDate > 0, end = EndDate > 0;
  // Without a start date no line can be old, so hiding the old ones then has no effect; the same
  // holds for the end date and the coming ones.
  if (HideNoDues || (HideOldDues && st) || HideDues || (HideWillDues && end)) {
    const QString e = DocDueDateSQL(IncludeWaitDays);
    QString h;
    // Undated lines need their own test, because comparing a null date is never true. With a start
    // date only and just the old ones hidden, the result is null dates or dates from the start on.
    if (!HideNoDues)
      TOrvaVQParams::AddOrCondition(h, QStringLiteral("tr_DueDate is null"));
    if (st && !HideOldDues)
      TOrvaVQParams::AddOrCondition(h, QStringLiteral("%1 < %2").arg(e, lit(StDate)));
    if (end && !HideWillDues)
      TOrvaVQParams::AddOrCondition(h, QStringLiteral("%1 > %2").arg(e, lit(EndDate)));
    // The due lines follow state 2 of DocDueStateSQL, both bounds included; without bounds every
    // dated line is due. A change to one has to be made in the other.
    if (!HideDues) {
      if (st && end)
        TOrvaVQParams::AddOrCondition(
            h, QStringLiteral("(%1 >= %2) and (%1 <= %3)").arg(e, lit(StDate), lit(EndDate)));
      else if (st)
        TOrvaVQParams::AddOrCondition(h, QStringLiteral("%1 >= %2").arg(e, lit(StDate)));
      else if (end)
        TOrvaVQParams::AddOrCondition(h, QStringLiteral("%1 <= %2").arg(e, lit(EndDate)));
      else
        TOrvaVQParams::AddOrCondition(h, QStringLiteral("tr_DueDate is not null"));
    }
    // Reached when every state that can occur is hidden, for example undated and due lines with no
    // bounds set. An empty text would mean no condition and show everything, so it raises instead.
    if (h.isEmpty())
      throw Exception(QString::fromLatin1(SHideCondEmpty));
    TOrvaVQParams::AddAndCondition(t, h);
  }
  return t;
}

// Replaces the definition's where clause with the instrument and state conditions, the user's
// filter, the master link and the voucher choice. LineConds may raise, in which case the old
// clause is still in place.
void TTransDocAnalysisParams::SetDetailWhere(TDataSetDef* linesDef) {
  QString where = LineConds();
  TOrvaVQParams::AddAndCondition(where, DetFilter()->AsWhereStr(linesDef, false));
  masterLink(MstParams(), ArtParams(), where);
  QString art;
  ArtCondition(art);
  TOrvaVQParams::AddAndCondition(where, art);
  linesDef->WhereClause = where;
}

void TTransDocAnalysisParams::SetDetailOrderBy(TDataSetDef* linesDef) {
  // Lines without an instrument first in their due state: PostgreSQL would
  // put their empty instrument columns last.
  QString order = QStringLiteral(
      "tr_DueState, CASE WHEN tr_CFCDocKey IS NULL THEN 0 ELSE 1 END, cfcd_Date, cfcd_Kind, cfcd_Num, cfcd_Key, "
      "tr_DueDate ");
  // The user's order comes after the grouping columns, so it can only arrange lines within an
  // instrument and due date. The ledger's own fields follow to settle what is still equal.
  const QString user = DetSort()->AsOrderStr(linesDef, false, true);
  if (!user.isEmpty())
    order += QLatin1Char(',') + user;
  for (const char* f : LedgerOrder)
    AddOrderByField(order, QString::fromLatin1(f), false);
  linesDef->OrderByClause = order;
}

void TTransDocAnalysisParams::SetDetailTableSQL(TDataSetDef* linesDef) {
  TBaseTransMDRepParams::SetDetailTableSQL(linesDef);
  // The state depends on this run's dates and wait-day choice, so its expression has to be set
  // again before each query; the where and order clauses do not set it.
  if (TDDField* f = linesDef->FindField(QStringLiteral("tr_DueState")))
    f->SQLExpr = DocDueStateSQL(IncludeWaitDays, StDate, EndDate);
}

void TTransDocAnalysisParams::PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* linesDef) {
  TBaseTransMDRepParams::PrepareCaptions(masterDef, linesDef);
  MasterCaption = masterCaption(MstParams());
  DueRangeCaption = FormatDateRangeText(StDate, EndDate);
  QStringList shown;
  // The order must match the due states 0 to 3, as the index also picks the name from
  // SDueStateNames.
  const bool hidden[4] = {HideNoDues, HideOldDues, HideDues, HideWillDues};
  for (int s = 0; s < 4; ++s)
    if (!hidden[s])
      shown << u8(SDueStateNames[s]);
  ContentCaption = shown.join(QStringLiteral(" + "));
  // The title of a chosen instrument goes before the general "with instruments" text. With
  // neither, the caption is just the names of the shown states joined by plus signs.
  const QString t = !DocTitle.isEmpty() ? DocTitle : HideNoDocs ? u8(SWithDocs) : QString();
  if (!t.isEmpty())
    ContentCaption += QStringLiteral(" (") + t + QLatin1Char(')');
}

void TTransDocAnalysisParams::GetVirtualValue(int contentId, QVariant& value) const {
  TBaseTransMDRepParams::GetVirtualValue(contentId, value);
  switch (contentId) {
    case dacMaster: value = MasterCaption; break;
    case dacDueRange: value = DueRangeCaption; break;
    case dacContent: value = ContentCaption; break;
    default: break;
  }
}
