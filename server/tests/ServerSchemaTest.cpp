// The system's schema scripts on both backends.
#include "server/ServerSchema.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "core/SolarDate.h"
#include "platform/testkit/DbFixture.h"

class Schema : public DbBackendTest {
 protected:
  void SetUp() override {
    ServerSchema::registerFunctions();
    DbBackendTest::SetUp();
  }
  QString errorOf(const QString& sql, const QVector<DbValue>& params = {}) {
    try {
      conn->execute(sql, params);
    } catch (const EDbError& e) {
      return e.Message;
    }
    return QString();
  }
  // A database made by a build whose scripts lacked the indexes, upgraded:
  // the indexes its schema's completion made.
  QStringList repairedIndexes(const QStringList& names) {
    QVector<DbSchemaStep> earlier = ServerSchema::steps();
    int found = 0;
    for (const QString& name : names) {
      const QString create = QStringLiteral("CREATE INDEX \"%1\"").arg(name);
      for (DbSchemaStep& s : earlier) {
        const int at = s.Script.indexOf(create);
        if (at < 0)
          continue;
        const int end = s.Script.indexOf("\nGO", at);
        EXPECT_GT(end, at);
        s.Script.remove(at, end + 3 - at);
        ++found;
      }
    }
    EXPECT_EQ(found, names.size());
    DbSchemaRunner r(*conn);
    r.setVersionStore(
        [](DbConnection& c) { return ServerSchema::version(c); },
        [](DbConnection& c, int v) { c.execute("UPDATE _orva_SysInf SET orvsys_Version = ?", {DbValue(v)}); });
    r.upgrade(earlier);
    QVector<DbSchemaGap> repairs;
    ServerSchema::upgrade(*conn, nullptr, &repairs);
    QStringList indexes;
    for (const DbSchemaGap& g : repairs)
      if (g.ObjectKind == DbSchemaGap::Kind::Index)
        indexes << g.Name;
    return indexes;
  }
  // The receipt and payment entities out of version 102's script, as an
  // earlier build wrote it.
  static void cutEntities(QVector<DbSchemaStep>& steps) {
    for (DbSchemaStep& s : steps)
      if (s.Version == 102) {
        const int from = s.Script.indexOf("/*\n  Receipt and payment entities");
        const int to = s.Script.indexOf("\"IX__CFCAccPacks_Code\"");
        ASSERT_GT(from, 0);
        ASSERT_GT(to, from);
        s.Script.remove(from, s.Script.indexOf("GO\n", to) + 3 - from);
      }
  }
  // The same for the instruments' final form and rules: to the scripts'
  // ends.
  static void cutInstrumentRules(QVector<DbSchemaStep>& steps) {
    for (DbSchemaStep& s : steps) {
      const char* head = s.Version == 102   ? "/*\n  Receipt and payment instruments take their final form"
                         : s.Version == 103 ? "/*\n  The rules of receipt and payment instruments"
                                            : nullptr;
      if (!head)
        continue;
      const int from = s.Script.indexOf(QLatin1String(head));
      ASSERT_GT(from, 0) << s.Version;
      s.Script.truncate(from);
    }
  }
};

TEST_P(Schema, NewDatabaseRunsEveryScriptOnce) {
  EXPECT_EQ(ServerSchema::version(*conn), -1);
  EXPECT_EQ(ServerSchema::upgrade(*conn), ServerSchema::DatabaseVersion);
  EXPECT_EQ(ServerSchema::version(*conn), 502);
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _orva_SysInf").toInt(), 1);
  // The client role is kept from the secret columns from the start, before
  // any server module of the process declared them.
  if (isPg())
    for (const char* column : {"u_Password", "ss_Secret"})
      EXPECT_FALSE(conn->scalar(QStringLiteral("SELECT has_column_privilege(?, c.oid, ?, 'SELECT') FROM pg_class c "
                                               "WHERE c.relname = lower(?) AND c.relkind = 'r'"),
                                {DbValue(conn->clientRole()), DbValue(QString::fromLatin1(column).toLower()),
                                 DbValue(QString::fromLatin1(column[0] == 'u' ? "_Users" : "_SmtpSecrets"))})
                       .toBool())
          << column;
  // Again: nothing to do, nothing added twice.
  EXPECT_EQ(ServerSchema::upgrade(*conn), 502);
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _orva_Classes WHERE cls_Name = 'TTBLDef'").toInt(), 1);

  QStringList classes;
  auto c = conn->query("SELECT cls_Name FROM _orva_Classes ORDER BY cls_Key");
  while (c->next())
    classes.append(c->value(0).toString());
  EXPECT_EQ(classes, (QStringList{"TAccExTrImpDef", "TCFCWizard", "TCFCDocFollow", "TMatAmountFormula",
                                  "TWFixImpDef", "TWWRImpDef", "TWBPWRImpDef", "TWTRImpDef", "TTBLDef",
                                  "TATTagsDef", "TTBLCptDef"}));
  auto i = conn->query("SELECT ins_Name, ins_Dfm, cls_Name FROM _orva_Instances "
                       "INNER JOIN _orva_Classes ON ins_ClassKey = cls_Key");
  ASSERT_TRUE(i->next());
  EXPECT_EQ(i->value(QStringLiteral("ins_Name")).toString(), QStringLiteral("پیش فرض اروا"));
  EXPECT_EQ(i->value(QStringLiteral("ins_Dfm")).toString(), QStringLiteral("object TTBLDef\r  Rules = <>\rend"));
  EXPECT_EQ(i->value(QStringLiteral("cls_Name")).toString(), QStringLiteral("TTBLDef"));
  // select * gives the columns in their written case on both backends.
  auto s = conn->query("SELECT * FROM _orva_SysInf");
  EXPECT_GE(s->fieldIndex(QStringLiteral("orvsys_WeekEndHolidays")), 0);
  EXPECT_EQ(s->fieldName(1), QStringLiteral("orvsys_Version"));
}

TEST_P(Schema, UpgradeStartsAfterTheStoredVersion) {
  // A database left at 210 by an older program.
  QVector<DbSchemaStep> upTo210;
  for (const auto& s : ServerSchema::steps())
    if (s.Version <= 210)
      upTo210.append(s);
  DbSchemaRunner r(*conn);
  r.setVersionStore([](DbConnection& c) { return ServerSchema::version(c); },
                    [](DbConnection& c, int v) {
                      c.execute("UPDATE _orva_SysInf SET orvsys_Version = ?", {DbValue(v)});
                    });
  EXPECT_EQ(r.upgrade(upTo210), 210);
  EXPECT_THROW(conn->execute("SELECT orvsys_LockedDate FROM _orva_SysInf"), EDbError);
  EXPECT_EQ(ServerSchema::upgrade(*conn), 502);
  EXPECT_TRUE(conn->scalar("SELECT orvsys_LockedDate FROM _orva_SysInf").isNull());
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _orva_Classes WHERE cls_Name = 'TMatAmountFormula'").toInt(), 1);
}

TEST_P(Schema, GeneralConstraintsCarryTheirNames) {
  ServerSchema::upgrade(*conn);
  conn->execute("INSERT INTO _Depts (dpt_Code, dpt_Name) VALUES (1, 'مركزي')");
  conn->execute("INSERT INTO _Users (u_sid, u_Name, u_Dept) VALUES ('0105', 'علي', 1)");
  int user = conn->scalar("SELECT u_Num FROM _Users").toInt();
  conn->execute("INSERT INTO _UsersDenyList (dl_UserNum, dl_Id, dl_Data) VALUES (?, 101, 5)", {DbValue(user)});
  struct {
    const char* sql;
    const char* name;
  } cases[] = {
      {"INSERT INTO _Depts (dpt_Code, dpt_Name) VALUES (1, 'x')", "IX__Depts_Code"},
      {"INSERT INTO _Units (ut_Code, ut_Name, ut_FracCount) VALUES (1, 'x', 5)", "CK__Units_FracCount"},
      {"INSERT INTO _CurrUnits (cu_Code, cu_Name, cu_FracCount) VALUES (1, 'x', -1)", "CK__CurrUnits_FracCount"},
      {"INSERT INTO _Users (u_sid, u_Name) VALUES ('0105', 'x')", "_UsersSid"},
      {"INSERT INTO _Users (u_sid, u_Name, u_Dept) VALUES ('0106', 'x', 0)", "CK__Users_Dept"},
      {"INSERT INTO _Users (u_sid, u_Name, u_Dept) VALUES ('0107', 'x', 9)", "FK__Users__Depts"},
      {"INSERT INTO _UsersDenyList (dl_UserNum, dl_Id, dl_Data) VALUES (1, 101, 5)", "CHK_DuplicateDenyItem"},
      {"INSERT INTO _UsersDenyList (dl_UserNum, dl_Id, dl_Data) VALUES (77, 101, 5)", "FK__UsersDenyList__Users"},
      {"INSERT INTO _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind) VALUES (5, 'x', 1)", "FK__PrnMetaData__PrnTemplate"},
      {"INSERT INTO _PrnTemplate (pt_Desc, pt_ParentNum) VALUES ('x', 44)", "FK__PrnTemplate__PrnTemplate"},
      {"INSERT INTO _orva_Instances (ins_ClassKey, ins_ParentKey, ins_Name, ins_Order) VALUES (1, 999, 'x', 1)",
       "FK__orva_Instances__orva_Instances"},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(errorOf(QString::fromUtf8(c.sql)).contains(QLatin1String(c.name))) << c.sql;
  // Deleting a department that users refer to: the text begins "The DELETE".
  QString del = errorOf("DELETE FROM _Depts");
  EXPECT_TRUE(del.toUpper().startsWith(QLatin1String("THE DELETE"))) << del.toStdString();
  EXPECT_TRUE(del.contains(QLatin1String("FK__Users__Depts")));
  // A user's denial list goes with the user.
  conn->execute("DELETE FROM _Users");
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _UsersDenyList").toInt(), 0);
  // A template that inherits from itself.
  conn->execute("INSERT INTO _PrnTemplate (pt_Desc) VALUES ('t')");
  EXPECT_TRUE(errorOf("UPDATE _PrnTemplate SET pt_ParentNum = pt_Num").contains(QLatin1String("CheckSelfInherit__PrnTemplate")));
}

TEST_P(Schema, ClassIsGivesTheSameAnswers) {
  ServerSchema::upgrade(*conn);
  EXPECT_EQ(conn->scalar("SELECT zsf_ClassIs(3, 3)").toInt(), 1);
  EXPECT_EQ(conn->scalar("SELECT zsf_ClassIs(3, 4)").toInt(), 0);
  EXPECT_TRUE(conn->scalar("SELECT zsf_ClassIs(NULL, 4)").isNull());
}

// A code belongs to its own group and to every group its code begins with;
// wildcards of LIKE are plain characters; nulls give null.
TEST_P(Schema, CodeMatchGivesTheSameAnswers) {
  ServerSchema::upgrade(*conn);
  const struct {
    const char* group;
    const char* code;
    int match;
  } cases[] = {{"01", "0101", 1}, {"01", "01", 1}, {"01", "0201", 0}, {"0101", "01", 0}, {"", "17", 1},
               {"1_", "1201", 0}, {"1%", "1201", 0}, {"1_", "1_01", 1}, {"ab", "AB01", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(conn->scalar("SELECT zsf_CodeMatch(?, ?)", {DbValue(QString::fromLatin1(c.group)),
                                                          DbValue(QString::fromLatin1(c.code))})
                  .toInt(),
              c.match)
        << c.group << " " << c.code;
  EXPECT_TRUE(conn->scalar("SELECT zsf_CodeMatch(NULL, '01')").isNull());
}

// The money arithmetic a statement in the shared SQL calls, on amounts
// bound as amounts: a product rounded half away from zero, a quotient cut
// off at four decimals, exact beyond 2^53; nulls give null, a zero divisor
// and an amount out of range are errors.
TEST_P(Schema, MoneyFunctionsGiveTheSameAnswers) {
  ServerSchema::upgrade(*conn);
  const auto amount = [](qint64 raw) { return DbValue(Currency::fromRaw(raw)); };
  const struct {
    const char* Fn;
    qint64 A, B;
    qint64 Want;
  } cases[] = {
      {"zsf_MoneyMul", 184172, 11562, 212940},  // 18.4172 x 1.1562 = 21.29396664
      {"zsf_MoneyMul", 1, 5000, 1},             // 0.0001 x 0.5: a tie goes away from zero
      {"zsf_MoneyMul", -1, 5000, -1},
      {"zsf_MoneyMul", 1234567891234, 10005678, 1235268878882643},
      {"zsf_MoneyDiv", 10000, 184172, 542},      // 1 / 18.4172 = 0.054296...
      {"zsf_MoneyDiv", 1000000, 3390000, 2949},  // 100 / 339 = 0.294985...
      {"zsf_MoneyDiv", -1000000, 3390000, -2949},
      {"zsf_MoneyDiv", 1234567891234, 10005678, 1233867301},
  };
  for (const auto& c : cases)
    EXPECT_EQ(
        conn->scalar(QStringLiteral("SELECT %1(?, ?)").arg(QLatin1String(c.Fn)), {amount(c.A), amount(c.B)}).toInt64(),
        c.Want)
        << c.Fn << "(" << c.A << ", " << c.B << ")";
  EXPECT_EQ(conn->scalar("SELECT zsf_MoneyMulDiv(?, ?, ?)", {amount(11562), amount(184172), amount(10000)}).toInt64(),
            212940);
  EXPECT_EQ(conn->scalar("SELECT zsf_MoneyMulDiv(?, 3, 2)", {amount(5)}).toInt64(), 8);
  EXPECT_EQ(conn->scalar("SELECT zsf_MoneyMulDiv(?, -1, 2)", {amount(5)}).toInt64(), -3);
  EXPECT_TRUE(conn->scalar("SELECT zsf_MoneyMul(NULL, ?)", {amount(1)}).isNull());
  EXPECT_TRUE(conn->scalar("SELECT zsf_MoneyDiv(?, NULL)", {amount(1)}).isNull());
  for (const char* bad : {"SELECT zsf_MoneyDiv(1, 0)", "SELECT zsf_MoneyMulDiv(1, 1, 0)",
                          "SELECT zsf_MoneyMul(9223372036854775807, 20000)"})
    EXPECT_THROW(conn->scalar(QString::fromLatin1(bad)), EDbError) << bad;
}

namespace {

TDateTime solar(int y, int m, int d) { return SolarToDateTime(EncodeSolarDate(y, m, d)); }

}  // namespace

TEST_P(Schema, FiscalYearAndSignFunctionsGiveTheSameAnswers) {
  ServerSchema::upgrade(*conn);
  const struct {
    TDateTime Date;
    int Years;
    bool Solar;
    TDateTime Want;
  } years[] = {
      {solar(1399, 12, 30), 1, true, solar(1400, 12, 29)},   // 1399 is leap, 1400 is not
      {solar(1403, 12, 30), -1, true, solar(1402, 12, 29)},
      {solar(1400, 6, 31), 2, true, solar(1402, 6, 31)},
      {EncodeDate(2020, 2, 29), 1, false, EncodeDate(2021, 2, 28)},
      {EncodeDateTime(2021, 3, 15, 10, 30, 0, 0), -2, false, EncodeDateTime(2019, 3, 15, 10, 30, 0, 0)},
      {solar(1401, 1, 1) + 0.25, 0, true, solar(1401, 1, 1) + 0.25},
  };
  for (const auto& y : years) {
    EXPECT_DOUBLE_EQ(ServerSchema::IncYear(y.Date, y.Years, y.Solar), y.Want) << y.Years;
    EXPECT_DOUBLE_EQ(conn->scalar("SELECT zsf_IncYear(?, ?, ?)",
                                  {DbValue::fromDateTime(y.Date), DbValue(y.Years), DbValue(y.Solar ? 1 : 0)})
                         .toDateTime(),
                     y.Want)
        << y.Years;
  }
  EXPECT_TRUE(conn->scalar("SELECT zsf_IncYear(NULL, 1, 1)").isNull());

  auto sameFY = [&](TDateTime a, TDateTime b) {
    return conn->scalar("SELECT zsf_DatesInSameFY(?, ?)", {DbValue::fromDateTime(a), DbValue::fromDateTime(b)});
  };
  // Without a start date every two dates are in one year.
  EXPECT_EQ(sameFY(solar(1390, 1, 1), solar(1400, 1, 1)).toInt(), 1);
  const struct {
    TDateTime Start;
    bool Solar;
    TDateTime A, B;
    int Same;
  } pairs[] = {
      {solar(1400, 1, 1), true, solar(1400, 1, 1), solar(1400, 12, 29), 1},
      {solar(1400, 1, 1), true, solar(1400, 12, 29), solar(1401, 1, 1), 0},
      {solar(1400, 1, 1), true, solar(1399, 12, 30), solar(1400, 1, 1), 0},
      {solar(1400, 1, 1), true, solar(1398, 5, 1), solar(1399, 1, 1) - 1, 1},
      // A year that starts on the last day of a leap Esfand starts the next
      // on the 29th.
      {solar(1399, 12, 30), true, solar(1400, 12, 28), solar(1400, 12, 29), 0},
      {EncodeDate(2021, 7, 1), false, EncodeDate(2021, 7, 1), EncodeDate(2022, 6, 30), 1},
      {EncodeDate(2021, 7, 1), false, EncodeDate(2022, 6, 30), EncodeDate(2022, 7, 1) + 0.5, 0},
  };
  for (const auto& p : pairs) {
    conn->execute("UPDATE _orva_SysInf SET orvsys_StartDate = ?, orvsys_StartDateIsFarsi = ?",
                  {DbValue::fromDateTime(p.Start), DbValue(p.Solar ? 1 : 0)});
    EXPECT_EQ(sameFY(p.A, p.B).toInt(), p.Same) << SolarDateToStr(DateTimeToSolar(p.A)).toStdString() << " "
                                                 << SolarDateToStr(DateTimeToSolar(p.B)).toStdString();
    EXPECT_EQ(ServerSchema::FiscalYearIndex(p.A, p.Start, p.Solar) == ServerSchema::FiscalYearIndex(p.B, p.Start, p.Solar),
              p.Same == 1);
  }
  EXPECT_TRUE(conn->scalar("SELECT zsf_DatesInSameFY(NULL, ?)", {DbValue::fromDateTime(solar(1400, 1, 1))}).isNull());

  // Outgoing kinds count negative.
  const struct {
    const char* Kind;
    const char* Amount;
    const char* Want;
  } signs[] = {{"0", "50000", "50000"}, {"6", "50000", "-50000"}, {"NULL", "50000", "50000"}, {"6", "NULL", ""}};
  for (const auto& g : signs)
    for (const char* f : {"zsf_SignedAmount", "zsf_SignedPrice"})
      EXPECT_EQ(conn->scalar(QStringLiteral("SELECT %1(%2, %3)").arg(QLatin1String(f), QLatin1String(g.Kind), QLatin1String(g.Amount)))
                    .toString(),
                QLatin1String(g.Want))
          << f << "(" << g.Kind << ", " << g.Amount << ")";
}

TEST_P(Schema, CheckMarksAndCountersKeepExactlyTheirRows) {
  ServerSchema::upgrade(*conn);
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _CheckMarks").toInt(), 8 + 30 + 8 + 16 + 16);
  for (const auto& [kind, num, name] : {std::tuple{1, 29, "معكوس رابطه 15"}, std::tuple{2, 0, "جمع ناخالص"},
                                        std::tuple{3, 15, "گروه 16"}, std::tuple{4, 0, "مزايا"}})
    EXPECT_EQ(conn->scalar("SELECT cm_Name FROM _CheckMarks WHERE cm_Kind = ? AND cm_Num = ?", {DbValue(kind), DbValue(num)})
                  .toString(),
              QString::fromUtf8(name));
  for (const char* sql : {"INSERT INTO _CheckMarks (cm_Kind, cm_Num, cm_Name) VALUES (4, 3, 'x')",
                          "DELETE FROM _CheckMarks WHERE cm_Kind = 4"})
    EXPECT_EQ(errorOf(QString::fromUtf8(sql)), QStringLiteral("Sys Error: Ins/Del forbidden for _CheckMarks")) << sql;
  EXPECT_EQ(conn->execute("UPDATE _CheckMarks SET cm_Name = 'بانك' WHERE cm_Kind = 0 AND cm_Num = 0"), 1);
  EXPECT_TRUE(errorOf("UPDATE _CheckMarks SET cm_Num = 30 WHERE cm_Kind = 1 AND cm_Num = 29")
                  .contains(QLatin1String("CK__CheckMarks_KindNum")));
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _CheckMarks").toInt(), 78);

  auto counters = conn->query("SELECT ruz_TransDueNum, ruz_TransRefNum, ruz_TransOtherNum FROM _VivURInf");
  ASSERT_TRUE(counters->next());
  EXPECT_EQ(counters->value(0).toInt() + counters->value(1).toInt() + counters->value(2).toInt(), 0);
  EXPECT_FALSE(counters->next());
  counters.reset();
  for (const char* sql : {"INSERT INTO _VivURInf (ruz_TransDueNum) VALUES (1)", "DELETE FROM _VivURInf"})
    EXPECT_EQ(errorOf(QString::fromUtf8(sql)), QStringLiteral("Sys Error: Ins/Del forbidden for _VivURInf")) << sql;
}

// The trees' codes order and range by code point, as the reports compare
// them, whatever collation the database was made with; a PostgreSQL
// database of an earlier build whose codes took a language's collation
// (there "12" sorts before "1-3") is brought to it by the upgrade, with the
// view over the detail codes made again.
TEST_P(Schema, TreeCodesOrderByCodePointWhateverTheDatabasesCollation) {
  ServerSchema::upgrade(*conn);
  const QStringList codes{"12", "1-3", "B1", "1/2", "a1", "13"};
  int num = 0;
  for (const QString& code : codes) {
    conn->execute("INSERT INTO _Accs (acc_Num, acc_Code, acc_Name) VALUES (?, ?, 'x')", {DbValue(++num), DbValue(code)});
    conn->execute("INSERT INTO _Dets (det_Num, det_Code, det_Name, det_Kind) VALUES (?, ?, 'x', 4)",
                  {DbValue(num), DbValue(code)});
  }
  const auto column = [&](const QString& sql) {
    QStringList out;
    for (auto cur = conn->query(sql); cur->next();)
      out << cur->value(0).toString();
    return out;
  };
  const QStringList ordered{"1-3", "1/2", "12", "13", "B1", "a1"};
  const QStringList inRange{"1-3", "1/2", "12"};  // from "1" up to "13"
  const auto expectCodePointOrder = [&] {
    EXPECT_EQ(column("SELECT acc_Code FROM _Accs ORDER BY acc_Code"), ordered);
    EXPECT_EQ(column("SELECT det_Code FROM _Dets ORDER BY det_Code"), ordered);
    EXPECT_EQ(column("SELECT det_Code FROM nv_DetsProjects ORDER BY det_Code"), ordered);
    EXPECT_EQ(column("SELECT acc_Code FROM _Accs WHERE acc_Code >= '1' AND acc_Code < '13' ORDER BY acc_Code"),
              inRange);
  };
  expectCodePointOrder();
  if (!isPg())
    return;
  EXPECT_EQ(conn->scalar("SELECT co.collname FROM pg_attribute a JOIN pg_collation co ON co.oid = a.attcollation "
                         "WHERE a.attrelid = '_accs'::regclass AND a.attname = 'acc_code'")
                .toString(),
            QStringLiteral("C"));

  // An earlier build's database in the Persian locale.
  const bool persian =
      conn->scalar("SELECT count(*) FROM pg_collation WHERE collname = 'fa_IR.utf8'").toInt() > 0;
  VIVUR_REQUIRE(persian, "the fa_IR.UTF-8 locale in the test cluster (scripts/setup.sh)");
  const QString view = conn->scalar("SELECT pg_get_viewdef('nv_detsprojects'::regclass)").toString();
  conn->execute("DROP VIEW nv_DetsProjects");
  conn->execute("ALTER TABLE _Accs ALTER COLUMN acc_Code TYPE VARCHAR(255) COLLATE \"fa_IR.utf8\"");
  conn->execute("ALTER TABLE _Dets ALTER COLUMN det_Code TYPE VARCHAR(255) COLLATE \"fa_IR.utf8\"");
  conn->execute("CREATE VIEW nv_DetsProjects AS " + view);
  ASSERT_NE(column("SELECT acc_Code FROM _Accs ORDER BY acc_Code"), ordered) << "the locale orders as bytes do";
  ASSERT_NE(column("SELECT acc_Code FROM _Accs WHERE acc_Code >= '1' AND acc_Code < '13' ORDER BY acc_Code"),
            inRange);

  ServerSchema::upgrade(*conn);
  expectCodePointOrder();
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM pg_views WHERE viewname = 'nv_detsprojects'").toInt(), 1);
  EXPECT_EQ(column("SELECT format_type(atttypid, atttypmod) FROM pg_attribute WHERE attrelid = '_dets'::regclass "
                   "AND attname = 'det_code'"),
            QStringList{"character varying(255)"});
}

VIVUR_DB_BACKENDS(Schema);

// A database made before the instrument tables were in the base script
// receives them, with the centre of receipt and payment vouchers, from
// the completion of its schema.
TEST_P(Schema, AnEarlierDatabaseReceivesTheInstrumentTables) {
  QVector<DbSchemaStep> earlier = ServerSchema::steps();
  QString& base = earlier[0].Script;
  const int from = base.indexOf("CREATE TABLE _OpCenters");
  const int to = base.indexOf("/*\n  Vouchers.");
  ASSERT_GT(from, 0);
  ASSERT_GT(to, from);
  base.remove(from, to - from);
  base.remove("  art_OpCenterKey INTEGER,\n");
  base.remove("  CONSTRAINT \"FK__Arts__OpCenters\" FOREIGN KEY (art_OpCenterKey) REFERENCES _OpCenters (op_Key),\n");
  cutEntities(earlier);
  cutInstrumentRules(earlier);
  DbSchemaRunner r(*conn);
  r.setVersionStore([](DbConnection& c) { return ServerSchema::version(c); },
                    [](DbConnection& c, int v) { c.execute("UPDATE _orva_SysInf SET orvsys_Version = ?", {DbValue(v)}); });
  r.setRepair(DbSchemaRepair::WhenScriptsChange);
  r.upgrade(earlier);
  EXPECT_FALSE(DbSchemaRunner::tableExists(*conn, "_CFCDocs"));

  QVector<DbSchemaGap> repairs;
  ServerSchema::upgrade(*conn, nullptr, &repairs);
  for (const char* table : {"_OpCenters", "_CFCAccPacks", "_CFCChequeBooks", "_CFCDocs"})
    EXPECT_TRUE(DbSchemaRunner::tableExists(*conn, table)) << table;
  conn->execute("INSERT INTO _OpCenters (op_Code, op_Name, op_Kind) VALUES ('1', 'bank', 1)");
  conn->execute("INSERT INTO _CFCChequeBooks (cfccb_CenterKey, cfccb_Count) SELECT op_Key, 50 FROM _OpCenters");
  conn->execute(
      "INSERT INTO _CFCDocs (cfcd_ChequeBookKey, cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Date, cfcd_Amount) SELECT "
      "cfccb_Key, 1, 1, 1, '2024-01-01 00:00:00', 250000 FROM _CFCChequeBooks");
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _Arts WHERE art_OpCenterKey IS NOT NULL").toInt(), 0);
  // The constraints came with them.
  EXPECT_THROW(conn->execute("INSERT INTO _CFCChequeBooks (cfccb_CenterKey) VALUES (999)"), EDbError);
  EXPECT_THROW(conn->execute("INSERT INTO _OpCenters (op_Code, op_Name, op_Kind) VALUES ('2', 'x', 9)"), EDbError);
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
}

// A database made before the money functions were in the base script
// receives them from the completion of its schema (SQLite has them in
// every connection).
TEST_P(Schema, AnEarlierDatabaseReceivesTheMoneyFunctions) {
  QVector<DbSchemaStep> earlier = ServerSchema::steps();
  QString& base = earlier[0].Script;
  const int from = base.indexOf("/*\n  Money arithmetic on the stored counts");
  const int to = base.indexOf("--#endif\n", from);
  ASSERT_GT(from, 0);
  ASSERT_GT(to, from);
  base.remove(from, to + 9 - from);
  DbSchemaRunner r(*conn);
  r.setVersionStore(
      [](DbConnection& c) { return ServerSchema::version(c); },
      [](DbConnection& c, int v) { c.execute("UPDATE _orva_SysInf SET orvsys_Version = ?", {DbValue(v)}); });
  r.setRepair(DbSchemaRepair::WhenScriptsChange);
  r.upgrade(earlier);
  if (isPg()) {
    EXPECT_THROW(conn->scalar("SELECT zsf_MoneyMul(1, 1)"), EDbError);
  }

  ServerSchema::upgrade(*conn);
  EXPECT_EQ(conn->scalar("SELECT zsf_MoneyMul(184172, 11562)").toInt64(), 212940);
  EXPECT_EQ(conn->scalar("SELECT zsf_MoneyDiv(1000000, 3390000)").toInt64(), 2949);
  EXPECT_EQ(conn->scalar("SELECT zsf_MoneyMulDiv(5, 3, 2)").toInt64(), 8);
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
}

// The functions that only compute from their arguments are parallel safe
// (a call of one that is not keeps a whole statement on one process), and a
// database made while they were not is given them again by its upgrade.
TEST_P(Schema, PureFunctionsAreParallelSafeAlsoAfterAnUpgrade) {
  if (!isPg())
    GTEST_SKIP() << "SQLite's functions are the server's own";
  const QString unsafe = QStringLiteral(
      "SELECT coalesce(string_agg(p.proname, ', ' ORDER BY p.proname), '') FROM pg_proc p JOIN pg_namespace n ON "
      "n.oid = p.pronamespace WHERE n.nspname = current_schema() AND p.provolatile = 'i' AND p.proparallel <> 's'");
  const QStringList pure = {"zsf_transkindisext", "zsf_signedamount", "zsf_signedprice", "zsf_moneymul",
                            "zsf_moneydiv",       "zsf_codematch",    "zsf_fyindex"};
  QVector<DbSchemaStep> earlier = ServerSchema::steps();
  for (DbSchemaStep& step : earlier)
    step.Script.replace(QStringLiteral(" PARALLEL SAFE AS"), QStringLiteral(" AS"));
  DbSchemaRunner r(*conn);
  r.setVersionStore(
      [](DbConnection& c) { return ServerSchema::version(c); },
      [](DbConnection& c, int v) { c.execute("UPDATE _orva_SysInf SET orvsys_Version = ?", {DbValue(v)}); });
  r.setRepair(DbSchemaRepair::WhenScriptsChange);
  r.upgrade(earlier);
  const QString before = conn->scalar(unsafe).toString();
  for (const QString& f : pure)
    EXPECT_TRUE(before.contains(f)) << "the earlier scripts' " << f.toStdString() << " is parallel safe";

  ServerSchema::upgrade(*conn);
  EXPECT_EQ(conn->scalar(unsafe).toString(), QString());
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
  EXPECT_EQ(conn->scalar("SELECT zsf_SignedAmount(6, 50000)").toInt64(), -50000);
}

// A database made before the lines' index of account, parent, voucher and
// amounts receives it from the completion of its schema, and the sum of an
// account's lines of no total line over chosen vouchers (a ledger's sum
// before its range) is read from it alone, a seek a voucher.
TEST_P(Schema, AnEarlierDatabaseReceivesTheLinesIndexOfTheReports) {
  EXPECT_EQ(repairedIndexes({"IX__Transes_AccParentArtSums"}), QStringList{"IX__Transes_AccParentArtSums"});
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
  if (!isPg()) {
    QString plan;
    auto cur = conn->query(
        "EXPLAIN QUERY PLAN SELECT sum(tr_Deb), sum(tr_Cre) FROM _Transes WHERE tr_AccKey = 1 AND "
        "tr_ParentKey IS NULL AND tr_OwnerSW IS NOT NULL AND tr_ArtKey IN (SELECT art_Key FROM _Arts WHERE "
        "art_Date < '2024-01-01' AND art_Key >= 1 AND art_Key <= 9)");
    while (cur->next())
      plan += cur->value(3).toString();
    // A seek a voucher, read from the index alone.
    EXPECT_TRUE(
        plan.contains("COVERING INDEX IX__Transes_AccParentArtSums (tr_AccKey=? AND tr_ParentKey=? AND "
                      "tr_ArtKey=?)"))
        << plan.toStdString();
  }
}

// A database made before the inventory lines' index by goods and date
// receives it, and a goods item's lines of a date range seek it.
TEST_P(Schema, AnEarlierDatabaseReceivesTheGoodsDateIndexOfInventoryLines) {
  EXPECT_EQ(repairedIndexes({"IX__InvTranses_MatDate"}), QStringList{"IX__InvTranses_MatDate"});
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
  if (!isPg()) {
    QString plan;
    auto cur = conn->query(
        QStringLiteral("EXPLAIN QUERY PLAN SELECT itr_Key FROM _InvTranses WHERE itr_MatKey = 3 AND itr_Date >= "
                       "'2024-01-01' AND itr_Date < '2024-02-01'"));
    while (cur->next())
      plan += cur->value(3).toString();
    EXPECT_TRUE(plan.contains(QLatin1String("IX__InvTranses_MatDate"))) << plan.toStdString();
  }
}

// A database made before the inventory lines' index by effect source
// receives it, and the lines whose effect came from a line seek it.
TEST_P(Schema, AnEarlierDatabaseReceivesTheEffectSourceIndexOfInventoryLines) {
  EXPECT_EQ(repairedIndexes({"IX__InvTranses_EffSrc"}), QStringList{"IX__InvTranses_EffSrc"});
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
  if (!isPg()) {
    QString plan;
    auto cur = conn->query(QStringLiteral(
        "EXPLAIN QUERY PLAN SELECT itr_Key FROM _InvTranses WHERE (itr_DiffRefKey = 7) OR (itr_EffSrcKey = 7)"));
    while (cur->next())
      plan += cur->value(3).toString();
    EXPECT_TRUE(plan.contains(QLatin1String("IX__InvTranses_EffSrc"))) << plan.toStdString();
  }
}

// A database made before the lines' indexes of the three clearing numbers
// receives them, and the largest number in use (request 313) is read from
// the index.
TEST_P(Schema, AnEarlierDatabaseReceivesTheClearingNumbersIndexes) {
  const QStringList names{"IX__Transes_DueNum", "IX__Transes_RefNum", "IX__Transes_OtherNum"};
  EXPECT_EQ(repairedIndexes(names), names);
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
  if (!isPg()) {
    for (const char* column : {"tr_DueNum", "tr_RefNum", "tr_OtherNum"}) {
      QString plan;
      auto cur = conn->query(QStringLiteral("EXPLAIN QUERY PLAN SELECT max(%1) FROM _Transes").arg(column));
      while (cur->next())
        plan += cur->value(3).toString();
      EXPECT_TRUE(plan.contains(QStringLiteral("IX__Transes_%1").arg(QString::fromLatin1(column).mid(3))))
          << plan.toStdString();
    }
  }
}

// A database of an earlier build, without the receipt and payment entities
// and with the kind of a bank account as a number, gains the table with its
// named constraints and keeps its kinds as text.
TEST_P(Schema, AnEarlierDatabaseReceivesTheEntitiesAndTextBankAccountKinds) {
  QVector<DbSchemaStep> earlier = ServerSchema::steps();
  for (DbSchemaStep& s : earlier) {
    if (s.Version == ServerSchema::BaseVersion) {
      ASSERT_TRUE(s.Script.contains("  op_BankAccKind VARCHAR(255),\n"));
      s.Script.replace("  op_BankAccKind VARCHAR(255),\n", "  op_BankAccKind INTEGER,\n");
    }
  }
  cutEntities(earlier);
  DbSchemaRunner r(*conn);
  r.setVersionStore(
      [](DbConnection& c) { return ServerSchema::version(c); },
      [](DbConnection& c, int v) { c.execute("UPDATE _orva_SysInf SET orvsys_Version = ?", {DbValue(v)}); });
  r.setRepair(DbSchemaRepair::WhenScriptsChange);
  r.upgrade(earlier);
  ASSERT_FALSE(DbSchemaRunner::tableExists(*conn, "_CFCAccPacks"));
  conn->execute("INSERT INTO _OpCenters (op_Code, op_Name, op_Kind, op_BankAccKind) VALUES ('12', 'bank', 1, 3)");

  ServerSchema::upgrade(*conn);
  EXPECT_TRUE(ServerSchema::missingObjects(*conn).isEmpty());
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
  EXPECT_EQ(conn->scalar("SELECT op_BankAccKind FROM _OpCenters WHERE op_Code = '12'").toString(), "3");
  // A typed kind comes back as it was typed, leading zero and all.
  for (const QString& typed : {QStringLiteral("قرض الحسنه"), QStringLiteral("012")}) {
    conn->execute("UPDATE _OpCenters SET op_BankAccKind = ?", {DbValue(typed)});
    EXPECT_EQ(conn->scalar("SELECT op_BankAccKind FROM _OpCenters").toString(), typed);
  }

  conn->execute("INSERT INTO _Accs (acc_Num, acc_Code, acc_Name) VALUES (1, '1', 'a')");
  conn->execute("INSERT INTO _Dets (det_Num, det_Code, det_Name) VALUES (1, '1', 'd')");
  const QString fields =
      "INSERT INTO _CFCAccPacks (cfcap_Code, cfcap_Name, cfcap_CenterKey, cfcap_AccKey, cfcap_Det1Key, cfcap_Type, "
      "cfcap_DocStates) ";
  const QString good = "(SELECT op_Key FROM _OpCenters), (SELECT acc_Key FROM _Accs), (SELECT det_Key FROM _Dets)";
  conn->execute(fields + "VALUES ('12/1', 'e', " + good + ", 2, 4)");
  EXPECT_EQ(conn->scalar("SELECT cfcap_IsUnfin FROM _CFCAccPacks").toInt(), 0);
  struct {
    QString values;
    const char* name;
  } cases[] = {
      {"('12/1', 'x', " + good + ", 0, 1)", "IX__CFCAccPacks_Code"},
      {"('12/2', 'x', " + good + ", 3, 1)", "CK__CFCAccPacks_Type"},
      {"('12/3', 'x', " + good + ", 0, 0)", "CK__CFCAccPacks_DocState"},
      {"('12/4', 'x', " + good + ", 0, 64)", "CK__CFCAccPacks_DocState"},
      {"('12/5', 'x', 999, (SELECT acc_Key FROM _Accs), NULL, 0, 1)", "FK__CFCAccPacks__OpCenters"},
      {"('12/6', 'x', (SELECT op_Key FROM _OpCenters), 999, NULL, 0, 1)", "FK__CFCAccPacks__Accs"},
      {"('12/7', 'x', (SELECT op_Key FROM _OpCenters), (SELECT acc_Key FROM _Accs), 999, 0, 1)",
       "FK__CFCAccPacks__Dets1"},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(errorOf(fields + "VALUES " + c.values).contains(QLatin1String(c.name))) << c.name;
  // A centre that an entity names stays.
  EXPECT_TRUE(errorOf("DELETE FROM _OpCenters").contains(QLatin1String("FK__CFCAccPacks__OpCenters")));
  // Opening it again changes nothing.
  ServerSchema::upgrade(*conn);
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _CFCAccPacks").toInt(), 1);
}
