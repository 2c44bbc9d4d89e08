/*
 * Carries out the payroll write requests: posting and deposting a person's month, back pay,
 * merging runs, deleting back-pay records, filling the back-pay worksheet and saving event
 * records. Attach ties each request number to a static handler, which gets the connection, the
 * caller's rights and the request's XML. A handler first checks that the caller may write payroll,
 * then reads the request strictly and compares it with the stored rows, and changes payroll
 * records only after that. Rights are judged on two things, the department of a record and the
 * user who started its log. A log groups the records of one run, and the handlers that move or
 * delete records also remove logs left empty.
 */
#include "payroll/definitions/WDataRequests.h"

#include "client/AccHU.h"
#include "client/RequestEval.h"
#include "payroll/definitions/WRequestArgs.h"
#include "payroll/definitions/WSrvEnv.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/WValueStream.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbReadFirstRows.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/DefinitionProviders.h"
#include "server/ModuleSeam.h"
#include "server/OrvaVQSrvDM.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

using wreq::boolAttr;
using wreq::keyAttr;
using wreq::needPayrollWriter;
using wreq::refuse;


// The child elements of a node by name, each name at most once and only
// the names allowed.
QHash<QString, TDOMNode> children(const TDOMNode& parent, std::initializer_list<const char*> allowed) {
  // Text and comments between elements are skipped. An empty list of allowed names makes the call
  // a test for a leaf: the first child element found throws.
  QHash<QString, TDOMNode> out;
  for (TDOMNode c = parent.firstChild(); !c.isNull(); c = c.nextSibling()) {
    if (c.nodeType() != TDOMNodeType::Element)
      continue;
    const QString name = c.nodeName();
    const bool known =
        std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return name == QLatin1String(a); });
    if (!known || out.contains(name))
      throw Exception(QStringLiteral("Sys Error - Unexpected element %1").arg(name.left(64)));
    // Since a second element of the same name has thrown by now, a caller never has to wonder
    // which of two it was given.
    out.insert(name, c);
  }
  return out;
}

// The one child of a name.
TDOMNode onlyChild(const TDOMNode& parent, const char* name) {
  // A sibling of another name throws inside children, so a parent read this way holds this one
  // element and no other. A missing element comes back as a null node and is refused here.
  const TDOMNode found = children(parent, {name}).value(QString::fromLatin1(name));
  if (found.isNull())
    throw Exception(QStringLiteral("Sys Error - Element %1 expected").arg(QLatin1String(name)));
  return found;
}


// The length counts QString's UTF-16 units, and a text of exactly maxLength passes. Too long a
// text is refused, not cut, so what is stored is what was sent.
QString textAttr(const TDOMNode& node, const char* name, int maxLength) {
  const QString v = node.getAttribute(QString::fromLatin1(name));
  if (v.size() > maxLength)
    throw Exception(QStringLiteral("Sys Error - %1 too long").arg(QLatin1String(name)));
  return v;
}

// A list of keys: positive decimal integers joined by ",", each once.
QVector<int> keyList(const TDOMNode& node, const char* name) {
  // An empty attribute gives an empty list and no error, because some lists may be empty, such as
  // MoveKeys when runs are merged. A handler that needs keys tests for that itself. The order of
  // the request is kept.
  const QString text = node.getAttribute(QString::fromLatin1(name));
  QVector<int> out;
  if (text.isEmpty())
    return out;
  QSet<int> seen;
  for (const QString& part : text.split(QLatin1Char(','))) {
    bool ok = false;
    const int v = part.toInt(&ok);
    // With "4,7" the result is 4 and 7, while "4,4", "0,7" and "4," all throw, the last for its
    // empty part. The size is tested before the append, so a list can reach MaxKeysInList but not
    // pass it.
    if (!ok || v < 1 || seen.contains(v) || out.size() >= WDataRequests::MaxKeysInList)
      throw Exception(QStringLiteral("Sys Error - Invalid %1").arg(QLatin1String(name)));
    seen.insert(v);
    out.append(v);
  }
  return out;
}

// The user may work with the payroll records of a department: those of
// others with the facility, else his own.
void needWageDept(TRequestEval& eval, int dept, int othersFacility = WDataRequests::OtherDeptsWageFacility) {
  // The facility is asked first and settles the matter for any department. Without it the
  // department must be among the user's own, so a caller with two departments to judge calls this
  // once for each.
  if (!eval.HasFacility(othersFacility) && !eval.UserInf().HasAuxItem(auxDepts, dept))
    refuse();
}

// A log named by a request that goes on with a run: the caller's own. Its
// owner's read, and the check of the row it gave.
DbRead ownLogRead(const char* table, const char* prefix, int key) {
  // Table and prefix become part of the SQL text and must be names from this code, never from a
  // request. The key goes as a parameter. "_WMainLog", "ml" and 7 give "select ml_Inserter from
  // _WMainLog where ml_Key = ?" with 7.
  return {
      QStringLiteral("select %1_Inserter from %2 where %1_Key = ?").arg(QLatin1String(prefix), QLatin1String(table)),
      {DbValue(key)}};
}

// Judges a row that was already read, so it serves a batch of reads as well as a single one. No
// facility opens another user's log here, unlike in namedLogs: going on with a run is for the one
// who started it.
void needOwnLog(const DbFirstRow& log, TRequestEval& eval, const char* notFound) {
  if (!log.Found)
    throw Exception(QString::fromUtf8(notFound));
  if (log.Values.value(0).toInt() != eval.UserInf().Num)
    refuse();
}

void needOwnLog(DbConnection& conn, TRequestEval& eval, const char* table, const char* prefix, int key,
                const char* notFound) {
  // Puts the cursor's first row into the form a batched read gives, so that both ways end in the
  // same judgement above.
  const DbRead read = ownLogRead(table, prefix, key);
  auto cur = conn.query(read.Sql, read.Params);
  DbFirstRow log;
  log.Found = cur->next();
  if (log.Found)
    log.Values.append(cur->value(0));
  needOwnLog(log, eval, notFound);
}

// A new log of a run (_WMainLog "ml", _WBPLog "bpl"): its key.
int newLog(DbConnection& conn, const char* table, const char* prefix, int inserter, int month, const QString& desc,
           const QString& odesc) {
  // The prefix makes the column names, so "bpl" gives bpl_DateTime, bpl_Inserter and so on. An
  // empty second description is stored as null, while the first is stored as it comes, even when
  // empty.
  const QString p = QLatin1String(prefix);
  return conn
      .scalar(QStringLiteral("insert into %1 (%2_DateTime, %2_Inserter, %2_Month, %2_Desc, %2_ODesc) "
                             "values (?, ?, ?, ?, ?) returning %2_Key")
                  .arg(QLatin1String(table), p),
              {DbValue::fromDateTime(Now()), DbValue(inserter), DbValue(month), DbValue(desc),
               odesc.isEmpty() ? DbValue() : DbValue(odesc)})
      .toInt();
}

// The fixed columns of a new back-pay record, in the order the requests
// give their values.
QStringList backPayColumns() {
  // insertRow pairs columns and values by position alone. Changing the order or number here means
  // changing the value lists in BackPayRow and MergeBPLogs too, where the log key comes first and
  // the salary's voucher key last.
  return {QStringLiteral("bpi_BPLogKey"),  QStringLiteral("bpi_MainKey"),    QStringLiteral("bpi_FixKey"),
          QStringLiteral("bpi_Dept"),      QStringLiteral("bpi_OrgUnitKey"), QStringLiteral("bpi_Month"),
          QStringLiteral("bpi_MainArtKey")};
}

// "insert into <table>" of the fixed columns and the values a stream gave;
// with a key column, the new row's key (else 0). The names are the
// server's own or the reader's, made anew from field numbers.
int insertRow(DbConnection& conn, const QString& table, QStringList columns, QVector<DbValue> params,
              const QVector<TWValueWrite>& values, const QString& keyColumn = QString()) {
  // Columns and params must come in with the same length. The loop then adds one of each per
  // stream value, which keeps the question marks and the parameters in step.
  params.reserve(params.size() + values.size());
  for (const TWValueWrite& w : values) {
    columns << w.Column;
    params << w.Value;
  }
  // One text written in place: a month's post builds it for every person,
  // a hundred columns and more.
  qsizetype length = table.size() + 40 + keyColumn.size();
  for (const QString& c : columns)
    length += c.size() + 5;
  QString sql;
  sql.reserve(length);
  sql += QLatin1String("insert into ") + table + QLatin1String(" (");
  for (qsizetype i = 0; i < columns.size(); ++i) {
    if (i)
      sql += QLatin1String(", ");
    sql += columns.at(i);
  }
  sql += QLatin1String(") values (");
  for (qsizetype i = 0; i < columns.size(); ++i)
    sql += i ? QLatin1String(", ?") : QLatin1String("?");
  sql += QLatin1Char(')');
  // Without a key column the statement returns no row, so it is executed and not read as a scalar.
  // The 0 means that no key was asked for, not that the insert failed.
  if (keyColumn.isEmpty()) {
    conn.execute(sql, params);
    return 0;
  }
  sql += QLatin1String(" returning ") + keyColumn;
  return conn.scalar(sql, params).toInt();
}

// The logs of a request (_WMainLog "ml", _WBPLog "bpl") that no record
// names any more.
void dropEmptyLogs(DbConnection& conn, const char* table, const char* prefix, const char* records,
                   const char* logColumn, const QVector<int>& logs) {
  // Call this after the records were moved or deleted, or nothing will be empty yet. The test for
  // remaining records is part of the delete itself, so a log that still has even one record stays.
  // The log's key is given twice, once for each question mark.
  const QString p = QLatin1String(prefix);
  for (int log : logs)
    conn.execute(QStringLiteral("delete from %1 where %2_Key = ? and not exists (select 1 from %3 where %4 = ?)")
                     .arg(QLatin1String(table), p, QLatin1String(records), QLatin1String(logColumn)),
                 {DbValue(log), DbValue(log)});
}

// The logs a request names: each there, of the month when one is given
// (0: any), the caller's own unless he holds the facility.
QSet<int> namedLogs(DbConnection& conn, TRequestEval& eval, const char* table, const char* prefix,
                    const QVector<int>& logs, int month, int othersFacility, const char* notFound,
                    const char* monthMismatch) {
  // At least one log must be named, since the callers accept only records that belong to the
  // returned set.
  if (logs.isEmpty())
    throw Exception(QStringLiteral("Sys Error - Invalid Logs"));
  const QString p = QLatin1String(prefix);
  for (int log : logs) {
    auto cur = conn.query(QStringLiteral("select %1_Month, %1_Inserter from %2 where %1_Key = ?").arg(p, QLatin1String(table)),
                          {DbValue(log)});
    if (!cur->next())
      throw Exception(QString::fromUtf8(notFound));
    // With month 0 this test is skipped and monthMismatch is not used, which is why
    // DeleteBPRecords can pass an empty text for it.
    if (month > 0 && cur->value(0).toInt() != month)
      throw Exception(QString::fromLatin1(monthMismatch));
    if (cur->value(1).toInt() != eval.UserInf().Num && !eval.HasFacility(othersFacility))
      refuse();
  }
  // The set serves the callers' test that a record's log is among those named. They keep the list
  // as well, for dropEmptyLogs.
  return QSet<int>(logs.cbegin(), logs.cend());
}

}  // namespace

// Puts salaries on the back-pay worksheet, one _WBPWRInf row for each main record that has none
// yet. BackPayRow later works such a row off and deletes it.
void WDataRequests::AddBPWRRows(DbConnection& conn, TRequestEval& eval, const TDOMNode& request) {
  needPayrollWriter(eval);
  const QVector<int> keys = keyList(request, "MainKeys");
  if (keys.isEmpty())
    throw Exception(QStringLiteral("Sys Error - Invalid MainKeys"));
  // A row starts from the values the salary was calculated with in each
  // field that takes its value from a personnel or monthly field; the
  // column names are made from the definitions' numbers.
  QStringList rowColumns = {QStringLiteral("bpwri_MainKey"), QStringLiteral("bpwri_FixKey"),
                            QStringLiteral("bpwri_Dept"), QStringLiteral("bpwri_OrgUnitKey"),
                            QStringLiteral("bpwri_Month")};
  // This list and rowColumns are matched by position in the insert below, so a column added to one
  // needs its partner at the same place in the other.
  QStringList mainColumns = {QStringLiteral("mi_Key"), QStringLiteral("mi_FixKey"), QStringLiteral("mi_Dept"),
                             QStringLiteral("mi_OrgUnitKey"), QStringLiteral("mi_Month")};
  {
    auto cur = conn.query(QStringLiteral("select md_Num from _WMainDef where md_RefKind <> 0 order by md_Num"));
    // One field adds one column to both lists under the same number, named once for the worksheet
    // and once for the main table. Fields whose md_RefKind is 0 are left out and get no value from
    // this copy.
    while (cur->next()) {
      const int num = cur->value(0).toInt();
      rowColumns << WFieldColName(wrkBPWRInf, num, 0);
      mainColumns << WFieldColName(wrkMain, num, 0);
    }
  }
  // The database copies the values from one table to the other, so they never pass through this
  // code. The statement is built once and run for each key.
  const QString copy = QStringLiteral("insert into _WBPWRInf (%1) select %2 from _WMainInf where mi_Key = ?")
                           .arg(rowColumns.join(QStringLiteral(", ")), mainColumns.join(QStringLiteral(", ")));
  const int me = eval.UserInf().Num;
  // Every record is judged before the first row is written.
  QVector<int> toAdd;
  for (int key : keys) {
    // The outer join keeps main records without a worksheet row and gives null for bpwri_Key. With
    // an inner join exactly the records to be added would look as if they were not found.
    auto cur = conn.query(QStringLiteral("select mi_Dept, ml_Inserter, bpwri_Key from _WMainInf "
                                         "inner join _WMainLog on ml_Key = mi_MainLogKey "
                                         "left outer join _WBPWRInf on bpwri_MainKey = mi_Key where mi_Key = ?"),
                          {DbValue(key)});
    if (!cur->next())
      throw Exception(QString::fromUtf8(SWMainRecNotFound));
    // Two separate rights are judged here, the one to other departments and the one to other
    // users' runs. Holding one facility does not make up for the lack of the other.
    needWageDept(eval, cur->value(0).toInt(), AddBPWROtherDeptsFacility);
    if (cur->value(1).toInt() != me && !eval.HasFacility(AddBPWROthersFacility))
      refuse();
    // A record already on the worksheet is passed over without an error, so the same request may
    // be sent twice and a list may mix old and new records. Its present row keeps its values.
    if (cur->isNull(2))
      toAdd.append(key);
  }
  for (int key : toAdd)
    conn.execute(copy, {DbValue(key)});
}

// Gathers main records of several runs of one month in a new log. Say logs 4 and 5 are named, with
// all records of 4 but only some of 5: the records named go to the new log, 4 is deleted, and 5
// stays with the rest.
void WDataRequests::MergeMainLogs(DbConnection& conn, TRequestEval& eval, const TDOMNode& request) {
  needPayrollWriter(eval);
  const int month = keyAttr(request, "Month");
  const QVector<int> logs = keyList(request, "Logs");
  const QVector<int> keys = keyList(request, "Keys");
  const QString desc = textAttr(request, "LogDesc", MaxLogDescLength);
  const QString odesc = textAttr(request, "LogODesc", MaxLogDescLength);
  // The logs are judged before the records, so the loop below has to show only that a record lies
  // in one of them and need not ask again who started its run.
  const QSet<int> logSet = namedLogs(conn, eval, "_WMainLog", "ml", logs, month, MergeMainOthersFacility,
                                     SWMainLogNotFound, SWMainMonthMismatch);
  if (keys.isEmpty())
    throw Exception(QStringLiteral("Sys Error - Invalid Keys"));
  // Only main records of the named logs and month, of the caller's
  // departments unless he holds the facility.
  for (int key : keys) {
    auto cur = conn.query(QStringLiteral("select mi_MainLogKey, mi_Month, mi_Dept from _WMainInf where mi_Key = ?"),
                          {DbValue(key)});
    // The record's own month is compared as well as its log's. A record that is gone, lies in a
    // log not named or has another month gets the same error.
    if (!cur->next() || !logSet.contains(cur->value(0).toInt()) || cur->value(1).toInt() != month)
      throw Exception(QStringLiteral("Sys Error - Invalid main record %1").arg(key));
    needWageDept(eval, cur->value(2).toInt(), MergeMainOtherDeptsFacility);
  }
  // Nothing was written up to here, so a refused record leaves no new log without records behind.
  const int logKey = newLog(conn, "_WMainLog", "ml", eval.UserInf().Num, month, desc, odesc);
  for (int key : keys)
    conn.execute(QStringLiteral("update _WMainInf set mi_MainLogKey = ? where mi_Key = ?"),
                 {DbValue(logKey), DbValue(key)});
  dropEmptyLogs(conn, "_WMainLog", "ml", "_WMainInf", "mi_MainLogKey", logs);
}

// Removes back-pay records from the named logs and then the logs this leaves empty. The salaries
// they belong to are only read, so their recalculated values stay.
void WDataRequests::DeleteBPRecords(DbConnection& conn, TRequestEval& eval, const TDOMNode& request) {
  needPayrollWriter(eval);
  const QVector<int> logs = keyList(request, "Logs");
  const QVector<int> keys = keyList(request, "Keys");
  // The logs may be of different months, so 0 is given as the month.
  const QSet<int> logSet =
      namedLogs(conn, eval, "_WBPLog", "bpl", logs, 0, DeleteBPOthersFacility, SWBPLogNotFound, "");
  if (keys.isEmpty())
    throw Exception(QStringLiteral("Sys Error - Invalid Keys"));
  for (int key : keys) {
    // The two voucher keys are compared below. bpi_MainArtKey is the voucher the salary had when
    // the back-pay record was written, mi_ArtKey the one it has now. Null in the first and a key
    // in the second means that the salary came into a voucher in between, and that case needs a
    // facility of its own.
    auto cur = conn.query(QStringLiteral("select bpi_BPLogKey, bpi_ArtKey, bpi_Dept, bpi_MainArtKey, mi_ArtKey from _WBPInf "
                                         "inner join _WMainInf on mi_Key = bpi_MainKey where bpi_Key = ?"),
                          {DbValue(key)});
    // A difference in a payroll voucher is never deleted.
    if (!cur->next() || !logSet.contains(cur->value(0).toInt()) || !cur->isNull(1))
      throw Exception(QStringLiteral("Sys Error - Invalid back-pay record %1").arg(key));
    needWageDept(eval, cur->value(2).toInt(), DeleteBPOtherDeptsFacility);
    // Recorded after its salary's voucher: its change is in the salary but
    // not in the voucher.
    if (cur->isNull(3) && !cur->isNull(4) && !eval.HasFacility(DeleteBPAfterVoucherFacility))
      refuse();
  }
  // Deleting waits for a second pass, so one refused record in the list keeps the others from
  // being deleted.
  for (int key : keys)
    conn.execute(QStringLiteral("delete from _WBPInf where bpi_Key = ?"), {DbValue(key)});
  dropEmptyLogs(conn, "_WBPLog", "bpl", "_WBPInf", "bpi_BPLogKey", logs);
}

// Changes one stored event record of a kind. The kind is judged first, since it decides which
// table holds the record, then the department of the person the event belongs to.
void WDataRequests::SaveTRRecord(DbConnection& conn, TRequestEval& eval, const TDOMNode& request) {
  needPayrollWriter(eval);
  const int kindKey = keyAttr(request, "TRKindKey");
  const int trKey = keyAttr(request, "TRKey");
  const TDOMNode tr = onlyChild(onlyChild(request, "_MODIFY"), "_TR");
  // The key stands in the request twice, on the request itself and on the _TR element. They must
  // agree, or the rights would be judged for one record with another's values.
  if (keyAttr(tr, "Key") != trKey)
    throw Exception(QStringLiteral("Sys Error - Invalid Key"));
  {
    auto cur =
        conn.query(QStringLiteral("select trk_Restricted from _WTransKinds where trk_Key = ?"), {DbValue(kindKey)});
    if (!cur->next())
      throw Exception(QString::fromUtf8(SWTransKindNotFound));
    // An unrestricted kind is open to any payroll writer. For a restricted one the user must have
    // been given that very kind, and no facility replaces this.
    if (cur->value(0).toInt() != 0 && !eval.UserInf().HasAuxItem(auxWTransKinds, kindKey))
      throw Exception(QString::fromUtf8(SWTransKindRestricted));
  }
  // The table's name comes from the kind's number, and the kind was found in _WTransKinds just
  // above. A number of no kind therefore never gets as far as naming a table.
  const QString table = WDataTables::TransInfTableName(kindKey);
  // The event is joined to its person because the department judged is the person's present one.
  // The cursor lives inside this function and is gone before the next statement runs.
  const DbValue dept = [&] {
    auto cur =
        conn.query(QStringLiteral("select fi_Dept from %1 inner join _WFixInf on fi_Key = wtr_FixKey where wtr_Key = ?")
                       .arg(table),
                   {DbValue(trKey)});
    if (!cur->next())
      throw Exception(QString::fromUtf8(SWTransRecNotFound));
    return cur->value(0);
  }();
  needWageDept(eval, dept.toInt());
  const std::shared_ptr<const TWSrvFieldMngrs> fields = TWSrvFieldMngrs::Current(conn);
  // The kind goes along because the fields an event may carry depend on it.
  QVector<TWValueWrite> writes = ReadWValueStream(tr, wrkTrans, fields->Trans, kindKey);
  // A record the program did not change stays as it was, modifier and all.
  if (writes.isEmpty())
    return;
  // The two stamps are added after the test for an empty list. Added earlier, they would make
  // every request look like a change.
  writes.append({QStringLiteral("wtr_Modifier"), DbValue(eval.UserInf().Num)});
  writes.append({QStringLiteral("wtr_ModifyDateTime"), DbValue::fromDateTime(Now())});
  // The count of changed rows is tested because the record may have been deleted since its
  // department was read. An update that hits no row would otherwise pass for a saved one.
  if (conn.execute(WValueUpdateSQL(table, QStringLiteral("wtr_Key"), writes),
                   WValueUpdateParams(writes, DbValue(trKey))) != 1)
    throw Exception(QString::fromUtf8(SWTransRecNotFound));
}

// Stores a person's calculated month as a new main record, in a new log or in one the request
// names, and updates the personnel record when the request brings changes to it.
void WDataRequests::PostPerson(DbConnection& conn, TRequestEval& eval, const TDOMNode& request, const TDOMNode& reply) {
  needPayrollWriter(eval);
  const int fixKey = keyAttr(request, "FixKey");
  const int month = keyAttr(request, "Month");
  const int dept = keyAttr(request, "Dept");
  const int orgUnit = keyAttr(request, "OUKey");
  const bool isClear = boolAttr(request, "IsClear");
  const QHash<QString, TDOMNode> parts = children(request, {"_ADD", "_MODIFY"});
  if (!parts.contains(QStringLiteral("_ADD")))
    throw Exception(QStringLiteral("Sys Error - Element _ADD expected"));
  const TDOMNode main = onlyChild(parts.value(QStringLiteral("_ADD")), "_MAIN");
  // Stays null when the request has no _MODIFY, which later means that the personnel record is not
  // touched.
  TDOMNode fix;
  if (parts.contains(QStringLiteral("_MODIFY"))) {
    fix = onlyChild(parts.value(QStringLiteral("_MODIFY")), "_FIX");
    if (keyAttr(fix, "Key") != fixKey)
      throw Exception(QStringLiteral("Sys Error - Invalid Key"));
  }
  // What the post judges, read together before any of it is judged (no
  // read needs another's answer; a run asks them of every person): the
  // person as stored, his department being the one the rights judge
  // besides the record's own, with whether he has the month's record
  // already; the definitions' stamp; and the log a run goes on in. A log
  // key that is no key is refused below, where it always was.
  const QString logKeyText = request.getAttribute(QStringLiteral("LogKey"));
  // toInt sets this to false for a text that is no number, an empty one included, and the next
  // lines turn it false for numbers below 1. It decides only whether the log is read, and the
  // refusal comes further down.
  bool logKeyRead = false;
  const int namedLogKey = logKeyText.toInt(&logKeyRead);
  logKeyRead = logKeyRead && namedLogKey >= 1;
  // The answers are found again by their place: 0 is the person, 1 the definitions' stamp and 2
  // the log, which is there only when a key was read. A new read has to go after these or the
  // indexes below must change.
  QVector<DbRead> reads{{QStringLiteral("select fi_Dept, (select count(*) from _WMainInf where mi_FixKey = fi_Key "
                                        "and mi_Month = ?) from _WFixInf where fi_Key = ?"),
                         {DbValue(month), DbValue(fixKey)}},
                        TWSrvFieldMngrs::StampRead()};
  if (logKeyRead)
    reads.append(ownLogRead("_WMainLog", "ml", namedLogKey));
  const QVector<DbFirstRow> rows = DbReadFirstRows(conn, reads);
  {
    const DbFirstRow& person = rows[0];
    if (!person.Found)
      throw Exception(QString::fromUtf8(SWPersonNotFound));
    // A person may have changed department since the salary was calculated. If he is stored in 12
    // and the record says 10, the caller needs the right to both, as the post writes to the person
    // and to the record.
    needWageDept(eval, person.Values[0].toInt(), PostOtherDeptsFacility);
    needWageDept(eval, dept, PostOtherDeptsFacility);
    // The count is of main records with this person and month in any log, so a second post of the
    // same month is refused even when it names another run.
    if (person.Values[1].toInt() > 0)
      throw Exception(QString::fromUtf8(SWAlreadyPosted));
  }
  // Every value is read before anything is written.
  const std::shared_ptr<const TWSrvFieldMngrs> fields = TWSrvFieldMngrs::Current(conn, rows[1]);
  const QVector<TWValueWrite> mainValues = ReadWValueStream(main, wrkMain, fields->Main);
  const QVector<TWValueWrite> fixValues =
      fix.isNull() ? QVector<TWValueWrite>() : ReadWValueStream(fix, wrkFix, fields->Fix);
  const int me = eval.UserInf().Num;
  const TDateTime now = Now();
  int logKey = 0;
  if (!logKeyText.isEmpty()) {
    // A run goes on in its own log: the caller's, of the month.
    logKey = keyAttr(request, "LogKey");
    needOwnLog(rows[2], eval, SWMainLogNotFound);
  } else {
    const QString desc = textAttr(request, "LogDesc", MaxLogDescLength);
    const QString odesc = textAttr(request, "LogODesc", MaxLogDescLength);
    logKey = newLog(conn, "_WMainLog", "ml", me, month, desc, odesc);
  }
  // The seven fixed columns match the seven values by position, and the calculated fields follow
  // from the stream. The new row's key is asked for because the reply returns it.
  const int mainKey = insertRow(conn, QStringLiteral("_WMainInf"),
                                {QStringLiteral("mi_MainLogKey"), QStringLiteral("mi_FixKey"),
                                 QStringLiteral("mi_Dept"), QStringLiteral("mi_OrgUnitKey"), QStringLiteral("mi_Month"),
                                 QStringLiteral("mi_DateTime"), QStringLiteral("mi_IsClear")},
                                {DbValue(logKey), DbValue(fixKey), DbValue(dept), DbValue(orgUnit), DbValue(month),
                                 DbValue::fromDateTime(now), DbValue(isClear ? 1 : 0)},
                                mainValues, QStringLiteral("mi_Key"));
  if (!fixValues.isEmpty())
    conn.execute(WValueUpdateSQL(QStringLiteral("_WFixInf"), QStringLiteral("fi_Key"), fixValues),
                 WValueUpdateParams(fixValues, DbValue(fixKey)));
  // The caller can send this key back as LogKey with the next person, and so a run over many
  // people collects in one log.
  reply.setAttribute(QStringLiteral("LogKey"), logKey);
  reply.setAttribute(QStringLiteral("MainKey"), mainKey);
}

// Takes back a posted month: deletes the main record, puts the values sent for the personnel
// record in place and removes the log if this was its last record.
void WDataRequests::DepostPerson(DbConnection& conn, TRequestEval& eval, const TDOMNode& request) {
  needPayrollWriter(eval);
  const int mainKey = keyAttr(request, "MainKey");
  const int dept = keyAttr(request, "Dept");
  const QHash<QString, TDOMNode> parts = children(request, {"_MODIFY", "_DELETE"});
  if (!parts.contains(QStringLiteral("_DELETE")))
    throw Exception(QStringLiteral("Sys Error - Element _DELETE expected"));
  const TDOMNode main = onlyChild(parts.value(QStringLiteral("_DELETE")), "_MAIN");
  // _MAIN has to be a bare reference to the record. An element inside it already throws in
  // children.
  if (keyAttr(main, "Key") != mainKey || children(main, {}).size() != 0)
    throw Exception(QStringLiteral("Sys Error - Invalid Key"));
  const int logKey = keyAttr(main, "LogKey");
  // The record as stored: its log, person and both departments.
  int fixKey = 0;
  {
    // The log key is part of the search. When the record was moved to another log by a merge after
    // the caller loaded it, it is not found under the old one and the request is refused as
    // already deposted.
    auto cur = conn.query(QStringLiteral("select mi_FixKey, mi_Dept, fi_Dept, ml_Inserter, mi_ArtKey from _WMainInf "
                                         "inner join _WFixInf on fi_Key = mi_FixKey "
                                         "inner join _WMainLog on ml_Key = mi_MainLogKey "
                                         "where mi_Key = ? and mi_MainLogKey = ?"),
                          {DbValue(mainKey), DbValue(logKey)});
    if (!cur->next())
      throw Exception(QString::fromUtf8(SWAlreadyDeposted));
    fixKey = cur->value(0).toInt();
    // The department in the request must be the stored one, so a caller working from outdated data
    // is stopped here.
    if (cur->value(1).toInt() != dept)
      throw Exception(QStringLiteral("Sys Error - Invalid Dept"));
    needWageDept(eval, dept, DepostOtherDeptsFacility);
    // The person's present department is judged besides the record's own, as in PostPerson,
    // because his personnel record may be changed too.
    needWageDept(eval, cur->value(2).toInt(), DepostOtherDeptsFacility);
    if (!eval.HasFacility(DepostOthersFacility) && cur->value(3).toInt() != eval.UserInf().Num)
      refuse();
    // A salary in a payroll voucher stays: the voucher was made from it
    // (nothing in the database holds it there).
    if (!cur->isNull(4))
      throw Exception(QString::fromUtf8(SWDepostArted));
  }
  QVector<TWValueWrite> fixValues;
  if (parts.contains(QStringLiteral("_MODIFY"))) {
    const TDOMNode fix = onlyChild(parts.value(QStringLiteral("_MODIFY")), "_FIX");
    if (keyAttr(fix, "Key") != fixKey)
      throw Exception(QStringLiteral("Sys Error - Invalid Key"));
    // The values are read before the delete below, so an invalid one is refused while the record
    // is still there.
    const std::shared_ptr<const TWSrvFieldMngrs> fields = TWSrvFieldMngrs::Current(conn);
    fixValues = ReadWValueStream(fix, wrkFix, fields->Fix);
  }
  // A record with back-pay records is refused by the database before
  // anything else changes.
  conn.execute(QStringLiteral("delete from _WMainInf where mi_Key = ?"), {DbValue(mainKey)});
  if (!fixValues.isEmpty())
    conn.execute(WValueUpdateSQL(QStringLiteral("_WFixInf"), QStringLiteral("fi_Key"), fixValues),
                 WValueUpdateParams(fixValues, DbValue(fixKey)));
  // A run whose last salary went keeps no empty log behind.
  conn.execute(QStringLiteral("delete from _WMainLog where ml_Key = ? and not exists "
                              "(select 1 from _WMainInf where mi_MainLogKey = ?)"),
               {DbValue(logKey), DbValue(logKey)});
}

// Works off one worksheet row: brings the salary to its recalculated values, records the
// differences as a back-pay record and takes the row off the worksheet. The first call of a run
// may create the log, and later calls name it.
void WDataRequests::BackPayRow(DbConnection& conn, TRequestEval& eval, const TDOMNode& request, const TDOMNode& reply) {
  needPayrollWriter(eval);
  const int rowKey = keyAttr(request, "BPWRKey");
  const int dept = keyAttr(request, "Dept");
  const bool isClear = boolAttr(request, "IsClear");
  const QHash<QString, TDOMNode> parts = children(request, {"_MODIFY", "_ADD", "_DELETE"});
  if (!parts.contains(QStringLiteral("_DELETE")))
    throw Exception(QStringLiteral("Sys Error - Element _DELETE expected"));
  const TDOMNode row = onlyChild(parts.value(QStringLiteral("_DELETE")), "_BPWRINF");
  if (keyAttr(row, "Key") != rowKey || children(row, {}).size() != 0)
    throw Exception(QStringLiteral("Sys Error - Invalid Key"));
  // The row's main record as stored, with its person, log and voucher.
  int mainKey = 0, fixKey = 0, orgUnit = 0, month = 0;
  // Kept as a DbValue and not as an int, so that a salary without a voucher passes its null on to
  // the back-pay record. DeleteBPRecords relies on that null.
  DbValue mainArt;
  {
    auto cur = conn.query(QStringLiteral("select mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, mi_ArtKey, "
                                         "fi_Dept, ml_Inserter, bpwri_Dept from _WBPWRInf "
                                         "inner join _WMainInf on mi_Key = bpwri_MainKey "
                                         "inner join _WFixInf on fi_Key = mi_FixKey "
                                         "inner join _WMainLog on ml_Key = mi_MainLogKey where bpwri_Key = ?"),
                          {DbValue(rowKey)});
    // The row is deleted at the end of this method, so a row that is missing is taken as one
    // already worked off.
    if (!cur->next())
      throw Exception(QString::fromUtf8(SWBackPayDone));
    mainKey = cur->value(0).toInt();
    fixKey = cur->value(1).toInt();
    if (cur->value(2).toInt() != dept)
      throw Exception(QStringLiteral("Sys Error - Invalid Dept"));
    orgUnit = cur->value(3).toInt();
    month = cur->value(4).toInt();
    mainArt = cur->value(5);
    // Three departments count: the salary's, which dept was just found to equal, the person's
    // present one and the one copied into the worksheet row. They can differ when a record changed
    // after the row was made.
    for (int d : {dept, cur->value(6).toInt(), cur->value(8).toInt()})
      needWageDept(eval, d, BackPayOtherDeptsFacility);
    if (!eval.HasFacility(BackPayOthersFacility) && cur->value(7).toInt() != eval.UserInf().Num)
      refuse();
  }
  // Every value is read before anything is written.
  const std::shared_ptr<const TWSrvFieldMngrs> fields = TWSrvFieldMngrs::Current(conn);
  QVector<TWValueWrite> mainValues, fixValues, diffs;
  if (parts.contains(QStringLiteral("_MODIFY"))) {
    // Both parts are optional. Each must name the key found through the worksheet row, so a
    // request cannot change the salary or the person of another row.
    const QHash<QString, TDOMNode> modified = children(parts.value(QStringLiteral("_MODIFY")), {"_MAIN", "_FIX"});
    if (const TDOMNode m = modified.value(QStringLiteral("_MAIN")); !m.isNull()) {
      if (keyAttr(m, "Key") != mainKey)
        throw Exception(QStringLiteral("Sys Error - Invalid Key"));
      mainValues = ReadWValueStream(m, wrkMain, fields->Main);
    }
    if (const TDOMNode f = modified.value(QStringLiteral("_FIX")); !f.isNull()) {
      if (keyAttr(f, "Key") != fixKey)
        throw Exception(QStringLiteral("Sys Error - Invalid Key"));
      fixValues = ReadWValueStream(f, wrkFix, fields->Fix);
    }
  }
  // The differences are read as back-pay values but against the definitions of the main fields,
  // because a back-pay record holds differences of those same fields.
  if (parts.contains(QStringLiteral("_ADD")))
    diffs = ReadWValueStream(onlyChild(parts.value(QStringLiteral("_ADD")), "_BPINF"), wrkBPInf, fields->Main);
  const int me = eval.UserInf().Num;
  int logKey = 0;
  if (!request.getAttribute(QStringLiteral("BPLogKey")).isEmpty()) {
    logKey = keyAttr(request, "BPLogKey");
    // The log was not part of an earlier batch as in PostPerson, so the overload that reads it is
    // used.
    needOwnLog(conn, eval, "_WBPLog", "bpl", logKey, SWBPLogNotFound);
  } else {
    const QString desc = textAttr(request, "BPLogDesc", MaxLogDescLength);
    const QString odesc = textAttr(request, "BPLogODesc", MaxLogDescLength);
    logKey = newLog(conn, "_WBPLog", "bpl", me, month, desc, odesc);
  }
  // A person is back-paid once in a run, even when he came back into the
  // worksheet in between.
  if (conn.query(QStringLiteral("select bpi_Key from _WBPInf where (bpi_BPLogKey = ?) and (bpi_FixKey = ?)"),
                 {DbValue(logKey), DbValue(fixKey)})
          ->next())
    throw Exception(QString::fromUtf8(SWBackPayDone));
  // The main record as recalculated; its back pay is done.
  mainValues.append({QStringLiteral("mi_IsClear"), DbValue(isClear ? 1 : 0)});
  // With these two values the list is never empty, so the salary is updated even when the request
  // brings no changed field for it.
  mainValues.append({QStringLiteral("mi_NeedsBP"), DbValue(0)});
  conn.execute(WValueUpdateSQL(QStringLiteral("_WMainInf"), QStringLiteral("mi_Key"), mainValues),
               WValueUpdateParams(mainValues, DbValue(mainKey)));
  if (!fixValues.isEmpty())
    conn.execute(WValueUpdateSQL(QStringLiteral("_WFixInf"), QStringLiteral("fi_Key"), fixValues),
                 WValueUpdateParams(fixValues, DbValue(fixKey)));
  // A back-pay record only where the recalculation made a difference.
  if (!diffs.isEmpty())
    insertRow(
        conn, QStringLiteral("_WBPInf"), backPayColumns(),
        {DbValue(logKey), DbValue(mainKey), DbValue(fixKey), DbValue(dept), DbValue(orgUnit), DbValue(month), mainArt},
        diffs);
  // The row goes whether or not there was a difference, since in both cases the salary has been
  // recalculated and needs no further work.
  conn.execute(QStringLiteral("delete from _WBPWRInf where bpwri_Key = ?"), {DbValue(rowKey)});
  reply.setAttribute(QStringLiteral("BPLogKey"), logKey);
  // Tells the caller whether a back-pay record was written, which the log key alone does not show.
  reply.setAttribute(QStringLiteral("BPAdded"), !diffs.isEmpty());
}

// Combines back-pay runs of one month into a new one. MoveKeys are records that change logs as
// they are. DelKeys are records replaced by new ones, which come under _ADD. If logs 4 and 5 both
// have a record for salary 30, both go into DelKeys and one _BPINF with MainKey 30 brings the
// combined differences.
void WDataRequests::MergeBPLogs(DbConnection& conn, TRequestEval& eval, const TDOMNode& request,
                                const TDOMNode& reply) {
  needPayrollWriter(eval);
  const int month = keyAttr(request, "Month");
  const QVector<int> logs = keyList(request, "Logs");
  const QVector<int> moveKeys = keyList(request, "MoveKeys");
  const QVector<int> delKeys = keyList(request, "DelKeys");
  const QString desc = textAttr(request, "LogDesc", MaxLogDescLength);
  const QString odesc = textAttr(request, "LogODesc", MaxLogDescLength);
  if (logs.isEmpty())
    throw Exception(QStringLiteral("Sys Error - Invalid Logs"));
  const QSet<int> logSet(logs.cbegin(), logs.cend());
  const int me = eval.UserInf().Num;
  // Each log must be of the stated month and the caller's own, unless he holds the facility for
  // others' runs. This comes first, as the records below are judged by being in one of these logs.
  for (int log : logs) {
    auto cur =
        conn.query(QStringLiteral("select bpl_Month, bpl_Inserter from _WBPLog where bpl_Key = ?"), {DbValue(log)});
    if (!cur->next())
      throw Exception(QString::fromUtf8(SWBPLogNotFound));
    if (cur->value(0).toInt() != month)
      throw Exception(QStringLiteral("Sys Error: Month mismatch in TWBPMergeMngr.Run!"));
    if (cur->value(1).toInt() != me && !eval.HasFacility(MergeOthersLogsFacility))
      refuse();
  }
  // Every record named: of a merged run, of a department of the caller's;
  // a combined one in no voucher (a person's lone record moves to the new
  // run as it is, its voucher with it). The combined ones give the main
  // records a new record may stand for.
  QSet<int> combinedMains;
  // One check serves both lists, and combined marks the records to be deleted. For those it also
  // notes the salary, so it must have run over the whole of delKeys before the new records are
  // read.
  auto checkRecord = [&](int key, bool combined) {
    auto cur = conn.query(
        QStringLiteral("select bpi_BPLogKey, bpi_ArtKey, bpi_Dept, bpi_MainKey from _WBPInf where bpi_Key = ?"),
        {DbValue(key)});
    if (!cur->next() || !logSet.contains(cur->value(0).toInt()) || (combined && !cur->isNull(1)))
      throw Exception(QStringLiteral("Sys Error - Invalid back-pay record %1").arg(key));
    needWageDept(eval, cur->value(2).toInt(), MergeOtherDeptsFacility);
    if (combined)
      combinedMains.insert(cur->value(3).toInt());
  };
  for (int key : moveKeys)
    checkRecord(key, false);
  for (int key : delKeys) {
    // A record in both lists would be moved and then deleted, so the request is refused. Within
    // one list keyList has ruled out doubles.
    if (moveKeys.contains(key))
      throw Exception(QStringLiteral("Sys Error - Invalid back-pay record %1").arg(key));
    checkRecord(key, true);
  }
  // The new records, read whole before anything is written.
  const std::shared_ptr<const TWSrvFieldMngrs> fields = TWSrvFieldMngrs::Current(conn);
  struct TNewRecord {
    QVector<DbValue> Fixed;
    QVector<TWValueWrite> Diffs;
  };
  QVector<TNewRecord> added;
  QSet<int> addedMains;
  // The elements are walked by hand because children allows a name once, and _ADD may hold many
  // _BPINF.
  for (TDOMNode c = request.firstChild(); !c.isNull(); c = c.nextSibling()) {
    if (c.nodeType() != TDOMNodeType::Element)
      continue;
    if (c.nodeName() != QLatin1String("_ADD"))
      throw Exception(QStringLiteral("Sys Error - Unexpected element %1").arg(c.nodeName().left(64)));
    for (TDOMNode b = c.firstChild(); !b.isNull(); b = b.nextSibling()) {
      if (b.nodeType() != TDOMNodeType::Element)
        continue;
      if (b.nodeName() != QLatin1String("_BPINF"))
        throw Exception(QStringLiteral("Sys Error - Unexpected element %1").arg(b.nodeName().left(64)));
      const int mainKey = keyAttr(b, "MainKey");
      // A new record needs a deleted one of the same salary, and a salary gets at most one. With
      // records of salaries 30 and 31 in DelKeys, MainKey 32 is refused, and so is a second 30.
      if (!combinedMains.contains(mainKey) || addedMains.contains(mainKey))
        throw Exception(QStringLiteral("Sys Error - Invalid MainKey %1").arg(mainKey));
      addedMains.insert(mainKey);
      auto cur =
          conn.query(QStringLiteral("select mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, mi_ArtKey from _WMainInf "
                                    "where mi_Key = ?"),
                     {DbValue(mainKey)});
      if (!cur->next() || cur->value(3).toInt() != month)
        throw Exception(QStringLiteral("Sys Error - Invalid MainKey %1").arg(mainKey));
      // The main record's own voucher, whatever the request says of it.
      added.append({{DbValue(mainKey), cur->value(0), cur->value(1), cur->value(2), DbValue(month), cur->value(4)},
                    ReadWValueStream(b, wrkBPInf, fields->Main)});
    }
  }
  // Writing begins here. The records have been checked and the new values read, so a refusal above
  // leaves the old runs as they were.
  const int logKey = newLog(conn, "_WBPLog", "bpl", me, month, desc, odesc);
  for (int key : moveKeys)
    conn.execute(QStringLiteral("update _WBPInf set bpi_BPLogKey = ? where bpi_Key = ?"),
                 {DbValue(logKey), DbValue(key)});
  for (int key : delKeys)
    conn.execute(QStringLiteral("delete from _WBPInf where bpi_Key = ?"), {DbValue(key)});
  // The log's key goes in front of the six stored values, which gives the seven that
  // backPayColumns names.
  for (const TNewRecord& r : added)
    insertRow(conn, QStringLiteral("_WBPInf"), backPayColumns(), QVector<DbValue>{DbValue(logKey)} + r.Fixed, r.Diffs);
  // A named log goes only if its records were moved or deleted. One with records the request did
  // not list stays with them.
  dropEmptyLogs(conn, "_WBPLog", "bpl", "_WBPInf", "bpi_BPLogKey", logs);
  reply.setAttribute(QStringLiteral("BPLogKey"), logKey);
}

// The handlers keep a reference to the module, which must outlive them. They ask it for the
// connection and the rights when a request arrives, not now, so they work with those of the
// request being answered.
void WDataRequests::Attach(TModuleSeam& seam) {
  TOrvaVQSrvDM& module = seam.Module();
  // The facility given with the number belongs to the request as a whole. The finer ones, for
  // other departments and other users' runs, are asked inside the handler. A handler without a
  // result leaves the reply document unnamed and untouched.
  seam.Request(MergeMainLogsReqNo, MergeMainLogsFacility, [&module](int, TDOMDocument& req, TDOMDocument&) {
    MergeMainLogs(module.Connection(), module.RequestEval(), req.documentElement());
  });
  seam.Request(AddBPWRRowsReqNo, AddBPWRRowsFacility, [&module](int, TDOMDocument& req, TDOMDocument&) {
    AddBPWRRows(module.Connection(), module.RequestEval(), req.documentElement());
  });
  seam.Request(DeleteBPRecordsReqNo, DeleteBPRecordsFacility, [&module](int, TDOMDocument& req, TDOMDocument&) {
    DeleteBPRecords(module.Connection(), module.RequestEval(), req.documentElement());
  });
  seam.Request(MergeBPLogsReqNo, MergeBPLogsFacility, [&module](int, TDOMDocument& req, TDOMDocument& rep) {
    MergeBPLogs(module.Connection(), module.RequestEval(), req.documentElement(), rep.documentElement());
  });
  seam.Request(BackPayRowReqNo, BackPayRowFacility, [&module](int, TDOMDocument& req, TDOMDocument& rep) {
    BackPayRow(module.Connection(), module.RequestEval(), req.documentElement(), rep.documentElement());
  });
  seam.Request(DepostPersonReqNo, DepostPersonFacility, [&module](int, TDOMDocument& req, TDOMDocument&) {
    DepostPerson(module.Connection(), module.RequestEval(), req.documentElement());
  });
  seam.Request(PostPersonReqNo, PostPersonFacility, [&module](int, TDOMDocument& req, TDOMDocument& rep) {
    PostPerson(module.Connection(), module.RequestEval(), req.documentElement(), rep.documentElement());
  });
  seam.Request(SaveTRRecordReqNo, SaveTRRecordFacility, [&module](int, TDOMDocument& req, TDOMDocument&) {
    SaveTRRecord(module.Connection(), module.RequestEval(), req.documentElement());
  });
}
