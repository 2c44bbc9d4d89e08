/*
 * Turns what a user picks for a payroll worksheet or report into SQL: the parameter blocks add
 * conditions to a where clause or rewrite the main-record and back-pay joins of a dataset
 * definition. Key lists share a convention: "AA" stands for all, an empty list for no condition
 * and "-1" for no match, and "AA" is resolved in place just before a condition is built.
 * UpdateCaptions must run before GetReportVariable, which hands out stored texts. The master
 * classes pick one person or organisational unit, or a range, and step to the neighbour; the last
 * method formats a single field value.
 */
#include "payroll/screens/ui/WageVQParams.h"

#include "client/AccHU.h"
#include "client/RequestEval.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/OrvaFormatter.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/WAffectedMainKeys.h"
#include "payroll/runtime/ui/WCltCPUEnv.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WKeyList.h"
#include "payroll/screens/ui/WScreensQuery.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

namespace {

QString wvqText(const char* utf8) { return QString::fromUtf8(utf8); }

// "AA" resolved by a count of the runs of the months.
QString wvqResolveLogs(const char* countSql, int fromMonth, int toMonth, const QString& keys) {
  // A list of chosen keys passes through as it is. For "AA" with three runs in the months the
  // result is empty, so no condition is added; with none it is "-1", so a condition is still
  // written and matches no run.
  if (keys != QLatin1String("AA"))
    return keys;
  int count = 0;
  WFirstFreeRow(QString::fromLatin1(countSql), {fromMonth, toMonth},
                [&](TOrvaCDS& ds) { count = ds.Fields()[0]->AsInteger(); });
  return count > 0 ? QString() : QStringLiteral("-1");
}

// A caption as a report variable: a visible text of the main currency.
void wvqVariable(TDataDef* dd, const QString& caption, int contentId, TDDUsageCtrl usage) {
  TVivURParams::AddDataDefVirtualField(dd, caption, contentId, true, true, 0, dftWideString, usage);
}

// Null when the definition has no mi_Month field, so the caller must test the result, unlike that
// of wvqMainJoin, which throws.
TDDField* wvqMonthField(TDataSetDef* def) { return def->FindField(QStringLiteral("mi_Month")); }

TDSDJoinTable* wvqMainJoin(TDataSetDef* def) {
  TDSDJoinTable* jt = def->FindJoinTable(QStringLiteral("_WMainInf"));
  if (!jt)
    throw Exception(QStringLiteral("Sys Error: the main salary join is missing (TWMainParams)."));
  return jt;
}

// Takes back what ApplyToMonthRange put into the definition. A month table left from an earlier
// range would otherwise go on repeating the persons once for each month.
void wvqDropMonths(TDataSetDef* def) {
  if (def->FindJoinTable(QString::fromLatin1(SWMonthsTable)))
    def->RemoveJoinTable(QString::fromLatin1(SWMonthsTable));
  def->SQLPrefix.clear();
}

// Abort leaves by an exception, so nothing after a call runs. The StepMaster methods rely on this
// to keep the present master when there is no neighbour.
void wvqInfo(const char* text) {
  ShowMessageDlg(wvqText(text), mtInformation, MsgBtn(mbOK));
  Abort();
}

TSettings& wvqSettings() {
  TSettings* s = TVivURParams::App().GetSettings();
  if (!s)
    throw Exception(QStringLiteral("Sys Error: no user settings (TWageVQParams)."));
  return *s;
}

}  // namespace

// ---- TWageVQParams ----

bool TWageVQParams::FillDeptNames(TStrings* list, int facility) {
  list->Clear();
  TAccCltApp& a = App();
  TOrvaCDS* ds = a.DeptsDS();
  if (!ds->Active())
    ds->Open();
  // A holder of the facility sees all departments, another user just those with an auxDepts item
  // of their own. One department held back makes the result false; an empty table leaves it true.
  const bool all = a.HasRight(facility);
  bool allVisible = true;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int num = ds->GetFieldInt(QStringLiteral("dpt_Num"));
    if (all || a.GetUserInf().HasAuxItem(auxDepts, num))
      list->AddObject(ds->GetFieldStr(QStringLiteral("dpt_Name")), LookupKeyObject(num));
    else
      allVisible = false;
  }
  return allVisible;
}

// Same walk and rights as FillDeptNames, but giving numbers: of departments 1, 2 and 5 with 2 held
// back, the result is "1,5" and all is false. With no departments the list is empty while all is
// true, so a caller must test the list first.
QString TWageVQParams::GetDeptNumList(int facility, bool& all) {
  TAccCltApp& a = App();
  TOrvaCDS* ds = a.DeptsDS();
  if (!ds->Active())
    ds->Open();
  const bool any = a.HasRight(facility);
  all = true;
  QStringList nums;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int num = ds->GetFieldInt(QStringLiteral("dpt_Num"));
    if (any || a.GetUserInf().HasAuxItem(auxDepts, num))
      nums << QString::number(num);
    else
      all = false;
  }
  return nums.join(QLatin1Char(','));
}

QString TWageVQParams::GetUserDeptNumList() {
  const TUserInf& u = App().GetUserInf();
  QStringList nums;
  // Only auxDepts entries with Grant off are taken, and a number that occurs twice is listed once.
  for (int i = 0; i < u.AuxList.Count(); ++i)
    if (u.AuxList[i].Id == auxDepts && !u.AuxList[i].Grant && !nums.contains(QString::number(u.AuxList[i].Data)))
      nums << QString::number(u.AuxList[i].Data);
  return nums.join(QLatin1Char(','));
}

// The list must hold at least two items: one of the first two has to be checked, and the error
// text names both.
void TWageVQParams::CheckStatesChecked(const TCheckListBox* list) {
  if (list->Checked(0) || list->Checked(1))
    return;
  throw Exception(FormatV(wvqText(SWStatesNotChecked), list->Items()->Strings(0), list->Items()->Strings(1)));
}

QString TWageVQParams::ResolveBPLogKeys(int fromMonth, int toMonth, const QString& keys) {
  return wvqResolveLogs("Count(bpl_Key) from _WBPLog where (bpl_Month >= ?) and (bpl_Month <= ?)", fromMonth, toMonth,
                        keys);
}

QString TWageVQParams::ResolveMainLogKeys(int fromMonth, int toMonth, const QString& keys) {
  return wvqResolveLogs("Count(ml_Key) from _WMainLog where (ml_Month >= ?) and (ml_Month <= ?)", fromMonth, toMonth,
                        keys);
}

// A bound not above 0 is open: (5, 0) reads as from 5 to the end, and (0, 0) as from the beginning
// to the end.
QString TWageVQParams::FormatNumRange(int64_t fromNum, int64_t toNum) {
  return QStringLiteral("از %1 تا %2")
      .arg(fromNum > 0 ? QString::number(fromNum) : QStringLiteral("ابتدا"),
           toNum > 0 ? QString::number(toNum) : QStringLiteral("انتها"));
}

QString TWageVQParams::FormatMonthRange(int fromMonth, int toMonth) {
  TAccCltApp& a = App();
  // Both texts go in by a single arg call, so a percent sign inside the first month text cannot be
  // taken for the place of the second.
  return QStringLiteral("از %1 تا %2")
      .arg(fromMonth > 0 ? a.GetWageMonthText(fromMonth) : QStringLiteral("ابتدا"),
           toMonth > 0 ? a.GetWageMonthText(toMonth) : QStringLiteral("انتها"));
}

QString TWageVQParams::BPStateCaption(int state) {
  switch (state) {
    case 0: return QStringLiteral("آخرين حقوق ثبت شده");
    case 1: return QStringLiteral("تفاوت ناشي از معوقه");
    case 2: return QStringLiteral("وضعيت پيش از معوقه");
    default: return QString();
  }
}

QString TWageVQParams::HasMainDataCaption(int mode) {
  switch (mode) {
    case 0: return QStringLiteral("تمام موارد");
    case 1: return QStringLiteral("فقط حقوقهاي محاسبه شده");
    case 2: return QStringLiteral("فقط رکوردهاي \"داراي\" اطلاعات حقوق");
    default: return QString();
  }
}

// Gives a derived table with one wm_Month row per month, which ApplyToMonthRange joins to the
// persons. The bounds may come in either order: (5, 3) is read as 3 to 5.
QString TWageVQParams::MonthsTableSQL(int fromMonth, int toMonth) {
  if (toMonth < fromMonth)
    std::swap(fromMonth, toMonth);
  // Month 0 is no month: a range that holds it has one month less.
  const bool acrossZero = fromMonth <= 0 && toMonth >= 0;
  // From 3 to 5 this is 2 + 1 = 3 months. From -2 to 3 it is 5 + 0 = 5, namely -2, -1, 1, 2 and 3.
  const int count = toMonth - fromMonth + (acrossZero ? 0 : 1);
  // After the swap only the range 0 to 0 ends here. The table stays valid SQL with its wm_Month
  // column, but has no rows.
  if (count <= 0)
    return QStringLiteral("(select 0 as wm_Month where 1 = 0) WMonths");
  // Up to the terms a compound select may have on SQLite, the months one by
  // one: the planners know how many rows they are. A table of digits
  // filtered to the range looks like more rows to SQLite, which then read
  // the persons once for each digit under the read confinement's views.
  if (count <= 400) {
    QStringList rows;
    // A union takes its column name from its first select, so only that one names wm_Month. The
    // test is on the empty list and not on m == fromMonth, because fromMonth may be 0 and is then
    // skipped.
    for (int m = fromMonth; m <= toMonth; ++m)
      if (m != 0)
        rows << (rows.isEmpty() ? QStringLiteral("select %1 as wm_Month").arg(m) : QStringLiteral("select %1").arg(m));
    return QLatin1Char('(') + rows.join(QStringLiteral(" union all ")) + QStringLiteral(") WMonths");
  }
  // Counts the decimal digits of the highest index, count - 1. For 401 months that is 400, so
  // three digits; for 1000 months it is 999, still three.
  int digits = 1;
  for (int n = count - 1; n >= 10; n /= 10)
    ++digits;
  static const QString tens = QStringLiteral(
      "(select 0 as wm_D union all select 1 union all select 2 union all select 3 union all select 4 union all "
      "select 5 union all select 6 union all select 7 union all select 8 union all select 9)");
  QStringList sum, from;
  int weight = 1;
  // Each digit gets its own copy of the ten-row table, d0, d1 and so on. For three digits the
  // index is d0.wm_D + 10 * d1.wm_D + 100 * d2.wm_D, which gives each number from 0 to 999 once.
  for (int i = 0; i < digits; ++i, weight *= 10) {
    sum << (weight == 1 ? QStringLiteral("d%1.wm_D").arg(i) : QStringLiteral("%1 * d%2.wm_D").arg(weight).arg(i));
    from << tens + QStringLiteral(" d%1").arg(i);
  }
  // Index 0 stands for fromMonth. In a range across zero, the indexes from month 0 onwards move up
  // by one: with fromMonth -100, index 99 gives -1 and index 100 gives 1 instead of 0. The
  // parentheses keep a negative fromMonth valid after the plus sign.
  const QString month =
      acrossZero ? QStringLiteral("case when wm_I + (%1) >= 0 then wm_I + (%1) + 1 else wm_I + (%1) end").arg(fromMonth)
                 : QStringLiteral("wm_I + (%1)").arg(fromMonth);
  // The digit tables make 1000 rows for three digits, and wm_I < count cuts them to the months
  // wanted. The first arg call fills three places at once and leaves the fourth for the count.
  return QStringLiteral("(select %1 as wm_Month from (select %2 as wm_I from %3) WMI where wm_I < %4) WMonths")
      .arg(month, sum.join(QStringLiteral(" + ")), from.join(QStringLiteral(", ")))
      .arg(count);
}

// ---- TWFixParams ----

void TWFixParams::Assign(const TWFixParams& s) {
  // The captions are not copied, so UpdateCaptions has to run on the target before its report
  // variables are read.
  FromNum = s.FromNum;
  ToNum = s.ToNum;
  NameSearch = s.NameSearch;
  SearchFromStart = s.SearchFromStart;
}

void TWFixParams::AddWhere(QString& where) {
  if (FromNum > 0)
    AddAndCondition(where, QStringLiteral("fi_Num >= %1").arg(FromNum));
  if (ToNum > 0)
    AddAndCondition(where, QStringLiteral("fi_Num <= %1").arg(ToNum));
  if (NameSearch.isEmpty())
    return;
  // Works on a copy, since replace changes the string in place and NameSearch is still needed for
  // the caption. "Ali Reza" becomes "Ali Reza%" when searched from the start, else "%Ali%Reza%",
  // where anything may stand between the words.
  QString text = NameSearch;
  const QString pattern = SearchFromStart
                              ? text + QLatin1Char('%')
                              : QLatin1Char('%') + text.replace(QLatin1Char(' '), QLatin1Char('%')) + QLatin1Char('%');
  // The quoting doubles the text's quotes; its "%" and "_" stay the
  // pattern's own, as the users have always typed them.
  AddAndCondition(where, QStringLiteral("fi_Surname_Name like N") + SqlText(pattern));
}

void TWFixParams::AddReportVariables(TDataDef* dd) {
  wvqVariable(dd, QStringLiteral("محدوده شماره پرسنلي"), 300, ducFree);
  wvqVariable(dd, QStringLiteral("عبارت جستجو در نام خانوادگي، نام"), 301, ducFree);
}

void TWFixParams::GetReportVariable(int contentId, QVariant& value) {
  // An id of another block leaves value untouched, so several blocks can be asked in turn with the
  // same variable. The ids must match those given in AddReportVariables.
  if (contentId == 300)
    value = FixNumRangeCaption;
  else if (contentId == 301)
    value = NameSearchCaption;
}

void TWFixParams::UpdateCaptions() {
  FixNumRangeCaption = FormatNumRange(FromNum, ToNum);
  NameSearchCaption = NameSearch;
  if (!NameSearch.isEmpty() && SearchFromStart)
    NameSearchCaption += QStringLiteral(" (فقط در ابتداي عبارت)");
}

// ---- TWDeptOUParams ----

TWDeptOUParams::TWDeptOUParams(int deptColumnKind, int allDeptsFacility, bool forReport)
    : DeptColumnKind(deptColumnKind), AllDeptsFacility(allDeptsFacility), ForReport(forReport) {
  const TSettings& s = wvqSettings();
  // "AA" is kept as a mark here and becomes a real list only in ResolveDepts. Without the setting,
  // the list starts with the departments from the user's own entries.
  DeptNums = (forReport ? s.WAllDepts_Rep : s.WAllDepts_Inf) ? QStringLiteral("AA") : GetUserDeptNumList();
}

void TWDeptOUParams::Assign(const TWDeptOUParams& s) {
  // Only the user's choices are copied. The column kind, the facility and the report flag belong
  // to the screen that made the target and stay as they are.
  DeptNums = s.DeptNums;
  OUCodeFrom = s.OUCodeFrom;
  OUCodeTo = s.OUCodeTo;
  OUCodePattern = s.OUCodePattern;
}

void TWDeptOUParams::ResolveDepts() {
  if (DeptNums != QLatin1String("AA"))
    return;
  bool all = false;
  const QString list = GetDeptNumList(AllDeptsFacility, all);
  // The empty list is tested first, because all is true also when there are no departments. No
  // visible department gives "-1", all of them give an empty list and so no condition, and a part
  // gives its numbers. The result replaces "AA", so a second call does nothing.
  DeptNums = list.isEmpty() ? QStringLiteral("-1") : all ? QString() : list;
}

// Kind 1 reads the department of the main record, kind 2 the same with the person's own as
// fallback, and any other kind the person's own. GetOUCodeExpr and MarkJoinTables must follow the
// same kinds.
QString TWDeptOUParams::GetDeptExpr() const {
  switch (DeptColumnKind) {
    case 1: return QStringLiteral("mi_Dept");
    case 2: return QStringLiteral("IsNull(mi_Dept, fi_Dept)");
    default: return QStringLiteral("fi_Dept");
  }
}

QString TWDeptOUParams::GetOUCodeExpr() const {
  switch (DeptColumnKind) {
    case 1: return QStringLiteral("OUMA.ou_Code");
    case 2: return QStringLiteral("IsNull(OUMA.ou_Code, OUFI.ou_Code)");
    default: return QStringLiteral("OUFI.ou_Code");
  }
}

void TWDeptOUParams::AddWhere(QString& where) { AddWhereFor(GetDeptExpr(), GetOUCodeExpr(), where); }

void TWDeptOUParams::AddWhereFor(const QString& deptExpr, const QString& ouCodeExpr, QString& where) {
  // Has to come before the test below, as an unresolved "AA" is not empty and would be written
  // into the SQL list as a key.
  ResolveDepts();
  if (!DeptNums.isEmpty())
    AddAndCondition(where, QStringLiteral("%1 in (%2)").arg(deptExpr, WCheckedKeyList(DeptNums)));
  // Through the quoting: a quote in a code is a character of it. The
  // inventory parameters' form (from, to, pattern), which this class
  // inherits, not the general one's (pattern, to, from).
  AddCodeRangeCond(where, ouCodeExpr, OUCodeFrom, OUCodeTo, OUCodePattern);
}

// The code conditions name the aliases OUFI and OUMA, so the joins behind them must be in the
// statement even when no chosen column reads them. Kind 2 needs both, because its expression falls
// back from one to the other. A join the definition lacks is passed over.
void TWDeptOUParams::MarkJoinTables(TDataSetDef* def) {
  if (!HasOUCodes())
    return;
  auto mark = [def](const char* name) {
    if (TDSDJoinTable* jt = def->FindJoinTable(QLatin1String(name)))
      jt->AlwaysJoint = true;
  };
  if (DeptColumnKind == 0 || DeptColumnKind == 2)
    mark("_WOrgUnits OUFI");
  if (DeptColumnKind == 1 || DeptColumnKind == 2)
    mark("_WOrgUnits OUMA");
}

void TWDeptOUParams::AddOUJoin(const QString& keyExpr, QString& sql) const {
  // The text begins without a space and ends with one, so sql must already end in a blank and
  // further joins can follow directly.
  if (HasOUCodes())
    sql += QStringLiteral("left outer join _WOrgUnits on ou_Key = %1 ").arg(keyExpr);
}

// ---- TWMainParams ----

TWMainParams::TWMainParams(bool simplified, bool forReport) : Simplified(simplified), ForReport(forReport) {
  const TSettings& s = wvqSettings();
  HasMainDataMode = forReport ? s.WHasMainData_Rep : s.WHasMainData_Inf;
}

void TWMainParams::Assign(const TWMainParams& s) {
  HasMainDataMode = s.HasMainDataMode;
  MainLogKeys = s.MainLogKeys;
  HideBPedRecs = s.HideBPedRecs;
  ArtStates = s.ArtStates;
}

void TWMainParams::AddWhere(QString& where) {
  // Mode 1 keeps rows that found a main record. Mode 2 also wants mi_IsClear to be 0, and a row
  // without a main record counts as 1 and drops out.
  if (HasMainDataMode == 1)
    AddAndCondition(where, QStringLiteral("mi_Key is not null"));
  else if (HasMainDataMode == 2)
    AddAndCondition(where, QStringLiteral("IsNull(mi_IsClear, 1) = 0"));
  // The null test keeps rows without a main record, whose count reads as 0.
  if (!Simplified && HideBPedRecs)
    AddAndCondition(where, QStringLiteral("IsNull(mi_BPInfCount, 0) = 0"));
}

void TWMainParams::AddMainLogCond(int fromMonth, int toMonth, QString& where) {
  // The resolved list is stored back, so the months matter only while MainLogKeys is still "AA";
  // later calls use the stored list.
  MainLogKeys = ResolveMainLogKeys(fromMonth, toMonth, MainLogKeys);
  if (!MainLogKeys.isEmpty())
    AddAndCondition(where, QStringLiteral("mi_MainLogKey in (%1)").arg(WCheckedKeyList(MainLogKeys)));
}

void TWMainParams::AddArtStateCond(QString& where) const {
  // 1 keeps main records with an mi_ArtKey, 2 those without one, and any other value adds no
  // condition.
  if (ArtStates == 1)
    AddAndCondition(where, QStringLiteral("mi_ArtKey is not null"));
  else if (ArtStates == 2)
    AddAndCondition(where, QStringLiteral("mi_ArtKey is null"));
}

void TWMainParams::ApplyToMonth(int month, TDataSetDef* def) {
  // The control report's rows are the server's computation: nothing to
  // join and nothing to drop afterwards.
  if (Simplified)
    return;
  // For month 14 the join reads (mi_FixKey = fi_Key) and (mi_Month = 14), and mi_Month is selected
  // as the constant 14. A person without a main record thus still shows the month instead of null.
  setMainJoin(def, QStringLiteral("(mi_FixKey = fi_Key) and (mi_Month = %1)").arg(month), month, month,
              QString::number(month));
}

// The main records' join: its condition with the runs' and vouchers'
// conditions, and what mi_Month reads (empty: the record's own month).
void TWMainParams::setMainJoin(TDataSetDef* def, QString exp, int fromMonth, int toMonth, const QString& monthExpr) {
  TDSDJoinTable* jt = wvqMainJoin(def);
  // The run and voucher conditions go into the join and not into the where clause, so they decide
  // which main record is joined. Whether a row without one stays is left to AddWhere.
  AddMainLogCond(fromMonth, toMonth, exp);
  AddArtStateCond(exp);
  // Replaces the whole condition, so a definition can be prepared again for another month, and
  // anything extra must be added after this call.
  jt->JoinExp = exp;
  if (TDDField* f = wvqMonthField(def))
    f->SQLExpr = monthExpr;
}

void TWMainParams::ApplyToMonthDepts(int month, const QString& depts, TDataSetDef* def) {
  if (Simplified)
    return;
  // Comes first because it overwrites JoinExp; the department condition is then added to the fresh
  // text. An empty depts adds nothing.
  ApplyToMonth(month, def);
  if (!depts.isEmpty())
    AddAndCondition(wvqMainJoin(def)->JoinExp, QStringLiteral("mi_Dept in (%1)").arg(WCheckedKeyList(depts)));
}

void TWMainParams::ApplyToMonthRange(int fromMonth, int toMonth, TDataSetDef* def) {
  // A single month needs no month table. One left by an earlier range is removed before the plain
  // month join is set.
  if (fromMonth == toMonth) {
    wvqDropMonths(def);
    ApplyToMonth(fromMonth, def);
    return;
  }
  const QString name = QString::fromLatin1(SWMonthsTable);
  TDSDJoinTable* months = def->FindJoinTable(name);
  if (!months) {
    // Goes in at index 0 so that the month table stands before the main join, whose condition
    // reads wm_Month. With 1 = 1 each person meets each month: 10 persons over 3 months give 30
    // rows before other conditions. A later call finds this join and only renews its SQL.
    months = static_cast<TDSDJoinTable*>(def->JoinTables()->Insert(0));
    months->TableName = name;
    months->JoinKind = jkInner;
    months->JoinExp = QStringLiteral("1 = 1");
    months->AlwaysJoint = true;
  }
  // One row per month of the range, whatever the backend.
  months->TableSQL = MonthsTableSQL(fromMonth, toMonth);
  def->SQLPrefix.clear();
  setMainJoin(def, QStringLiteral("(mi_FixKey = fi_Key) and (mi_Month = wm_Month)"), fromMonth, toMonth,
              QStringLiteral("wm_Month"));
}

void TWMainParams::ApplyMonthRangeFilter(int fromMonth, int toMonth, TDataSetDef* def) {
  // Unlike ApplyToMonthRange this makes no row per month: the join takes the main records that
  // exist within the bounds, and mi_Month reads each record's own month through the empty
  // expression.
  wvqDropMonths(def);
  setMainJoin(
      def, QStringLiteral("(mi_FixKey = fi_Key) and (mi_Month >= %1) and (mi_Month <= %2)").arg(fromMonth).arg(toMonth),
      fromMonth, toMonth, QString());
}

void TWMainParams::ApplyToBPWRInf(int fromMonth, int toMonth, TDataSetDef* def) {
  wvqDropMonths(def);
  // The row itself names its main record, so the join has no month condition. The months only
  // serve to resolve "AA" in the run list.
  setMainJoin(def, QStringLiteral("bpwri_MainKey = mi_Key"), fromMonth, toMonth, QString());
}

void TWMainParams::AddReportVariables(TDataDef* dd) {
  wvqVariable(dd, QStringLiteral("گزارش شامل (کنترل وجود اطلاعات اصلي حقوق)"), 310, ducFree);
}

void TWMainParams::GetReportVariable(int contentId, QVariant& value) {
  if (contentId == 310)
    value = MainDataCaption;
}

void TWMainParams::UpdateCaptions() { MainDataCaption = HasMainDataCaption(HasMainDataMode); }

// ---- TWBPParams and TWBP_Fix_Params ----

TWBPParams::TWBPParams(bool forReport) : ForReport(forReport) {
  // Only a report starts from the user's setting; elsewhere MainState keeps its initial value.
  if (forReport)
    MainState = uint8_t(wvqSettings().WRTMainState);
}

void TWBPParams::Assign(const TWBPParams& s) {
  MainState = s.MainState;
  BPLogKeys = s.BPLogKeys;
  BPDataOnly = s.BPDataOnly;
  BPArtStates = s.BPArtStates;
}

void TWBPParams::AddWhere(QString& where) {
  // Reads the back-pay join, so it depends on ApplyToDataSetDef, which forces that join in when
  // BPDataOnly is set.
  if (BPDataOnly)
    AddAndCondition(where, QStringLiteral("mi_DMKey is not null"));
}

void TWBPParams::ApplyToDataSetDef(int fromMonth, int toMonth, TWDataSetDef* def) {
  // Resolved before use and stored back, as in AddMainLogCond. An empty list then means back pay
  // of all runs, and is passed on as an empty string.
  BPLogKeys = ResolveBPLogKeys(fromMonth, toMonth, BPLogKeys);
  def->SetBPSubQueryByMain(BPLogKeys.isEmpty() ? QString() : WCheckedKeyList(BPLogKeys), BPArtStates);
  def->SetRunTimeMode(MainState);
  // The condition of the rows with back pay reads the back-pay join.
  if (TDSDJoinTable* jt = def->FindJoinTable(QStringLiteral("_BPSQ")))
    jt->AlwaysJoint = BPDataOnly;
}

void TWBPParams::AddReportVariables(TDataDef* dd) {
  wvqVariable(dd, QStringLiteral("وضعيت اطلاعات اصلي حقوق (در رابطه با معوقه)"), 320, ducFree);
}

void TWBPParams::GetReportVariable(int contentId, QVariant& value) {
  if (contentId == 320)
    value = MainStateCaption;
}

void TWBPParams::UpdateCaptions() { MainStateCaption = BPStateCaption(MainState); }

void TWBP_Fix_Params::Assign(const TWBP_Fix_Params& s) {
  FromMonth = s.FromMonth;
  ToMonth = s.ToMonth;
  BPLogKeys = s.BPLogKeys;
  BPArtStates = s.BPArtStates;
}

// The counterpart of TWBPParams::ApplyToDataSetDef for back pay linked to the person: the
// sub-query gets the month bounds as well, and neither the run-time mode nor the joins are touched
// here.
void TWBP_Fix_Params::ApplyToDataSetDef(TWDataSetDef* def) {
  BPLogKeys = ResolveBPLogKeys(FromMonth, ToMonth, BPLogKeys);
  def->SetBPSubQueryByFix(BPLogKeys.isEmpty() ? QString() : WCheckedKeyList(BPLogKeys), FromMonth, BPArtStates,
                          ToMonth);
}

// ---- TWTransParams ----

TWTransParams::TWTransParams(int transKindKey, bool forReport) : TransKindKey(transKindKey), ForReport(forReport) {
  // Must come before the start date is chosen, since IsContract is read from the kind. The key -1
  // means no single kind, and nothing is loaded for it.
  if (TransKindKey != -1)
    LoadTransKind();
  if (forReport && wvqSettings().WTRConfirmedOnly)
    ConfirmState = 1;
  if (!IsContract) {
    // The payroll year of the last posted month (month 1 without one).
    const int m = TWCltCPUEnv::ReadLastPostedMonth();
    // Goes back to the first month of a block of twelve: month 17 gives 17 - 16 % 12 = 13, and
    // month 12 gives 1. With 0, the remainder of -1 is -1 in C++, so the result is 1. Contract
    // kinds keep FromDate as initialised.
    FromDate = App().GetWageMonthStart(m - (m - 1) % 12);
  }
}

void TWTransParams::Assign(const TWTransParams& s) {
  // Two different definite kinds may not be mixed, while -1 on either side goes with any kind. The
  // target keeps its own TransKindKey, and the captions are not copied.
  if (TransKindKey != -1 && s.TransKindKey != -1 && TransKindKey != s.TransKindKey)
    throw Exception(QString::fromLatin1(SWTransKindMismatch));
  FromDate = s.FromDate;
  ToDate = s.ToDate;
  FromSeriesNum = s.FromSeriesNum;
  ToSeriesNum = s.ToSeriesNum;
  ConfirmState = s.ConfirmState;
  ArtState = s.ArtState;
}

void TWTransParams::LoadTransKind() {
  const bool found = WFirstFreeRow(
      QStringLiteral("trk_Code, trk_DefSeries, trk_Name, trk_IsContract, trk_Restricted from _WTransKinds "
                     "where trk_Key = ?"),
      {TransKindKey}, [&](TOrvaCDS& ds) {
        TransKindCode = ds.GetFieldInt(QStringLiteral("trk_Code"));
        DefSeries = ds.GetFieldInt(QStringLiteral("trk_DefSeries"));
        TransKindName = ds.GetFieldStr(QStringLiteral("trk_Name"));
        IsContract = ds.FieldByName(QStringLiteral("trk_IsContract"))->AsInteger() != 0;
        Restricted = ds.FieldByName(QStringLiteral("trk_Restricted"))->AsInteger() != 0;
      });
  // Tested outside the callback, because that is not called at all when the statement gives no
  // row.
  if (!found)
    throw Exception(wvqText(SWTransKindNotFound));
  // The right is asked for only after the row is read, as the kind itself says whether it is
  // restricted. It is asked for on each load, thus also from GetAffectedMainKeys.
  if (Restricted)
    App().RequireWTransKindRight(TransKindKey);
}

void TWTransParams::AddWhere(QString& where) {
  AddDateRangeCond(where, QStringLiteral("wtr_EffDate"), FromDate, ToDate);
  // The two calls differ in the last argument: false for the lower bound, true for the upper.
  // Series and number are given together, since a number alone does not place an event.
  AddSeriesNumBoundCond(where, FromSeriesNum, QStringLiteral("wtr_Series"), QStringLiteral("wtr_Num"), false);
  AddSeriesNumBoundCond(where, ToSeriesNum, QStringLiteral("wtr_Series"), QStringLiteral("wtr_Num"), true);
  if (ConfirmState == 1)
    AddAndCondition(where, QStringLiteral("wtr_Confirmed = 1"));
  else if (ConfirmState == 2)
    AddAndCondition(where, QStringLiteral("wtr_Confirmed = 0"));
  if (ArtState == 1)
    AddAndCondition(where, QStringLiteral("wtr_ArtKey is not null"));
  else if (ArtState == 2)
    AddAndCondition(where, QStringLiteral("wtr_ArtKey is null"));
}

void TWTransParams::AddReportVariables(TDataDef* dd) {
  wvqVariable(dd, QStringLiteral("نوع رخداد"), 330, ducFree);
  wvqVariable(dd, QStringLiteral("محدوده تاريخ رخدادها"), 331, ducFree);
  wvqVariable(dd, QStringLiteral("محدوده شماره/سري رخدادها"), 332, ducFree);
}

// Gives the same ids as AddReportVariables, so GetReportVariable serves both. A definition should
// get one of the two sets, or the ids would occur twice.
void TWTransParams::AddPrintReportVariables(TDataDef* dd) {
  wvqVariable(dd, QStringLiteral("نوع رخداد"), 330, ducFree);
  wvqVariable(dd, QStringLiteral("محدوده تاريخ رخدادها"), 331, ducPrnOnly);
  wvqVariable(dd, QStringLiteral("محدوده شماره/سري رخدادها"), 332, ducPrnOnly);
}

void TWTransParams::GetReportVariable(int contentId, QVariant& value) {
  switch (contentId) {
    case 330: value = TransKindName; break;
    case 331: value = EffDateRangeCaption; break;
    case 332: value = SeriesNumRangeCaption; break;
    default: break;
  }
}

void TWTransParams::UpdateCaptions() {
  EffDateRangeCaption = DateRangeCaption(FromDate, ToDate);
  SeriesNumRangeCaption = CodeRangeCaption(FromSeriesNum, ToSeriesNum);
}

QString TWTransParams::GetAffectedMainKeys(int fixKey, TDateTime recorded, TDateTime effDate, int series, int num) {
  // Reads the kind afresh, so that IsContract in the event below is the stored one, and a missing
  // or restricted kind stops the work before any key is looked up.
  LoadTransKind();
  TWAffectingEvent e;
  e.TransKindKey = TransKindKey;
  e.IsContract = IsContract;
  e.FixKey = fixKey;
  e.Recorded = recorded;
  e.EffDate = effDate;
  e.Series = series;
  e.Num = num;
  TAccCltApp& a = App();
  return WAffectedMainKeys([](const QString& sql, const QVariantList& params) { return OpenWCltQuery(sql, params); }, e,
                           [&a](TDateTime d) { return a.DateToWageMonth(d); });
}

// ---- master rows ----

TBaseWageMstParams::TBaseWageMstParams(int masterKind, int condSetGroup)
    : MasterKind(masterKind), filter_(Create<TFilterDef>(nullptr)) {
  filter_->Kind = condSetGroup;
  const TSettings& s = wvqSettings();
  NewPagePerMaster = s.MDPrnForceNewPage;
  ResetPageNumPerMaster = s.MDPrnResetPageNum;
  // The setting says hide and the field says print, so the value is turned round.
  PrintEmptyMasters = !s.MDPrnHideEmpty;
}

// The filter was created without an owner, so it must be freed here. Assign copies its content and
// never the pointer, which leaves each object with a filter of its own.
TBaseWageMstParams::~TBaseWageMstParams() { filter_->Free(); }

void TBaseWageMstParams::Assign(const TBaseWageMstParams& s) {
  MasterKey = s.MasterKey;
  filter_->Assign(s.filter_);
  NewPagePerMaster = s.NewPagePerMaster;
  ResetPageNumPerMaster = s.ResetPageNumPerMaster;
  PrintEmptyMasters = s.PrintEmptyMasters;
}

TWMstFixParams::TWMstFixParams(int condSetGroup, int facility, int deptColumnKind)
    : TBaseWageMstParams(0, condSetGroup), deptOU_(std::make_unique<TWDeptOUParams>(deptColumnKind, facility, true)) {}

TWMstFixParams::~TWMstFixParams() = default;

void TWMstFixParams::SetMasterKey(int key) {
  // A key not above 0 is stored and leaves the numbers alone. For a known person both bounds
  // become that person's number, so a read by range, the caption and StepMaster all start from the
  // same person; an unknown key falls back to 0.
  MasterKey = key;
  if (key <= 0)
    return;
  int64_t num = 0;
  int dept = 0;
  if (TWDataPatDD_DM::GetFixNumDept(key, num, dept))
    FromNum = ToNum = num;
  else
    MasterKey = 0;
}

void TWMstFixParams::Assign(const TBaseWageMstParams& source) {
  TBaseWageMstParams::Assign(source);
  // A source of another master kind gives only the common part; the range and departments stay as
  // they were.
  if (const auto* s = dynamic_cast<const TWMstFixParams*>(&source)) {
    FromNum = s->FromNum;
    ToNum = s->ToNum;
    deptOU_->Assign(*s->deptOU_);
  }
}

void TWMstFixParams::ApplyMasterWhere(TDataSetDef* def, bool byRange) {
  QString where;
  // By range, the filter, the numbers and the departments count together. Otherwise MasterKey
  // alone decides and all of them are ignored. Either way the old where clause is replaced, not
  // extended.
  if (byRange) {
    AddAndCondition(where, Filter()->AsWhereStr(def, false));
    if (FromNum > 0)
      AddAndCondition(where, QStringLiteral("fi_Num >= %1").arg(FromNum));
    if (ToNum > 0)
      AddAndCondition(where, QStringLiteral("fi_Num <= %1").arg(ToNum));
    deptOU_->AddWhere(where);
  } else {
    where = QStringLiteral("(fi_Key = %1)").arg(MasterKey);
  }
  def->WhereClause = where;
}

void TWMstFixParams::AddOrderBy(QString& orderBy) { AddOrderByField(orderBy, QStringLiteral("fi_Num"), false); }

void TWMstFixParams::AddReportVariables(TDataDef* dd) {
  wvqVariable(dd, QStringLiteral("محدوده شماره پرسنلي"), 350, ducPrnOnly);
}

void TWMstFixParams::GetReportVariable(int contentId, QVariant& value) {
  if (contentId == 350)
    value = FixNumRangeCaption;
}

void TWMstFixParams::UpdateCaptions() { FixNumRangeCaption = FormatNumRange(FromNum, ToNum); }

void TWMstFixParams::MarkJoinTables(TDataSetDef* def) { deptOU_->MarkJoinTables(def); }

void TWMstFixParams::StepMaster(bool forward, int month) {
  StepMasterEx(forward, month, false, 0, QString(), QString());
}

void TWMstFixParams::StepMasterEx(bool forward, int month, bool bpOnly, int hasMainDataMode, const QString& bpLogKeys,
                                  const QString& mainLogKeys) {
  // The search takes DeptNums as a plain list, so "AA" has to be resolved first. It starts from
  // FromNum; ToNum plays no part.
  deptOU_->ResolveDepts();
  int key = 0;
  int64_t num = 0;
  if (!TWDataPatDD_DM::FindNextFixEx(forward, deptOU_->DeptNums, FromNum, month, deptOU_->DeptColumnKind, bpOnly,
                                     hasMainDataMode, bpLogKeys, mainLogKeys, key, num))
    wvqInfo(forward ? SWNoNextFix : SWNoPriorFix);
  // Reached only when a neighbour was found. Both bounds move to it, so the next step goes on from
  // there.
  MasterKey = key;
  FromNum = ToNum = num;
}

int TWMstFixParams::GetDeptColumnKind() const { return deptOU_->DeptColumnKind; }
int TWMstFixParams::GetFacility() const { return deptOU_->AllDeptsFacility; }

TWMstOUParams::TWMstOUParams() : TBaseWageMstParams(1, 45) {}

void TWMstOUParams::SetMasterKey(int key) {
  MasterKey = key;
  if (key <= 0)
    return;
  QString code;
  int level = 0, children = 0;
  const bool found = WFirstFreeRow(
      QStringLiteral("p.ou_Code, p.ou_Level, (select count(*) from _WOrgUnits c where c.ou_ParentKey = p.ou_Key) "
                     "as ou_Children from _WOrgUnits p where p.ou_Key = ?"),
      {key}, [&](TOrvaCDS& ds) {
        code = ds.GetFieldStr(QStringLiteral("ou_Code"));
        level = ds.GetFieldInt(QStringLiteral("ou_Level"));
        children = ds.GetFieldInt(QStringLiteral("ou_Children"));
      });
  // Without such a unit the key falls back to 0, and the codes and level keep their former values.
  if (!found) {
    MasterKey = 0;
    return;
  }
  OUCodeFrom = OUCodeTo = code;
  Level = level;
  WithEarlierLeaves = true;
  // A unit with children is shown by level, so its details are gathered by code prefix; one
  // without children is linked by its key alone. Both code bounds become the unit's own code.
  ByLevel = children > 0;
}

void TWMstOUParams::Assign(const TBaseWageMstParams& source) {
  TBaseWageMstParams::Assign(source);
  if (const auto* s = dynamic_cast<const TWMstOUParams*>(&source)) {
    OUCodeFrom = s->OUCodeFrom;
    OUCodeTo = s->OUCodeTo;
    ByLevel = s->ByLevel;
    Level = s->Level;
    WithEarlierLeaves = s->WithEarlierLeaves;
  }
}

// By level 3 with earlier leaves this gives units of level 3 and those above it with ou_CDC = 0,
// so branches that end early are not lost. That text has an "or" at its top, so it needs
// parentheses before it is joined with "and", as in StepMaster.
QString TWMstOUParams::LevelCondition() const {
  if (!ByLevel)
    return QStringLiteral("ou_CDC = 0");
  if (WithEarlierLeaves)
    return QStringLiteral("(ou_Level = %1) or ((ou_Level < %1) and (ou_CDC = 0))").arg(Level);
  return QStringLiteral("ou_Level = %1").arg(Level);
}

void TWMstOUParams::ApplyMasterWhere(TDataSetDef* def, bool byRange) {
  QString where;
  if (byRange) {
    AddAndCondition(where, Filter()->AsWhereStr(def, false));
    // The codes as quoted literals: a quote is a character of the code.
    if (!OUCodeFrom.isEmpty())
      AddAndCondition(where, QStringLiteral("ou_Code >= ") + SqlText(OUCodeFrom));
    if (!OUCodeTo.isEmpty())
      AddAndCondition(where, QStringLiteral("ou_Code <= ") + SqlText(OUCodeTo));
    AddAndCondition(where, LevelCondition());
  } else {
    where = QStringLiteral("(ou_Key = %1)").arg(MasterKey);
  }
  def->WhereClause = where;
}

void TWMstOUParams::AddOrderBy(QString& orderBy) { AddOrderByField(orderBy, QStringLiteral("ou_Code"), false); }

void TWMstOUParams::AddReportVariables(TDataDef* dd) {
  wvqVariable(dd, QStringLiteral("موقعيت در درخت واحدهاي سازماني"), 350, ducFree);
  wvqVariable(dd, QStringLiteral("محدوده کد واحد سازماني"), 351, ducPrnOnly);
}

void TWMstOUParams::GetReportVariable(int contentId, QVariant& value) {
  // Id 350 is used by TWMstFixParams too, for another text, so the two kinds of master cannot both
  // serve one report definition.
  if (contentId == 350)
    value = PositionCaption;
  else if (contentId == 351)
    value = OUCodeRangeCaption;
}

void TWMstOUParams::UpdateCaptions() {
  PositionCaption = LevelCaption(ByLevel, Level, WithEarlierLeaves);
  OUCodeRangeCaption = CodeRangeCaption(OUCodeFrom, OUCodeTo);
}

void TWMstOUParams::StepMaster(bool forward) {
  QString code;
  int key = 0;
  // The strict comparison leaves out the present unit, and ordering towards the far end with a
  // limit of 1 gives the nearest neighbour: from "12" among "10", "12" and "15", forward finds
  // "15" and back "10". LevelCondition still applies, but the filter does not.
  const QString sql = QStringLiteral(
                          "ou_Key, ou_Code from _WOrgUnits where (ou_Code %1 ?) and (%2) order by ou_Code%3 "
                          "limit 1")
                          .arg(forward ? QStringLiteral(">") : QStringLiteral("<"), LevelCondition(),
                               forward ? QString() : QStringLiteral(" desc"));
  if (!WFirstFreeRow(sql, {OUCodeFrom}, [&](TOrvaCDS& ds) {
        key = ds.GetFieldInt(QStringLiteral("ou_Key"));
        code = ds.GetFieldStr(QStringLiteral("ou_Code"));
      }))
    wvqInfo(forward ? SWNoNextOU : SWNoPriorOU);
  // Not reached when there is no neighbour, as wvqInfo aborts. Level and ByLevel stay, so stepping
  // keeps to the same position in the tree.
  MasterKey = key;
  OUCodeFrom = OUCodeTo = code;
}

QString TWMstOUParams::GetMainDetailLink() const {
  // By level, a unit "12" gathers rows whose unit code begins with 12, such as "12" and "1201";
  // otherwise only rows of that very unit. The main record's unit goes before the person's own.
  // The names after the colons are columns of the master row.
  return ByLevel ? QStringLiteral("IsNull(OUMA.ou_Code, OUFI.ou_Code) like :ou_Code + '%'")
                 : QStringLiteral("IsNull(mi_OrgUnitKey, fi_OrgUnitKey) = :ou_Key");
}

QString TWMstOUParams::GetFixDetailLink() const {
  return ByLevel ? QStringLiteral("OUFI.ou_Code like :ou_Code + '%'") : QStringLiteral("fi_OrgUnitKey = :ou_Key");
}

// ---- TWFormatDef ----

void TWFormatDef::FormatValue(const TWFormatDef& fmt, const TWFieldDef* def, TField* field, int fieldKind,
                              QString& text) {
  // Cleared first, so a null value, a missing definition or field, and an unknown data type all
  // give an empty text.
  text.clear();
  if (!def || !field || field->IsNull())
    return;
  TOrvaFormatSettings s;
  s.CurrFormat = TZfdCurrFormat(fmt.CurrFormat);
  s.LatinDate = fmt.LatinDates;
  s.NegativeNum = TZfdNegativeNum(fmt.NegativeStyle);
  s.ZeroValue = fmt.ZeroText;
  s.DigitShape = TZfdDigitShape(fmt.DigitShape);
  s.FixedDecimals = !fmt.OmitDecZeros;
  TDDFieldDataType type = dftCurrency;
  TUnitRelation relation = urNone;
  TField* unit = nullptr;
  // Finds the column holding the currency or unit of this amount in the same row. It gives null
  // when the definition names no such field or the dataset does not carry the column, so field
  // must belong to a dataset.
  auto unitColumn = [&](const TWFieldDef* unitDef) -> TField* {
    return unitDef ? field->DataSet()->FindField(WFieldColName(fieldKind, unitDef->Num, 0)) : nullptr;
  };
  switch (def->DataType) {
    case 0:
    case 1:
    case 2:
    case 3:
      s.DecDigits = fmt.FreeAmountDigits;
      s.CommaSep = fmt.CommaInAmounts;
      // Types 0 to 3 are amounts and keep the preset dftCurrency. They differ in what their
      // decimals depend on: the main currency, another currency, a unit, or nothing for type 3.
      // Only types 1 and 2 read a second column.
      relation = def->DataType == 0   ? urMainCurrBased
                 : def->DataType == 1 ? urOtherCurrBased
                 : def->DataType == 2 ? urUnitBased
                                      : urNone;
      if (def->DataType == 1)
        unit = unitColumn(def->CurrUnitField);
      else if (def->DataType == 2)
        unit = unitColumn(def->AmntUnitField);
      break;
    case 4:
      type = dftFloat;
      s.DecDigits = fmt.DecimalDigits;
      s.CommaSep = fmt.CommaInDecimals;
      break;
    case 5:
      type = dftInteger;
      s.DecDigits = fmt.FreeAmountDigits;
      s.CommaSep = fmt.CommaInIntegers;
      break;
    // Text is returned as stored and never reaches the formatter, so none of the settings touch
    // it.
    case 9: text = field->AsString(); return;
    case 10:
      type = dftDate;
      s.DateFormat = fmt.DateFormat;
      break;
    case 11:
      type = dftTime;
      // Dates, times, date-times and durations all pass their pattern through DateFormat; the type
      // set beside it tells the formatter how to read it.
      s.DateFormat = fmt.TimeFormat;
      break;
    case 12:
      type = dftDateTime;
      s.DateFormat = fmt.DateTimeFormat;
      break;
    case 13:
      type = dftDuration;
      s.DateFormat = fmt.DurationFormat;
      break;
    default: return;
  }
  TOrvaFormatter f(type, field, nullptr, relation, unit, s, true);
  f.FormatValue(text);
}
