// The statistics of a database and the deletion of its documents by fiscal
// year, on both backends and both roads, read back by the engine's own
// client.
#include "admin/tests/AdminFixture.h"
#include "admin/tests/OwnedDialog.h"
#include "admin/ui/ArtDelDlg.h"
#include "admin/ui/DBStatDlg.h"

#include "core/SolarDate.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/data/RowRules.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QDir>
#include "server/AccArtProcs.h"

using namespace admintest;

namespace {

TDateTime solarTime(int y, int m, int d) { return SolarToDateTime(EncodeSolarDate(y, m, d)); }

class DocumentsTest : public AdminRequestsFixture {
 protected:
  void SetUp() override {
    AdminRequestsFixture::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
    // A person and the salary runs of months 1 to 3 that payroll rows belong to.
    conn->execute(
        QStringLiteral("insert into _Users (u_sid, u_Name, u_Dept) select 'S-1-22-1-7099', 'payroll', "
                       "min(dpt_Num) from _Depts"));
    conn->execute(QStringLiteral("insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'unit')"));
    conn->execute(
        QStringLiteral("insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
                       "select 1, 1, 's', 'n', min(dpt_Num), min(ou_Key) from _Depts, _WOrgUnits"));
    for (int month = 1; month <= 3; ++month)
      conn->execute(QStringLiteral("insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) "
                                   "select ?, u_Num, ?, 'run' from _Users where u_sid = 'S-1-22-1-7099'"),
                    {DbValue::fromDateTime(solarTime(1400, 1, 1)), DbValue(month)});
    conn->execute(QStringLiteral("insert into _Accs (acc_Num, acc_Name) values (1, 'cash')"));
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 1"),
                  {DbValue::fromDateTime(solarTime(1400, 1, 1))});
  }
  // Vouchers numbered year * 10 + k over the solar years 1400 to 1402: the
  // first and last day of each year, and a payroll voucher (owner 4, k = 3)
  // that a payroll row refers to; one line each. Protection and final
  // posting dates inside 1401.
  void fill() {
    conn->executeBatch(QStringLiteral("update _WMainInf set mi_ArtKey = null; delete from _WMainInf"));
    conn->executeBatch(QStringLiteral("delete from _Arts"));
    for (int y = 1400; y <= 1402; ++y) {
      const TDateTime last = solarTime(y + 1, 1, 1) - 1;
      const std::pair<TDateTime, int> arts[] = {{solarTime(y, 1, 1), 0}, {last, 0}, {solarTime(y, 6, 15), 4}};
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
          conn->execute(
              QStringLiteral("insert into _WMainInf (mi_Key, mi_ArtKey, mi_MainLogKey, mi_FixKey, mi_Dept, "
                             "mi_OrgUnitKey, mi_Month, mi_DateTime) select ?, ?, ml_Key, fi_Key, fi_Dept, "
                             "fi_OrgUnitKey, ml_Month, ml_DateTime from _WMainLog, _WFixInf where ml_Month = ?"),
              {DbValue(y), DbValue(key), DbValue(y - 1399)});
      }
    }
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_PostedDate = ?, orvsys_LockedDate = ?"),
                  {DbValue::fromDateTime(solarTime(1401, 2, 1)), DbValue::fromDateTime(solarTime(1401, 3, 1))});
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
  const TDateTime y1401 = solarTime(1401, 1, 1), y1402 = solarTime(1402, 1, 1);
  for (const Road& road : adminRoads) {
    SCOPED_TRACE(road.Name);
    fill();
    TAdminClient admin = client(road.Server);
    const TDocumentYears years = admin.DocumentYears(db->name());
    EXPECT_EQ(years.LastDate, solarTime(1403, 1, 1) - 1);
    EXPECT_EQ(years.Years, (QVector<TDateTime>{solarTime(1400, 1, 1), y1401, y1402}));
    EXPECT_EQ(years.LockedDate, solarTime(1401, 3, 1));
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
    EXPECT_EQ(admin.DocumentYears(db->name()).LastDate, 0);
    EXPECT_TRUE(admin.DocumentYears(db->name()).Years.isEmpty());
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
    conn->executeBatch(QStringLiteral("update _WMainInf set mi_ArtKey = null; delete from _WMainInf"));
    conn->executeBatch(QStringLiteral("delete from _Arts"));
    // Without vouchers: no dates, no counts, no backup.
    TDBStatistics st = admin.Statistics(db->name());
    EXPECT_EQ(st.LastArtDate, 0);
    EXPECT_EQ(st.LastBackupDate, 0);
    EXPECT_EQ(st.figure(QStringLiteral("ArtCount")), 0);
    EXPECT_EQ(st.Figures.value(QStringLiteral("WMainInf")), (QVector<qint64>{0, 0, 0}));
    fill();
    st = admin.Statistics(db->name());
    EXPECT_EQ(st.StartDate, solarTime(1400, 1, 1));
    EXPECT_TRUE(st.StartDateIsFarsi);
    EXPECT_EQ(st.PostedDate, solarTime(1401, 2, 1));
    EXPECT_EQ(st.LockedDate, solarTime(1401, 3, 1));
    EXPECT_EQ(st.LastArtDate, solarTime(1403, 1, 1) - 1);
    for (const auto& [figure, sql] : {std::pair{"ArtCount", "select count(*) from _Arts"},
                                      std::pair{"TransCount", "select count(*) from _Transes"},
                                      std::pair{"AccCount", "select count(*) from _Accs"},
                                      std::pair{"DetCount", "select count(*) from _Dets"},
                                      std::pair{"MatCount", "select count(*) from _Mats"},
                                      std::pair{"StockCount", "select count(*) from _Stocks"}})
      EXPECT_EQ(QString::number(st.figure(QString::fromLatin1(figure))), readBack(db->name(), QString::fromLatin1(sql)))
          << figure;
    EXPECT_EQ(st.figure(QStringLiteral("SalesTransCount")), 4);
    // Three records, each of the run of its month.
    EXPECT_EQ(st.Figures.value(QStringLiteral("WMainInf")), (QVector<qint64>{3, 3, 3}));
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
  TRowRuleValues row(TUpdateKind::ukDelete, {{QStringLiteral("art_Key"), key}, {QStringLiteral("art_Date"), solarTime(1401, 1, 1)}}, {});
  bool applied = false;
  EXPECT_THROW(rules.Before(QStringLiteral("_Arts"), *conn, row, applied), Exception);
  {
    TAdminJobScope job(*conn);
    EXPECT_NO_THROW(rules.Before(QStringLiteral("_Arts"), *conn, row, applied));
  }
  EXPECT_FALSE(conn->adminJob());
  EXPECT_THROW(rules.Before(QStringLiteral("_Arts"), *conn, row, applied), Exception);
}

TEST_P(DocumentsTest, ADatabaseOfAnEarlierBuildGainsTheIndexesOfTheDeletedLinesReferences) {
  const char* const indexes[] = {"IX__Transes_ParentKey", "IX__InvTranses_TransKey", "IX__InvTranses_PriceRef",
                                 "IX__InvTranses_DiffRef"};
  for (const char* ix : indexes)
    conn->executeBatch(QStringLiteral("DROP INDEX \"%1\"").arg(QString::fromLatin1(ix)));
  conn->executeBatch(QStringLiteral("UPDATE _SchemaDigest SET sd_Digest = 'earlier'"));
  EXPECT_FALSE(ServerSchema::isCurrent(*conn));
  QVector<DbSchemaGap> repairs;
  ServerSchema::upgrade(*conn, nullptr, &repairs);
  QStringList added;
  for (const DbSchemaGap& g : repairs)
    added << ServerSchema::gapText(g);
  for (const char* ix : indexes)
    EXPECT_TRUE(added.join(QLatin1Char(' ')).contains(QString::fromLatin1(ix))) << ix;
  EXPECT_TRUE(ServerSchema::missingObjects(*conn).isEmpty());
}

QString utf8(const char* s) { return QString::fromUtf8(s); }

TEST_P(DocumentsTest, TheDeletionDialogOffersTheYearsAndAsksBeforeItCloses) {
  fill();
  TAdminClient admin = client(broker.get());
  Owned<TArtDelDlg> dlg;
  dlg->Prepare(admin, db->name());
  EXPECT_EQ(dlg->cb_FY->Items()->Count(), 3);
  EXPECT_EQ(dlg->cb_FY->Items()->Strings(1), QStringLiteral("1401"));
  EXPECT_EQ(dlg->cb_FY->ItemIndex(), 0);
  EXPECT_TRUE(dlg->cb_FY->Enabled());
  dlg->rb_AllFYs->SetChecked(true);
  dlg->rb_FYClick(dlg.d);
  EXPECT_FALSE(dlg->cb_FY->Enabled());
  EXPECT_FALSE(dlg->lbl_FY->Enabled());
  dlg->rb_SingleFY->SetChecked(true);
  dlg->rb_FYClick(dlg.d);
  const QString locked = FormatV(utf8(SDocumentsLockedQuestion), SolarDateToStr(DateTimeToSolar(solarTime(1401, 3, 1))));
  const QString posted = FormatV(utf8(SDocumentsPostedQuestion), SolarDateToStr(DateTimeToSolar(solarTime(1401, 2, 1))));
  QString confirm3 = utf8(SDeleteDocumentsQuestion), confirm9 = confirm3;
  for (int i = 0; i < 9; ++i) {
    confirm3.replace(confirm3.indexOf(QLatin1String("%d")), 2, i == 0 ? QStringLiteral("3") : QStringLiteral("0"));
    confirm9.replace(confirm9.indexOf(QLatin1String("%d")), 2, i == 0 ? QStringLiteral("9") : QStringLiteral("0"));
  }
  struct Case {
    const char* Name;
    int Year;  // -1: all years
    std::vector<TModalResult> Answers;
    QStringList Messages;
    bool Closes;
  } cases[] = {
      {"protection inside the year, No", 1, {mrNo}, {locked}, false},
      {"both dates, then No to the counts", 1, {mrYes, mrYes, mrNo}, {locked, posted, confirm3}, false},
      {"a year after both dates", 2, {mrYes}, {confirm3}, true},
      {"all years", -1, {mrYes}, {confirm9}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    dlg->rb_SingleFY->SetChecked(c.Year >= 0);
    dlg->rb_AllFYs->SetChecked(c.Year < 0);
    dlg->cb_FY->SetItemIndex(std::max(c.Year, 0));
    ModalSteps steps;
    for (TModalResult r : c.Answers)
      steps.Answer(r);
    dlg->SetModalResult(mrOk);
    bool canClose = true;
    dlg->FormCloseQuery(dlg.d, canClose);
    ProcessMessages();
    EXPECT_EQ(steps.Messages, c.Messages);
    EXPECT_EQ(canClose, c.Closes);
    if (c.Closes) {
      EXPECT_EQ(dlg->YearIndex, c.Year);
    }
  }
  // The dialog only asks: nothing was deleted.
  EXPECT_EQ(arts().count(' '), 8);
  SaveScreenshot(dlg.d, QDir(qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir())).filePath(QStringLiteral("ArtDelDlg.png")));
  // Nothing in the chosen year, and nothing at all.
  TDocumentRange range;
  admin.DeleteDocuments(db->name(), 1, range);
  {
    dlg->rb_SingleFY->SetChecked(true);
    dlg->rb_AllFYs->SetChecked(false);
    dlg->cb_FY->SetItemIndex(1);
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrYes).Answer(mrOk);
    bool canClose = true;
    dlg->FormCloseQuery(dlg.d, canClose);
    ProcessMessages();
    EXPECT_EQ(steps.Messages.value(2), utf8(SNoDocumentsInRange));
    EXPECT_FALSE(canClose);
  }
  admin.DeleteDocuments(db->name(), -1, range);
  Owned<TArtDelDlg> empty;
  try {
    empty->Prepare(admin, db->name());
    ADD_FAILURE() << "an empty database opens the dialog";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), utf8(SNoDocumentsInSystem));
  }
}

TEST(DBStatDlgTest, APayrollMonthCountsFromTheBaseMonth) {
  const QStringList& solarNames = SolarFormatSettings().LongMonthNames;
  const QStringList& christianNames = ChristianPersianFormatSettings().LongMonthNames;
  struct Case {
    int Month, Year, BaseMonth;
    bool Christian;
    QString Text;
  } cases[] = {
      {1, 1390, 11, false, solarNames[11] + QStringLiteral(" 1390")},
      {2, 1390, 11, false, solarNames[0] + QStringLiteral(" 1391")},
      {14, 1390, 0, false, solarNames[1] + QStringLiteral(" 1391")},
      {3, 2011, 5, true, christianNames[7] + QStringLiteral(" 2011")},
      {0, 1390, 11, false, QString()},
      {5, 0, 11, false, QString()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PayrollMonthText(c.Month, c.Year, c.BaseMonth, c.Christian), c.Text) << c.Month << " " << c.Year;
}

TEST_P(DocumentsTest, TheStatisticsDialogShowsTheFiguresOnItsFourPages) {
  fill();
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_WBaseYear = 1390, orvsys_WBaseMonth = 11"));
  TAdminClient admin = client(broker.get());
  const TDBStatistics st = admin.Statistics(db->name());
  Owned<TDBStatDlg> dlg;
  dlg->Fill(QStringLiteral("شركت نمونه"), db->name(), st);
  const auto caption = [&](const char* name) { return dlg->ValueLabel(QString::fromLatin1(name))->Caption(); };
  EXPECT_EQ(caption("StartDate"), SolarDateToStr(DateTimeToSolar(solarTime(1400, 1, 1))));
  EXPECT_EQ(caption("LastArtDate"), SolarDateToStr(DateTimeToSolar(solarTime(1403, 1, 1) - 1)));
  EXPECT_EQ(caption("LastBackupDate"), QString());
  EXPECT_EQ(caption("ArtCount"), QStringLiteral("9"));
  EXPECT_EQ(caption("TransCount"), QStringLiteral("9"));
  EXPECT_EQ(caption("CostArtCount"), QStringLiteral("0"));
  EXPECT_EQ(caption("WMainInf"), QStringLiteral("3 (3 سابقه - 3 ماه)"));
  EXPECT_EQ(caption("WBPInf"), QString()) << "filled only above 0";
  EXPECT_EQ(caption("WStart"), PayrollMonthText(1, 1390, 11, false));
  EXPECT_EQ(dlg->lbl_Files->Caption(), st.Files.join(QLatin1Char('\r')));
  const QString shots = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  QDir().mkpath(shots);
  for (int i = 0; i < dlg->pc_Main->PageCount(); ++i) {
    dlg->pc_Main->SetActivePageIndex(i);
    SaveScreenshot(dlg.d, QDir(shots).filePath(QStringLiteral("DBStatDlg-%1.png").arg(i + 1)));
  }
}

VIVUR_DB_BACKENDS(DocumentsTest);

}  // namespace
