/*
 * Reports the debit and credit balances of the receipt and payment entities, split by due date
 * into four buckets and a total, on a screen list and in print. The parameters object holds the
 * due range, the conditions and the row filter; it writes a summing subquery into the data set
 * definition, and once the rows are read a calculator fills the balance columns, drops unwanted
 * rows and a client index sorts them. Screen and print template run this same path, each on its
 * own copy of the parameters and its own data set. Both dialogs share one set of pages and move
 * values to and from the parameters. The definitions sit in one data module made on first demand,
 * and reports opened from a row come partly from a table of installed openers.
 */
#include "treasury/receipts/ui/CFCAccPacksBal.h"

#include <QRegularExpression>

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/AccHU.h"
#include "client/BaseSettings.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "treasury/receipts/ui/CFCAPDateLedger.h"
#include "treasury/receipts/ui/CFCAPDueDateLedger.h"
#include "treasury/receipts/ui/CFCAPLedger.h"
#include "treasury/receipts/ui/CFCAPTrans.h"
#include "treasury/receipts/ui/CFCAccPacksCDSFrame.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/DefKinds.h"

#include <map>
#include <mutex>

// Qt's macro declares the resource's initializer by name, so it must expand outside a namespace;
// that is why this is a static function and not part of the unnamed namespace below.
static void initAccPacksBalResources() {
  Q_INIT_RESOURCE(receiptsdd);
  Q_INIT_RESOURCE(receiptsforms);
}

VIVUR_DEFINE_CLASS(TCFCAccPacksBalDD_DM, TDataModule, CreatableFactory<TCFCAccPacksBalDD_DM>(),
                   [](TClassBuilder<TCFCAccPacksBalDD_DM>& b) {
                     b.MemberField("dd_AccPacksBal", &TCFCAccPacksBalDD_DM::dd_AccPacksBal);
                     b.MemberField("dsd_AccPacksBal", &TCFCAccPacksBalDD_DM::dsd_AccPacksBal);
                     b.Method("DataModuleCreate", &TCFCAccPacksBalDD_DM::DataModuleCreate);
                   })
VIVUR_DEFINE_CLASS(TCFCAccPacksBalCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TCFCAccPacksBalCDSFrame>& b) {
  using F = TCFCAccPacksBalCDSFrame;
  b.MemberField("dbg_List", &F::dbg_List);
  b.Method("btn_ViewClick", &F::btn_ViewClick);
  b.Method("mi_TransClick", &F::mi_TransClick);
  b.Method("mi_LedgerClick", &F::mi_LedgerClick);
  b.Method("mi_DateLedgerClick", &F::mi_DateLedgerClick);
  b.Method("mi_DueDateLedgerClick", &F::mi_DueDateLedgerClick);
  b.Method("mi_CFCAPDocClick", &F::mi_CFCAPDocClick);
  b.Method("mi_CFCAPTransDocClick", &F::mi_CFCAPTransDocClick);
  b.Method("DynCDSAfterOpen", &F::DynCDSAfterOpen);
  b.Method("DynCDSBeforeClose", &F::DynCDSBeforeClose);
})
VIVUR_DEFINE_CLASS(TCFCAccPacksBalContentFrame, TBaseCFCAccPacksContentFrame, nullptr,
                   [](TClassBuilder<TCFCAccPacksBalContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAccPacksBalReportDlg, TReportDlg, nullptr, [](TClassBuilder<TCFCAccPacksBalReportDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCAccPacksBalPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TCFCAccPacksBalPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TCFCAccPacksBalPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TCFCAccPacksBalPrnDlg>&) {})

TCFCAccPacksBalDD_DM* CFCAccPacksBalDD_DM = nullptr;

namespace {

// The helpers from here on serve the parameters, the screen and the print alike.
TAccCltApp& apbApp() { return ReceiptsApp(); }

// The buckets' suffixes in field order: 1 to 4, then the total.
const char* const kApbBuckets[] = {"1", "2", "3", "4", ""};
// The last character there is: every code beginning with a prefix sorts
// below the prefix followed by it.
QString apbCodeEnd() { return QString::fromUcs4(U"\U0010FFFF", 1); }

// "column begins with code" as a range over the column.
QString apbUnder(const QString& column, const QString& code) {
  // For a code of 12 the text asks for 12 <= column < 12 followed by the last character, which is
  // meant to take in 12 itself as well as 12/3 and 125. The three arguments go in with one arg
  // call, so a percent sign inside the first is not taken for a marker.
  return QStringLiteral("(%1 >= %2 and %1 < %2 + '%3')").arg(column, code, apbCodeEnd());
}

// Null until the transaction list's data module exists, so callers test the result before they
// build or load conditions on the lines.
TDataSetDef* apbTransList() { return TransListBaseDD_DM ? TransListBaseDD_DM->dsd_TransList : nullptr; }

// The default form number of the list, or with print the default template number; 0 when there is
// no application or it has no settings.
int apbSettingsNum(bool print) {
  TAccCltApp* a = AccCltApp();
  if (!a || !a->Settings)
    return 0;
  return print ? a->Settings->GetMDDefNum(AccPacksBalKind) : a->Settings->GetFormDefNum(AccPacksBalKind);
}

// A static inside the function is built on first use, so an opener can be installed from another
// unit's start-up code whatever the order of initialization. The key is the number of the drill.
std::map<int, TAccPacksBalOpener>& apbOpeners() {
  static std::map<int, TAccPacksBalOpener> openers;
  return openers;
}

}  // namespace

// ---- the definitions ----

TCFCAccPacksBalDD_DM::TCFCAccPacksBalDD_DM(TComponent* owner) : TDataModule(owner) {
  // The resource has to be registered before DfmResources reads the module's form text from it.
  // The first module built becomes the shared one; a later one leaves the pointer as it is.
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initAccPacksBalResources);
  if (!CFCAccPacksBalDD_DM)
    CFCAccPacksBalDD_DM = this;
}

TCFCAccPacksBalDD_DM::~TCFCAccPacksBalDD_DM() {
  // The pointer is cleared by the module it points to and by no other, so destroying a second
  // instance does not take the shared one away from its users.
  if (CFCAccPacksBalDD_DM == this)
    CFCAccPacksBalDD_DM = nullptr;
}

QStringList TCFCAccPacksBalDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/receiptsdd/TCFCAccPacksBalDD_DM.dfm"))};
}

void TCFCAccPacksBalDD_DM::DataModuleCreate(TObject*) {
  // The merge stands before the lookups, which address the cfcap_ fields by name and pass over
  // those they do not find. The two handlers further down hold the entity list's module by
  // reference, so it has to live as long as this definition can raise them.
  TCFCAccPacksDD_DM& packs = RequireCFCAccPacksDD(Owner());
  dsd_AccPacksBal->MergeGroup(packs.dsd_AccPackInfComplete, true);
  // The note is grouped on like the other columns: as a text of its own length.
  if (TDDField* f = dsd_AccPacksBal->FindField(QStringLiteral("cfcap_Note")))
    f->SQLExpr = QStringLiteral("cast(cfcap_Note as varchar(4000))");
  // These stay in the query whatever the chosen form shows, because code here leans on them:
  // currentKey reads cfcap_Key, WndProc reads cfcap_AccKey, the search field is cfcap_Name and the
  // client index ends with cfcap_Code.
  for (const char* name : {"cfcap_Key", "cfcap_Code", "cfcap_Name", "cfcap_AccKey", "cfcap_Det1Key", "cfcap_Det2Key",
                           "cfcap_Det3Key", "cfcap_Det4Key", "cfcap_Det5Key"})
    if (TDDField* f = dsd_AccPacksBal->FindField(QString::fromLatin1(name)))
      f->AlwaysUsed = true;
  // The header texts come from the parameters of the frame or template,
  // as those of the entity list do.
  dd_AccPacksBal->OnGetVDataInFrame = [&packs](TObject* s, TComponent* c, TVirtualField* f, QVariant& v) {
    packs.dd_AccPacksGetVDataInFrame(s, c, f, v);
  };
  dd_AccPacksBal->OnGetVDataInTmpl = [&packs](TObject* s, TComponent* c, TVirtualField* f, QVariant& v) {
    packs.dd_AccPacksGetVDataInTmpl(s, c, f, v);
  };
}

TCFCAccPacksBalDD_DM& RequireCFCAccPacksBalDD(TComponent* owner) {
  // The result of Create can be dropped because the module's constructor sets the shared pointer
  // itself; after this line it is not null. Calling again costs a single test.
  if (!CFCAccPacksBalDD_DM)
    Create<TCFCAccPacksBalDD_DM>(owner);
  return *CFCAccPacksBalDD_DM;
}

// ---- parameters ----

TCFCAccPacksBalParams::TCFCAccPacksBalParams()
    : TCFCAccPacksParams(RequireCFCAccPacksBalDD().dd_AccPacksBal, AccPacksBalKind, AccPacksBalKind),
      artParams_(std::make_unique<TArtParams>(TArtParams::LimitToUsable)) {
  // The holder owns the filter, so freeing it in the destructor releases ArtConditions too; the
  // filter must not be freed separately.
  holder_ = Create<TComponent>(nullptr);
  ArtConditions = Create<TFilterDef>(holder_);
  ArtConditions->Kind = TransFilterGroup;
  // Summary lines broken down into the partial lines that carry the due
  // dates; opening vouchers counted with the others.
  artParams_->OpeningSpecial = true;
  // Without the partial lines a summary line would reach the buckets without the due dates of its
  // parts. apbSave sets this flag and the one above again after the range page has written its
  // values.
  artParams_->Untotalize = true;
  if (TAccCltApp* a = AccCltApp(); a && a->GetSettings())
    AppCtrl = a->GetSettings()->CFCAPBalAppCtrl;
}

TCFCAccPacksBalParams::~TCFCAccPacksBalParams() { holder_->Free(); }

// The filter and the line parameters are copied by value into this object's own instances, so a
// template can change its copy while the screen keeps its settings. The caption texts are not
// copied: PrepareCaptions has to run on the copy, as PrepareQuery sees to.
void TCFCAccPacksBalParams::Assign(const TCFCAccPacksBalParams& s) {
  TCFCAccPacksParams::Assign(s);
  StDueDate = s.StDueDate;
  EndDueDate = s.EndDueDate;
  AppCtrl = s.AppCtrl;
  ArtConditions->Assign(s.ArtConditions);
  artParams_->Assign(*s.artParams_);
}

namespace {

// One bucket's debit and credit sums of the lines meeting the condition;
// none without one.
QString apbSums(int bucket, const QString& cond) {
  // A bucket without a condition still yields its two columns, as zeros, because the outer select
  // names the columns of all four. The bucket number is put in before the condition, so the
  // condition's text is not searched for markers.
  if (cond.isEmpty())
    return QStringLiteral("0 as tr_BalDeb%1, 0 as tr_BalCre%1, ").arg(bucket);
  return QStringLiteral(
             "sum(case when %2 then tr_Deb else 0 end) as tr_BalDeb%1, "
             "sum(case when %2 then tr_Cre else 0 end) as tr_BalCre%1, ")
      .arg(bucket)
      .arg(cond);
}

}  // namespace

// Builds the derived table X in two layers. The inner one, G, sums the lines by account key and
// detail keys; the outer one turns keys into codes and repeats each sum per account code length.
// BuildJoinCondition relies on the column names given here, so a renamed column must change in
// both.
QString TCFCAccPacksBalParams::BuildSubQuery() const {
  // A date of 0 means that end of the range is open, and an empty text carries this on through the
  // rest of the method.
  const QString st = StDueDate != 0 ? TVivURParams::SqlDate(StDueDate) : QString();
  const QString end = EndDueDate != 0 ? TVivURParams::SqlDate(EndDueDate) : QString();
  QString inRange;
  if (!st.isEmpty() && !end.isEmpty())
    inRange = QStringLiteral("(tr_DueDate >= %1) and (tr_DueDate <= %2)").arg(st, end);
  else if (!st.isEmpty())
    inRange = QStringLiteral("tr_DueDate >= %1").arg(st);
  else if (!end.isEmpty())
    inRange = QStringLiteral("tr_DueDate <= %1").arg(end);
  else
    inRange = QStringLiteral("tr_DueDate is not null");
  // The lines are summed by their account and detail keys first, and only
  // those sums meet the accounts' and details' codes: grouping the lines by
  // codes made the server join every line to its account and its five
  // detail levels and group by six texts. A join a condition names stays
  // under the sums, under its own name.
  QString where;
  // The user's conditions come first, then the period, kinds and other limits of the line
  // parameters are joined to them with "and". Both act inside the sums, so a line they reject
  // counts in no bucket, nor in the total.
  if (TDataSetDef* list = apbTransList())
    where = ArtConditions->AsWhereStr(list, true);
  QString art;
  artParams_->AddTransWhere(art);
  TOrvaVQParams::AddAndCondition(where, art);
  const QString joins = ArtJoinsSQL(TTransListBaseDD_DM::JoinFlagsOfFilter(ArtConditions));
  // Looks for the alias as a whole word followed by a dot, in either case, in the conditions and
  // in the joins they need. "d1." asks for the first detail's table, while "xd1." does not, since
  // the word boundary fails between x and d.
  auto names = [&where, &joins](const QString& alias) {
    const QRegularExpression re(QStringLiteral("\\b%1\\.").arg(alias), QRegularExpression::CaseInsensitiveOption);
    return where.contains(re) || joins.contains(re);
  };
  QString sums;
  // With a range from the 10th to the 20th, a line due on the 5th goes to bucket 2, the 10th and
  // the 20th to bucket 3, the 25th to bucket 4, and a line with no due date to bucket 1. An open
  // end leaves its outer bucket at zero and bucket 3 takes those lines. As long as the start is
  // not after the end, a line falls in exactly one bucket, and the four add up to the total.
  sums += apbSums(1, QStringLiteral("tr_DueDate is null"));
  sums += apbSums(2, st.isEmpty() ? QString() : QStringLiteral("tr_DueDate < %1").arg(st));
  sums += apbSums(3, inRange);
  sums += apbSums(4, end.isEmpty() ? QString() : QStringLiteral("tr_DueDate > %1").arg(end));
  sums += QStringLiteral("sum(tr_Deb) as tr_BalDeb, sum(tr_Cre) as tr_BalCre ");
  // A level no entity names a detail on takes every detail there: its
  // lines are not split by detail (fewer groups, and a planner that knows
  // nothing of a column of empty keys groups them in memory).
  TAccCltApp* a = AccCltApp();
  // A bit mask: bit 0 stands for detail level 1, bit 4 for level 5. A mask of 5 groups by levels 1
  // and 3 and leaves the others empty. With no application 31 is used, which splits by all five
  // levels.
  const int levels = a ? a->GetCFCAccPackDetLevels() : 31;
  QString detKeys, groupKeys = QStringLiteral("tr_AccKey");
  for (int n = 1; n <= 5; ++n) {
    if (levels & (1 << (n - 1))) {
      detKeys += QStringLiteral("tr_Det%1Key as g_Det%1Key, ").arg(n);
      groupKeys += QStringLiteral(", tr_Det%1Key").arg(n);
    } else {
      // The column is kept, as a typed null, because the outer joins name g_Det1Key to g_Det5Key
      // regardless of the mask. The code joined on it is then null, which the join condition
      // accepts, as no entity names a detail on that level.
      detKeys += QStringLiteral("cast(null as int) as g_Det%1Key, ").arg(n);
    }
  }
  // All three texts go in with one arg call, so a percent sign inside the sums or the source is
  // left alone.
  QString g = QStringLiteral("(select tr_AccKey as g_AccKey, %1%2from %3 inner join _Arts on tr_EffArtKey = art_Key ")
                  .arg(detKeys, sums, artParams_->GetTransesBySWSource());
  // The account and detail tables are joined under the sums just when a condition or one of its
  // joins names them. They must stand before the joins appended below, which can refer to their
  // aliases.
  if (names(QStringLiteral("ac")))
    g += QStringLiteral("inner join _Accs ac on tr_AccKey = ac.acc_Key ");
  for (int n = 1; n <= 5; ++n)
    if (names(QStringLiteral("d%1").arg(n)))
      g += QStringLiteral("left outer join _Dets d%1 on tr_Det%1Key = d%1.det_Key ").arg(n);
  g += joins;
  if (!where.isEmpty())
    g += QStringLiteral("where ") + where + QLatin1Char(' ');
  g += QStringLiteral("group by ") + groupKeys + QStringLiteral(") G ");
  // Each account's sums once for each length of an entity's account code,
  // with its code cut to that length: an entity then meets the sums under
  // its account by equal codes, which the server matches by hashing, where
  // a code range compared every entity with every account.
  QString sql = QStringLiteral(
      "(select left(xa.acc_Code, L.apb_Len) as tr_AccPrefix, xa.acc_Code as tr_AccCode, xd1.det_Code as tr_Det1Code, "
      "xd2.det_Code as tr_Det2Code, xd3.det_Code as "
      "tr_Det3Code, xd4.det_Code as tr_Det4Code, xd5.det_Code as tr_Det5Code, ");
  // The total has the empty suffix and comes last, so it closes the column list with a blank where
  // the others put a comma.
  for (const char* b : {"1", "2", "3", "4", ""})
    sql += QStringLiteral("G.tr_BalDeb%1 as tr_BalDeb%1, G.tr_BalCre%1 as tr_BalCre%1%2")
               .arg(QLatin1String(b), QLatin1String(*b ? ", " : " "));
  sql += QStringLiteral("from ") + g + QStringLiteral("inner join _Accs xa on G.g_AccKey = xa.acc_Key ");
  for (int n = 1; n <= 5; ++n)
    sql += QStringLiteral("left outer join _Dets xd%1 on G.g_Det%1Key = xd%1.det_Key ").arg(n);
  // If entities sit on accounts 1101 and 110102, the lengths are 4 and 6. Account 11010203 then
  // appears twice, with the prefixes 1101 and 110102, and each entity finds it once; account 1101
  // appears for length 4 alone. The "distinct" matters: a length listed twice would double the
  // sums of every account it applies to.
  sql += QStringLiteral(
      "inner join (select distinct len(pa.acc_Code) as apb_Len from _CFCAccPacks inner join _Accs pa on "
      "cfcap_AccKey = pa.acc_Key) L on len(xa.acc_Code) >= L.apb_Len) X");
  return sql;
}

// Ties X to an entity through the account ac and the details d1 to d5 of the balance definition,
// not the like-named tables inside the sums. The account has to equal the cut prefix; a detail
// level the entity leaves empty accepts all lines, and a filled one takes the codes under it. A
// sum can meet several entities, so an entity on 1101 also counts what belongs to one on 110102.
QString TCFCAccPacksBalParams::BuildJoinCondition() const {
  QString cond = QStringLiteral("(X.tr_AccPrefix = ac.acc_Code)");
  for (int n = 1; n <= 5; ++n)
    cond += QStringLiteral(" and ((d%1.det_Code is null) or %2)")
                .arg(n)
                .arg(apbUnder(QStringLiteral("X.tr_Det%1Code").arg(n), QStringLiteral("d%1.det_Code").arg(n)));
  return cond;
}

void TCFCAccPacksBalParams::ApplyToDataSetDef(TDataSetDef* dsd) const {
  // The calculator writes every bucket's balances, whatever a form shows.
  for (const char* b : kApbBuckets)
    for (const char* f :
         {"Bal_Deb%1", "Bal_Cre%1", "Bal_Deb%1Rem", "Bal_Cre%1Rem", "Bal_Deb%1AmountPos", "Bal_Cre%1AmountPos"})
      dsd->UseFieldByName(QString::fromLatin1(f).arg(QLatin1String(b)), true);
  // The sort is done on the client, so its fields have to be among those read even if the form
  // does not show them.
  SortOrder->RequireFields(dsd);
  ApplyWhere(dsd);
  // The client sorts (ApplyClientIndex); the server's order stands.
  for (int i = 0; i < dsd->JoinTables()->Count(); ++i) {
    TDSDJoinTable* jt = dsd->JoinTables()->Items(i);
    // The definition's join entry is found by its table name, not its position. The table text and
    // the join expression are replaced together on each run, since the expression names columns
    // the text produces and both depend on the current parameters.
    if (jt->TableName == QLatin1String("SubQuery")) {
      jt->TableSQL = BuildSubQuery();
      jt->JoinExp = BuildJoinCondition();
    }
  }
}

// Sorts the opened data by the chosen fields, with the entity code as the last key so that equal
// rows have a steady order. A sort by cfcap_Name becomes "cfcap_Name;cfcap_Code"; with no sort
// chosen the code stands alone, and a sort that already holds the code is left unchanged.
void TCFCAccPacksBalParams::ApplyClientIndex(TDataSetDef* dsd, TClientDataSet* cds) const {
  QString fields, desc;
  SortOrder->AsIndexFieldNames(dsd, fields, desc);
  const QStringList names = fields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  if (!names.contains(QStringLiteral("cfcap_Code"), Qt::CaseInsensitive))
    fields = names.isEmpty() ? QStringLiteral("cfcap_Code") : fields + QStringLiteral(";cfcap_Code");
  const QString index = QString::fromLatin1(SAccPacksBalIndex);
  // The name is fixed, so an index left from an earlier call is removed before the new field list
  // is added under it.
  if (cds->GetIndexNames().contains(index))
    cds->DeleteIndex(index);
  cds->AddIndex(index, fields, 0, desc);
  cds->SetIndexName(index);
}

// Takes a snapshot of the texts and dates for the headers; GetVirtualValue reads these members and
// not the live parameters. After a change of parameters it has to run again, as ApplyParams and
// PrepareQuery do.
void TCFCAccPacksBalParams::PrepareCaptions(TDataSetDef* dsd) {
  TCFCAccPacksParams::PrepareCaptions(dsd);
  const TArtParams& a = *artParams_;
  periodText_ = a.GetPeriodText();
  kindsText_ = a.GetSWKindsText();
  statesText_ = a.GetSWStatesText();
  deptText_ = a.GetDeptText();
  breakdownText_ = a.GetBreakdownText();
  swDetailText_ = a.GetSWDetailText();
  swSummaryText_ = a.GetSWSummaryText();
  startDate_ = a.GetStartDate();
  endDate_ = a.GetEndDate();
  dueRangeText_ = DueRangeCaptionOf(StDueDate, EndDueDate);
  conditionsText_ = ArtConditions->AsCaptionStr();
}

void TCFCAccPacksBalParams::GetVirtualValue(int content, QVariant& value) const {
  // An unset date becomes an empty value, so the header does not show day zero. Content numbers
  // not listed in the switch go to the base class.
  auto date = [](TDateTime d) { return d == 0 ? QVariant() : QVariant(double(d)); };
  switch (content) {
    case 101: value = periodText_; break;
    case 135: value = date(startDate_); break;
    case 136: value = date(endDate_); break;
    case 102: value = kindsText_; break;
    case 103: value = statesText_; break;
    case 104: value = deptText_; break;
    case 107: value = breakdownText_; break;
    case 108: value = swDetailText_; break;
    case 109: value = swSummaryText_; break;
    case 200: value = dueRangeText_; break;
    case 121: value = conditionsText_; break;
    default: TCFCAccPacksParams::GetVirtualValue(content, value); break;
  }
}

// ---- the row calculation ----

TCFCAccPacksBalCalcer::TCFCAccPacksBalCalcer(TWaitForm* wait, int appCtrl, TClientDataSet* cds)
    : wait_(wait), appCtrl_(appCtrl), cds_(cds) {}

// Works through the opened rows once, in place: reads the sums, deletes the rows the display mode
// hides and writes the balance columns of the rest. It must run before the client index is set,
// because posting a changed sort field under an active index could move the row in mid-pass.
void TCFCAccPacksBalCalcer::Run() {
  struct Fields {
    TField *deb, *cre, *debRem, *creRem, *debPos, *crePos;
  };
  // The fields are looked up once, before the loop, in the order of kApbBuckets. ApplyToDataSetDef
  // marks these same names as used so that they are present here.
  std::vector<Fields> buckets;
  for (const char* b : kApbBuckets) {
    auto f = [this, b](const char* name) { return cds_->FieldByName(QString::fromLatin1(name).arg(QLatin1String(b))); };
    buckets.push_back({f("Bal_Deb%1"), f("Bal_Cre%1"), f("Bal_Deb%1Rem"), f("Bal_Cre%1Rem"), f("Bal_Deb%1AmountPos"),
                       f("Bal_Cre%1AmountPos")});
  }
  // The rows are the report's own: written without a change log, even in
  // a read-only list.
  const bool logged = cds_->LogChanges(), readOnly = cds_->ReadOnly;
  cds_->SetLogChanges(false);
  cds_->ReadOnly = false;
  cds_->DisableControls();
  // Puts the controls, the change log and the read-only flag back on leaving the method by
  // whatever way, including the exception a cancel raises.
  struct Restore {
    TClientDataSet* cds;
    bool logged, readOnly;
    ~Restore() {
      cds->EnableControls();
      cds->SetLogChanges(logged);
      cds->ReadOnly = readOnly;
    }
  } restore{cds_, logged, readOnly};
  // Taken before the loop, since deletions lower the record count while it runs; it serves both as
  // the bound and as the end of the progress bar.
  const int count = cds_->RecordCount();
  if (wait_)
    StartWaitCalc(wait_, SCalcFinalProcessing, count);
  cds_->First();
  // Index 2 is the bucket with suffix 3, the lines due within the range.
  const Fields& inRange = buckets[2];
  for (int i = 0; i < count && !cds_->Eof(); ++i) {
    const Currency d3 = inRange.deb->AsCurrency(), c3 = inRange.cre->AsCurrency();
    // An entity with 500 debit and 500 credit in the range has turnover but no balance: the first
    // mode keeps it, the second drops it. One with 0 and 0 goes in both. Any other mode keeps all
    // rows.
    const bool drop = (appCtrl_ == apbHideNoInRangeTurnover && d3 == Currency() && c3 == Currency()) ||
                      (appCtrl_ == apbHideNoInRangeBalance && d3 == c3);
    if (drop) {
      // Deleting leaves the cursor on the following row, so this branch must not call Next or that
      // row would be skipped.
      cds_->Delete();
    } else {
      cds_->Edit();
      for (const Fields& f : buckets) {
        // With 700 debit and 1000 credit the signed amounts are -300 and 300, while the remainders
        // are 0 on the debit side and 300 on the credit side. Equal sums give zero in all four
        // columns.
        const Currency d = f.deb->AsCurrency(), c = f.cre->AsCurrency();
        f.debPos->SetAsCurrency(d - c);
        f.crePos->SetAsCurrency(c - d);
        f.debRem->SetAsCurrency(d > c ? d - c : Currency());
        f.creRem->SetAsCurrency(c > d ? c - d : Currency());
      }
      cds_->Post();
      cds_->Next();
    }
    // Progress is shown and a cancel noticed on every fifth row, starting with the first, to keep
    // message handling from slowing the pass. Without a wait form the run cannot be cancelled.
    if (wait_ && i % 5 == 0) {
      wait_->SetProgress(count, i + 1);
      ProcessMessages();
      if (wait_->Cancelled())
        Abort();
    }
  }
  cds_->First();
}

void SetAccPacksBalOpener(TAccPacksBalDrill drill, TAccPacksBalOpener opener) {
  // An empty opener uninstalls the drill, and a second one replaces the first. Clicks look the
  // opener up anew, but a frame decides which menu items to show when it is created, so later
  // changes do not alter the menu of an open frame.
  if (!opener)
    apbOpeners().erase(drill);
  else
    apbOpeners()[drill] = std::move(opener);
}

// ---- the screen ----

TCFCAccPacksBalCDSFrame::TCFCAccPacksBalCDSFrame() : TReportCDSFrame(std::make_unique<TCFCAccPacksBalParams>()) {
  initAccPacksBalResources();
  MstSearchField = QStringLiteral("cfcap_Name");
  Params->ZfdNum = apbSettingsNum(false);
}

TCFCAccPacksBalCDSFrame::~TCFCAccPacksBalCDSFrame() = default;

QStringList TCFCAccPacksBalCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(
             QStringLiteral(":/receiptsforms/TCFCAccPacksBalCDSFrame.dfm"));
}

void TCFCAccPacksBalCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u(SAccPacksBalCaption));
}

void TCFCAccPacksBalCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(u(SAccPacksBalCaption));
  // The rows are computed, not edited; the calculator lifts this flag for its own pass and
  // restores it.
  DynCDS->ReadOnly = true;
  for (TToolButton* b :
       {btn_Insert, btn_Delete, btn_GridEdit, btn_EditByDlg, btn_ApplyUpdates, btn_CancelUpdates, btn_SaveAndNew,
        btn_Options, btn_FirstPage, btn_PrevPage, btn_NextPage, btn_LastPage, sep_Page, sep_FilterBtn})
    if (b)
      b->SetVisible(false);
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->BeforeClose = [this](TDataSet* ds) { DynCDSBeforeClose(ds); };
  // The view button's menu: the entity's reports.
  ViewMenu = Create<TPopupMenu>(this);
  // The menu owns its items, and each click is passed on to a method of this frame, so the menu
  // must not outlive the frame that owns it.
  auto item = [this](const char* name, const char* caption, void (TCFCAccPacksBalCDSFrame::*click)(TObject*)) {
    auto* mi = Create<TMenuItem>(ViewMenu);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(u(caption));
    mi->OnClick = [this, click](TObject* s) { (this->*click)(s); };
    ViewMenu->Items()->Add(mi);
    return mi;
  };
  mi_CFCLedgerAccPack =
      item("mi_CFCLedgerAccPack", "تفكيك عمليات نهاد برحسب تاريخ سررسيد", &TCFCAccPacksBalCDSFrame::btn_ViewClick);
  mi_Trans = item("mi_Trans", "ريزعمليات نهاد", &TCFCAccPacksBalCDSFrame::mi_TransClick);
  mi_Ledger = item("mi_Ledger", "دفتر نهاد", &TCFCAccPacksBalCDSFrame::mi_LedgerClick);
  mi_DateLedger = item("mi_DateLedger", "خلاصه عمليات نهاد", &TCFCAccPacksBalCDSFrame::mi_DateLedgerClick);
  mi_DueDateLedger =
      item("mi_DueDateLedger", "خلاصه وضعيت سررسيد نهاد", &TCFCAccPacksBalCDSFrame::mi_DueDateLedgerClick);
  mi_CFCAPDoc = item("mi_CFCAPDoc", "تفكيك نهاد به مدارك (سرجمع)", &TCFCAccPacksBalCDSFrame::mi_CFCAPDocClick);
  mi_CFCAPTransDoc =
      item("mi_CFCAPTransDoc", "تفكيك نهاد به مدارك (گروه بندي شده)", &TCFCAccPacksBalCDSFrame::mi_CFCAPTransDocClick);
  // These three depend on an installed opener and stay hidden without one; the other items call
  // their reports directly and are shown in every case.
  mi_CFCLedgerAccPack->SetVisible(apbOpeners().count(apbdDueLedger) > 0);
  mi_CFCAPDoc->SetVisible(apbOpeners().count(apbdDocsTotals) > 0);
  mi_CFCAPTransDoc->SetVisible(apbOpeners().count(apbdDocsGrouped) > 0);
  if (btn_View) {
    btn_View->SetVisible(true);
    btn_View->SetHint(u("ملاحظه اطلاعات نهاد تحت مكاننما (Ctrl+Enter)"));
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(ViewMenu);
    btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  }
  if (dbg_List) {
    dbg_List->OnDblClick = [this](TObject* s) { btn_ViewClick(s); };
    dbg_List->SetOptions(dbg_List->Options() | (1u << dgMultiSelect));
  }
}

void TCFCAccPacksBalCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Only these three keys are compared, so other bits in the shift state do not matter. Plain
  // Enter opens the entity's report and Ctrl+Enter the menu; setting the key to 0 keeps it from
  // being handled again. Enter with another combination goes to the base class.
  constexpr unsigned mods = (1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt);
  if (key == 13 && !DesignInstance) {
    if ((shift & mods) == 0) {
      key = 0;
      btn_ViewClick(nullptr);
      return;
    }
    if ((shift & mods) == (1u << ssCtrl) && btn_View) {
      key = 0;
      btn_View->DropDown();
      return;
    }
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

// The calculator started by DynCDSAfterOpen shows its progress in this same form and checks it for
// a cancel.
void TCFCAccPacksBalCDSFrame::BeginReadWait() { WaitForm = ShowReadingWait(this); }

void TCFCAccPacksBalCDSFrame::ApplyParams() {
  TCFCAccPacksBalParams& p = BalParams();
  p.ApplyToDataSetDef(MainDSD);
  p.PrepareCaptions(MainDSD);
}

TReportDlg* TCFCAccPacksBalCDSFrame::CreateReportDlg() { return Create<TCFCAccPacksBalReportDlg>(nullptr); }

TPrnTemplate* TCFCAccPacksBalCDSFrame::CreatePrnTemplate() { return Create<TCFCAccPacksBalPrnTmpl>(nullptr); }

void TCFCAccPacksBalCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  TReportCDSFrame::PreparePrnTemplate(tmpl);
  auto* t = dynamic_cast<TCFCAccPacksBalPrnTmpl*>(tmpl);
  if (!t)
    return;
  // The template starts from a copy of what the screen shows, and its query is prepared at once
  // from that copy.
  t->Params->Assign(BalParams());
  t->PrepareQuery();
}

TZpdPrintDlg* TCFCAccPacksBalCDSFrame::CreatePrnDlg() { return Create<TCFCAccPacksBalPrnDlg>(nullptr); }

void TCFCAccPacksBalCDSFrame::WndProc(TMessage& m) {
  // Other windows can ask for the current entity's account or detail key by message. A closed or
  // empty list answers 0 instead of reading a field that has no row.
  const bool current = DynCDS->Active() && !DynCDS->IsEmpty();
  if (m.Msg == AccPacksAskAccKey) {
    m.Result = current ? DynCDS->GetFieldInt(QStringLiteral("cfcap_AccKey")) : 0;
    return;
  }
  if (m.Msg == AccPacksAskDetKey) {
    m.Result = current ? CFCAPCurrentDetKey(DynCDS.get()) : 0;
    return;
  }
  TReportCDSFrame::WndProc(m);
}

int TCFCAccPacksBalCDSFrame::currentKey() const {
  // 0 says there is no current row; the callers go on only with a key above 0.
  return DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->GetFieldInt(QStringLiteral("cfcap_Key")) : 0;
}

void TCFCAccPacksBalCDSFrame::openBy(TAccPacksBalDrill drill) {
  const int key = currentKey();
  auto it = apbOpeners().find(drill);
  // Returns quietly without a current row or an installed opener, since both can be absent when
  // the click comes.
  if (key <= 0 || it == apbOpeners().end())
    return;
  TCFCAccPacksBalParams& p = BalParams();
  it->second(key, p.ArtParams(), p.ArtConditions, p.StDueDate, p.EndDueDate, Floating);
}

void TCFCAccPacksBalCDSFrame::btn_ViewClick(TObject*) {
  // Serves the button, the double click, Enter and the first menu item. Without a due date ledger
  // opener it drops the menu down, so the user can still choose one of the other reports.
  if (apbOpeners().count(apbdDueLedger))
    openBy(apbdDueLedger);
  else if (btn_View)
    btn_View->DropDown();
}

void TCFCAccPacksBalCDSFrame::mi_TransClick(TObject*) {
  if (const int key = currentKey(); key > 0)
    TCFCAPTransCDSFrame::ShowForAccPack(key, &BalParams().ArtParams(), -1, Floating, BalParams().ArtConditions);
}

void TCFCAccPacksBalCDSFrame::mi_LedgerClick(TObject*) {
  if (const int key = currentKey(); key > 0)
    TCFCAPLedgerCDSFrame::ShowForAccPack(key, &BalParams().ArtParams(), 0, Floating);
}

void TCFCAccPacksBalCDSFrame::mi_DateLedgerClick(TObject*) {
  if (const int key = currentKey(); key > 0)
    TCFCAPDateLedgerCDSFrame::ShowForAccPack(key, &BalParams().ArtParams(), Floating, BalParams().ArtConditions);
}

void TCFCAccPacksBalCDSFrame::mi_DueDateLedgerClick(TObject*) {
  const int key = currentKey();
  if (key <= 0)
    return;
  TCFCAccPacksBalParams& p = BalParams();
  // The due range is handed on with the conditions, so the opened screen works on the same bounds
  // as the balance.
  TCFCAPDueDateLedgerCDSFrame::ShowForAccPackInRange(key, &p.ArtParams(), p.StDueDate, p.EndDueDate, p.ArtConditions,
                                                     Floating);
}

void TCFCAccPacksBalCDSFrame::mi_CFCAPDocClick(TObject*) { openBy(apbdDocsTotals); }

void TCFCAccPacksBalCDSFrame::mi_CFCAPTransDocClick(TObject*) { openBy(apbdDocsGrouped); }

void TCFCAccPacksBalCDSFrame::DynCDSAfterOpen(TDataSet*) {
  // The balances have to be written first, as the sort may be on one of them; setting the index
  // then orders finished values.
  TCFCAccPacksBalCalcer(WaitForm, BalParams().AppCtrl, DynCDS.get()).Run();
  BalParams().ApplyClientIndex(MainDSD, DynCDS.get());
}

void TCFCAccPacksBalCDSFrame::DynCDSBeforeClose(TDataSet*) {
  const QString index = QString::fromLatin1(SAccPacksBalIndex);
  // The index is taken out of use before it is deleted. This way a reopened data set starts
  // without it, and the calculator's next pass runs in the order read.
  if (DynCDS->IndexName() == index) {
    DynCDS->SetIndexName(QString());
    DynCDS->DeleteIndex(index);
  }
}

TCFCAccPacksBalCDSFrame* TCFCAccPacksBalCDSFrame::ShowBalance() {
  // The right is required before anything is built. If the run then fails or is cancelled, the
  // frame is freed and the exception passed on, so the caller receives a frame whose report has
  // run, or an exception.
  apbApp().RequireRight(FacAccPacksBal);
  RequireCFCAccPacksBalDD();
  auto* f = Create<TCFCAccPacksBalCDSFrame>();
  try {
    f->RunReport(true, false);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// ---- the dialogs ----

namespace {

// kApbTop is the height of the lowest row this report adds; the two others sit 32 and 64 above it.
// The dialog is derived from the frame: 520 by 600 gives a client area of 540 by 710 and a page
// control of 528 by 656.
constexpr int kApbTop = 460, kApbWidth = 520, kApbHeight = 600;

}  // namespace

void TCFCAccPacksBalContentFrame::AfterConstruction() {
  TBaseCFCAccPacksContentFrame::AfterConstruction();
  SetBounds(0, 0, kApbWidth, kApbHeight);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, this, "lbl_Zfd", "فرم نمايش", 10, kApbTop - 64, 180);
  cb_Zfd = PlaceControl<TComboBox>(this, this, "cb_Zfd", 200, kApbTop - 66, 300, 24);
  cb_Zfd->SetStyle(csDropDownList);
  lbl_StDueDate = PlaceCaptioned<TLabel>(this, this, "lbl_StDueDate", "محدوده تاريخ سررسيد از", 10, kApbTop - 32, 180);
  edt_StDueDate = PlaceControl<TZfdDateEdit>(this, this, "edt_StDueDate", 200, kApbTop - 34, 120, 24);
  lbl_EndDueDate = PlaceCaptioned<TLabel>(this, this, "lbl_EndDueDate", "تا", 330, kApbTop - 32, 30);
  edt_EndDueDate = PlaceControl<TZfdDateEdit>(this, this, "edt_EndDueDate", 370, kApbTop - 34, 120, 24);
  lbl_AppCtrl = PlaceCaptioned<TLabel>(this, this, "lbl_AppCtrl", "نحوه ظهور", 10, kApbTop, 180);
  cb_AppCtrl = PlaceControl<TComboBox>(this, this, "cb_AppCtrl", 200, kApbTop - 2, 300, 24);
  cb_AppCtrl->SetStyle(csDropDownList);
  // The position in the list is stored as AppCtrl unchanged, so the order of these texts must
  // agree with the values the calculator tests.
  for (const char* s : {"نهادهاي فاقد عمليات سررسيد شده نمايش داده نشوند",
                        "نهادهاي فاقد مانده سررسيد شده نمايش داده نشوند", "تمام نهادهاي داراي گردش نمايش داده شوند"})
    cb_AppCtrl->Items()->Add(u(s));
}

void TCFCAccPacksBalContentFrame::CheckParams() {
  TBaseCFCAccPacksContentFrame::CheckParams();
  const TDateTime st = edt_StDueDate->GetDate(), end = edt_EndDueDate->GetDate();
  // A missing date leaves its end open and passes. Equal dates pass too and mean a single day; the
  // check matters because with a reversed range the bucket conditions would overlap.
  if (st != 0 && end != 0 && st > end)
    throw Exception(u(SDueRangeOrder));
}

void TCFCAccPacksBalContentFrame::ControlsToParams(TCFCAccPacksParams& p) {
  TBaseCFCAccPacksContentFrame::ControlsToParams(p);
  auto& b = static_cast<TCFCAccPacksBalParams&>(p);
  // The combo keeps each form's number in the object slot of its item, as an integer in a pointer,
  // not as an address. A locked combo is skipped, which leaves the number already in the
  // parameters.
  if (!printMode_ && cb_Zfd->Enabled() && cb_Zfd->ItemIndex() >= 0)
    b.ZfdNum = int(reinterpret_cast<intptr_t>(cb_Zfd->Items()->Objects(cb_Zfd->ItemIndex())));
  b.StDueDate = edt_StDueDate->GetDate();
  b.EndDueDate = edt_EndDueDate->GetDate();
  // With nothing selected the index is -1, which becomes 0, the first mode.
  b.AppCtrl = std::max(0, cb_AppCtrl->ItemIndex());
}

void TCFCAccPacksBalContentFrame::ParamsToControls(const TCFCAccPacksParams& p, bool printMode, bool lockForms) {
  TBaseCFCAccPacksContentFrame::ParamsToControls(p, printMode, lockForms);
  const auto& b = static_cast<const TCFCAccPacksBalParams&>(p);
  lbl_Zfd->SetVisible(!printMode);
  cb_Zfd->SetVisible(!printMode);
  if (!printMode)
    apbApp().FillFormDefCombo(AccPacksBalKind, cb_Zfd, b.ZfdNum);
  cb_Zfd->SetEnabled(!lockForms);
  lbl_Zfd->SetEnabled(!lockForms);
  edt_StDueDate->SetDate(b.StDueDate);
  edt_EndDueDate->SetDate(b.EndDueDate);
  // A stored mode outside the three items is brought to the nearest: 7 selects the last one, -1
  // the first.
  cb_AppCtrl->SetItemIndex(std::clamp(b.AppCtrl, 0, 2));
}

namespace {

// The pages of both dialogs around the content frame.
template <class Dlg>
void apbPages(Dlg* d, TPageControl* pages) {
  // The template works on whichever dialog has members with these names, and apbLoad and apbSave
  // find the frames through them. The order of the calls is the order of the tabs, with the entity
  // and line conditions on tabs of their own inside the filter page.
  d->ts_Content = AddPage(d, pages, "ts_Content", "محدوده نهادها");
  d->ContentFrame = FillPage<TCFCAccPacksBalContentFrame>(d, d->ts_Content, "ContentFrame");
  d->ts_Range = AddPage(d, pages, "ts_Range", "محدوده اسناد");
  d->RangeFrame = FillPage<TBal4RangeFrame>(d, d->ts_Range, "RangeFrame");
  d->ts_Filter = AddPage(d, pages, "ts_Filter", "شرايط");
  d->pc_Filter = FillPage<TPageControl>(d, d->ts_Filter, "pc_Filter");
  d->ts_AccPackFilter = AddPage(d, d->pc_Filter, "ts_AccPackFilter", "نهادها");
  d->AccPackFilterFrame = FillPage<TFilterCDSFrame>(d, d->ts_AccPackFilter, "AccPackFilterFrame");
  d->ts_ArtFilter = AddPage(d, d->pc_Filter, "ts_ArtFilter", "اسناد");
  d->ArtFilterFrame = FillPage<TFilterCDSFrame>(d, d->ts_ArtFilter, "ArtFilterFrame");
  d->ts_Sort = AddPage(d, pages, "ts_Sort", "ترتيب");
  d->SortFrame = FillPage<TSortOrderFrame>(d, d->ts_Sort, "SortFrame");
  pages->SetActivePage(d->ts_Content);
}

// The range and conditions of the parameters into the pages.
template <class Dlg>
void apbLoad(Dlg* d, TCFCAccPacksBalParams& p, TDataSetDef* dsd, bool printMode) {
  d->ContentFrame->ParamsToControls(p, printMode, printMode);
  d->RangeFrame->LoadRange(p.ArtParams());
  // The filter frames receive the filter objects of the parameters themselves, and apbSave copies
  // nothing back for them. The line conditions are loaded only if the transaction list's
  // definitions exist.
  d->AccPackFilterFrame->LoadFilterDef(RequireCFCAccPacksDD().dsd_AccPackInfComplete, p.Conditions, printMode);
  if (TDataSetDef* list = apbTransList())
    d->ArtFilterFrame->LoadFilterDef(list, p.ArtConditions, printMode);
  d->SortFrame->LoadFields(p.SortOrder, dsd, true, printMode);
}

template <class Dlg>
void apbSave(Dlg* d, TCFCAccPacksBalParams& p, TDataSetDef* dsd) {
  d->ContentFrame->ControlsToParams(p);
  d->RangeFrame->SaveRange(p.ArtParams());
  // Set after SaveRange, so whatever the range page leaves in the two flags, the lines still come
  // with their partial due dates.
  p.ArtParams().OpeningSpecial = true;
  p.ArtParams().Untotalize = true;
  p.SortOrder->SetSortList(d->SortFrame->GetSortList(), dsd);
}

}  // namespace

void TCFCAccPacksBalReportDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetCaption(u(SAccPacksBalCaption));
  SetClientWidth(kApbWidth + 20);
  SetClientHeight(kApbHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kApbWidth + 8, kApbHeight + 56);
  apbPages(this, PageCtrl);
}

void TCFCAccPacksBalReportDlg::CheckParams() {
  TReportDlg::CheckParams();
  // Reached only if the base checks did not throw; the same holds for the range check after it, so
  // the user sees one message at a time.
  ContentFrame->CheckParams();
  RangeFrame->ValidateRange();
}

void TCFCAccPacksBalReportDlg::ParamsToControls(TComponent* reportFrame) {
  auto* f = static_cast<TCFCAccPacksBalCDSFrame*>(reportFrame);
  apbLoad(this, f->BalParams(), RequireCFCAccPacksBalDD().dsd_AccPacksBal, false);
  // The form can be chosen until the report exists. This must follow apbLoad, which enables the
  // combo for the screen; once disabled, ControlsToParams leaves the form number alone.
  ContentFrame->cb_Zfd->SetEnabled(!ReportCreated);
}

void TCFCAccPacksBalReportDlg::ControlsToParams(TComponent* reportFrame) {
  auto* f = static_cast<TCFCAccPacksBalCDSFrame*>(reportFrame);
  apbSave(this, f->BalParams(), RequireCFCAccPacksBalDD().dsd_AccPacksBal);
}

// ---- the print ----

namespace {

// Used as an argument of the base class constructor, so that both rights are required before the
// base part of the template is built.
TDataDef* apbPrintWithRights() {
  apbApp().RequireRight(FacPrintBalances);
  apbApp().RequireRight(FacAccPacksBal);
  return RequireCFCAccPacksBalDD().dd_AccPacksBal;
}

}  // namespace

TCFCAccPacksBalPrnTmpl::TCFCAccPacksBalPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, AccPacksBalKind, apbSettingsNum(true), apbApp().SingleMDCDS(),
                      apbApp().SingleZpdCDS(), static_cast<IAppServer*>(apbApp().DCOMConn()), apbPrintWithRights()),
      Params(std::make_unique<TCFCAccPacksBalParams>()) {
  // The handler is set in the body, when Params already exists. It repeats the screen's steps in
  // the same order, so a print hides, computes and sorts rows as the list does.
  if (DynCDS)
    DynCDS->AfterOpen = [this](TDataSet*) {
      TCFCAccPacksBalCalcer(WaitForm, Params->AppCtrl, DynCDS.get()).Run();
      Params->ApplyClientIndex(DynCDS->GetDataSetDef(), DynCDS.get());
    };
}

TCFCAccPacksBalPrnTmpl::TCFCAccPacksBalPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : RequireCFCAccPacksBalDD().dd_AccPacksBal) {}

TCFCAccPacksBalPrnTmpl::~TCFCAccPacksBalPrnTmpl() {
  // The data set belongs to the base part, which is destroyed after Params; without the handler it
  // can no longer call into members that are gone.
  if (DynCDS)
    DynCDS->AfterOpen = nullptr;
}

void TCFCAccPacksBalPrnTmpl::CreateParams(TDataDef* dataDef) {
  apbApp().CheckRight(FacPrintBalances);
  apbApp().CheckRight(FacAccPacksBal);
  TSimpleTemplate::CreateParams(dataDef);
  // The constructor that takes a data definition leaves Params empty, so they are made here;
  // parameters already present are kept.
  if (!Params)
    Params = std::make_unique<TCFCAccPacksBalParams>();
}

void TCFCAccPacksBalPrnTmpl::BeginWait() { WaitForm = ShowTemplateReadingWait(this); }

void TCFCAccPacksBalPrnTmpl::PrepareQuery() {
  if (!DynCDS || !Params)
    return;
  // Works on the template's own definition, not the shared one. The where text is read after
  // ApplyToDataSetDef, which applies the conditions to that definition; taken earlier, it would
  // belong to the previous setup.
  TDataSetDef* dsd = DynCDS->GetDataSetDef();
  Params->ApplyToDataSetDef(dsd);
  Params->PrepareCaptions(dsd);
  DynCDS->SetWhereStr(dsd->WhereClause);
  DynCDS->MarkXMLStale();
}

void TCFCAccPacksBalPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetCaption(u(SAccPacksBalPrnCaption));
  apbPages(this, PageCtrl);
  // The report's pages are added behind those of the base dialog, so the print setup page is moved
  // to the end and the content page made the active one afterwards.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TCFCAccPacksBalPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TCFCAccPacksBalPrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  // The template's own definition is preferred and the shared one is the substitute. ApplySetup
  // makes the same choice, so the sort list is saved against the definition it was loaded from.
  apbLoad(this, *t->Params, t->DynCDS ? t->DynCDS->GetDataSetDef() : RequireCFCAccPacksBalDD().dsd_AccPacksBal, true);
}

void TCFCAccPacksBalPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  ContentFrame->CheckParams();
  RangeFrame->ValidateRange();
}

void TCFCAccPacksBalPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TCFCAccPacksBalPrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  apbSave(this, *t->Params, t->DynCDS ? t->DynCDS->GetDataSetDef() : RequireCFCAccPacksBalDD().dsd_AccPacksBal);
  // Comes last, so the query is built from the values just saved.
  t->PrepareQuery();
}

// ---- wiring ----

void RegisterAccPacksBalKinds() {
  // Passed as a function, so the data module is created when a form or print first asks for it and
  // not at registration.
  auto dd = [] { return RequireCFCAccPacksBalDD().dd_AccPacksBal; };
  TDefKindHandlers::RegisterForm(AccPacksBalKind, dd, &TCFCAccPacksBalCDSFrame::StaticClassInfo(),
                                 []() -> TBaseCDSFrame* { return new TCFCAccPacksBalCDSFrame(); });
  TDefKindRow prints;
  prints.DataDef = dd;
  prints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TCFCAccPacksBalPrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(AccPacksBalKind, prints);
}
