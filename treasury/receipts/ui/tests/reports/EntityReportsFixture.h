// The entity reports' books on both backends, in process and over HTTP: a
// small chart (a group whose code holds "_"), detail accounts, three
// entities (an account group alone, an account with only a level-2 detail,
// the "_" group) and accounting vouchers before and inside a date range,
// written straight into the tables. `expected` applies the entity rule to
// every line in C++, independently of the reports' SQL.
#pragma once

#include "../ReceiptsFixture.h"

#include "accounting/ledgers/ui/LedgerCalcer.h"
#include "admin/ShippedDefinitions.h"
#include "client/SysInf.h"
#include "core/ui/OrvaCDS.h"
#include "designer/print/PrnDefServer.h"
#include "treasury/receipts/ReceiptsShippedForms.h"
#include "treasury/receipts/ui/CFCAPTransMDRepsDD_DM.h"
#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"
#include "ui/framework/ArtParams.h"

#include <map>
#include <memory>
#include <set>

// Fills the tables with accounts first, then details, entities, vouchers and lines, because each
// insert looks up the keys that earlier ones left in the code-to-key maps. `labels` then turns
// line keys back into names such as L2, so that a report's rows and the result of `expected` can
// be compared as plain lists. `art` holds the date range, which derived tests change before they
// open a report and which `expected` reads too. Frames opened by a test are freed in TearDown,
// before the host window.
class EntityReportsTest : public ReceiptsTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    // TearDown still runs after this return, so it has to cope with a null host.
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCAccPacksDD();
    RequireCFCAPTransMDRepsDD();
    WriteShippedDefinitions(*conn, PrnDefShippedPrints());
    WriteShippedDefinitions(*conn, ReceiptsShippedForms());
    host = Create<TParentForm>(nullptr);
    host->SetBounds(0, 0, 900, 560);
    host->Show();
    TReportParams::MainWindow = host;
    conn->beginTransaction();
    // The leading std::tuple fixes the element type for the braced rows after it. The digit count
    // is how much longer a child's code is: "1" with 2 has "101", "1_" with 1 has "1_1".
    for (auto [code, level, digits, name] : {std::tuple{"1", 1, 2, "دارايي"},
                                             {"101", 2, 0, "صندوق"},
                                             {"102", 2, 0, "بانك"},
                                             {"1_", 1, 1, "ويژه"},
                                             {"1_1", 2, 0, "زير ويژه"},
                                             {"2", 1, 0, "بدهي"}})
      accs[code] = insert(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, "
                                         "acc_ChildrenDigitCount) values (?, ?, ?, ?, ?)"),
                          {DbValue(int(accs.size()) + 1), DbValue(QString::fromLatin1(code)), DbValue(level),
                           DbValue(t(name)), DbValue(digits)},
                          "acc_Key", "_Accs");
    for (auto [code, level, digits] : {std::tuple{"10", 1, 2}, {"1001", 2, 0}, {"1002", 2, 0}, {"20", 1, 0}})
      dets[code] = insert(QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name, "
                                         "det_ChildrenDigitCount) values (?, ?, ?, ?, ?)"),
                          {DbValue(int(dets.size()) + 1), DbValue(QString::fromLatin1(code)), DbValue(level),
                           DbValue(QStringLiteral("det %1").arg(QString::fromLatin1(code))), DbValue(digits)},
                          "det_Key", "_Dets");
    const int centre = this->centre("9", 2, "مركز");
    // P1 (501): the group 1 alone; P2 (502): 101 with "10" at level 2
    // only; P3 (503): "1_".
    packs["P1"] = pack("501", "نهاد يك", centre, "1", 0, 0);
    // dets["10"] gives 0 for a code not yet inserted, which pack() stores as no detail at all, so
    // the details must be written first.
    packs["P2"] = pack("502", "نهاد دو", centre, "101", 0, dets["10"]);
    packs["P3"] = pack("503", "نهاد سه", centre, "1_", 0, 0);
    const int v0 = voucher(1, 2), v1 = voucher(2, 10), v2 = voucher(3, 20);
    // label, voucher, account, det 1, det 2, debit, credit
    line("L1", v0, "101", "1001", "", 100, 0);
    // Before the range P2 takes L8 alone: L1 carries 1001 at level 1, which P2 does not test, and
    // has nothing at level 2.
    line("L8", v0, "101", "", "1001", 0, 10);
    line("L2", v1, "101", "", "1001", 50, 0);
    // Account 101 fits P2, but "20" does not start with "10"; L4 below is the reverse, a fitting
    // detail on the wrong account.
    line("L3", v1, "101", "", "20", 0, 30);
    line("L4", v1, "102", "1002", "1002", 0, 20);
    // "1_1" starts with both "1" and "1_", so L5 belongs to P1 and P3.
    line("L5", v2, "1_1", "", "", 70, 0);
    line("L6", v2, "2", "", "", 5, 0);
    line("L7", v2, "101", "", "1002", 0, 40);
    conn->commit();
    art = std::make_unique<TArtParams>();
    art->SetupForSW(0, true, 15, 15, app->GetUserInf().Dept, true, 0, 0, 0, 0);
    art->PeriodKind = 4;
    // Days 5 to 30 leave the voucher of day 2 before the range and those of days 10 and 20 inside
    // it.
    art->FromDate = day(5);
    art->ToDate = day(30);
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    // Drill-downs dock frames that `frames` does not list. The loop ends only because Free takes a
    // frame out of host->Frames.
    if (host)
      while (!host->Frames.empty())
        host->Frames.back()->Free();
    TReportParams::MainWindow = nullptr;
    if (host)
      host->Free();
    host = nullptr;
    art.reset();
    ReceiptsTest::TearDown();
  }

  // The year's first day is day 0, so day(5) is its sixth.
  TDateTime day(int n) const { return app->SysInf().CurFYStart + n; }
  // Returns the new row's key as the table's highest, which holds only while keys ascend and
  // nothing else inserts in between.
  int insert(const QString& sql, const QVector<DbValue>& values, const char* key, const char* table) {
    conn->execute(sql, values);
    return number(QStringLiteral("select max(%1) from %2").arg(QLatin1String(key), QLatin1String(table)));
  }
  // A detail key of 0 is stored as NULL, which `expected` reads as a level not to test.
  int pack(const char* code, const char* name, int centre, const char* acc, int det1, int det2) {
    return insert(
        QStringLiteral("insert into _CFCAccPacks (cfcap_Code, cfcap_Name, cfcap_CenterKey, cfcap_AccKey, "
                       "cfcap_Det1Key, cfcap_Det2Key, cfcap_Type, cfcap_DocStates) values (?, ?, ?, ?, ?, ?, 0, 1)"),
        {DbValue(QString::fromLatin1(code)), DbValue(t(name)), DbValue(centre),
         DbValue(accs.at(QString::fromLatin1(acc))), det1 ? DbValue(det1) : DbValue(),
         det2 ? DbValue(det2) : DbValue()},
        "cfcap_Key", "_CFCAccPacks");
  }
  int voucher(int num, int dayIn) {
    return insert(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Kind, "
                                 "art_State, art_OwnerSW) values (?, ?, ?, ?, 0, 1, 0)"),
                  {DbValue(num), DbValue(num), DbValue::fromDateTime(day(dayIn)), DbValue(app->GetUserInf().Dept)},
                  "art_Key", "_Arts");
  }
  // `art` here is a voucher's key and hides the range member. The label also goes into tr_Desc,
  // and tr_Order runs on across vouchers: L1 gets 1, L8 2, L2 3.
  void line(const char* label, int art, const char* acc, const char* det1, const char* det2, qint64 deb, qint64 cre) {
    auto det = [this](const char* code) { return *code ? DbValue(dets.at(QString::fromLatin1(code))) : DbValue(); };
    const int key = insert(
        QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det1Key, tr_Det2Key, tr_OwnerSW, "
                       "tr_TotalState, tr_Deb, tr_Cre, tr_Desc) values (?, ?, ?, ?, ?, 0, 0, ?, ?, ?)"),
        {DbValue(art), DbValue(int(labels.size()) + 1), DbValue(accs.at(QString::fromLatin1(acc))), det(det1),
         det(det2), DbValue(money(deb)), DbValue(money(cre)), DbValue(QString::fromLatin1(label))},
        "tr_Key", "_Transes");
    labels[key] = QString::fromLatin1(label);
  }
  static Currency money(qint64 units) { return Currency::fromInt64(units); }
  // The due date of the line of that label.
  void due(const char* label, TDateTime date) {
    // A label that no line carries updates nothing and raises no error.
    for (const auto& [key, l] : labels)
      if (l == QLatin1String(label))
        conn->execute(QStringLiteral("update _Transes set tr_DueDate = ? where tr_Key = ?"),
                      {DbValue::fromDateTime(date), DbValue(key)});
  }

  // The labels of the lines the entity rule gives the entity, inside the
  // range (or before it), read without the reports' conditions.
  QStringList expected(const char* pack, bool beforeRange = false) {
    QString acc, d[5];
    {
      // The inner block closes this cursor before the second query runs on the same connection.
      std::unique_ptr<DbCursor> c = conn->query(
          QStringLiteral("select ac.acc_Code, d1.det_Code, d2.det_Code from _CFCAccPacks inner join _Accs ac on "
                         "cfcap_AccKey = ac.acc_Key left outer join _Dets d1 on cfcap_Det1Key = d1.det_Key left "
                         "outer join _Dets d2 on cfcap_Det2Key = d2.det_Key where cfcap_Key = ?"),
          {DbValue(packs.at(QString::fromLatin1(pack)))});
      c->next();
      acc = c->value(0).toString();
      d[0] = c->value(1).toString();
      d[1] = c->value(2).toString();
    }
    // Key order is insertion order, which matches date order here because the vouchers' lines are
    // written by rising day; a line added later for an earlier day would come last.
    std::unique_ptr<DbCursor> c = conn->query(QStringLiteral(
        "select tr_Key, ac.acc_Code, d1.det_Code, d2.det_Code, art_Date from _Transes inner join _Arts on "
        "tr_ArtKey = art_Key inner join _Accs ac on tr_AccKey = ac.acc_Key left outer join _Dets d1 on tr_Det1Key "
        "= d1.det_Key left outer join _Dets d2 on tr_Det2Key = d2.det_Key order by tr_Key"));
    QStringList out;
    while (c->next()) {
      const TDateTime date = c->value(4).toDateTime();
      // Both ends of the range count as inside. With beforeRange a day 2 line passes and a day 5
      // line is skipped. A ToDate of 0 would skip every line, so an open range cannot be checked
      // this way.
      if ((date < art->FromDate) != beforeRange || date > art->ToDate)
        continue;
      // startsWith takes "_" literally: "1_" accepts "1_1" but not "101", which an SQL LIKE
      // wildcard would let through.
      bool in = c->value(1).toString().startsWith(acc);
      // Columns 2 and 3 hold the line's details in the order of d[0] and d[1]. For P2 only d[1] is
      // set, so level 1 is passed over, and a line without a level-2 detail fails.
      for (int level = 0; level < 2; ++level)
        if (!d[level].isEmpty())
          in = in && c->value(2 + level).toString().startsWith(d[level]);
      if (in)
        out << labels.at(c->value(0).toInt());
    }
    return out;
  }

  TParentForm* host = nullptr;
  // Accounts and details are keyed by their codes, but entities by the short names P1 to P3, not
  // by 501 to 503.
  std::map<QString, int> accs, dets, packs;
  std::map<int, QString> labels;
  std::unique_ptr<TArtParams> art;
};
