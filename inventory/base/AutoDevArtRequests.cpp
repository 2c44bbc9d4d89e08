/*
 * Answers the request that clears inventory deviation accounts with one new accounting voucher.
 * Register binds the request to makeDevArt, which checks the user's rights and the input, then has
 * the chosen sheets' deviation balances summed by one query and netted per account with its
 * details. The netted amounts become the voucher's lines. A single check object follows the work
 * from before the first insert until all lines are stored, so its calls must keep their order. The
 * reply carries the new voucher's key and its two numbers.
 */
#include "inventory/base/AutoDevArtRequests.h"

#include "accounting/vouchers/ArtApplyCheck.h"
#include "accounting/vouchers/ArtTransRule.h"
#include "client/AccHU.h"
#include "client/RequestEval.h"
#include "core/XMLUtils.h"
#include "platform/data/DataPacket.h"
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccArtProcs.h"
#include "server/AutoArtMngr.h"
#include "server/ModuleSeam.h"
#include "server/VivURSrvDM.h"

#include <QStringList>
#include <array>
#include <map>
#include <tuple>
#include <vector>

namespace AutoDevArtRequests {

namespace {

// Transaction kinds of the deviation lines (tr_InvKind).
constexpr int kPurchaseDevKind = 3, kRateDevKind = 4;
// The new-voucher facilities of the accounting module: the voucher menu,
// then any date or the last date; another department; operational.
constexpr int kNewArt = 101, kNewArtAnyDate = 102, kNewArtLastDate = 103, kNewArtOtherDept = 127,
              kNewArtOperational = 105;
// Reading the documents of other departments and of other fiscal years.
constexpr int kReadOtherDepts = 216, kReadOtherYears = 215;

QString adaL1(const char* s) { return QString::fromLatin1(s); }

// Marked noreturn, so a caller needs no return after it. The argument is the name of the request's
// attribute or element, as in "Sys Error - Invalid Dept".
[[noreturn]] void adaInvalid(const char* what) {
  throw Exception(QStringLiteral("Sys Error - Invalid %1").arg(QLatin1String(what)));
}

// An account with its five details; 0 for none.
struct TParty {
  int Acc = 0;
  std::array<int, 5> Dets{};
  // The order serves as the map key in postings: the same account with different details is a
  // separate party and gets its own voucher line.
  bool operator<(const TParty& o) const { return std::tie(Acc, Dets) < std::tie(o.Acc, o.Dets); }
};

// Which sheets the balances come from.
struct TDevSheets {
  bool SingleFY = true;
  // A day of 0 means no bound for StDate and EndDate, while FYDate must be given when SingleFY is
  // set.
  TDateTime FYDate = 0, StDate = 0, EndDate = 0;
  // 0 leaves that end of the number range open.
  int StArtNum = 0, EndArtNum = 0;
  bool AllDepts = false;
  int Dept = 0;
  bool AllStocks = true;
  int Stock = 0;
  // Empty means sheets of every kind.
  std::vector<int> Kinds;
};

// Reads a day and drops its time: 45000.75 becomes 45000. A 0 passes, so callers that need a date
// test for it themselves.
TDateTime adaDay(const TDOMNode& n, const char* name) {
  const double v = GetXMLAttrFloat(n, adaL1(name));
  if (v < 0 || v > 2958465)
    adaInvalid(name);
  return TDateTime(int(v));
}

TDevSheets readSheets(const TDOMNode& request) {
  const TDOMNodeList nodes = request.childElements("Sheets");
  if (nodes.size() != 1)
    adaInvalid("Sheets");
  const TDOMNode n = nodes.front();
  TDevSheets s;
  s.SingleFY = GetXMLAttrBool(n, adaL1("SingleFY"));
  s.FYDate = adaDay(n, "FYDate");
  if (s.SingleFY && int(s.FYDate) == 0)
    adaInvalid("FYDate");
  s.StDate = adaDay(n, "StDate");
  s.EndDate = adaDay(n, "EndDate");
  s.StArtNum = GetXMLAttrInt(n, adaL1("StArtNum"));
  s.EndArtNum = GetXMLAttrInt(n, adaL1("EndArtNum"));
  s.AllDepts = GetXMLAttrBool(n, adaL1("AllDepts"));
  s.Dept = GetXMLAttrInt(n, adaL1("Dept"));
  s.AllStocks = GetXMLAttrBool(n, adaL1("AllStocks"));
  s.Stock = GetXMLAttrInt(n, adaL1("Stock"));
  // Empty parts are skipped, so "3, 7," gives 3 and 7, but a part that is not a positive whole
  // number refuses the request. balancesSQL relies on this when it writes the keys into the query
  // text.
  for (const QString& part : GetXMLAttrStr(n, adaL1("Kinds")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int key = part.trimmed().toInt(&ok);
    if (!ok || key <= 0)
      adaInvalid("Kinds");
    s.Kinds.push_back(key);
  }
  return s;
}

// The deviation lines of the chosen sheets, summed per deviation account
// and the account its balance goes to: the goods line's own (stock)
// account for purchase deviations; for consumption-rate deviations the
// line's dedicated counterparty, else the sheet's general one.
QString balancesSQL(const TDevSheets& s, bool forOutDev, bool solar, TDateTime booksStart, QVector<DbValue>& params) {
  // Index 0 is the target account, 1 to 5 its details. For consumption-rate deviations the case
  // tests the dedicated line's key, not each column, so account and details all come from the same
  // line and are never mixed.
  QString target[6];
  for (int i = 0; i <= 5; ++i) {
    const QString col = i == 0 ? QStringLiteral("tr_AccKey") : QStringLiteral("tr_Det%1Key").arg(i);
    target[i] = forOutDev ? QStringLiteral("(case when ded.tr_Key is null then gen.%1 else ded.%1 end)").arg(col)
                          : QStringLiteral("gl.") + col;
  }
  // The order of this list is a contract with postings, which reads by position: 0 to 5 the
  // deviation account and details, 6 to 11 the target, 12 the balance, 13 the lowest sheet number.
  QStringList groups{QStringLiteral("dv.tr_AccKey")};
  for (int i = 1; i <= 5; ++i)
    groups << QStringLiteral("dv.tr_Det%1Key").arg(i);
  for (const QString& t : target)
    groups << t;
  QString sql = QStringLiteral(
                    "select %1, sum(dv.tr_Deb) - sum(dv.tr_Cre), min(a.art_Num) from _Transes dv "
                    "inner join _Transes gl on gl.tr_Key = dv.tr_OppTransKey "
                    "inner join _InvTranses itm on itm.itr_TransKey = gl.tr_Key "
                    "inner join _Arts a on a.art_Key = gl.tr_ArtKey "
                    "inner join _InvArts ia on ia.iart_ArtKey = a.art_Key ")
                    .arg(groups.join(QStringLiteral(", ")));
  // Outer joins, so that a deviation without any counterparty still comes back, with a null target
  // account, and postings can report it instead of losing its balance.
  if (forOutDev)
    sql += QStringLiteral(
        "left outer join _Transes ded on ded.tr_OppTransKey = gl.tr_Key and ded.tr_InvKind = 2 "
        "left outer join _Transes gen on gen.tr_OrgArtKey = a.art_Key and gen.tr_InvKind = 0 ");
  sql += QStringLiteral("where dv.tr_InvKind = ? and a.art_OwnerSW = 2 and a.art_State in (1, 2)");
  // The joins hold no placeholders, so this is the first parameter; the later ones must be added
  // in the order their question marks appear.
  params << DbValue(forOutDev ? kRateDevKind : kPurchaseDevKind);
  // Adds a condition and its value together, which keeps the placeholders and parameters in step.
  const auto cond = [&](const QString& c, const DbValue& v) {
    sql += QStringLiteral(" and ") + c;
    params << v;
  };
  if (!s.Kinds.empty()) {
    QStringList keys;
    for (int k : s.Kinds)
      keys << QString::number(k);
    sql += QStringLiteral(" and ia.iart_InvArtKindKey in (%1)").arg(keys.join(QLatin1Char(',')));
  }
  if (!s.AllDepts)
    cond(QStringLiteral("a.art_Dept = ?"), DbValue(s.Dept));
  if (int(s.StDate) != 0)
    cond(QStringLiteral("a.art_Date >= ?"), DbValue::fromDateTime(s.StDate));
  // The end day counts in full: for 45000 the condition is below 45001, so a sheet with a time on
  // that day is still included.
  if (int(s.EndDate) != 0)
    cond(QStringLiteral("a.art_Date < ?"), DbValue::fromDateTime(TDateTime(int(s.EndDate) + 1)));
  if (s.SingleFY) {
    // FYDate may be any day of the year; the range runs from that year's start up to, but not
    // including, the next one's. The number bounds apply only within a single year.
    const TDateTime start = FiscalYearStartOf(solar, booksStart, s.FYDate);
    cond(QStringLiteral("a.art_Date >= ?"), DbValue::fromDateTime(start));
    cond(QStringLiteral("a.art_Date < ?"), DbValue::fromDateTime(NextFiscalYearStart(solar, start)));
    // With all departments the bounds refer to the overall number, otherwise to the number within
    // the department.
    const QString num = s.AllDepts ? QStringLiteral("a.art_Num") : QStringLiteral("a.art_NumInDept");
    if (s.StArtNum > 0)
      cond(num + QStringLiteral(" >= ?"), DbValue(s.StArtNum));
    if (s.EndArtNum > 0)
      cond(num + QStringLiteral(" <= ?"), DbValue(s.EndArtNum));
  }
  if (!s.AllStocks)
    cond(QStringLiteral("itm.itr_StockKey = ?"), DbValue(s.Stock));
  return sql + QStringLiteral(" group by ") + groups.join(QStringLiteral(", "));
}

// A null key becomes 0, which is how TParty says "none"; makeDevArt turns 0 back into null for the
// details.
int keyOf(const DbCursor& c, int i) { return c.isNull(i) ? 0 : c.value(i).toInt(); }

// What the voucher posts to each party: debit above 0, credit below. The
// balance leaves its deviation account and goes to its target; a party
// that is both (a price correction's line on the deviation account) nets.
std::map<TParty, Currency> postings(DbConnection& conn, const TDevSheets& s, bool forOutDev) {
  bool solar = false;
  TDateTime booksStart = 0;
  {
    auto c = conn.query(QStringLiteral("select orvsys_StartDate, orvsys_StartDateIsFarsi from _orva_SysInf"));
    // Without a row or a start date both values keep their defaults, a start of 0 and a calendar
    // that is not solar.
    if (c->next() && !c->isNull(0)) {
      booksStart = c->value(0).toDateTime();
      solar = c->value(1).toInt() != 0;
    }
  }
  QVector<DbValue> params;
  const QString sql = balancesSQL(s, forOutDev, solar, booksStart, params);
  std::map<TParty, Currency> out;
  auto c = conn.query(sql, params);
  while (c->next()) {
    const Currency balance = c->value(12).toCurrency();
    // Skipped before the target is looked at, so a group that already balances does not fail for
    // want of a counterparty.
    if (balance == Currency())
      continue;
    TParty dev, target;
    dev.Acc = keyOf(*c, 0);
    target.Acc = keyOf(*c, 6);
    for (int i = 0; i < 5; ++i) {
      dev.Dets[size_t(i)] = keyOf(*c, 1 + i);
      target.Dets[size_t(i)] = keyOf(*c, 7 + i);
    }
    // Stops the whole request rather than leave one balance out; the message gets the lowest sheet
    // number of the group so the user can find it.
    if (target.Acc == 0)
      throw Exception(QString::fromUtf8(SDevNoOppAccount).arg(c->value(13).toInt()));
    // Each balance is taken from one party and added to another, so the sum over all parties stays
    // 0 and the voucher balances. A debit balance of 100 gives the deviation account -100, a
    // credit, and its target +100, a debit.
    out[dev] -= balance;
    out[target] += balance;
  }
  return out;
}

// The new voucher as an apply would carry it, for the voucher checks: its
// department, date and state, and the accounts of its lines.
TDelta newArtDelta(int dept, TDateTime date, int state, const std::vector<std::pair<TParty, Currency>>& lines) {
  TDelta d;
  const auto column = [](const char* name, TFieldType type) {
    TPacketColumn c;
    c.Name = adaL1(name);
    c.DataType = type;
    return c;
  };
  d.Columns = {column("art_Key", TFieldType::ftInteger), column("art_Dept", TFieldType::ftInteger),
               column("art_Date", TFieldType::ftDateTime), column("art_State", TFieldType::ftInteger),
               column("TransesDS", TFieldType::ftDataSet)};
  // Only the account of each line is carried; the amounts and details are not part of this delta.
  d.Columns.back().Children = {column("tr_AccKey", TFieldType::ftInteger)};
  TDeltaRow head;
  head.Status = TUpdateStatus::usInserted;
  head.New = {QVariant(), dept, DbValue::fromDateTime(date).toVariant(), state, QVariant()};
  head.Old = head.New;
  // One flag per column, in the order of Columns: the key is not known yet and the lines travel as
  // details, so both stay unmarked.
  head.Changed = {0, 1, 1, 1, 0};
  std::vector<TDeltaRow> rows;
  for (const auto& [party, amount] : lines) {
    TDeltaRow r;
    r.Status = TUpdateStatus::usInserted;
    r.New = r.Old = {party.Acc};
    r.Changed = {1};
    rows.push_back(std::move(r));
  }
  // The 4 is the position of TransesDS in Columns and must move with it.
  head.Details.emplace_back(4, std::move(rows));
  d.Rows.push_back(std::move(head));
  return d;
}

DbValue textOrNull(const QString& s) { return s.isEmpty() ? DbValue() : DbValue(s); }

// Whether a day lies in the fiscal year the session works in (any day when
// the session's year is not known).
bool inSessionYear(TVivURSrvDM& dm, TDateTime day) {
  const TDateTime start = dm.RequestEval().SessionFYStart, end = dm.RequestEval().SessionFYEnd;
  // The end day is exclusive, and both sides are cut to whole days so that a time of day cannot
  // push a date out of the year.
  return start == 0 || end == 0 || (int(day) >= int(start) && int(day) < int(end));
}

void makeDevArt(TVivURSrvDM& dm, const TDOMNode& req, const TDOMNode& rep) {
  // The client's condition text of older callers is never run.
  if (!req.getAttributeNode(adaL1("Where")).isNull())
    throw Exception(adaL1(SDevWhereRefused));
  // The rights to a new accounting voucher, as its editor asks them.
  dm.needIndependentUser();
  dm.need(kNewArt);
  // The right to any date is enough by itself; only a user without it must hold the one for the
  // last date.
  if (!dm.RequestEval().HasFacility(kNewArtAnyDate))
    dm.need(kNewArtLastDate);
  const int dept = GetXMLAttrInt(req, adaL1("Dept"));
  if (dept <= 0)
    adaInvalid("Dept");
  if (!dm.IsDeptAllowed(dept))
    dm.need(kNewArtOtherDept);
  const TDateTime date = adaDay(req, "Date");
  if (int(date) == 0)
    throw Exception(QString::fromUtf8(SAutoArtNoDate));
  const QString desc = GetXMLAttrStr(req, adaL1("Desc")), odesc = GetXMLAttrStr(req, adaL1("ODesc"));
  // Either text being too long is reported under the name Desc.
  if (desc.size() > 255 || odesc.size() > 255)
    adaInvalid("Desc");
  const int kind = GetXMLAttrInt(req, adaL1("Kind")), refNum = GetXMLAttrInt(req, adaL1("RefNum"));
  const bool forOutDev = GetXMLAttrBool(req, adaL1("ForOutDev"));
  const TDevSheets sheets = readSheets(req);
  // The sheets' range as their frame lets the user choose it: other
  // departments with 216, other fiscal years with 215.
  if (sheets.AllDepts || !dm.IsDeptAllowed(sheets.Dept))
    dm.need(kReadOtherDepts);
  if (!sheets.SingleFY || !inSessionYear(dm, sheets.FYDate))
    dm.need(kReadOtherYears);

  DbConnection& conn = dm.Connection();
  // The system decides whether new vouchers are operational; as in the
  // voucher editor, a user who may not make one gets a draft.
  const bool naOp = conn.scalar(QStringLiteral("select orvsys_NewArtsOperational from _orva_SysInf")).toInt() != 0;
  // State 1 takes both the system's setting and the user's facility; in every other case the
  // voucher gets 0, the draft.
  const int state = naOp && dm.RequestEval().HasFacility(kNewArtOperational) ? 1 : 0;

  const std::map<TParty, Currency> lines = postings(conn, sheets, forOutDev);
  std::vector<std::pair<TParty, Currency>> posted;
  // Parties whose amounts cancelled out are still in the map with 0 and would give empty lines. If
  // nothing is left, no voucher is made.
  for (const auto& [party, amount] : lines)
    if (amount != Currency())
      posted.emplace_back(party, amount);
  if (posted.empty())
    throw Exception(QString::fromUtf8(SAutoArtEmpty));

  // The new voucher's date and state before anything is written.
  TArtApplyCheck check(0, {}, false, false, dm.callerWriter());
  check.Prepare(conn, newArtDelta(dept, date, state, posted));
  check.CheckStoredArt(conn, state, date, true);

  DbCommand insert(conn,
                   QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Desc, art_OtherDesc, "
                                  "art_Dept, art_Kind, art_State, art_OwnerSW, art_RefNum, art_Version, "
                                  "art_InserterNum) values (0, 0, ?, ?, ?, ?, ?, ?, 0, ?, 1, ?) returning art_Key"));
  // The values follow the question marks, not the column list, which also holds the constants for
  // the numbers, the owner and the version. A reference number of 0 is stored as null.
  insert.bindAll({DbValue::fromDateTime(date), textOrNull(desc), textOrNull(odesc), DbValue(dept), DbValue(kind),
                  DbValue(state), refNum == 0 ? DbValue() : DbValue(refNum), DbValue(dm.RequestEval().UserInf().Num)});
  const int key = int(insert.executeReturningKey());
  // The header goes in with both numbers 0 and gets its real ones here, since the numbering works
  // on the key of a row that exists.
  AccArts::NumberNewArt(conn, key);
  check.HeadInserted(key);

  QStringList columns{adaL1("tr_ArtKey"), adaL1("tr_Order"), adaL1("tr_AccKey")};
  for (int i = 1; i <= 5; ++i)
    columns << QStringLiteral("tr_Det%1Key").arg(i);
  columns << adaL1("tr_Desc") << adaL1("tr_OtherDesc") << adaL1("tr_Deb") << adaL1("tr_Cre") << adaL1("tr_OwnerSW");
  // Each row below must have its values in exactly this column order.
  DbBulkRows rows(columns);
  int order = 0;
  for (const auto& [party, amount] : posted) {
    // Raised before use, so the first line gets SetLineStep and the second twice that.
    order += AccArts::SetLineStep;
    QVector<DbValue> row{DbValue(key), DbValue(order), DbValue(party.Acc)};
    for (int d : party.Dets)
      row << (d == 0 ? DbValue() : DbValue(d));
    // Just one side is filled: an amount of -250 is written as debit 0 and credit 250.
    row << textOrNull(desc) << textOrNull(odesc) << DbValue(amount > Currency() ? amount : Currency())
        << DbValue(amount < Currency() ? -amount : Currency()) << DbValue(0);
    rows.append(row);
  }
  conn.bulkInsert(QStringLiteral("_Transes"), rows);
  {
    // The bulk insert hands back no keys here, so they are read again by voucher for the check
    // object.
    auto c = conn.query(QStringLiteral("select tr_Key from _Transes where tr_ArtKey = ?"), {DbValue(key)});
    while (c->next())
      check.LineWritten(c->value(0).toInt());
  }
  // Runs on the stored lines, so it has to come after the bulk insert; Finish closes the checks
  // after it.
  ArtTransRule::CheckArtLines(conn, key);
  check.Finish(conn);

  // Read back from the table because the insert wrote zeros and the numbering returned nothing
  // here.
  auto c = conn.query(QStringLiteral("select art_Num, art_NumInDept from _Arts where art_Key = ?"), {DbValue(key)});
  c->next();
  rep.setAttribute(adaL1("Key"), key);
  rep.setAttribute(adaL1("Num"), c->value(0).toInt());
  rep.setAttribute(adaL1("NumInDept"), c->value(1).toInt());
}

}  // namespace

void Register(TModuleSeam& seam) {
  // The handler keeps a copy of this pointer, so the accounting module must live as long as the
  // handler can be called.
  TVivURSrvDM* dm = &seam.Accounting();
  seam.Request(AutoDevArtReqNo, FacAutoDevArt, [dm](int, TDOMDocument& req, TDOMDocument& rep) {
    makeDevArt(*dm, req.documentElement(), rep.documentElement());
  });
}

}  // namespace AutoDevArtRequests
