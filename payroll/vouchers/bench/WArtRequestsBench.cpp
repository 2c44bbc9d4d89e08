// The payroll voucher of 2,000 persons by a pattern of ten lines without
// totalling (20,000 lines): request 279 storing it and marking the
// persons' main records, against the table's own bulk insert of the same
// lines plus the same marking updates; and request 278 resolving the
// lines' account codes (one per person), against the bare lookups of the
// same distinct codes, and against those lookups with the reading of the
// questions and the writing of their answers, which every answer costs.
// Each round runs in a transaction rolled back after
// it; the figures are the medians of five rounds after a warm-up, on each
// backend. Goals: both within 1.5 times their bare work.
// Usage: payroll_vouchers_bench_WArtRequestsBench [persons] (default 2000).
// PostgreSQL runs when VIVUR_PG_HOST names a server
// (scripts/test-services.sh start).
#include "accounting/vouchers/ArtApplyCheck.h"
#include "payroll/vouchers/WArtRequests.h"
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbConnection.h"
#include "platform/db/TestDatabases.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/BenchFigures.h"
#include "platform/testkit/BenchServer.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccArtProcs.h"
#include "server/ServerSchema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>
#include <vector>

namespace {

// Builds a throwaway payroll database for each backend and times requests 278 and 279 beside the
// plain database work they cannot avoid. main calls run per backend; run commits the data from
// fill, builds both request documents once, then lets each round call make, bareSave, resolve,
// bareLookups and bareQuestionsAndAnswers on one connection. The four database timings roll back,
// so a round finds its records unmarked again. The request builder and the bare timings share this
// line count and the order of persons outside, lines inside, and must change together.
constexpr int kLinesPerPerson = 10;

// Main, Accs and Codes are parallel: position p stands for one person in each of them. Both the
// bare insert and the requests index them with the same p, so the three must keep equal length and
// order.
struct TWarbData {
  std::vector<int> Main;  // the main records, one per person
  std::vector<int> Accs;  // one account per person
  QStringList Codes;
  int Dept = 0;
};

// Runs in the transaction that run opens. The department, user, unit and log rows go in first,
// since the later inserts need their generated keys.
TWarbData fill(DbConnection& c, int persons) {
  TWarbData d;
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  // Read without a condition, which relies on this being the one department of the new database.
  // The user, unit and log keys below are read in the same way.
  d.Dept = c.scalar(QStringLiteral("select dpt_Num from _Depts")).toInt();
  c.execute(
      QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0) values ('S-1-22-1-999999', 'b', 0, 3)"));
  const int user = c.scalar(QStringLiteral("select u_Num from _Users")).toInt();
  // With the base at year 2024 and month 0, the records' month 13 is January 2025. Its last day is
  // the date that make, bareSave and the request use.
  c.execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0, "
                           "orvsys_WBaseYear = 2024, orvsys_WBaseMonth = 0, orvsys_WDateIsLatin = 1"),
            {DbValue::fromDateTime(EncodeDate(2025, 1, 1))});
  c.execute(QStringLiteral("insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u')"));
  const int unit = c.scalar(QStringLiteral("select ou_Key from _WOrgUnits")).toInt();
  c.execute(
      QStringLiteral("insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) values (?, ?, 13, 'l')"),
      {DbValue::fromDateTime(Now()), DbValue(user)});
  const int log = c.scalar(QStringLiteral("select ml_Key from _WMainLog")).toInt();
  DbBulkRows accs({QStringLiteral("acc_Num"), QStringLiteral("acc_Code"), QStringLiteral("acc_Name")});
  DbBulkRows fix({QStringLiteral("fi_Num"), QStringLiteral("fi_CardNum"), QStringLiteral("fi_Surname"),
                  QStringLiteral("fi_Name"), QStringLiteral("fi_Dept"), QStringLiteral("fi_OrgUnitKey")});
  for (int i = 1; i <= persons; ++i) {
    // The number is padded to five digits, so person 7 gets 2100007. The width is a minimum:
    // person 100000 gets a longer code, which is still distinct.
    d.Codes << QStringLiteral("21%1").arg(i, 5, 10, QLatin1Char('0'));
    accs.append({DbValue(i), DbValue(d.Codes.back()), DbValue(QStringLiteral("a"))});
    fix.append({DbValue(i), DbValue(i), DbValue(QStringLiteral("s")), DbValue(QStringLiteral("n")), DbValue(d.Dept),
                DbValue(unit)});
  }
  c.bulkInsert(QStringLiteral("_Accs"), accs);
  c.bulkInsert(QStringLiteral("_WFixInf"), fix);
  // Needs the persons inserted just above, whose key, department and unit it copies, one record
  // each. mi_ArtKey is left out and so stays null, which the marking update in bareSave requires.
  c.execute(QStringLiteral("insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, "
                           "mi_DateTime) select ?, fi_Key, fi_Dept, fi_OrgUnitKey, 13, ? from _WFixInf"),
            {DbValue(log), DbValue::fromDateTime(Now())});
  auto cur = c.query(QStringLiteral("select mi_Key from _WMainInf order by mi_Key"));
  while (cur->next())
    d.Main.push_back(cur->value(0).toInt());
  // Ordered by acc_Num, which counts up with the codes, so Accs[p] is the key of Codes[p]. Another
  // order would make the answers written in bareQuestionsAndAnswers pair a key with the wrong
  // code.
  cur = c.query(QStringLiteral("select acc_Key from _Accs order by acc_Num"));
  while (cur->next())
    d.Accs.push_back(cur->value(0).toInt());
  return d;
}

// The chunks of at most 100 main-record keys.
std::vector<QString> chunks(const TWarbData& d) {
  std::vector<QString> out;
  // 250 records give chunks of 100, 100 and 50. The inner bound cuts the last one short, and with
  // no records there is no chunk at all, so an empty key list cannot arise.
  for (size_t from = 0; from < d.Main.size(); from += WArtRequests::MaxChunkKeys) {
    QStringList keys;
    for (size_t i = from; i < std::min(d.Main.size(), from + WArtRequests::MaxChunkKeys); ++i)
      keys << QString::number(d.Main[i]);
    out.push_back(keys.join(QLatin1Char(',')));
  }
  return out;
}

// Times MakeArt alone: the caller is set up, the reply created and the transaction begun before
// the clock starts, and the rollback comes after it is read. That rollback also frees the records
// for bareSave, which marks the same ones.
double make(DbConnection& c, const TWarbData& d, TDOMDocument& req) {
  WArtRequests::TWArtCaller caller;
  caller.PayrollWriter = true;
  caller.Writer.UserNum = c.scalar(QStringLiteral("select u_Num from _Users")).toInt();
  caller.Writer.HasFacility = [](int) { return true; };
  caller.Writer.Today = EncodeDate(2025, 1, 31);
  // Unlike the permissions around it this is no stub but the real check, so whatever work MakeArt
  // has it do counts in the measured time.
  caller.StoredRules = [](DbConnection& conn, int state, TDateTime date, bool anyYear, const TArtWriter& writer) {
    TArtApplyCheck(4, {}, false, false, writer).CheckStoredArt(conn, state, date, anyYear);
  };
  caller.DeptAllowed = [](int) { return true; };
  caller.KindGranted = [](int) { return true; };
  TDOMDocument rep;
  // MakeArt is handed the reply's root element, so the document must have one beforehand.
  rep.loadXML(QStringLiteral("<_RQST/>"));
  QElapsedTimer t;
  c.beginTransaction();
  t.start();
  WArtRequests::MakeArt(c, caller, req.documentElement(), rep.documentElement());
  const double s = t.nsecsElapsed() / 1e9;
  c.rollback();
  (void)d;
  return s;
}

// The yardstick for make: one voucher row, the same number of lines by bulk insert and the same
// marking updates, with none of the request's checks or XML. It is clocked between begin and
// rollback just as make is, which keeps the two comparable.
double bareSave(DbConnection& c, const TWarbData& d, const std::vector<QString>& keyChunks) {
  QElapsedTimer t;
  c.beginTransaction();
  t.start();
  c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW, art_WageKind) "
                           "values (1, 1, ?, ?, 4, 0)"),
            {DbValue::fromDateTime(EncodeDate(2025, 1, 31)), DbValue(d.Dept)});
  // The voucher inserted just above has the highest key, and the rollback of earlier rounds leaves
  // no other behind. The lines and the marks below both need this key.
  const int art = c.scalar(QStringLiteral("select max(art_Key) from _Arts")).toInt();
  DbBulkRows lines({QStringLiteral("tr_ArtKey"), QStringLiteral("tr_OrgArtKey"), QStringLiteral("tr_Order"),
                    QStringLiteral("tr_AccKey"), QStringLiteral("tr_Deb"), QStringLiteral("tr_Cre"),
                    QStringLiteral("tr_OwnerSW"), QStringLiteral("tr_WageKind")});
  int order = 0;
  for (size_t p = 0; p < d.Main.size(); ++p)
    for (int k = 0; k < kLinesPerPerson; ++k) {
      // Odd lines are credits, as in the request that run builds. Ten lines make five debits and
      // five credits of one amount, so each person's lines balance.
      const bool credit = k % 2 == 1;
      lines.append({DbValue(art), DbValue(art), DbValue(++order), DbValue(d.Accs[p]),
                    DbValue(Currency::fromRaw(credit ? 0 : 1250000)), DbValue(Currency::fromRaw(credit ? 1250000 : 0)),
                    DbValue(4), DbValue(k)});
    }
  c.bulkInsert(QStringLiteral("_Transes"), lines);
  // The keys are joined into the statement text, as chunks formed them from integers; the voucher
  // and the department are bound as parameters. For 2,000 persons this runs 20 updates.
  for (const QString& keys : keyChunks)
    c.execute(QStringLiteral("update _WMainInf set mi_ArtKey = ? where mi_ArtKey is null and mi_Dept = ? and mi_Key in "
                             "(%1)")
                  .arg(keys),
              {DbValue(art), DbValue(d.Dept)});
  const double s = t.nsecsElapsed() / 1e9;
  c.rollback();
  return s;
}

double resolve(DbConnection& c, TDOMDocument& req) {
  TDOMDocument rep;
  rep.loadXML(QStringLiteral("<_RQST/>"));
  QElapsedTimer t;
  // Resolving only reads, so a read-only transaction is enough. bareLookups uses the same mode, so
  // the two are timed under equal conditions.
  c.beginTransaction(DbTransactionMode::ReadOnly);
  t.start();
  WArtRequests::Resolve(c, req.documentElement(), rep.documentElement());
  const double s = t.nsecsElapsed() / 1e9;
  c.rollback();
  return s;
}

// The yardstick for resolve: each distinct code is looked up once, 500 to a query, so 2,000 codes
// take four queries. The rows are counted but not kept.
double bareLookups(DbConnection& c, const TWarbData& d) {
  QElapsedTimer t;
  c.beginTransaction(DbTransactionMode::ReadOnly);
  t.start();
  int found = 0;
  for (int from = 0; from < d.Codes.size(); from += 500) {
    QVector<DbValue> params;
    QStringList marks;
    // The last batch may hold fewer than 500 codes. One mark is added per parameter, so the list
    // in the query fits whatever size the batch has.
    for (int i = from; i < std::min<int>(d.Codes.size(), from + 500); ++i) {
      params << DbValue(d.Codes[i]);
      marks << QStringLiteral("?");
    }
    auto cur =
        c.query(QStringLiteral("select acc_Code, acc_Key, acc_ChildrenDigitCount from _Accs where acc_Code in (%1)")
                    .arg(marks.join(QLatin1Char(','))),
                params);
    while (cur->next())
      ++found;
  }
  const double s = t.nsecsElapsed() / 1e9;
  c.rollback();
  // A code that was not found makes the time meaningless, so -1 is returned and run reports
  // failure for it.
  return found == d.Codes.size() ? s : -1;
}

// What any answer to the questions costs beside the lookups: one walk
// over each question's attributes and one answer element of six
// attributes written for each, through the XML layer's quickest calls.
double bareQuestionsAndAnswers(const TDOMDocument& req, const TWarbData& d) {
  TDOMDocument rep;
  rep.loadXML(QStringLiteral("<_RQST/>"));
  QElapsedTimer t;
  t.start();
  const TDOMNodeList questions = req.documentElement().firstChild().childElements("_ITEM");
  size_t seen = 0;
  // Counts the attributes that are not empty, which makes the walk read each value and gives the
  // check at the end its figure.
  for (const TDOMNode& q : questions)
    q.forEachAttributeText([&](const char*, const char* v) { seen += *v != 0; });
  const TDOMNode out = rep.documentElement().appendElement("_ITEMS");
  for (size_t i = 0; i < questions.size(); ++i) {
    const TDOMNode e = out.appendElement("_ITEM");
    e.appendAttribute("FPL", int(i % kLinesPerPerson));
    e.appendAttribute("TR", int(i / kLinesPerPerson));
    e.appendAttribute("OpCode", 1);
    e.appendAttribute("Error", 0);
    e.appendAttribute("Key", d.Accs[i / kLinesPerPerson]);
    e.appendAttribute("Code", d.Codes[int(i / kLinesPerPerson)]);
  }
  const double s = t.nsecsElapsed() / 1e9;
  // Each question carries FPL, TR, OpCode and Code, so 20,000 questions must give 80,000. A new
  // attribute in run's questions means changing the 4, or the result becomes -1.
  return seen == questions.size() * 4 ? s : -1;
}

// One round's times in seconds, or -1 in Lookups or Answers when that step's own check failed. run
// passes a pointer to each field to MedianRunOf, so a field added here belongs in that list too.
struct TRound {
  double Make = 0, Save = 0, Resolve = 0, Lookups = 0, Answers = 0;
};

// Returns 0 when the goals are met and 1 when they are missed or a check failed.
int run(DbBackend backend, int persons) {
  auto cfg = BenchServer(backend);
  const QString name = DbTesting::backendName(backend);
  // A backend without a server to use is passed over and counts as success, so it does not fail
  // the whole program.
  if (!cfg)
    return 0;
  DbTesting::TestDatabase db(*cfg);
  auto conn = db.open();
  conn->setCommandTimeout(0);
  ServerSchema::upgrade(*conn);
  // The data is committed before any round starts. Each round's rollback then returns to this
  // state and not to an empty database.
  conn->beginTransaction();
  const TWarbData d = fill(*conn, persons);
  conn->commit();
  // Refreshes the planner's statistics after the bulk load, so that the timed queries are not
  // planned as if the tables were still empty.
  conn->execute(QStringLiteral("analyze"));
  const std::vector<QString> keyChunks = chunks(d);
  // The requests as the maker writes them: ten lines a person, debit and
  // credit in turn, then the chunks; one code question a line.
  TDOMDocument req279, req278;
  req279.loadXML(QStringLiteral("<_RQST/>"));
  req278.loadXML(QStringLiteral("<_RQST><_ITEMS/></_RQST>"));
  const TDOMNode art = req279.documentElement().appendChild(req279.createElement(QStringLiteral("_Art")));
  art.setAttribute(QStringLiteral("Date"), double(int(EncodeDate(2025, 1, 31))));
  art.setAttribute(QStringLiteral("WageKind"), WArtRequests::wakSalary);
  art.setAttribute(QStringLiteral("Dept"), d.Dept);
  const TDOMNode items = req278.documentElement().firstChild();
  for (size_t p = 0; p < d.Main.size(); ++p)
    for (int k = 0; k < kLinesPerPerson; ++k) {
      const TDOMNode line = art.appendChild(req279.createElement(QStringLiteral("_Trans")));
      line.setAttribute(QStringLiteral("Acc"), d.Accs[p]);
      // The side changes with the line and the amount stays the same, so the voucher balances and
      // matches what bareSave inserts.
      line.setAttribute(k % 2 ? QStringLiteral("Cre") : QStringLiteral("Deb"), Currency::fromRaw(1250000));
      line.setAttribute(QStringLiteral("Kind"), k);
      const TDOMNode item = items.appendChild(req278.createElement(QStringLiteral("_ITEM")));
      item.setAttribute(QStringLiteral("FPL"), k);
      item.setAttribute(QStringLiteral("TR"), int(p));
      item.setAttribute(QStringLiteral("OpCode"), 1);
      // All ten lines of a person ask for the same code. 2,000 persons thus give 20,000 questions
      // but 2,000 distinct codes, the number that bareLookups fetches.
      item.setAttribute(QStringLiteral("Code"), d.Codes[int(p)]);
    }
  for (const QString& keys : keyChunks) {
    const TDOMNode e = art.appendChild(req279.createElement(QStringLiteral("_SetMainArtKey")));
    // A full chunk has 99 commas and so 100 keys. The server refuses a chunk whose Count differs
    // from its number of keys.
    e.setAttribute(QStringLiteral("Count"), int(keys.count(QLatin1Char(',')) + 1));
    e.setAttribute(QStringLiteral("Keys"), keys);
  }
  const TRound r =
      MedianRunOf<TRound>(1, 5,
                          [&] {
                            TRound one;
                            one.Make = make(*conn, d, req279);
                            one.Save = bareSave(*conn, d, keyChunks);
                            one.Resolve = resolve(*conn, req278);
                            one.Lookups = bareLookups(*conn, d);
                            one.Answers = bareQuestionsAndAnswers(req278, d);
                            return one;
                          },
                          {&TRound::Make, &TRound::Save, &TRound::Resolve, &TRound::Lookups, &TRound::Answers});
  const int lines = int(d.Main.size()) * kLinesPerPerson;
  const double saveRatio = r.Make / r.Save, lookupRatio = r.Resolve / r.Lookups;
  // The lookups plus the unavoidable XML work, a fairer lower bound for request 278 than the
  // lookups alone.
  const double floor = r.Lookups + r.Answers;
  std::printf(
      "%-10s %d persons, %d lines: request 279 %.3f s, bare insert and marking %.3f s, ratio %.2f (goal "
      "1.50); request 278 %.3f s, bare lookups of %d codes %.3f s, ratio %.2f (goal 1.50); the lookups with "
      "reading the %d questions and writing their answers %.3f s, ratio %.2f; medians of 5\n",
      qPrintable(name), int(d.Main.size()), lines, r.Make, r.Save, saveRatio, r.Resolve, int(d.Codes.size()), r.Lookups,
      lookupRatio, lines, floor, r.Resolve / floor);
  // The ratio to the floor is printed but does not decide the result. The two tests above zero
  // come first because a -1 would give a negative ratio, which would pass as being under 1.5.
  return r.Lookups > 0 && r.Answers > 0 && saveRatio <= 1.5 && lookupRatio <= 1.5 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // atoi gives 0 for text that is not a number, so such an argument ends with code 2, as zero and
  // negative counts do.
  const int persons = argc > 1 ? std::atoi(argv[1]) : 2000;
  if (persons <= 0)
    return 2;
  // Both registrations come before run opens a database, and they are done once for the two
  // backends.
  ServerSchema::registerFunctions();
  AccArts::RegisterProcedures();
  int rc = 0;
  // The results are combined with a bitwise or, so the second backend still runs and reports after
  // the first has missed a goal.
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    rc |= run(b, persons);
  return rc;
}
