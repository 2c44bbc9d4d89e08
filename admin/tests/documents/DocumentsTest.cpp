// The statistics of a database and the deletion of its documents by fiscal
// year, on both backends and both roads, read back by the engine's own
// client.
#include "admin/tests/AdminFixture.h"

#include "core/SolarDate.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/data/RowRules.h"
#include "platform/rtl/FormatSettings.h"
#include "server/AccArtProcs.h"

using namespace admintest;

namespace {

TDateTime solar(int y, int m, int d) { return SolarToDateTime(EncodeSolarDate(y, m, d)); }

class DocumentsTest : public AdminRequestsFixture {
 protected:
  void SetUp() override {
    AdminRequestsFixture::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // Payroll rows of a module that has no tables of its own yet.
    conn->executeBatch(QStringLiteral("create table _WMainInf (mi_Key integer primary key, mi_ArtKey integer, "
                                      "mi_MainLogKey integer, mi_Month integer)"));
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
    conn->execute(QStringLiteral("insert into _Accs (acc_Num, acc_Name) values (1, 'cash')"));
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 1"),
                  {DbValue::fromDateTime(solar(1400, 1, 1))});
  }
  // Vouchers numbered year * 10 + k over the solar years 1400 to 1402: the
  // first and last day of each year, and a payroll voucher (owner 4, k = 3)
  // that a payroll row refers to; one line each. Protection and final
  // posting dates inside 1401.
  void fill() {
    conn->executeBatch(QStringLiteral("delete from _WMainInf"));
    conn->executeBatch(QStringLiteral("delete from _Arts"));
    for (int y = 1400; y <= 1402; ++y) {
      const TDateTime last = solar(y + 1, 1, 1) - 1;
      const std::pair<TDateTime, int> arts[] = {{solar(y, 1, 1), 0}, {last, 0}, {solar(y, 6, 15), 4}};
      for (int k = 1; k <= 3; ++k) {
        const int num = y * 10 + k;
        conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_OwnerSW) "
                                     "values (?, ?, ?, (select min(dpt_Num) from _Depts), 1, ?)"),
                      {DbValue(num), DbValue(num), DbValue::fromDateTime(arts[k - 1].first), DbValue(arts[k - 1].second)});
        const int key = conn->scalar(QStringLiteral("select art_Key from _Arts where art_Num = ?"), {DbValue(num)}).toInt();
        conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb) "
                                     "values (?, 1, (select min(acc_Key) from _Accs), 5)"),
                      {DbValue(key)});
        if (k == 3)
          conn->execute(QStringLiteral("insert into _WMainInf (mi_Key, mi_ArtKey, mi_MainLogKey, mi_Month) values (?, ?, 1, ?)"),
                        {DbValue(y), DbValue(key), DbValue(y - 1399)});
      }
    }
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_PostedDate = ?, orvsys_LockedDate = ?"),
                  {DbValue::fromDateTime(solar(1401, 2, 1)), DbValue::fromDateTime(solar(1401, 3, 1))});
  }
  QString arts() { return readBack(db->name(), QStringLiteral("select art_Num from _Arts order by art_Num")).simplified(); }
  QString lines() {
    return readBack(db->name(), QStringLiteral("select art_Num from _Transes join _Arts on tr_ArtKey = art_Key order by art_Num"))
        .simplified();
  }
  // Each payroll row and the number of the voucher it still names.
  QString payroll() {
    return readBack(db->name(), QStringLiteral("select mi_Key, coalesce(art_Num, 0) from _WMainInf left join _Arts on mi_ArtKey = art_Key "
                                               "order by mi_Key"))
        .simplified();
  }
  QString dates() {
    return readBack(db->name(), QStringLiteral("select count(orvsys_PostedDate), count(orvsys_LockedDate) from _orva_SysInf"))
        .simplified();
  }
};

TEST_P(DocumentsTest, TheChosenYearOrAllYearsAreDeletedAndAFailureLeavesEverythingAsItWas) {
  const QString all = QStringLiteral("14001 14002 14003 14011 14012 14013 14021 14022 14023");
  struct Case {
    const char* Name;
    int Year;
    int FailAt;  // 0: none
    QString Arts, Payroll, Dates;
  } cases[] = {
      {"the second year", 1, 0, QStringLiteral("14001 14002 14003 14021 14022 14023"),
       QStringLiteral("1400|14003 1401|0 1402|14023"), QStringLiteral("1|1")},
      {"the first year", 0, 0, QStringLiteral("14011 14012 14013 14021 14022 14023"),
       QStringLiteral("1400|0 1401|14013 1402|14023"), QStringLiteral("1|1")},
      {"all years", -1, 0, QString(), QStringLiteral("1400|0 1401|0 1402|0"), QStringLiteral("0|0")},
      {"all years failing in part 16", -1, 16, all, QStringLiteral("1400|14003 1401|14013 1402|14023"), QStringLiteral("1|1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    fill();
    const auto admin = DbAdmin::For(db->server());
    const TDocumentRange range = admin->documentRange(db->name(), c.Year);
    try {
      admin->deleteDocuments(db->name(), range, [&](int part) {
        if (part == c.FailAt)
          throw EDbError(QStringLiteral("injected"));
      });
      EXPECT_EQ(c.FailAt, 0);
    } catch (const EDbError& e) {
      EXPECT_EQ(e.message(), QStringLiteral("injected"));
    }
    EXPECT_EQ(arts(), c.Arts);
    EXPECT_EQ(lines(), c.Arts);
    EXPECT_EQ(payroll(), c.Payroll);
    EXPECT_EQ(dates(), c.Dates);
  }
}

TEST_P(DocumentsTest, TheServerWorksOutTheRangeAndRefusesAClerkAndAYearWithoutDocuments) {
  const TDateTime y1401 = solar(1401, 1, 1), y1402 = solar(1402, 1, 1);
  for (const Road& road : adminRoads) {
    SCOPED_TRACE(road.Name);
    fill();
    TAdminClient admin = client(road.Server);
    QVector<TDateTime> years;
    EXPECT_EQ(admin.DocumentYears(db->name(), years), solar(1403, 1, 1) - 1);
    EXPECT_EQ(years, (QVector<TDateTime>{solar(1400, 1, 1), y1401, y1402}));
    // Dates compare as dates whatever the short date looks like.
    const QString format = FormatSettings().ShortDateFormat;
    FormatSettings().ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    TDocumentRange range;
    const QVector<qint64> counts = admin.CountDocuments(db->name(), 1, range);
    FormatSettings().ShortDateFormat = format;
    EXPECT_EQ(range.Start, y1401);
    EXPECT_EQ(range.End, y1402 - 1);
    EXPECT_EQ(counts, (QVector<qint64>{3, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(admin.CountDocuments(db->name(), -1, range), (QVector<qint64>{9, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(range.allYears());
    // A year the list does not offer, and a clerk: refused, nothing deleted.
    EXPECT_NE(refusal([&] { admin.DeleteDocuments(db->name(), 3, range); }).first, 0);
    EXPECT_NE(refusal([&] { admin.DeleteDocuments(db->name(), -2, range); }).first, 0);
    EXPECT_EQ(refusal([&] { client(clerkHttp.get()).DeleteDocuments(db->name(), -1, range); }).first, AdminErrNotAdmin);
    EXPECT_EQ(arts().count(' '), 8);
    EXPECT_EQ(admin.DeleteDocuments(db->name(), 2, range), (QVector<qint64>{3, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(arts(), QStringLiteral("14001 14002 14003 14011 14012 14013"));
    // An empty database offers no year.
    admin.DeleteDocuments(db->name(), -1, range);
    EXPECT_EQ(admin.DocumentYears(db->name(), years), 0);
    EXPECT_TRUE(years.isEmpty());
  }
}

TEST_P(DocumentsTest, TheStatisticsCountWhatTheEngineCounts) {
  conn->executeBatch(QStringLiteral("create table _SalesTranses (str_Key integer primary key)"));
  conn->executeBatch(QStringLiteral("create table _SalesADTranses (sadtr_Key integer primary key)"));
  conn->executeBatch(QStringLiteral("create table _SalesAuxTranses (satr_Key integer primary key)"));
  conn->executeBatch(QStringLiteral("insert into _SalesTranses values (1)"));
  conn->executeBatch(QStringLiteral("insert into _SalesADTranses values (1)"));
  conn->executeBatch(QStringLiteral("insert into _SalesADTranses values (2)"));
  conn->executeBatch(QStringLiteral("insert into _SalesAuxTranses values (7)"));
  for (const Road& road : adminRoads) {
    SCOPED_TRACE(road.Name);
    TAdminClient admin = client(road.Server);
    conn->executeBatch(QStringLiteral("delete from _WMainInf"));
    conn->executeBatch(QStringLiteral("delete from _Arts"));
    // Without vouchers: no dates, no counts, no backup.
    TDBStatistics st = admin.Statistics(db->name());
    EXPECT_EQ(st.LastArtDate, 0);
    EXPECT_EQ(st.LastBackupDate, 0);
    EXPECT_EQ(st.figure(QStringLiteral("ArtCount")), 0);
    EXPECT_EQ(st.Figures.value(QStringLiteral("WMainInf")), (QVector<qint64>{0, 0, 0}));
    fill();
    st = admin.Statistics(db->name());
    EXPECT_EQ(st.StartDate, solar(1400, 1, 1));
    EXPECT_TRUE(st.StartDateIsFarsi);
    EXPECT_EQ(st.PostedDate, solar(1401, 2, 1));
    EXPECT_EQ(st.LockedDate, solar(1401, 3, 1));
    EXPECT_EQ(st.LastArtDate, solar(1403, 1, 1) - 1);
    for (const auto& [figure, sql] : {std::pair{"ArtCount", "select count(*) from _Arts"},
                                      std::pair{"TransCount", "select count(*) from _Transes"},
                                      std::pair{"AccCount", "select count(*) from _Accs"},
                                      std::pair{"DetCount", "select count(*) from _Dets"},
                                      std::pair{"MatCount", "select count(*) from _Mats"},
                                      std::pair{"StockCount", "select count(*) from _Stocks"}})
      EXPECT_EQ(QString::number(st.figure(QString::fromLatin1(figure))), readBack(db->name(), QString::fromLatin1(sql)))
          << figure;
    EXPECT_EQ(st.figure(QStringLiteral("SalesTransCount")), 4);
    EXPECT_EQ(st.Figures.value(QStringLiteral("WMainInf")), (QVector<qint64>{3, 1, 3}));
    EXPECT_EQ(st.figure(QStringLiteral("CostArtCount")), 0);
    ASSERT_FALSE(st.Files.isEmpty());
    if (isPg()) {
      EXPECT_TRUE(st.Files[0].startsWith(db->name() + QStringLiteral(" ("))) << st.Files[0].toStdString();
    } else {
      const QFileInfo f(dataFile(db->name()));
      EXPECT_EQ(st.Files[0], QStringLiteral("%1 (%2)").arg(f.absoluteFilePath()).arg(f.size()));
    }
  }
}

TEST_P(DocumentsTest, TheVoucherRulesLetOnlyAnAdministrationJobPastTheProtectionDate) {
  fill();
  TRowRules rules;
  AccArts::AddRules(rules);
  const int key = conn->scalar(QStringLiteral("select art_Key from _Arts where art_Num = 14011")).toInt();
  TRowRuleValues row(TUpdateKind::ukDelete, {{QStringLiteral("art_Key"), key}, {QStringLiteral("art_Date"), solar(1401, 1, 1)}}, {});
  bool applied = false;
  EXPECT_THROW(rules.Before(QStringLiteral("_Arts"), *conn, row, applied), Exception);
  {
    TAdminJobScope job(*conn);
    EXPECT_NO_THROW(rules.Before(QStringLiteral("_Arts"), *conn, row, applied));
  }
  EXPECT_FALSE(conn->adminJob());
  EXPECT_THROW(rules.Before(QStringLiteral("_Arts"), *conn, row, applied), Exception);
}

VIVUR_DB_BACKENDS(DocumentsTest);

}  // namespace
