// A logged-in accounting application over a small set of books on both
// backends: two departments, a chart of accounts and detail accounts with a
// code that holds a LIKE wildcard, two account and two detail sets, and
// vouchers of three fiscal years, software kinds, kinds and states with
// their lines (a total line with its partial lines among them). Lines are
// named by label; `select` runs a built WHERE text the way the server does
// (translated for the backend) and answers the labels of the lines found.
#pragma once

#include "CDSFrameFixture.h"
#include "core/SolarDate.h"
#include "platform/db/DbDialect.h"

#include <map>

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Solar fiscal years 1402 to 1404.
inline TDateTime FY1402() { return EncodeDate(2023, 3, 21); }
// This year starts on 20 March and its neighbours on the 21st, so a year's start cannot be had by
// changing the Gregorian year alone.
inline TDateTime FY1403() { return EncodeDate(2024, 3, 20); }
inline TDateTime FY1404() { return EncodeDate(2025, 3, 21); }

// SetUp prepares the logged-in application for solar books, then writes them through the add
// helpers. Each helper inserts one row and answers its database key, and the maps keep those keys
// by code or label. Tests look keys up there instead of writing numbers, because the database
// hands them out.
class BooksTest : public CDSFrameTest {
 protected:
  void SetUp() override {
    CDSFrameTest::SetUp();
    // A fatal failure or a skip in the base SetUp returns from that function alone, so without
    // this check the code below would go on with an application that may not be there.
    if (HasFatalFailure() || IsSkipped())
      return;
    TSysInf& inf = app->SysInf();
    inf.IsSolar = true;
    inf.StartDate = FY1402();
    inf.AccMainLevel = 1;
    inf.SetCurrentFiscalYear(FY1403());
    // The loop variable is a reference; a copy would leave the application's own switches as they
    // were.
    for (bool& on : app->IncSW)
      on = true;
    insertBooks();
    // The lookups read before the books were written.
    app->RefreshDepts();
  }

  // Reads the new key back as the largest one in the table. This holds as long as keys grow and
  // nobody else inserts in between. Table and column names go into the SQL as they are, while
  // values go as parameters.
  int insertKey(const QString& sql, const QVector<DbValue>& params, const char* keyColumn, const char* table) {
    conn->execute(sql, params);
    return conn->scalar(QStringLiteral("select max(%1) from %2").arg(QLatin1String(keyColumn), QLatin1String(table)))
        .toInt();
  }

  int addDept(int code, const QString& name) {
    return insertKey(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (?, ?)"), {code, name}, "dpt_Num",
                     "_Depts");
  }
  // The number is the map's size plus one, taken before the new code is stored, so accounts count
  // 1, 2, 3 as long as no code comes twice. A childDigits of 0 makes the account a leaf, which the
  // master filters call operational.
  int addAcc(const QString& code, int level, int childDigits, const QString& name) {
    const int key = insertKey(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, "
                                             "acc_ChildrenDigitCount) values (?, ?, ?, ?, ?)"),
                              {int(Accs.size()) + 1, code, level, name, childDigits}, "acc_Key", "_Accs");
    Accs[code] = key;
    return key;
  }
  int addDet(const QString& code, int level, int childDigits, const QString& name) {
    const int key = insertKey(QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name, "
                                             "det_ChildrenDigitCount) values (?, ?, ?, ?, ?)"),
                              {int(Dets.size()) + 1, code, level, name, childDigits}, "det_Key", "_Dets");
    Dets[code] = key;
    return key;
  }
  int addArt(const char* label, int num, int numInDept, TDateTime date, int dept, int kind, int state, int sw) {
    const int key = insertKey(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, "
                                             "art_Kind, art_State, art_OwnerSW, art_Desc) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                              {num, numInDept, DbValue::fromDateTime(date), dept, kind, state, sw,
                               QString::fromLatin1(label)},
                              "art_Key", "_Arts");
    Arts[label] = key;
    return key;
  }
  // A parent or detail of 0 is stored as null, not as key 0. The account is given by code and must
  // have been added before, since `at` throws on an unknown one.
  int addTrans(const char* label, int art, const QString& acc, int sw, int totalState = 0, int parent = 0,
               int det1 = 0, int det2 = 0, qint64 deb = 10000) {
    const int key = insertKey(
        QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_OwnerSW, tr_TotalState, tr_ParentKey, "
                       "tr_Det1Key, tr_Det2Key, tr_Deb, tr_Desc) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {art, Accs.at(acc), sw, totalState, parent ? DbValue(parent) : DbValue(), det1 ? DbValue(det1) : DbValue(),
         det2 ? DbValue(det2) : DbValue(), DbValue(Currency::fromRaw(deb)), QString::fromLatin1(label)},
        "tr_Key", "_Transes");
    Labels[key] = QString::fromLatin1(label);
    return key;
  }

  void insertBooks() {
    // The order inside matters: departments, accounts and detail accounts come first because
    // vouchers and lines need their keys, and all of it is committed together.
    conn->beginTransaction();
    D1 = addDept(91, QStringLiteral("مركزي"));
    D2 = addDept(92, QStringLiteral("شعبه"));
    addAcc(QStringLiteral("1"), 1, 2, QStringLiteral("دارايي"));
    addAcc(QStringLiteral("101"), 2, 0, QStringLiteral("صندوق"));
    addAcc(QStringLiteral("102"), 2, 0, QStringLiteral("بانك"));
    // A group whose code holds "_": its LIKE must not reach 101 and 102.
    addAcc(QStringLiteral("1_"), 1, 1, QStringLiteral("گروه ويژه"));
    addAcc(QStringLiteral("1_1"), 2, 0, QStringLiteral("زير گروه ويژه"));
    addAcc(QStringLiteral("2"), 1, 0, QStringLiteral("بدهي"));
    addDet(QStringLiteral("10"), 1, 2, QStringLiteral("اشخاص"));
    addDet(QStringLiteral("1001"), 2, 0, QStringLiteral("علي"));
    addDet(QStringLiteral("1002"), 2, 0, QStringLiteral("رضا"));
    addDet(QStringLiteral("20"), 1, 0, QStringLiteral("پروژه"));
    for (int n = 1; n <= 2; ++n) {
      // The order values 10 and 20 are what the set steps follow.
      AccSets[n] = insertKey(QStringLiteral("insert into _AccSets (as_Name, as_Order) values (?, ?)"),
                             {QStringLiteral("مجموعه حساب %1").arg(n), n * 10}, "as_Key", "_AccSets");
      DetSets[n] = insertKey(QStringLiteral("insert into _DetSets (ds_Name, ds_Order) values (?, ?)"),
                             {QStringLiteral("مجموعه تفصيلي %1").arg(n), n * 10}, "ds_Key", "_DetSets");
    }
    conn->execute(QStringLiteral("insert into _AccSetLines (asl_SetKey, asl_AccKey) values (?, ?)"),
                  {AccSets[1], Accs["101"]});
    conn->execute(QStringLiteral("insert into _AccSetLines (asl_SetKey, asl_AccKey) values (?, ?)"),
                  {AccSets[2], Accs["102"]});
    conn->execute(QStringLiteral("insert into _DetSetLines (dsl_SetKey, dsl_DetKey) values (?, ?)"),
                  {DetSets[1], Dets["1001"]});
    // label, number, number in department, date, department, kind, state, software kind
    const int a1 = addArt("A1", 1, 1, FY1403(), D1, 1, 2, 0);
    // The one voucher of D2. Numbers in a department run apart from the voucher number: A2 has 1
    // here, and A3, the second of D1 in this year, has 2.
    const int a2 = addArt("A2", 2, 1, EncodeDate(2024, 4, 25), D2, 0, 1, 0);
    const int a3 = addArt("A3", 3, 2, EncodeDate(2024, 5, 10), D1, 0, 0, 0);
    const int a4 = addArt("A4", 4, 3, EncodeDate(2024, 6, 15), D1, 0, 1, 1);
    const int a5 = addArt("A5", 5, 4, EncodeDate(2024, 7, 1), D1, 0, 1, 2);
    const int a6 = addArt("A6", 6, 5, EncodeDate(2025, 3, 15), D1, 2, 3, 0);
    // Numbers begin again in each fiscal year, so A1, A7 and A9 all carry number 1 and a number
    // identifies a voucher only together with its year.
    const int a7 = addArt("A7", 1, 1, FY1402(), D1, 1, 3, 0);
    const int a8 = addArt("A8", 2, 2, EncodeDate(2023, 6, 1), D1, 0, 3, 0);
    const int a9 = addArt("A9", 1, 1, EncodeDate(2025, 4, 1), D1, 1, 1, 0);
    // Number 7 is dated before number 6, A6 of March 2025, so number order and date order differ
    // within 1403.
    const int a10 = addArt("A10", 7, 6, EncodeDate(2024, 6, 16), D1, 0, 2, 1);
    addTrans("L1", a1, "101", 0, 0, 0, Dets["1001"]);
    addTrans("L2", a2, "1_1", 0);
    // Detail 1002 sits on the second detail level and 1001 of L1 on the first, which lets a test
    // tell the levels apart.
    addTrans("L3", a3, "101", 0, 0, 0, 0, Dets["1002"]);
    // The total line goes in first because its two partial lines need its key as their parent.
    const int total = addTrans("L4T", a4, "102", 1, 1);
    addTrans("L4a", a4, "102", 1, 0, total);
    addTrans("L4b", a4, "102", 1, 0, total);
    addTrans("L5", a5, "102", 2);
    addTrans("L6", a6, "101", 0);
    addTrans("L7", a7, "101", 0);
    addTrans("L8", a8, "102", 0);
    addTrans("L9", a9, "101", 0);
    addTrans("L10", a10, "101", 1);
    conn->commit();
  }

  // The labels of the lines a WHERE text selects, in key order.
  QStringList select(const QString& where) {
    // The joins offer line, voucher and account columns. A condition on another table or alias,
    // such as d2, cannot run here. Ordering by key gives the order of insertion.
    const QString sql = QStringLiteral("select tr_Key from _Transes inner join _Arts on tr_ArtKey = art_Key inner join "
                                       "_Accs ac on tr_AccKey = ac.acc_Key where ") +
                        where + QStringLiteral(" order by tr_Key");
    QStringList labels;
    auto rows = conn->query(conn->dialect().translate(sql));
    while (rows->next())
      labels << Labels.at(rows->value(0).toInt());
    return labels;
  }

  int D1 = 0, D2 = 0;
  std::map<QString, int> Accs, Dets;
  std::map<int, int> AccSets, DetSets;
  std::map<std::string, int> Arts;
  std::map<int, QString> Labels;
};

// Runs each test of the fixture twice, once on each backend, both over the local road. The
// argument must be the suite name used in TEST_P.
#define VIVUR_BOOKS_BACKENDS(Fixture)                                                                  \
  INSTANTIATE_TEST_SUITE_P(Backends, Fixture,                                                          \
                           ::testing::Combine(::testing::Values(DbBackend::SQLite, DbBackend::PostgreSQL), \
                                              ::testing::Values(Road::Local)),                          \
                           CDSFrameParamName)
