// The carry-over's fixture on both backends, in process and over
// vivur-server: in 2022, the books' first year, requests of two
// departments with partial deliveries, a pending temporary receipt,
// reservations with and without the current year's stock for them, a
// finished line, and temporary receipts waiting, accepted, received,
// returned and rejected; request 207 sent as the command sends it.
#pragma once

#include "core/XMLUtils.h"
#include "inventory/documents/InvPreTransCarryOver.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "platform/xml/DOMDocument.h"

#include <map>
#include <tuple>
#include <vector>

// What a run answered: the short reservations, the request sheets as
// "kind series/num", the temporary receipts as "series/num".
struct TCoReply {
  // Stays -1 when the request throws before an answer is read, so a failed run differs from one
  // that answers 0 short reservations.
  int ShortReserves = -1;
  QStringList Requests, Receipts;
  // Empty after a run that succeeded; otherwise the message of the exception that stopped it.
  QString Error;
};

// SetUp writes the books of both years and keeps the key of each line in a member, so that a test
// can name the line it asks about. A test takes openRemainders or shape first, then calls run, and
// compares the result with carried or a second shape. The order matters: a run may finish the old
// lines, and openRemainders reads only lines still in state 0.
class CarryOver : public InvSheetServedTest {
 protected:
  void SetUp() override {
    InvSheetServedTest::SetUp();
    // A skip or fatal failure in the base SetUp ends only that function, so it has to be asked
    // about again before the connection is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    insertSheetPlaces(st12, st15, center);
    // The logged-in user stands as inserter, confirmer, inspector and returner in the rows below.
    me = app->GetUserInf().Num;
    acc = insertKey("insert into _Accs (acc_Num, acc_Name) values (91, 'stock') returning acc_Key");
    sheetKind =
        insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'in', 0) returning iak_Key");
    // The name and the series 4 come back in the replies the tests expect, such as "purchase 4/1".
    kind = insertKey(
        "insert into _InvPreArtKinds (ipak_Code, ipak_Name, ipak_TransKinds, ipak_DefaultSeries) values (7, "
        "'purchase', 255, 4) returning ipak_Key");
    m1 = insertKey("insert into _Mats (mat_Code, mat_Name) values ('01', 'bolt') returning mat_Key");
    m2 = insertKey("insert into _Mats (mat_Code, mat_Name) values ('02', 'nut') returning mat_Key");
    // 2022, the books' first year: R1 of department 1, R2 of department 2.
    const int r1 = request(EncodeDate(2022, 3, 1), 1), r2 = request(EncodeDate(2022, 6, 1), 2);
    a = line(r1, 1, 0, m1, 10, true);  // 4 delivered: 6 open
    deliver(a, m1, 4);
    b = line(r1, 2, 6, m1, 5, true);  // all delivered
    deliver(b, m1, 5);
    c = line(r1, 3, 0, m2, 3, false);       // unconfirmed
    d = line(r1, 4, 6, m1, 4, true, true);  // reserved: 2023 has 3 of m1 in 12
    e = line(r1, 5, 6, m2, 2, true, true);  // reserved: 2023 has 5 of m2 in 12
    fin = line(r1, 6, 0, m2, 9, true);      // finished
    // Nothing was delivered on this line, so its whole 9 would count as open; state 2 alone keeps
    // it out of openRemainders.
    conn->execute(QStringLiteral("update _InvPreTranses set iptr_State = 2 where iptr_Key = ?"), {DbValue(fin)});
    f = line(r2, 1, 0, m2, 7, true);  // 2 pending in a temporary receipt: 5 open
    // Stock of the current year, at its first day.
    insertStoredLine({sheetKind, EncodeDate(2023, 1, 1), 1, st12, center, 0, 1, 1, 1, 0}, acc, 2, m1, Currency(3));
    // The two stock sheets take the numbers 1 and 2 and the received one below takes 3; deliver
    // starts at 11 to stay clear of them.
    insertStoredLine({sheetKind, EncodeDate(2023, 1, 1), 1, st12, center, 0, 2, 2, 2, 0}, acc, 2, m2, Currency(5));
    // Temporary receipts of 2022 in department 1: q1 waits (for f), q5 was
    // accepted, q2 was received into a sheet, q3 returned, q4 rejected.
    const int qrt = insertKey(
        "insert into _InvQrtArts (iqart_InvCenterKey, iqart_StockKey, iqart_Series, iqart_Num, iqart_Dept, "
        "iqart_Date, iqart_Desc) values (?, ?, 1, 1, 1, ?, 'qrt') returning iqart_Key",
        {DbValue(center), DbValue(st12), DbValue::fromDateTime(EncodeDate(2022, 5, 1))});
    // The last argument ties this receipt line to f, so its 2 come off f's 7 although no inventory
    // line exists yet.
    q1 = qline(qrt, 1, m2, 2, 0, f);
    q2 = qline(qrt, 2, m1, 3, 1);
    q3 = qline(qrt, 3, m1, 1, 0);
    q4 = qline(qrt, 4, m1, 1, 2);
    q5 = qline(qrt, 5, m1, 1, 1);
    // The returned line keeps state 0, so the state alone does not tell it from one still waiting;
    // iqtr_Returned does.
    conn->execute(QStringLiteral("update _InvQrtTranses set iqtr_Returned = 1, iqtr_Returner = ?, iqtr_ReturnDate = ? "
                                 "where iqtr_Key = ?"),
                  {DbValue(me), DbValue::fromDateTime(EncodeDate(2022, 5, 4)), DbValue(q3)});
    const int received =
        insertStoredLine({sheetKind, EncodeDate(2022, 5, 2), 1, st12, center, 0, 3, 3, 3, 0}, acc, 2, m1, Currency(3));
    // An inventory line naming q2 is what makes it received; its state stays 1, the same as that
    // of q5, which was only accepted.
    conn->execute(QStringLiteral("update _InvTranses set itr_InvQrtTransKey = ? where itr_Key = ?"),
                  {DbValue(q2), DbValue(received)});
  }
  // Numbers run on within series 4: the first request is 4/1, the second 4/2. The carried requests
  // are expected to start again at 4/1 in the new year.
  int request(TDateTime date, int dept) {
    return insertKey(
        "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept, "
        "ipart_InvCenterKey, ipart_StockKey, ipart_Desc) values (?, 4, ?, ?, ?, ?, ?, 'old') returning ipart_Key",
        {DbValue(kind), DbValue(++requests), DbValue::fromDateTime(date), DbValue(dept), DbValue(center),
         DbValue(st12)});
  }
  // Only a confirmed line gets a confirmer. The amount is in whole units, and orders lie 1024
  // apart, so order 2 is stored as 2048.
  int line(int req, int order, int transKind, int mat, int amount, bool confirmed, bool reserved = false) {
    return insertKey(
        "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
        "iptr_Inserter, iptr_Confirmed, iptr_Confirmer, iptr_Reserved, iptr_Desc) values (?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "'need') returning iptr_Key",
        {DbValue(req), DbValue(transKind), DbValue(order * 1024), DbValue(mat), DbValue(Currency(amount)), DbValue(me),
         DbValue(confirmed), confirmed ? DbValue(me) : DbValue(), DbValue(reserved)});
  }
  // An inventory line of 2022 taking amount from the request line.
  void deliver(int preTrans, int mat, int amount) {
    // The braces guarantee evaluation from left to right, so the increment is done before the two
    // later reads: the first delivery has 11 for all three numbers, the second 12. Arguments in a
    // plain call would have no such order.
    const int l = insertStoredLine(
        {sheetKind, EncodeDate(2022, 7, 1), 1, st12, center, 0, ++sheets + 10, sheets + 10, sheets + 10, 0}, acc, 2,
        mat, Currency(amount));
    // This link is what lowers the remainder: 4 delivered on a's 10 leave 6.
    conn->execute(QStringLiteral("update _InvTranses set itr_InvPreTransKey = ? where itr_Key = ?"),
                  {DbValue(preTrans), DbValue(l)});
  }
  // A state above 0 also gets an inspector and an inspection date; preTrans 0 means that the line
  // serves no request.
  int qline(int qrt, int order, int mat, int amount, int state, int preTrans = 0) {
    return insertKey(
        "insert into _InvQrtTranses (iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, iqtr_MatKey, "
        "iqtr_InvCenterKey, iqtr_StockKey, iqtr_Amount, iqtr_Inserter, iqtr_State, iqtr_InvPreTransKey, "
        "iqtr_Inspector, iqtr_InspectDate) values (?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) returning iqtr_Key",
        {DbValue(qrt), DbValue(order * 1024), DbValue(mat), DbValue(center), DbValue(st12), DbValue(Currency(amount)),
         DbValue(me), DbValue(state), preTrans ? DbValue(preTrans) : DbValue(), state > 0 ? DbValue(me) : DbValue(),
         state > 0 ? DbValue::fromDateTime(EncodeDate(2022, 5, 3)) : DbValue()});
  }
  // Request 207 with the defaults of the command, changed by `set`.
  TCoReply run(const std::map<QString, QString>& set = {}) {
    // Dates travel as day numbers, and choices as -1 for yes and 0 for no. The fiscal year bounds
    // stay at 2022 and 2023 even when a test moves PreDate or QrtDate, unless it sets them too.
    std::map<QString, QString> attrs{{QStringLiteral("PreDate"), day(EncodeDate(2023, 1, 1))},
                                     {QStringLiteral("QrtDate"), day(EncodeDate(2023, 1, 1))},
                                     {QStringLiteral("QrtSeries"), QStringLiteral("1")},
                                     {QStringLiteral("PreDesc"), QStringLiteral("moved <requests>")},
                                     {QStringLiteral("QrtDesc"), QStringLiteral("moved receipts")},
                                     {QStringLiteral("Close"), QStringLiteral("-1")},
                                     {QStringLiteral("Limit"), QStringLiteral("2")},
                                     {QStringLiteral("KeepPreDept"), QStringLiteral("-1")},
                                     {QStringLiteral("KeepQrtDept"), QStringLiteral("-1")},
                                     {QStringLiteral("PFYEndDate"), day(EncodeDate(2022, 12, 31))},
                                     {QStringLiteral("PFYStDate"), day(EncodeDate(2022, 1, 1))},
                                     {QStringLiteral("CFYEndDate"), day(EncodeDate(2023, 12, 31))}};
    // A null string removes the attribute altogether, as the test without a Limit does, while an
    // empty but non-null one would still be sent. Names not among the defaults, such as PreDept,
    // are added.
    for (const auto& [k, v] : set)
      if (v.isNull())
        attrs.erase(k);
      else
        attrs[k] = v;
    TCoReply out;
    try {
      auto doc = app->CreateRequestDoc();
      for (const auto& [k, v] : attrs)
        doc->documentElement().setAttribute(k, v);
      // The answer arrives in the document that carried the request, so the root is taken after
      // sending.
      app->SendRequest(InvPreTransCarryOver::InvPreTransCarryOverReqNo, *doc);
      const TDOMNode root = doc->documentElement();
      out.ShortReserves = GetXMLAttrInt(root, QStringLiteral("ShortReserves"));
      for (const TDOMNode& p : root.childElements("_PAI"))
        out.Requests << QStringLiteral("%1 %2/%3")
                            .arg(GetXMLAttrStr(p, QStringLiteral("Kind")), GetXMLAttrStr(p, QStringLiteral("Series")),
                                 GetXMLAttrStr(p, QStringLiteral("Num")));
      for (const TDOMNode& q : root.childElements("_QAI"))
        out.Receipts << QStringLiteral("%1/%2").arg(GetXMLAttrStr(q, QStringLiteral("Series")),
                                                    GetXMLAttrStr(q, QStringLiteral("Num")));
    } catch (const Exception& ex) {
      // A refusal becomes data here, so a test can go on to check that the rows are unchanged.
      // When sending throws, both lists stay empty.
      out.Error = ex.Message;
    }
    return out;
  }
  // The cast drops any time of day and leaves the whole day number.
  static QString day(TDateTime d) { return QString::number(int(d)); }
  // Every row of the four tables, to tell that nothing changed.
  QStringList shape() {
    QStringList out;
    // Only a column named in these queries can show a change, and the order by key makes two
    // snapshots comparable line by line.
    for (const char* sql : {"select ipart_Key, ipart_Num, ipart_Dept from _InvPreArts order by ipart_Key",
                            "select iptr_Key, iptr_State, iptr_Amount from _InvPreTranses order by iptr_Key",
                            "select iqart_Key, iqart_Num from _InvQrtArts order by iqart_Key",
                            "select iqtr_Key, iqtr_MovedToNFY from _InvQrtTranses order by iqtr_Key"}) {
      auto cur = conn->query(QString::fromLatin1(sql));
      while (cur->next()) {
        QStringList row;
        for (int i = 0; i < cur->fieldCount(); ++i)
          row << cur->value(i).toString();
        out << row.join(QLatin1Char(' '));
      }
    }
    return out;
  }
  // The previous year's open request lines and remainders, as this test
  // computes them: amount less the inventory lines naming the line and the
  // temporary-receipt lines for it not received, returned or rejected.
  std::map<int, Currency> openRemainders(bool unconfirmed) {
    std::map<int, Currency> out;
    // The date bound keeps out lines already carried into 2023, and state 0 keeps out finished
    // ones.
    auto cur = conn->query(
        QStringLiteral(
            "select p.iptr_Key, p.iptr_Amount, p.iptr_Confirmed from _InvPreTranses p inner join "
            "_InvPreArts a on a.ipart_Key = p.iptr_InvPreArtKey where a.ipart_Date < ? and p.iptr_State = 0"),
        {DbValue::fromDateTime(EncodeDate(2023, 1, 1))});
    // The rows are copied and the cursor released first, because the loop below runs further
    // queries on the same connection.
    std::vector<std::tuple<int, Currency, bool>> rows;
    while (cur->next())
      rows.emplace_back(cur->value(0).toInt(), cur->value(1).toCurrency(), cur->value(2).toBool());
    cur.reset();
    for (const auto& [key, amount, confirmed] : rows) {
      // Among the lines of SetUp this decides about c alone: its 3 count only when unconfirmed
      // lines are asked for.
      if (!confirmed && !unconfirmed)
        continue;
      Currency rest = amount;
      // A sum over no rows is null, so coalesce turns it into 0 for a line without deliveries.
      rest -= conn->scalar(QStringLiteral("select coalesce(sum(itr_Amount), 0) from _InvTranses where "
                                          "itr_InvPreTransKey = ?"),
                           {DbValue(key)})
                  .toCurrency();
      // A receipt line already received is left out because its inventory line was subtracted
      // above and would count twice. The "is not null" is needed: with a null in the list, "not
      // in" is never true and no receipt would be subtracted. For f the 2 waiting leave 7 - 2 = 5.
      rest -= conn->scalar(QStringLiteral("select coalesce(sum(iqtr_Amount), 0) from _InvQrtTranses where "
                                          "iqtr_InvPreTransKey = ? and iqtr_Returned = 0 and iqtr_State < 2 and "
                                          "iqtr_Key not in (select itr_InvQrtTransKey from _InvTranses where "
                                          "itr_InvQrtTransKey is not null)"),
                           {DbValue(key)})
                  .toCurrency();
      // A fully delivered line drops out, as b does with 5 - 5 = 0. What remains is a 6, d 4, e 2
      // and f 5, plus c 3 with unconfirmed lines.
      if (rest > Currency())
        out[key] = rest;
    }
    return out;
  }
  // The new lines of the current year by their source line.
  std::map<int, Currency> carried() {
    // Keyed by the old line's key, as openRemainders is, so the two maps can be compared directly.
    std::map<int, Currency> out;
    auto cur = conn->query(QStringLiteral("select p.iptr_SrcKey, p.iptr_Amount from _InvPreTranses p inner join "
                                          "_InvPreArts a on a.ipart_Key = p.iptr_InvPreArtKey where a.ipart_Date >= ?"),
                           {DbValue::fromDateTime(EncodeDate(2023, 1, 1))});
    while (cur->next())
      out[cur->value(0).toInt()] = cur->value(1).toCurrency();
    return out;
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }

  int st12 = 0, st15 = 0, center = 0, me = 0, acc = 0, sheetKind = 0, kind = 0, m1 = 0, m2 = 0;
  int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, fin = 0, q1 = 0, q2 = 0, q3 = 0, q4 = 0, q5 = 0;
  // Counters behind the numbers of request and deliver; GoogleTest builds a new fixture object for
  // each test, so they start at 0 every time.
  int requests = 0, sheets = 0;
};
