/*
 * Runs the accounting work of the numbered requests, with each operation taking its keys and flags
 * from the request's root element. Most operations bind these to one stored procedure through call
 * or callWith; the tree-to-tree copies, look-ups, set-line deletions and numbering run SQL text
 * built here. Table and column names in that text come from constants in the code, while request
 * values are bound as parameters. Nothing here checks the caller's rights or opens a transaction
 * or savepoint, so both rest with the caller. Where rows are read before others are written, the
 * cursor is closed first because both use the same connection.
 */
#include "server/VivURSrvWorker.h"

#include "client/AccHU.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbProcedures.h"
#include "platform/db/DbSchema.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccArtProcs.h"
#include "server/AccTreeProcs.h"

#include <algorithm>
#include <vector>

namespace {

TDOMNode root(TDOMDocument& doc) { return doc.documentElement(); }
int intAttr(TDOMDocument& req, const char* name) { return GetXMLAttrInt(root(req), l1(name)); }
bool boolAttr(TDOMDocument& req, const char* name) { return GetXMLAttrBool(root(req), l1(name)); }
DbValue intValue(TDOMDocument& req, const char* name) { return DbValue(intAttr(req, name)); }
DbValue boolValue(TDOMDocument& req, const char* name) { return DbValue(boolAttr(req, name)); }
// A parent key: above 0, else the root (null).
DbValue parentValue(TDOMDocument& req, const char* name) {
  const int v = intAttr(req, name);
  return v > 0 ? DbValue(v) : DbValue();
}

// The suffix ;1 is SQL Server's notation for the number of a procedure within its group. It is
// added here, so callers pass the bare name.
void call(DbConnection& conn, const char* proc, DbProcParams& p) { conn.callProcedure(QString::fromLatin1(proc) + QStringLiteral(";1"), p); }

// Adds the parameters in the order listed and registers no RETURN_VALUE. Operations that register
// one build their own DbProcParams and use call directly.
void callWith(DbConnection& conn, const char* proc, std::initializer_list<std::pair<const char*, DbValue>> params) {
  DbProcParams p;
  for (const auto& [name, value] : params)
    p.add(QString::fromLatin1(name), value);
  call(conn, proc, p);
}

// Copies the leaf children of one tree's row under a row of the other tree,
// each through the target's rule; numbers already used there are skipped.
void addFromOtherTree(DbConnection& conn, const TAccTreeSpec& target, int targetKey, const char* srcPrefix, const char* srcTable,
                      int srcKey) {
  // The two trees name their columns alike apart from the prefix, which is why one routine serves
  // both directions. With target prefix acc and source prefix det, det_Name is read and stored as
  // acc_name.
  const QString tp = QString::fromLatin1(target.Prefix), sp = QString::fromLatin1(srcPrefix);
  // The new rows take their department settings, and det_Kind where the target tree has it, from
  // the row they are placed under and not from their source rows.
  auto parent = conn.query(QStringLiteral("select %1_DeptFree, %1_Dept%2 from %3 where %1_Key = ?")
                               .arg(tp, target.HasKind ? QStringLiteral(", det_Kind") : QString(), QString::fromLatin1(target.Table)),
                           {DbValue(targetKey)});
  // A target row that does not exist ends the copy quietly: nothing is added and no error is
  // raised.
  if (!parent->next())
    return;
  const QVariant free = parent->value(0).toVariant(), dept = parent->value(1).toVariant();
  const QVariant kind = target.HasKind ? parent->value(2).toVariant() : QVariant();
  parent.reset();
  // Column names without prefix, which must exist in both tables. The order matters only in that
  // the select list and the reading loop both follow this array.
  static const char* const kCopied[] = {"Name", "OtherName", "HasDueDate", "MaxDebRemain", "MaxCreRemain", "UnitState", "DefaultUnit",
                                        "CurrState", "DefaultCurr", "TransCtrl", "Blocked", "Note", "StdDescs"};
  QStringList cols;
  for (const char* c : kCopied)
    cols << sp + QLatin1Char('_') + QString::fromLatin1(c);
  // A children digit count of 0 marks a leaf, so source rows that have children of their own are
  // left out, and so is everything below them. The number test looks only at direct children of
  // the target row; the same number elsewhere in the target tree does not count.
  auto cur = conn.query(QStringLiteral("select %1_Num, %2 from %3 where (%1_ParentKey = ?) and (%1_ChildrenDigitCount = 0) "
                                       "and not (%1_Num in (select %4_Num from %5 where %4_ParentKey = ?)) order by %1_Num")
                            .arg(sp, cols.join(QStringLiteral(", ")), QString::fromLatin1(srcTable), tp, QString::fromLatin1(target.Table)),
                        {DbValue(srcKey), DbValue(targetKey)});
  // The rows are collected in full before the first insert, so that the cursor is closed by then
  // and the select, which reads the target table too, cannot be affected by the rows being added.
  std::vector<std::map<QString, QVariant>> rows;
  while (cur->next()) {
    // The map keys are lower-case column names; that is why the copied names go through toLower
    // and the others are written that way.
    std::map<QString, QVariant> v;
    v[tp + QStringLiteral("_parentkey")] = targetKey;
    v[tp + QStringLiteral("_num")] = cur->value(0).toVariant();
    // Column 0 holds the number, so the copied column i is read at i + 1: Name at 1 and StdDescs,
    // the last, at 13.
    for (size_t i = 0; i < std::size(kCopied); ++i)
      v[(tp + QLatin1Char('_') + QString::fromLatin1(kCopied[i])).toLower()] = cur->value(int(i) + 1).toVariant();
    // The copy starts as a leaf, with no digits set aside for children.
    v[tp + QStringLiteral("_childrendigitcount")] = 0;
    v[tp + QStringLiteral("_dashchildrencode")] = 0;
    v[tp + QStringLiteral("_deptfree")] = free;
    v[tp + QStringLiteral("_dept")] = dept;
    if (target.HasKind)
      v[QStringLiteral("det_kind")] = kind;
    rows.push_back(std::move(v));
  }
  cur.reset();
  // Rows go in one at a time in order of number. An exception from one of them leaves the loop,
  // and the rows after it are not tried.
  for (const auto& v : rows)
    AccTrees::InsertRow(conn, target, v);
}

// The account filter of request 107: the server's own text, every value
// from the request bound as a parameter.
struct TAccFilter {
  // Joins goes in front of Where in the final text. Values must stay in the order of the question
  // marks, since they are matched by position.
  QString Joins;
  QString Where;
  QVector<DbValue> Values;
};

// Builds the filter from a fixed base, leaf accounts that are free of department or belong to the
// requested one, and narrows it by Kind. The department's value is always first; a new condition
// must append its text and its value together.
TAccFilter accFilter(TDOMDocument& req) {
  TAccFilter f;
  f.Where = QStringLiteral("where (acc_ChildrenDigitCount = 0) and ((acc_DeptFree = 1) or (acc_Dept = ?))");
  f.Values << intValue(req, "Dept");
  const TDOMNode r = root(req);
  auto text = [&](const char* name) { return GetXMLAttrStr(r, l1(name)); };
  switch (intAttr(req, "Kind")) {
    // A code range with both ends included, either of which may be left out. The bounds are bound
    // as text: from 11 to 12 takes in 1105 and 12 but not 1201, which sorts after 12.
    case 0:
      if (!text("SCode").isEmpty()) {
        f.Where += QStringLiteral(" and (acc_Code >= ?)");
        f.Values << DbValue(text("SCode"));
      }
      if (!text("ECode").isEmpty()) {
        f.Where += QStringLiteral(" and (acc_Code <= ?)");
        f.Values << DbValue(text("ECode"));
      }
      break;
    case 1:
      // The name is searched anywhere, with the wildcards the user typed.
      if (!text("NameSrch").isEmpty()) {
        f.Where += QStringLiteral(" and (acc_Name like ?)");
        f.Values << DbValue(QStringLiteral("%") + text("NameSrch") + QStringLiteral("%"));
      }
      break;
    case 2:
      // No wildcards are added here, unlike the name search: 12 finds just the code 12, while 12%
      // finds the codes beginning with it.
      if (!text("CodeSrch").isEmpty()) {
        f.Where += QStringLiteral(" and (acc_Code like ?)");
        f.Values << DbValue(text("CodeSrch"));
      }
      break;
    case 3:
      // The join carries no question mark, so standing before the where clause it does not upset
      // the order of the values: department first, then set key.
      f.Joins = QStringLiteral("inner join _AccSetLines on asl_AccKey = acc_Key ");
      f.Where += QStringLiteral(" and (asl_SetKey = ?)");
      f.Values << intValue(req, "SetKey");
      break;
    // An unknown kind adds no condition, which leaves all the leaf accounts the base admits.
    default:
      break;
  }
  return f;
}

// A Gregorian date is preceded by the left-to-right mark U+200E, which keeps its parts in order
// when it stands inside Persian text.
QString artDateText(bool solar, TDateTime d) {
  return solar ? SolarDateToStr(DateTimeToSolar(d)) : QString(QChar(0x200E)) + DateToStr(d);
}

// The latest document date of a table; 0 when it is empty or missing.
TDateTime latestDate(DbConnection& conn, const char* table, const char* column) {
  // The check comes first because selecting from a missing table would fail the whole request. For
  // an empty table max still yields one row, holding null, which also becomes 0 and so never wins
  // when the latest dates are compared.
  if (!DbSchemaRunner::tableExists(conn, QString::fromLatin1(table)))
    return 0;
  const DbValue v = conn.scalar(QStringLiteral("select max(%1) from %2").arg(QString::fromLatin1(column), QString::fromLatin1(table)));
  return v.isNull() ? 0 : v.toDateTime();
}

}  // namespace

// ---- trees ----

void TVivURSrvWorker::ChangeAccParent(DbConnection& conn, TDOMDocument& req) {
  callWith(conn, "zsp_ChangeAccParent", {{"AnAccKey", intValue(req, "Acc")}, {"ANewParent", parentValue(req, "Par")}});
}

void TVivURSrvWorker::CopyAcc(DbConnection& conn, TDOMDocument& req) {
  callWith(conn, "zsp_CopyAcc",
           {{"AnSrcAccKey", intValue(req, "Acc")}, {"AParentKey", parentValue(req, "Par")}, {"ACopyDept", boolValue(req, "Dpt")},
            {"ACopyStdDescs", boolValue(req, "Std")}, {"ACopyDetRel", boolValue(req, "Det")}, {"ACopyChildren", boolValue(req, "Chl")}});
}

void TVivURSrvWorker::DeleteAcc(DbConnection& conn, TDOMDocument& req) { callWith(conn, "zsp_DeleteAcc", {{"AnAccKey", intValue(req, "Acc")}}); }

void TVivURSrvWorker::SetAccDeptInf(DbConnection& conn, TDOMDocument& req) {
  callWith(conn, "zsp_SetAccDeptInf", {{"AnAccKey", intValue(req, "Acc")}, {"ADeptFree", boolValue(req, "DptFree")}, {"ADept", intValue(req, "Dpt")}});
}

void TVivURSrvWorker::CopyAccInfToChildren(DbConnection& conn, TDOMDocument& req) {
  callWith(conn, "zsp_CopyAccInfToChildren",
           {{"AnAccKey", intValue(req, "Acc")}, {"ACopyUnit", boolValue(req, "Unit")}, {"ACopyCurr", boolValue(req, "Curr")},
            {"ACopyCtrlInf", boolValue(req, "Ctrl")}, {"ACopyOtherInf", boolValue(req, "Other")}, {"ACopyDetRel", boolValue(req, "Det")}});
}

void TVivURSrvWorker::ChangeDetParent(DbConnection& conn, TDOMDocument& req) {
  callWith(conn, "zsp_ChangeDetParent", {{"ADetKey", intValue(req, "Det")}, {"ANewParent", parentValue(req, "Par")}});
}

void TVivURSrvWorker::CopyDet(DbConnection& conn, TDOMDocument& req) {
  callWith(conn, "zsp_CopyDet",
           {{"AnSrcDetKey", intValue(req, "Det")}, {"AParentKey", parentValue(req, "Par")}, {"ACopyDept", boolValue(req, "Dpt")},
            {"ACopyStdDescs", boolValue(req, "Std")}, {"ACopyChildren", boolValue(req, "Chl")}});
}

void TVivURSrvWorker::DeleteDet(DbConnection& conn, TDOMDocument& req) { callWith(conn, "zsp_DeleteDet", {{"ADetKey", intValue(req, "Det")}}); }

void TVivURSrvWorker::SetDetDeptInf(DbConnection& conn, TDOMDocument& req) {
  callWith(conn, "zsp_SetDetDeptInf", {{"ADetKey", intValue(req, "Det")}, {"ADeptFree", boolValue(req, "DptFree")}, {"ADept", intValue(req, "Dpt")}});
}

void TVivURSrvWorker::CopyDetInfToChildren(DbConnection& conn, TDOMDocument& req) {
  callWith(conn, "zsp_CopyDetInfToChildren",
           {{"ADetKey", intValue(req, "Det")}, {"ACopyUnit", boolValue(req, "Unit")}, {"ACopyCurr", boolValue(req, "Curr")},
            {"ACopyCtrlInf", boolValue(req, "Ctrl")}, {"ACopyOtherInf", boolValue(req, "Other")}});
}

void TVivURSrvWorker::DeleteAccSetLines(DbConnection& conn, TDOMDocument& req) {
  // The condition names the account alone, so its lines go from every set that lists it.
  conn.execute(QStringLiteral("delete from _AccSetLines where asl_AccKey = ?"), {intValue(req, "Acc")});
}

void TVivURSrvWorker::DeleteDetSetLines(DbConnection& conn, TDOMDocument& req) {
  conn.execute(QStringLiteral("delete from _DetSetLines where dsl_DetKey = ?"), {intValue(req, "Det")});
}

void TVivURSrvWorker::AddAccsFromDet(DbConnection& conn, TDOMDocument& req) {
  // AKey is the target row in the account tree and DKey the source whose leaf children are copied.
  // AddDetsFromAcc reads the same two attributes with the roles exchanged.
  addFromOtherTree(conn, AccTrees::Accs(), intAttr(req, "AKey"), "det", "_Dets", intAttr(req, "DKey"));
}

void TVivURSrvWorker::AddDetsFromAcc(DbConnection& conn, TDOMDocument& req) {
  addFromOtherTree(conn, AccTrees::Dets(), intAttr(req, "DKey"), "acc", "_Accs", intAttr(req, "AKey"));
}

// ---- vouchers ----

void TVivURSrvWorker::ReorderLines(int reqNo, DbConnection& conn, TDOMDocument& req) {
  // Each request number has its own procedure, all taking the same parameters. Any other number
  // ends in Abort before the database is touched.
  const char* proc = reqNo == 103 ? "zsp_ReorderArt" : reqNo == 104 ? "zsp_ReorderAccSet" : reqNo == 105 ? "zsp_ReorderDetSet"
                   : reqNo == 173 ? "zsp_ReorderMatSet" : nullptr;
  if (!proc)
    Abort();
  DbProcParams p;
  p.add(QStringLiteral("RETURN_VALUE"), DbValue(), DbParamDirection::ReturnValue);
  p.add(QStringLiteral("AKey"), intValue(req, "Key"));
  // An order text longer than 1000 characters is cut without notice.
  p.add(QStringLiteral("AnOrderBy"), DbValue(GetXMLAttrStr(root(req), l1("Order")).left(1000)));
  call(conn, proc, p);
}

void TVivURSrvWorker::CopyArt(DbConnection& conn, TDOMDocument& req, TDOMDocument& rep) {
  DbProcParams p;
  p.add(QStringLiteral("RETURN_VALUE"), DbValue(), DbParamDirection::ReturnValue);
  p.add(QStringLiteral("ASrcKey"), intValue(req, "SKey"));
  p.add(QStringLiteral("ADstKey"), intValue(req, "DKey"));
  p.add(QStringLiteral("AReverse"), boolValue(req, "Rvs"));
  p.add(QStringLiteral("ACopyArtDesc"), boolValue(req, "CpyDsc"));
  call(conn, "zsp_CopyArt", p);
  // The count in the reply is the procedure's return value, which is why RETURN_VALUE is
  // registered before the call; nothing is counted here.
  root(rep).setAttribute(l1("AddCnt"), p.returnValue());
}

void TVivURSrvWorker::MultiAddArt(DbConnection& conn, TDOMDocument& req) {
  const TAccFilter f = accFilter(req);
  const TDOMNode r = root(req);
  DbProcParams p;
  p.add(QStringLiteral("RETURN_VALUE"), DbValue(), DbParamDirection::ReturnValue);
  p.add(QStringLiteral("AnArtKey"), intValue(req, "Key"));
  // The procedure receives the filter as one text with its question marks still in it, and the
  // values separately as AnAuxParam1 onwards.
  p.add(QStringLiteral("AnAuxSQL"), DbValue(f.Joins + f.Where));
  p.add(QStringLiteral("ADesc"), DbValue(GetXMLAttrStr(r, l1("Desc")).left(255)));
  p.add(QStringLiteral("AnOtherDesc"), DbValue(GetXMLAttrStr(r, l1("ODesc")).left(255)));
  p.add(QStringLiteral("AnOrderByName"), boolValue(req, "OrdName"));
  // Numbering starts at 1 and follows the question marks. For Kind 0 with both bounds, AnAuxParam1
  // is the department, 2 the start code and 3 the end code; without a start code the end code
  // becomes 2.
  for (int i = 0; i < f.Values.size(); ++i)
    p.add(QStringLiteral("AnAuxParam%1").arg(i + 1), f.Values[i]);
  call(conn, "zsp_MultiAddArt", p);
}

void TVivURSrvWorker::ChangeArtState(int reqNo, DbConnection& conn, TDOMDocument& req, int userNum, int userDept) {
  // The last branch takes every number other than 108, 109 and 110, so callers must pass only 108
  // to 111: a wrong number would run zsp_DepostArt, not fail.
  const char* proc = reqNo == 108 ? "zsp_VerifyArt" : reqNo == 109 ? "zsp_PostArt" : reqNo == 110 ? "zsp_DeverifyArt" : "zsp_DepostArt";
  DbProcParams p;
  p.add(QStringLiteral("RETURN_VALUE"), DbValue(), DbParamDirection::ReturnValue);
  p.add(QStringLiteral("AKey"), intValue(req, "Key"));
  p.add(QStringLiteral("AUserDept"), DbValue(userDept));
  // Only the verify and post procedures are given the user's number; the two that undo those steps
  // are called without it.
  if (reqNo == 108 || reqNo == 109)
    p.add(QStringLiteral("AUserNum"), DbValue(userNum));
  call(conn, proc, p);
}

void TVivURSrvWorker::MoveArt(DbConnection& conn, TDOMDocument& req, int userDept) {
  DbProcParams p;
  p.add(QStringLiteral("RETURN_VALUE"), DbValue(), DbParamDirection::ReturnValue);
  p.add(QStringLiteral("AKey"), intValue(req, "Key"));
  p.add(QStringLiteral("AUserDept"), DbValue(userDept));
  p.add(QStringLiteral("AnUp"), boolValue(req, "Up"));
  p.add(QStringLiteral("InDept"), boolValue(req, "Dept"));
  call(conn, "zsp_MoveArt", p);
}

void TVivURSrvWorker::LockArts(int reqNo, DbConnection& conn, TDOMDocument& req) {
  const double date = GetXMLAttrFloat(root(req), l1("Date"));
  DbProcParams p;
  p.add(QStringLiteral("RETURN_VALUE"), DbValue(), DbParamDirection::ReturnValue);
  // A date of 0 is sent as null and not as the day numbered zero.
  p.add(QStringLiteral("ADate"), date == 0 ? DbValue() : DbValue::fromDateTime(date));
  // Only 114 selects the final posting; any other number runs zsp_LockArts.
  call(conn, reqNo == 114 ? "zsp_FinalPostArts" : "zsp_LockArts", p);
}

void TVivURSrvWorker::TotalizeArt(int reqNo, DbConnection& conn, TDOMDocument& req) {
  // Requests 130 and 131 address a whole voucher through AKey, while 132 addresses a single line
  // through TKey. Other numbers abort without a call.
  switch (reqNo) {
    case 130:
      callWith(conn, "zsp_TotalizeArt",
               {{"UnitsInTotal", DbValue()}, {"CurrsInTotal", DbValue()}, {"AnArtKey", intValue(req, "AKey")}, {"ACreCtrl", intValue(req, "ACC")}});
      break;
    case 131:
      callWith(conn, "zsp_UntotalizeArt", {{"AnArtKey", intValue(req, "AKey")}, {"ACreCtrl", intValue(req, "ACC")}});
      break;
    case 132:
      callWith(conn, "zsp_UntotalizeTrans", {{"ATransKey", intValue(req, "TKey")}});
      break;
    default:
      Abort();
  }
}

// ---- look-ups and numbering ----

void TVivURSrvWorker::GetFiscalYears(DbConnection& conn, TDOMDocument& rep) {
  // The tables whose dates decide how far the list of years reaches. The first and last voucher
  // shown for a year come from _Arts alone.
  static const char* const kDocs[][2] = {{"_Arts", "art_Date"},         {"_Proformas", "pr_Date"},     {"_InvPreArts", "ipart_Date"},
                                         {"_InvQrtArts", "iqart_Date"}, {"_SrvPreArts", "srpart_Date"}, {"_SrvArts", "srart_Date"}};
  TDateTime latest = 0;
  for (const auto& d : kDocs)
    latest = std::max(latest, latestDate(conn, d[0], d[1]));
  // These values stand when _orva_SysInf has no row: the list then starts at day 0 and uses the
  // solar calendar.
  TDateTime start = 0;
  bool solar = true;
  {
    auto cur = conn.query(QStringLiteral("select orvsys_StartDate, orvsys_StartDateIsFarsi from _orva_SysInf"));
    if (cur->next()) {
      start = cur->isNull(0) ? 0 : cur->value(0).toDateTime();
      solar = cur->value(1).toBool();
    }
  }
  const TDOMNode reply = root(rep);
  // Prepared once and bound again for each year. The upper bound is the next year's start and is
  // excluded, so a document with a time of day on the last day still falls within its year.
  DbCommand range(conn, QStringLiteral("select min(art_Num), min(art_Date), max(art_Num), max(art_Date) from _Arts "
                                       "where (art_Date >= ?) and (art_Date < ?)"));
  // The first year always, then each year that starts by the latest document.
  for (TDateTime y = start;;) {
    const TDateTime next = NextFiscalYearStart(solar, y);
    const TDOMNode fy = rep.createElement(l1("FY"));
    fy.setAttribute(l1("YStr"), EscapeXMLText(FiscalYearTitle(solar, y)));
    fy.setAttribute(l1("SDate"), y);
    // The last day of the year, since one day is 1 in a TDateTime.
    fy.setAttribute(l1("EDate"), next - 1);
    range.bindAll({DbValue::fromDateTime(y), DbValue::fromDateTime(next)});
    auto cur = range.open();
    if (cur->next()) {
      // Without vouchers in the year the aggregates are null and SArt and EArt are left off the
      // element. The lowest number and the earliest date are separate minimums, so they need not
      // come from the same voucher; the same holds for the maximums.
      if (!cur->isNull(0) && cur->value(0).toInt() > 0)
        fy.setAttribute(l1("SArt"), EscapeXMLText(QStringLiteral("%1 تاريخ %2")
                                                      .arg(cur->value(0).toInt())
                                                      .arg(artDateText(solar, cur->value(1).toDateTime()))));
      if (!cur->isNull(2) && cur->value(2).toInt() > 0)
        fy.setAttribute(l1("EArt"), EscapeXMLText(QStringLiteral("%1 تاريخ %2")
                                                      .arg(cur->value(2).toInt())
                                                      .arg(artDateText(solar, cur->value(3).toDateTime()))));
    }
    // The cursor must be closed before the next pass binds the same command again.
    cur.reset();
    reply.appendChild(fy);
    // The first test prevents an endless loop should the next start not move forward. The second
    // compares whole days: with the next year starting on day 45000, a latest document at 45000.5
    // still brings that year in, while one at 44999.9 ends the list.
    if (next <= y || int(next) > int(latest))
      break;
    y = next;
  }
}

// Checks the details D1 to D5 against those related to the account at each level and answers in E1
// to E5: 2 when a detail is expected but none was given, 1 when the given one lies under none of
// the related ones. A level that passes gets no attribute.
void TVivURSrvWorker::CheckArtDets(DbConnection& conn, TDOMDocument& req, TDOMDocument& rep) {
  const int acc = intAttr(req, "Acc");
  DbCommand codeOf(conn, QStringLiteral("select det_Code from _Dets where det_Key = ?"));
  DbCommand related(conn, QStringLiteral("select det_Code from _Dets inner join _AccDetRel on det_Key = adr_DetKey "
                                         "where (adr_AccKey = ?) and (adr_Level = ?)"));
  for (int level = 1; level <= 5; ++level) {
    QString code;
    const int det = GetXMLAttrInt(root(req), QStringLiteral("D%1").arg(level));
    // A key of 0 or below, or one not found in _Dets, leaves the code empty, and the level is then
    // treated as if no detail had been given.
    if (det > 0) {
      codeOf.bindAll({DbValue(det)});
      auto c = codeOf.open();
      if (c->next())
        code = c->value(0).toString();
    }
    related.bindAll({DbValue(acc), DbValue(level)});
    auto cur = related.open();
    QStringList codes;
    while (cur->next())
      codes << cur->value(0).toString();
    cur.reset();
    const QString error = QStringLiteral("E%1").arg(level);
    if (code.isEmpty()) {
      if (!codes.isEmpty())
        root(rep).setAttribute(error, 2);
      continue;
    }
    // A detail is under another when its code begins with the other's code: with 12 related, both
    // 12 and 1203 pass and 13 gets error 1. When nothing is related at this level, any detail
    // given gets error 1 too.
    const bool under = std::any_of(codes.begin(), codes.end(), [&](const QString& c) { return code.startsWith(c); });
    if (!under)
      root(rep).setAttribute(error, 1);
  }
}

void TVivURSrvWorker::GetAccKeyByCode(DbConnection& conn, TDOMDocument& req, TDOMDocument& rep) {
  // Finds an account by its own number and its parent's full code. The inner join needs a parent
  // row, so a top-level account is never found this way; no match answers with key 0.
  const DbValue key =
      conn.scalar(QStringLiteral("select c.acc_Key from _Accs c inner join _Accs p on c.acc_ParentKey = p.acc_Key "
                                 "where (c.acc_Num = ?) and (p.acc_Code = ?)"),
                  {intValue(req, "Num"), DbValue(GetXMLAttrStr(root(req), l1("PCode")).left(255))});
  root(rep).setAttribute(l1("Key"), key.isNull() ? 0 : key.toInt());
}

void TVivURSrvWorker::DoGetNewCLRNum(DbConnection& conn, TDOMDocument& req, TDOMDocument& rep) {
  // The position in this table is the FNumKind of the request, so the order must not change. Each
  // pair gives the line column and the _VivURInf counter that go together.
  static const char* const kColumns[][2] = {{"tr_DueNum", "ruz_TransDueNum"}, {"tr_RefNum", "ruz_TransRefNum"}, {"tr_OtherNum", "ruz_TransOtherNum"}};
  const int kind = intAttr(req, "FNumKind");
  // Any other kind returns without an error, and the reply then has no NewFNum.
  if (kind < 0 || kind > 2)
    return;
  // The new number is one above the larger of the stored counter and the highest number on any
  // line. With counter 7 and highest 9, 10 is stored and returned; with counter 12 and highest 9,
  // it is 13. The coalesce makes an empty _Transes count as 0.
  const QString line = QString::fromLatin1(kColumns[kind][0]), counter = QString::fromLatin1(kColumns[kind][1]);
  // One statement: servers in other processes share the database, and the
  // row lock of the update orders them.
  auto cur = conn.query(QStringLiteral("update _VivURInf set %1 = (case when (select coalesce(max(%2), 0) from _Transes) > %1 "
                                       "then (select coalesce(max(%2), 0) from _Transes) else %1 end) + 1 returning %1")
                            .arg(counter, line));
  // The update returns a row only if it changed one, so an empty result means _VivURInf holds no
  // record to keep the counter in.
  if (!cur->next())
    throw Exception(QString::fromLatin1(SVivURInfNoRecord));
  const int n = cur->value(0).toInt();
  cur.reset();
  root(rep).setAttribute(l1("NewFNum"), n);
}

void TVivURSrvWorker::UntotalizeDeletedArt(DbConnection& conn, int artKey) {
  // Uses the same procedure as request 131, but with the key passed in by the caller and ACreCtrl
  // fixed at 0.
  callWith(conn, "zsp_UntotalizeArt", {{"AnArtKey", DbValue(artKey)}, {"ACreCtrl", DbValue(0)}});
}

void TVivURSrvWorker::ReleaseSubArts(DbConnection& conn, int artKey) {
  // The keys are gathered first because the updates below clear art_MstArtKey, the very column
  // this query selects by. For the same reason this must run while the links to the voucher still
  // stand.
  std::vector<int> subs;
  auto cur = conn.query(QStringLiteral("select art_Key from _Arts where art_MstArtKey = ?"), {DbValue(artKey)});
  while (cur->next())
    subs.push_back(cur->value(0).toInt());
  cur.reset();
  for (int sub : subs) {
    // Master, state and verifier change in one statement, so a released voucher is not left
    // operational with a verifier still recorded.
    conn.execute(QStringLiteral("update _Arts set art_MstArtKey = null, art_State = ?, art_VerifierNum = null where art_Key = ?"),
                 {DbValue(int(asOperational)), DbValue(sub)});
    // Its lines no longer count under the deleted voucher (request 159).
    conn.execute(QStringLiteral("update _Transes set tr_AuxArtKey = null where tr_ArtKey = ? and tr_AuxArtKey = ?"),
                 {DbValue(sub), DbValue(artKey)});
  }
}
