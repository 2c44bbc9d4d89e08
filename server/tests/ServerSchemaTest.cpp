// The system's schema scripts on both backends.
#include "server/ServerSchema.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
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
};

TEST_P(Schema, NewDatabaseRunsEveryScriptOnce) {
  EXPECT_EQ(ServerSchema::version(*conn), -1);
  EXPECT_EQ(ServerSchema::upgrade(*conn), ServerSchema::DatabaseVersion);
  EXPECT_EQ(ServerSchema::version(*conn), 502);
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _orva_SysInf").toInt(), 1);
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

VIVUR_DB_BACKENDS(Schema);
