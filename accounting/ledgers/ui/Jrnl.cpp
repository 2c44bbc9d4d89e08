/*
 * Shows the journal in three kinds: summed by voucher, summed by day, or line by line. ShowJrnl
 * takes the settings from a dialog and hands them to a TJrnlCDSFrame. There ApplyParams turns them
 * into table, join, condition and order on the data set definition, and takes a copy of the title
 * texts. Each page that opens then passes through DynCDSAfterOpen, which may add rows for the sums
 * before the range. Those rows carry a special code in tr_AccKeyEx, by which drawing and export
 * recognise them. The query and sum functions stand apart from the frame and receive all they need
 * as arguments.
 */
#include "accounting/ledgers/ui/Jrnl.h"

#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/JrnlPrn.h"
#include "accounting/ledgers/ui/LedgerCalcer.h"
#include "accounting/ledgers/ui/LineListTools.h"
#include "accounting/ledgers/ui/TransMDRep.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ParentForm.h"
#include "ui/main/MainCommands.h"

#include <QPainter>
#include <mutex>

// Each pointer is set by the first module of its class to be made and cleared when that same
// module is destroyed; further instances leave it alone.
TArtJrnlDD_DM* ArtJrnlDD_DM = nullptr;
TDateJrnlDD_DM* DateJrnlDD_DM = nullptr;
TTransJrnlDD_DM* TransJrnlDD_DM = nullptr;

// Outside any namespace: the resource's initializer is a global function.
static void initJrnlDDResources() { Q_INIT_RESOURCE(ledgersdd); }

namespace {

TAccCltApp& jRequireApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the journal needs the accounting application"));
  return *a;
}

// The journal's modules expand groups owned by the common module, so that one has to exist before
// any of them runs DataModuleCreate.
TCommonDD_DM& jCommon() {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the journal's definitions"));
  return *CommonDD_DM;
}

// Runs in each module's constructor, so the classes and the embedded resource are registered
// before the module's form text is asked for. The resource is initialised once, however many
// modules are made.
void prepareModule(const TClassInfo& info) {
  RegisterDataDefClasses();
  RegisterClass(info);
  static std::once_flag once;
  std::call_once(once, initJrnlDDResources);
}

// The shared groups and the account's government fields for the alias "a",
// and the header values asked of whoever shows the journal.
void expandJrnl(TDataDef* dd, TDataSetDef* dsd, std::initializer_list<const TDataSetDef*> groups) {
  TCommonDD_DM& c = jCommon();
  for (const TDataSetDef* g : groups)
    c.ExpandGroup(g, dsd);
  c.ExpandAccGovFields(dsd, true, false, QStringLiteral("tr_"), QString(), QStringLiteral("a"), 0, false);
  // One handler serves both events, since JrnlGetVData finds out by itself whether a frame or a
  // print template is asking.
  dd->OnGetVDataInFrame = JrnlGetVData;
  dd->OnGetVDataInTmpl = JrnlGetVData;
}

// Zero stands for no date; the null value keeps the title empty instead of showing day zero.
QVariant jDateOrNull(TDateTime d) { return d == 0 ? QVariant() : QVariant(double(d)); }

// The shift state is a bit set and ssCtrl, ssShift and ssAlt are bit positions, hence the shifts
// that build the mask.
bool jHasModifier(TShiftState shift) { return shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)); }

// Indexed by the journal's kind, so the order has to match the kinds: voucher sums, day sums,
// lines.
constexpr const char* kSearchFields[] = {"art_Desc", "acc_Name", "tr_Desc"};

}  // namespace

// ---- the definition modules ----

#define VIVUR_JRNL_DD_DEFINE(Class, Global, DD, DSD, Res, ...)                                    \
  VIVUR_DEFINE_CLASS(Class, TDataModule, CreatableFactory<Class>(), [](TClassBuilder<Class>& b) { \
    b.MemberField(#DD, &Class::DD);                                                               \
    b.MemberField(#DSD, &Class::DSD);                                                             \
    b.Method("DataModuleCreate", &Class::DataModuleCreate);                                       \
  })                                                                                              \
  Class::Class(TComponent* owner) : TDataModule(owner) {                                          \
    prepareModule(StaticClassInfo());                                                             \
    if (!Global)                                                                                  \
      Global = this;                                                                              \
  }                                                                                               \
  Class::~Class() {                                                                               \
    if (Global == this)                                                                           \
      Global = nullptr;                                                                           \
  }                                                                                               \
  QStringList Class::DfmResources() const { return {DfmResourceText(QStringLiteral(Res))}; }      \
  void Class::DataModuleCreate(TObject*) { expandJrnl(DD, DSD, {__VA_ARGS__}); }

// The trailing arguments are the groups to expand. The macro places them inside DataModuleCreate,
// so jCommon() is called when a module is created and not when its class is registered. The day
// journal passes none, as its rows have no voucher.
VIVUR_JRNL_DD_DEFINE(TArtJrnlDD_DM, ArtJrnlDD_DM, dd_ArtJrnl, dsd_ArtJrnl, ":/ledgersdd/TArtJrnlDD_DM.dfm",
                     jCommon().dsd_ArtInTransBase)
VIVUR_JRNL_DD_DEFINE(TDateJrnlDD_DM, DateJrnlDD_DM, dd_DateJrnl, dsd_DateJrnl, ":/ledgersdd/TDateJrnlDD_DM.dfm")
VIVUR_JRNL_DD_DEFINE(TTransJrnlDD_DM, TransJrnlDD_DM, dd_TransJrnl, dsd_TransJrnl, ":/ledgersdd/TTransJrnlDD_DM.dfm",
                     jCommon().dsd_ArtInTransBase, jCommon().dsd_TransBase, jCommon().dsd_TransOtherInf)
#undef VIVUR_JRNL_DD_DEFINE

void RegisterJrnlDDModules() {
  // A second call must not add the modules again, or the program would make each of them twice.
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TArtJrnlDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDateJrnlDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TTransJrnlDD_DM>(owner); });
  });
}

// Null means that the module is not made or the kind is unknown; TJrnlCDSFrame::Make turns it into
// an exception.
TDataDef* JrnlDataDef(int kind) {
  switch (kind) {
    case jkAggArt: return ArtJrnlDD_DM ? ArtJrnlDD_DM->dd_ArtJrnl : nullptr;
    case jkAggDay: return DateJrnlDD_DM ? DateJrnlDD_DM->dd_DateJrnl : nullptr;
    case jkLines: return TransJrnlDD_DM ? TransJrnlDD_DM->dd_TransJrnl : nullptr;
    default: return nullptr;
  }
}

// Each kind has its own number and so its own list of forms. Any value other than the two summed
// kinds gets the number of the line journal.
int JrnlFormKind(int kind) {
  switch (kind) {
    case jkAggArt: return 156;
    case jkAggDay: return 157;
    default: return 155;
  }
}

// Without an application the record keeps its initial values. The setting is clamped to the three
// states used throughout: 0 puts the earlier sums at the start, 1 at the end, 2 leaves them out.
TJ_StatusRec TJ_StatusRec::Default() {
  TJ_StatusRec r;
  if (TAccCltApp* a = AccCltApp()) {
    r.Level = a->SysInf().AccMainLevel;
    if (TSettings* s = a->GetSettings())
      r.TillSumState = std::clamp(s->JrnlTillSumState, 0, 2);
  }
  return r;
}

// ---- the query ----

namespace {

// Where the level kind puts a line's amounts: the level and whether leaf
// accounts of shallower levels stand for themselves; level 0 is every
// line under its own account.
void levelOf(const TJ_StatusRec& rec, int& level, bool& prevLeaves) {
  level = 0;
  prevLeaves = true;
  // prevLeaves stays true here, so an account above the main level that has no children is still
  // reported.
  if (rec.LevelKind == 1) {
    level = jRequireApp().SysInf().AccMainLevel;
  } else if (rec.LevelKind == 2) {
    level = rec.Level;
    prevLeaves = rec.IncludePrevLeaves;
  }
}

// An account row "a" that is the line's account or one of its parents: its
// code starts the line's code. A range over the code with the exact prefix
// test, rather than LIKE on the code with "%" appended: a code's own "%" or
// "_" then matches only itself.
QString underAccount(const QString& lineCode) {
  // For the line code 1101, the account 11 passes both tests, 10 passes the comparison but fails
  // the prefix, and 12 fails the comparison already.
  return QStringLiteral("a.acc_Code <= %1 and substring(%1, 1, len(a.acc_Code)) = a.acc_Code").arg(lineCode);
}

}  // namespace

void JrnlBuildQuery(TDataSetDef* def, int kind, const TJ_StatusRec& rec, TArtParams& artParams, QString& where,
                    QString& order) {
  // The definition keeps what is written into it, so both branches set the join, and the flags
  // they touch, for the rolled and the plain case alike. Otherwise a run by level would leave its
  // settings to the next run without one.
  int level = 0;
  bool prevLeaves = true;
  levelOf(rec, level, prevLeaves);
  const bool rolled = rec.LevelKind != 0;
  QString artWhere;
  artParams.AddArtWhere(artWhere);
  const QString source = artParams.GetTransesBySWSource();
  TDSDJoinTable* a = def->FindJoinTable(QStringLiteral("_Accs a"));
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the journal's definition has no account join"));
  where.clear();
  if (kind == jkLines) {
    def->TableSQL = source;
    // The condition for "a" refers to ac.acc_Code when rolling up, so this join must be present
    // even if no shown column asks for it.
    if (TDSDJoinTable* ac = def->FindJoinTable(QStringLiteral("_Accs ac")))
      ac->AlwaysJoint = rolled;
    a->JoinExp = rolled ? underAccount(QStringLiteral("ac.acc_Code")) : QStringLiteral("tr_AccKey = a.acc_Key");
  } else {
    // Debit and credit of a group are summed apart, so that a voucher (or a
    // day) shows at most one debit and one credit row per account. Under the
    // lines' own accounts the inner groups are already the rows shown (one
    // per voucher or day, account and side): they are read as they are, with
    // no second grouping over every column shown. Rolled up to a level, the
    // rows of the sub-accounts are summed again under their parent.
    const QString g = kind != jkAggArt ? QStringLiteral("art_Date")
                      : rolled         ? QStringLiteral("tr_EffArtKey, tr_ArtKey")
                                       : QStringLiteral("tr_EffArtKey");
    // Parents are found by the beginning of the code, so a rolled-up group has to carry the code;
    // without a level the account key is enough and _Accs need not be joined here.
    const QString acc = rolled ? QStringLiteral("acc_Code") : QStringLiteral("tr_AccKey");
    const QString join = rolled ? QStringLiteral("inner join _Accs on tr_AccKey = acc_Key ") : QString();
    // The side is decided by tr_Deb alone: above zero is debit, everything else credit. Debits of
    // 100 and 50 and a credit of 30 on one account in one voucher thus give two rows, 150 debit
    // and 30 credit.
    const QString isCre = QStringLiteral("(case when tr_Deb > 0 then 0 else 1 end)");
    // The conditions on vouchers go inside the grouping, because the lines' own columns are gone
    // outside it. The single arg call replaces all places in one pass, so a percent sign within
    // the conditions is not taken for a place marker.
    def->TableSQL = QStringLiteral(
                        "(select %1, %2, %3 as oa_IsCre, sum(tr_Deb) as Deb, sum(tr_Cre) as Cre from %4 "
                        "inner join _Arts on tr_EffArtKey = art_Key %5%6group by %1, %2, %3) sq")
                        .arg(g, acc, isCre, source, join,
                             artWhere.isEmpty() ? QString() : QStringLiteral("where ") + artWhere + QLatin1Char(' '));
    a->JoinExp = rolled ? underAccount(QStringLiteral("sq.acc_Code")) : QStringLiteral("tr_AccKey = a.acc_Key");
    // Rolled up, sub-accounts with 100 and 50 debit become one row of 150 under their parent.
    // Without a level the inner sums are final and are read as plain columns; the flag is set both
    // ways because the field keeps its last state.
    for (const auto& [name, column] : {std::pair{"bal_Deb", "Deb"}, std::pair{"bal_Cre", "Cre"}})
      if (TDDField* f = def->FindField(QString::fromLatin1(name))) {
        f->IsAggregate = rolled;
        f->SQLExpr = rolled ? QStringLiteral("sum(%1)").arg(QLatin1String(column)) : QString::fromLatin1(column);
      }
  }
  // Joined rolled-up rows match every parent on the way up, and this picks the one to show. At
  // level 3 with earlier leaves, a level 2 account without children stays, while one with children
  // is dropped because its level 3 accounts hold the amounts. The outer brackets keep the "or"
  // together when further conditions are added with "and".
  if (level > 0)
    TOrvaVQParams::AddAndCondition(where, prevLeaves ? QStringLiteral("((a.acc_Level = %1) or ((a.acc_Level < %1) and "
                                                                      "(a.acc_ChildrenDigitCount = 0)))")
                                                           .arg(level)
                                                     : QStringLiteral("(a.acc_Level = %1)").arg(level));
  // Lines are read without an inner grouping, so the voucher conditions apply to the outer query,
  // which is also the text that JrnlTotals uses again.
  if (kind == jkLines)
    TOrvaVQParams::AddAndCondition(where, artWhere);
  // The order of the definition, made total so that pages never share or
  // skip a row; every column of it is read (a grouped read orders by its
  // grouped columns only).
  order = def->OrderByClause;
  // The names the opening rows write their captions into.
  QStringList used = {"tr_AccName", "tr_AccOtherName"};
  switch (kind) {
    case jkAggArt:
      order += QStringLiteral(", tr_EffArtKey");
      used << "art_Date"
           << "art_OwnerSW"
           << "art_Num"
           << "art_NumInDept"
           << "tr_EffArtKey";
      break;
    case jkLines:
      order += QStringLiteral(", tr_Key");
      used << "art_Date"
           << "art_OwnerSW"
           << "art_Num"
           << "art_NumInDept"
           << "tr_Order"
           << "tr_Key"
           << "tr_EffArtKey";
      break;
    default: break;
  }
  // These columns are needed even when the chosen form does not show them: opening a voucher reads
  // its key and owner, and JrnlCalcNum reads the numbers.
  for (const QString& name : used)
    def->UseFieldByName(name, true);
}

// Sums the whole range on the server, not just the page at hand. The definition must have gone
// through JrnlBuildQuery for the same kind, because the column names and the from clause come from
// there: tr_Deb and tr_Cre for lines, Deb and Cre of the grouped query otherwise.
TJrnlSums JrnlTotals(TOrvaCDS* through, TDataSetDef* def, int kind, const QString& where) {
  const QString amounts = kind == jkLines ? QStringLiteral("sum(tr_Deb) as SumDeb, sum(tr_Cre) as SumCre")
                                          : QStringLiteral("sum(Deb) as SumDeb, sum(Cre) as SumCre");
  QString sql = amounts + QLatin1Char(' ') + def->GetFromClause();
  if (!where.isEmpty())
    sql += QStringLiteral(" where ") + where;
  TJrnlSums sums;
  ReadServerSums(through, sql, {}, sums.Deb, sums.Cre);
  return sums;
}

TJrnlSums JrnlOpeningSums(TOrvaCDS* through, const TJ_StatusRec& rec, const TArtParams& artParams) {
  TJrnlSums sums;
  // State 2 costs no server call and leaves both sums at zero.
  if (rec.TillSumState != 2)
    ReadLedgerOpeningSums(through, artParams, rec.TillSumStDate, sums.Deb, sums.Cre);
  return sums;
}

bool JrnlAddSumRows(TDynamicCDS& ds, const TJ_StatusRec& rec, const TJrnlSums& opening,
                    const std::function<TJrnlSums()>& totals, bool holdsFirst, bool holdsLast) {
  // Without opening amounts no rows are added at all, not even the in-range row of state 1.
  if (rec.TillSumState == 2 || opening.IsZero())
    return false;
  // Rows at the start belong to the page that holds the first record, rows at the end to the page
  // that holds the last; pages between get none.
  if ((rec.TillSumState == 0 && !holdsFirst) || (rec.TillSumState == 1 && !holdsLast))
    return false;
  QString name, otherName;
  LedgerOpeningCaptions(rec.TillSumStDate, name, otherName);
  // Posts one row at either end. Inserting places it before the first row, so rows for the top
  // have to be given in reverse: the blank one, then the opening one, which ends up above it.
  auto row = [&](bool append, int kind, const QString& n, const QString& on, Currency deb, Currency cre) {
    if (append) {
      ds.Last();
      ds.Append();
    } else {
      ds.First();
      ds.Insert();
    }
    // The account key column holds the row's kind in place of an account; the grid, the export and
    // the voucher command rely on it or on the keys left unset here.
    ds.ForceFieldInt(QStringLiteral("tr_AccKeyEx"), kind, true);
    ds.ForceFieldStr(QStringLiteral("tr_AccName"), n, false);
    ds.ForceFieldStr(QStringLiteral("tr_AccOtherName"), on, false);
    ds.ForceFieldCurr(QStringLiteral("bal_Deb"), deb, true);
    ds.ForceFieldCurr(QStringLiteral("bal_Cre"), cre, true);
    ds.Post();
  };
  const bool logging = ds.LogChanges();
  ds.DisableControls();
  // The added rows are for display and must not be logged as changes to be sent to the server.
  ds.SetLogChanges(false);
  try {
    if (rec.TillSumState == 0) {
      row(false, JrnlBlankRow, QString(), QString(), Currency(), Currency());
      row(false, JrnlOpeningRow, name, otherName, opening.Deb, opening.Cre);
    } else {
      // The blank row takes back the lines' totals, so that the column sums
      // are the opening plus the in-range row.
      const TJrnlSums t = totals();
      // With an opening debit of 1000 and lines of 200 all on this page, the column holds 200,
      // -200, 1000 and 200, which adds up to 1200. The totals are asked for only on this path, as
      // they take a query of their own.
      row(true, JrnlBlankRow, QString(), QString(), Currency() - t.Deb, Currency() - t.Cre);
      row(true, JrnlOpeningRow, name, otherName, opening.Deb, opening.Cre);
      row(true, JrnlInRangeRow, u(SLedgerInRange), QString::fromLatin1(SLedgerInRangeEn), t.Deb, t.Cre);
    }
  } catch (...) {
    // Both settings are restored before the exception travels on; otherwise the grid would stay
    // frozen and later edits would go unlogged.
    ds.SetLogChanges(logging);
    ds.EnableControls();
    throw;
  }
  ds.SetLogChanges(logging);
  ds.MergeChangeLog();
  // Adding rows moved the cursor, so it goes back to the top while the controls are still
  // disabled.
  ds.First();
  ds.EnableControls();
  return true;
}

// Fills the shown voucher number from the overall number or the one within the department. A
// missing, null, zero or negative number gives an empty cell, not a 0.
void JrnlCalcNum(TDataSet* DataSet, int kind, bool allDepts) {
  if (kind == jkAggDay)
    return;
  TField* calc = DataSet->FindField(QStringLiteral("art_CalcNum"));
  if (!calc)
    return;
  const TField* num = DataSet->FindField(allDepts ? QStringLiteral("art_Num") : QStringLiteral("art_NumInDept"));
  if (num && !num->IsNull() && num->AsInteger() > 0)
    calc->SetAsInteger(num->AsInteger());
  else
    calc->Clear();
}

// ---- the parameters ----

TJrnlParams::TJrnlParams(int kind, int formNumber, TDataDef* dataDef)
    : TReportParams(dataDef, JrnlFormKind(kind), 32, true, nullptr),
      Kind(kind),
      Rec(TJ_StatusRec::Default()),
      artParams_(std::make_unique<TArtParams>(TArtParams::LimitToUsable)) {
  PacketRecords = TJrnlCDSFrame::PageSize;
  ZfdNum = formNumber;
  // Below zero: the settings' form, which may be the shipped one its
  // preset names.
  if (formNumber < 0)
    if (TAccCltApp* a = AccCltApp(); a && a->GetSettings())
      ZfdNum = a->GetSettings()->GetFormDef(FormIndex);
}

TJrnlParams::~TJrnlParams() = default;

// Copies the texts at the moment the query is built, so the titles describe the rows that were
// read even if the parameters are edited afterwards.
void TJrnlParams::TakeTexts() {
  const TArtParams& a = *artParams_;
  switch (Rec.LevelKind) {
    case 0: accountsText_ = u("حسابهاي عملياتي"); break;
    case 1: accountsText_ = u("حسابهاي كل"); break;
    default:
      accountsText_ = u("حسابهاي سطح ") + QString::number(Rec.Level);
      if (Rec.IncludePrevLeaves)
        accountsText_ += QLatin1Char(' ') + u("به علاوه حسابهاي عملياتي سطوح قبل");
      break;
  }
  periodText_ = a.GetPeriodText();
  kindsText_ = a.GetSWKindsText();
  statesText_ = a.GetSWStatesText();
  deptText_ = a.GetDeptText();
  breakdownText_ = a.GetBreakdownText();
  swDetailText_ = a.GetSWDetailText();
  swSummaryText_ = a.GetSWSummaryText();
  startDate_ = a.GetStartDate();
  endDate_ = a.GetEndDate();
}

// The cases are the ContentId values of the title fields. An unlisted id leaves the value as the
// caller passed it.
void TJrnlParams::GetTitleValue(int contentId, QVariant& value) const {
  switch (contentId) {
    case 101: value = accountsText_; break;
    case 102: value = periodText_; break;
    case 135: value = jDateOrNull(startDate_); break;
    case 136: value = jDateOrNull(endDate_); break;
    case 103: value = kindsText_; break;
    case 104: value = statesText_; break;
    case 105: value = deptText_; break;
    case 107: value = breakdownText_; break;
    case 108: value = swDetailText_; break;
    case 109: value = swSummaryText_; break;
    default: break;
  }
}

// ---- the frame ----

VIVUR_DEFINE_CLASS(TJrnlCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TJrnlCDSFrame>& b) {
  b.Method("btn_ViewClick", &TJrnlCDSFrame::btn_ViewClick);
  b.Method("btn_FilterClick", &TJrnlCDSFrame::btn_FilterClick);
  b.Method("DynCDSAfterOpen", &TJrnlCDSFrame::DynCDSAfterOpen);
  b.Method("DynCDSCalcFields", &TJrnlCDSFrame::DynCDSCalcFields);
})

TJrnlCDSFrame::TJrnlCDSFrame(int kind, int formNumber, TDataDef* dataDef)
    : TReportCDSFrame(std::make_unique<TJrnlParams>(kind, formNumber, dataDef)) {}

TJrnlCDSFrame::~TJrnlCDSFrame() = default;

// The right is tested before anything is made, and missing definitions raise here instead of
// handing a null definition to the constructor.
TJrnlCDSFrame* TJrnlCDSFrame::Make(int kind, int formNumber) {
  jRequireApp().RequireRight(FacJrnl);
  TDataDef* dd = JrnlDataDef(kind);
  if (!dd)
    throw Exception(QStringLiteral("Sys Error: the journal's definitions are not made"));
  return Create<TJrnlCDSFrame>(kind, formNumber, dd);
}

void TJrnlCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  // A design instance stops before the handlers are connected.
  if (DesignInstance)
    return;
  // The clamp keeps an unexpected kind from reading past the three search fields.
  MstSearchField = QString::fromLatin1(kSearchFields[std::clamp(GetParams().Kind, 0, 2)]);
  DynCDS->OnCalcFields = [this](TDataSet* ds) { DynCDSCalcFields(ds); };
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  // A journal page is a page of a list read to its end, not a cut list.
  DynCDS->NoTopRecWarning = true;
  // The grouped kinds aggregate every line of the range on the server:
  // twice the normal command time-out (percent).
  if (MainDSD)
    MainDSD->TimeOut = 200;
}

void TJrnlCDSFrame::ApplyParams() {
  TJrnlParams& p = GetParams();
  QString order;
  // where_ is kept as a member because Totals later sums under exactly the condition the pages
  // were read with.
  JrnlBuildQuery(MainDSD, p.Kind, p.Rec, p.ArtParams(), where_, order);
  p.TakeTexts();
  DynCDS->SetWhereStr(where_);
  DynCDS->SetOrderByStr(order);
  DynCDS->MarkXMLStale();
  // The sums are read again with the next first page.
  openingShown_ = closingShown_ = false;
  totals_ = opening_ = {};
  sumsRead_ = totalsRead_ = false;
}

// Read at the first request and then kept until ApplyParams clears the flag, so paging, the
// closing rows and the footer share one query.
TJrnlSums TJrnlCDSFrame::Totals() const {
  if (!totalsRead_) {
    totals_ = JrnlTotals(DynCDS.get(), MainDSD, GetParams().Kind, where_);
    totalsRead_ = true;
  }
  return totals_;
}

// The footer covers the whole range plus the opening sums, whichever end they are shown at: lines
// of 200 and an opening of 1000 give 1200. opening_ is filled by DynCDSAfterOpen, so before the
// first page it counts as zero.
TJrnlSums TJrnlCDSFrame::FooterSums() const {
  TJrnlSums s = Totals();
  if (GetParams().Rec.TillSumState != 2) {
    s.Deb += opening_.Deb;
    s.Cre += opening_.Cre;
  }
  return s;
}

TReportDlg* TJrnlCDSFrame::CreateReportDlg() { return Create<TJrnlDlg>(this); }

void TJrnlCDSFrame::DoCreate() {
  TReportCDSFrame::DoCreate();
  // A day's row has no voucher to open.
  TZfdDBGrid* grid = SetUpLineListTools(
      this, GetParams().Kind != jkAggDay, "تغيير محتوي و محدوده گزارش",
      [this](TObject* sender) { btn_ViewClick(sender); }, [this](TObject* sender) { btn_FilterClick(sender); });
  if (!grid)
    return;
  // The handler draws each cell itself: the blank row stays empty.
  grid->SetDefaultDrawing(false);
  grid->OnDrawColumnCell = [this, grid](TObject*, const QRect& rect, int col, TColumn* column, TGridDrawState state) {
    const int kind = currentInt("tr_AccKeyEx");
    if (kind == JrnlBlankRow)
      return;  // drawn empty
    // The focused cell keeps its own colour so that the cursor stays visible on a sum row.
    if ((kind == JrnlOpeningRow || kind == JrnlInRangeRow) && !(state & (1u << gdFocused)))
      grid->Canvas()->setBrush(ColorToQColor(JrnlSumRowColor));
    grid->DefaultDrawColumnCell(rect, col, column, state);
  };
  // Only in this kind does a row stand for a single voucher line that can be dragged.
  if (GetParams().Kind == jkLines)
    dragSource_ = MakeLineDragSource(grid, this);
}

// A closed or empty data set, a missing field and a null value all give 0, which callers take as
// nothing there.
int TJrnlCDSFrame::currentInt(const char* field) const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  const TField* f = DynCDS->FindField(QString::fromLatin1(field));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

void TJrnlCDSFrame::DynCDSCalcFields(TDataSet* DataSet) {
  JrnlCalcNum(DataSet, GetParams().Kind, GetParams().ArtParams().AllDepts);
}

void TJrnlCDSFrame::DynCDSAfterOpen(TDataSet*) {
  TJrnlParams& p = GetParams();
  // The opening sums are the same for every page, so they are read with the first one and again
  // only after ApplyParams.
  if (!sumsRead_) {
    opening_ = JrnlOpeningSums(DynCDS.get(), p.Rec, p.ArtParams());
    sumsRead_ = true;
  }
  // Page 1 holds the first record, and a page with no more records to follow holds the last. The
  // totals go in as a function so that pages without closing rows do not trigger their query.
  const bool added = JrnlAddSumRows(
      *DynCDS, p.Rec, opening_, [this] { return Totals(); }, DynCDS->Page <= 1, !DynCDS->PacketPaging().MoreRecords);
  openingShown_ = added && p.Rec.TillSumState == 0;
  closingShown_ = added && p.Rec.TillSumState == 1;
}

void TJrnlCDSFrame::btn_ViewClick(TObject*) {
  if (GetParams().Kind == jkAggDay)
    return;
  const int artKey = currentInt("tr_EffArtKey");
  // The added sum rows have no voucher key and stop here, as does an empty journal.
  if (artKey < 1)
    return;
  const TArtParams& a = GetParams().ArtParams();
  // A line journal passes the key of the current line along; a summed row may stand for several
  // lines and passes -1.
  const int line = GetParams().Kind == jkLines ? currentInt("tr_Key") : 0;
  TArtDispatcher::ShowArt(artKey, a.AllDepts, line > 0 ? line : -1, Floating, a.Untotalize, currentInt("art_OwnerSW"),
                          a.Dept);
}

void TJrnlCDSFrame::btn_FilterClick(TObject*) { ChangeParams(); }

void TJrnlCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // Plain Enter opens the voucher. The key is set to 0 to mark it as used, and combinations with
  // Ctrl, Shift or Alt go on to the base class.
  if (key == 13 && !jHasModifier(shift)) {
    btn_ViewClick(this);
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

void TJrnlCDSFrame::WndProc(TMessage& message) {
  // Answers with the current row's account key, or 0 without a row. On an added row the answer is
  // that row's kind code, not an account.
  if (message.Msg == tmmAskAccKey) {
    message.Result = currentInt("tr_AccKeyEx");
    return;
  }
  TReportCDSFrame::WndProc(message);
}

void TJrnlCDSFrame::GridToExcelRow(bool& Export, TColor& Color) {
  const int kind = currentInt("tr_AccKeyEx");
  // The blank row is left out of the sheet; among closing rows it holds negative amounts that the
  // grid does not draw.
  if (kind == JrnlBlankRow)
    Export = false;
  else if (kind == JrnlOpeningRow || kind == JrnlInRangeRow)
    Color = JrnlSumRowColor;
}

void JrnlGetVData(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value) {
  if (!field)
    return;
  // Climbs the chain of owners from the asking component to the nearest journal frame or print
  // template. If neither is found, the value stays untouched.
  for (TComponent* c = comp ? comp : dynamic_cast<TComponent*>(Sender); c; c = c->Owner()) {
    if (auto* f = dynamic_cast<TJrnlCDSFrame*>(c)) {
      f->GetParams().GetTitleValue(field->ContentId, value);
      return;
    }
    if (auto* t = dynamic_cast<TJrnlPrnTmpl*>(c)) {
      t->Params->GetTitleValue(field->ContentId, value);
      return;
    }
  }
}

// ---- the content frame ----

VIVUR_DEFINE_CLASS(TJrnlContentFrame, TFrame, nullptr, [](TClassBuilder<TJrnlContentFrame>&) {})
VIVUR_DEFINE_CLASS(TJrnlDlg, TReportDlg, nullptr, [](TClassBuilder<TJrnlDlg>&) {})

namespace {

constexpr int kJWidth = 560, kJHeight = 400;
constexpr int kJMaxLevel = 20;

TLabel* jLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top) {
  auto* l = PlaceControl<TLabel>(owner, parent, name, kJWidth - 210, top + 2, 200, 20);
  l->SetCaption(u(caption));
  return l;
}

TComboBox* choices(TComponent* owner, TWinControl* parent, const char* name, int top, int width,
                   std::initializer_list<const char*> items) {
  // The right edge is fixed at kJWidth - 220, next to the labels, whatever the width: a box 240
  // wide runs from 100 to 340.
  auto* c = PlaceControl<TComboBox>(owner, parent, name, kJWidth - 220 - width, top, width, 24);
  c->SetStyle(csDropDownList);
  for (const char* i : items)
    c->Items()->Add(u(i));
  return c;
}

// The form number is stored in the item's object pointer, not as text; -1 tells that nothing is
// chosen.
int jComboKey(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

}  // namespace

void TJrnlContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, kJWidth, kJHeight);
  lbl_Mode = jLabel(this, this, "lbl_Mode", "گزارش حاوي", 10);
  cb_Mode = choices(this, this, "cb_Mode", 10, 240, {"حسابهاي عملياتي", "حسابهاي كل", "حسابهاي يك سطح خاص"});
  lbl_Level = jLabel(this, this, "lbl_Level", "حسابهاي سطح ", 42);
  edt_Level = PlaceControl<TZfdNumEdit>(this, this, "edt_Level", kJWidth - 300, 42, 80, 24);
  cb_IPL = PlaceControl<TCheckBox>(this, this, "cb_IPL", 10, 72, kJWidth - 20, 22);
  cb_IPL->SetCaption(u("به علاوه حسابهاي عملياتي سطوح قبل"));
  // A page without these choices leaves cb_Kind and cb_Zfd null, which is why Load, Check and Save
  // test them first.
  if (HasKindAndForm()) {
    lbl_Kind = jLabel(this, this, "lbl_Kind", "نحوه محاسبه", 106);
    cb_Kind = choices(this, this, "cb_Kind", 106, 240,
                      {"اخذ سرجمع برحسب اسناد", "اخذ سرجمع برحسب روزهاي سال", "بدون اخذ سرجمع"});
    lbl_Zfd = jLabel(this, this, "lbl_Zfd", "فرم گزارش ", 138);
    cb_Zfd = choices(this, this, "cb_Zfd", 138, 240, {});
    // Each kind has its own forms, so a change of kind refills the list, and the former form
    // number no longer applies.
    cb_Kind->OnChange = [this](TObject*) { FillForms(-1); };
  }
  rg_TillSumState = PlaceControl<TRadioGroup>(this, this, "rg_TillSumState", 10, 172, kJWidth - 20, 110);
  rg_TillSumState->SetCaption(u(" جمع عمليات تا ابتداي محدوده"));
  for (const char* s : {"در ابتداي گزارش منعكس شود", "در انتهاي گزارش منعكس شود", "در گزارش منعكس نشود"})
    rg_TillSumState->Items()->Add(u(s));
  lbl_TillSumStDate = PlaceControl<TLabel>(this, this, "lbl_TillSumStDate", 10, 292, kJWidth - 20, 40);
  lbl_TillSumStDate->SetCaption(
      u("عمليات پيش از ابتداي محدوده گزارش از تاريخ زير تا ابتداي محدوده گزارش محاسبه خواهد شد"));
  edt_TillSumStDate = PlaceControl<TZfdDateEdit>(this, this, "edt_TillSumStDate", kJWidth - 220, 336, 120, 24);
  cb_Mode->OnChange = [this](TObject*) { UpdateControls(); };
  rg_TillSumState->OnClick = [this](TObject*) { UpdateControls(); };
}

// Takes the kind from the combo box, so the index has to be set before this is called, as Load
// does.
void TJrnlContentFrame::FillForms(int formNumber) {
  const int kind = std::max(0, cb_Kind->ItemIndex());
  jRequireApp().FillFormDefCombo(JrnlFormKind(kind), cb_Zfd, formNumber);
}

// Index 2 means opposite things in the two groups: in cb_Mode it turns the level controls on, in
// rg_TillSumState it turns the date controls off.
void TJrnlContentFrame::UpdateControls() {
  const bool level = cb_Mode->ItemIndex() == 2;
  lbl_Level->SetEnabled(level);
  edt_Level->SetEnabled(level);
  cb_IPL->SetEnabled(level);
  const bool dated = rg_TillSumState->ItemIndex() != 2;
  lbl_TillSumStDate->SetEnabled(dated);
  edt_TillSumStDate->SetEnabled(dated);
}

void TJrnlContentFrame::Load(const TJ_StatusRec& rec, int kind, int formNumber, bool reportCreated) {
  cb_Mode->SetItemIndex(std::clamp(rec.LevelKind, 0, 2));
  edt_Level->SetAsInteger(rec.Level);
  cb_IPL->SetChecked(rec.IncludePrevLeaves);
  rg_TillSumState->SetItemIndex(std::clamp(rec.TillSumState, 0, 2));
  edt_TillSumStDate->SetDate(rec.TillSumStDate);
  if (cb_Kind) {
    cb_Kind->SetItemIndex(std::clamp(kind, 0, 2));
    FillForms(formNumber);
    // An open journal keeps its kind and form.
    for (TControl* c : {static_cast<TControl*>(lbl_Kind), static_cast<TControl*>(cb_Kind),
                        static_cast<TControl*>(lbl_Zfd), static_cast<TControl*>(cb_Zfd)})
      c->SetEnabled(!reportCreated);
  }
  UpdateControls();
}

void TJrnlContentFrame::Check() const {
  // The level is tested only when it is in use, so a stale number under another mode does not
  // block the dialog. Valid levels run from 1 to kJMaxLevel, both included.
  if (cb_Mode->ItemIndex() == 2) {
    const int level = edt_Level->GetAsInteger();
    if (level < 1 || level > kJMaxLevel)
      throw Exception(u(SJrnlBadLevel));
  }
  // A disabled box belongs to an open journal whose form is settled, and an empty list offers
  // nothing to choose; both pass.
  if (cb_Zfd && cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    throw Exception(u(SJrnlNoForm));
}

// Without a level mode, Level and IncludePrevLeaves keep what the record held, and a start date is
// dropped to zero when the earlier sums are not shown. With the kind box missing or disabled, the
// caller's kind and form number are left as they were.
void TJrnlContentFrame::Save(TJ_StatusRec& rec, int& kind, int& formNumber) const {
  rec.LevelKind = std::max(0, cb_Mode->ItemIndex());
  if (rec.LevelKind == 2) {
    rec.Level = edt_Level->GetAsInteger();
    rec.IncludePrevLeaves = cb_IPL->Checked();
  }
  rec.TillSumState = std::max(0, rg_TillSumState->ItemIndex());
  rec.TillSumStDate = rec.TillSumState == 2 ? 0 : edt_TillSumStDate->GetDate();
  if (cb_Kind && cb_Kind->Enabled()) {
    kind = std::max(0, cb_Kind->ItemIndex());
    formNumber = std::max(0, jComboKey(cb_Zfd));
  }
}

// ---- the dialog ----

void TJrnlDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetCaption(u(SJrnlTitle));
  SetClientWidth(kJWidth + 40);
  SetClientHeight(kJHeight + 100);
  PageCtrl = MakeControl<TPageControl>(this, this, QStringLiteral("PageCtrl"));
  PageCtrl->SetBounds(6, 6, kJWidth + 28, kJHeight + 40);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TJrnlContentFrame>(this, ts_Content, "ContentFrame");
  ts_Range = AddPage(this, PageCtrl, "ts_Range", "محدوده");
  RangeFrame = FillPage<TBal4RangeFrame>(this, ts_Range, "RangeFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TJrnlDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->Check();
  // The range is tested after the content page, so a fault there is reported first.
  RangeFrame->ValidateRange();
}

void TJrnlDlg::Load(const TJ_StatusRec& rec, int kind, int formNumber, const TArtParams& artParams) {
  ContentFrame->Load(rec, kind, formNumber, ReportCreated);
  RangeFrame->LoadRange(artParams);
}

void TJrnlDlg::Save(TJ_StatusRec& rec, int& kind, int& formNumber, TArtParams& artParams) const {
  ContentFrame->Save(rec, kind, formNumber);
  RangeFrame->SaveRange(artParams);
}

void TJrnlDlg::ParamsToControls(TComponent* reportFrame) {
  // The cast is unchecked: the dialog is meant to be run by the journal frame that creates it in
  // CreateReportDlg. ShowJrnl has no frame yet and calls Load and Save directly.
  const TJrnlParams& p = static_cast<TJrnlCDSFrame*>(reportFrame)->GetParams();
  Load(p.Rec, p.Kind, p.ZfdNum, p.ArtParams());
}

void TJrnlDlg::ControlsToParams(TComponent* reportFrame) {
  TJrnlParams& p = static_cast<TJrnlCDSFrame*>(reportFrame)->GetParams();
  // Kind and form go into local variables and are not written back, since an open journal keeps
  // both; only the record and the range change.
  int kind = p.Kind, form = p.ZfdNum;
  Save(p.Rec, kind, form, p.ArtParams());
}

// ---- the menu entry ----

void ShowJrnl() {
  TAccCltApp& app = jRequireApp();
  // Asked here so that a user without the right does not see the dialog; Make asks again for
  // callers that come another way.
  app.RequireRight(FacJrnl);
  TJ_StatusRec rec = TJ_StatusRec::Default();
  int kind = app.GetSettings() ? std::clamp(app.GetSettings()->JrnlKind, 0, 2) : 0;
  int form = -1;
  TArtParams artParams(TArtParams::LimitToUsable);
  {
    auto* dlg = Create<TJrnlDlg>(nullptr);
    // Frees the dialog on every way out of the block: cancel, an exception, or the normal end
    // before the journal is made.
    struct FreeDlg {
      TJrnlDlg* d;
      ~FreeDlg() { d->Free(); }
    } freeDlg{dlg};
    dlg->Load(rec, kind, form, artParams);
    if (dlg->ShowModal() != mrOk)
      return;
    dlg->Save(rec, kind, form, artParams);
  }
  TJrnlCDSFrame* f = TJrnlCDSFrame::Make(kind, form);
  try {
    // The settings have to be in place before RunReport. The range is assigned into the frame's
    // own object because the local one ends with this function.
    f->GetParams().Rec = rec;
    f->GetParams().ArtParams().Assign(artParams);
    f->RunReport(false, false);
  } catch (...) {
    // If the report fails to run, the half-made frame is freed before the exception goes on, so no
    // empty journal stays behind.
    f->Free();
    throw;
  }
}

void RegisterJrnlCommands() {
  RegisterMainCommand(QStringLiteral("mi_Jrnl"), [] { ShowJrnl(); });
}
