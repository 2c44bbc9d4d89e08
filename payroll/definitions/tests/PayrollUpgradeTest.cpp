// A database made by the scripts as they stood before the payroll tables
// (the programs and the event kinds as bare stubs) is completed by the
// upgrade: the new tables, the stubs' further columns and their indexes; one
// made before the voucher pattern tables gains them with their rules.
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbSchema.h"
#include "platform/testkit/DbFixture.h"
#include "server/ServerSchema.h"

#include <gtest/gtest.h>

namespace {

const char kStubs[] =
    "-- The payroll programs that stored forms and templates may belong to.\n"
    "CREATE TABLE _WOtherPrgs (\n"
    "  op_Key {IDENTITY},\n"
    "  op_Code INTEGER NOT NULL,\n"
    "  op_Name VARCHAR(255) NOT NULL)\n"
    "GO\n"
    "CREATE UNIQUE INDEX \"IX__WOtherPrgs_Code\" ON _WOtherPrgs (op_Code)\n"
    "GO\n"
    "CREATE TABLE _WTransKinds (\n"
    "  trk_Key {IDENTITY},\n"
    "  trk_Code INTEGER,\n"
    "  trk_Name VARCHAR(255),\n"
    "  trk_OName VARCHAR(255),\n"
    "  trk_Restricted {BOOL} NOT NULL DEFAULT 0)\n"
    "GO\n";

// The schema's steps as that build had them, up to a version.
QVector<DbSchemaStep> earlierSteps(int upTo) {
  QVector<DbSchemaStep> earlier;
  for (DbSchemaStep step : ServerSchema::steps()) {
    if (step.Version > upTo)
      continue;
    if (step.Version == 400) {
      const int from = step.Script.indexOf(QLatin1String("-- Payroll: every value"));
      const int to = step.Script.indexOf(QLatin1String("-- Export methods of payroll rows"));
      EXPECT_GT(from, 0);
      EXPECT_GT(to, from);
      step.Script.replace(from, to - from, QString::fromLatin1(kStubs));
      // Nor had it the voucher patterns.
      const int patterns = step.Script.indexOf(QLatin1String("-- Salary voucher patterns"));
      EXPECT_GT(patterns, 0);
      step.Script.truncate(patterns);
    } else if (step.Version == 402) {
      // The main salary records' column of 402 came with their table.
      const int at = step.Script.indexOf(QLatin1String("-- Whether a main salary record waits"));
      EXPECT_GT(at, 0);
      step.Script.truncate(at);
    } else if (step.Version == 407) {
      const int at = step.Script.indexOf(QLatin1String("-- Event kinds whose events"));
      EXPECT_GT(at, 0);
      step.Script.truncate(at);
    }
    earlier.append(step);
  }
  return earlier;
}

void makeDatabaseOf(DbConnection& conn, const QVector<DbSchemaStep>& steps) {
  DbSchemaRunner r(conn);
  r.setVersionStore(
      [](DbConnection& c) { return ServerSchema::version(c); },
      [](DbConnection& c, int v) { c.execute("UPDATE _orva_SysInf SET orvsys_Version = ?", {DbValue(v)}); });
  r.setRepair(DbSchemaRepair::WhenScriptsChange);
  r.upgrade(steps);
}

void makeEarlierDatabase(DbConnection& conn, int upTo) { makeDatabaseOf(conn, earlierSteps(upTo)); }

class PayrollUpgrade : public DbBackendTest {};

}  // namespace

TEST_P(PayrollUpgrade, ADatabaseOfTheStubsIsCompleted) {
  makeEarlierDatabase(*conn, 100000);
  ASSERT_FALSE(DbSchemaRunner::tableExists(*conn, "_WFixDef"));
  conn->execute("INSERT INTO _WTransKinds (trk_Code, trk_Name) VALUES (1, 'k')");
  conn->execute("INSERT INTO _WOtherPrgs (op_Code, op_Name) VALUES (1, 'p')");

  QVector<DbSchemaGap> repairs;
  ServerSchema::upgrade(*conn, nullptr, &repairs);
  for (const char* table : {"_WEnumGroups", "_WEnums", "_WFixDef", "_WWRDef", "_WMainDef", "_WTransDef", "_WSysPrgs",
                            "_WProcessDef", "_WOrgUnits", "_WFinPats", "_WFinPatLines", "_WTransFinPats",
                            "_WTransFinPatLines"})
    EXPECT_TRUE(DbSchemaRunner::tableExists(*conn, table)) << table;
  // The stubs' rows stay, with the new columns' defaults.
  EXPECT_EQ(conn->scalar("SELECT trk_DefSeries + trk_IsContract FROM _WTransKinds").toInt(), 1);
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _WOtherPrgs WHERE op_Src IS NULL AND op_Symbols IS NULL").toInt(), 1);
  // With their indexes and constraints.
  EXPECT_THROW(conn->execute("INSERT INTO _WTransKinds (trk_Code, trk_Name) VALUES (1, 'again')"), EDbError);
  EXPECT_THROW(conn->execute("INSERT INTO _WOtherPrgs (op_Code, op_Name, op_Inserter) VALUES (2, 'p', 999)"), EDbError);
  // The definitions' stamp comes with its triggers; the row with the first change.
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _WDefsStamp").toInt(), 0);
  conn->execute("INSERT INTO _WFixDef (fd_Num, fd_Name, fd_DataType) VALUES (1, 'f', 0)");
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _WDefsStamp").toInt(), 1);
  EXPECT_THROW(conn->execute("INSERT INTO _WFixDef (fd_Num, fd_Name, fd_DataType) VALUES (1, 'g', 0)"), EDbError);
  // The voucher pattern lines with their rules: a line of order 0 takes its key.
  conn->execute("INSERT INTO _WFinPats (fp_Code, fp_Kind, fp_Name) VALUES (1, 0, 'p')");
  conn->execute(
      "INSERT INTO _WFinPatLines (fpl_FinPatKey, fpl_ContentType, fpl_ContentFixFieldKey, fpl_IsCredit, "
      "fpl_StaffDetNum, fpl_DTRDetNum, fpl_Enum1DetNum, fpl_Enum2DetNum) SELECT fp_Key, 1, fd_Key, 0, 1, 1, 1, 1 "
      "FROM _WFinPats, _WFixDef");
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _WFinPatLines WHERE fpl_Order = fpl_Key").toInt(), 1);
  EXPECT_THROW(conn->execute("UPDATE _WFixDef SET fd_DataType = 9"), EDbError);
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
}

// Made before the main salary records' column of 402: the tables of 400
// stand before that version's ALTER TABLE runs.
TEST_P(PayrollUpgrade, ADatabaseOfTheStubsAtVersion401GainsTheDataTables) {
  makeEarlierDatabase(*conn, 401);
  ASSERT_EQ(ServerSchema::version(*conn), 401);
  ASSERT_FALSE(DbSchemaRunner::tableExists(*conn, "_WMainInf"));
  QVector<DbSchemaGap> repairs;
  ServerSchema::upgrade(*conn, nullptr, &repairs);
  for (const char* table : {"_WFixInf", "_WMainInf", "_WBPInf", "_WBPWRInf", "_WMainLog", "_WBPLog"})
    EXPECT_TRUE(DbSchemaRunner::tableExists(*conn, table)) << table;
  // With the column of 402.
  EXPECT_EQ(conn->scalar("SELECT count(mi_NeedsBP) FROM _WMainInf").toInt(), 0);
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
}

// Made before the persons' pictures were in version 400's script: the
// upgrade gives it their table with its keys.
TEST_P(PayrollUpgrade, ADatabaseWithoutThePicturesGainsTheirTable) {
  QVector<DbSchemaStep> earlier = ServerSchema::steps();
  for (DbSchemaStep& step : earlier)
    if (step.Version == 400) {
      const int from = step.Script.indexOf(QLatin1String("-- The pictures of each person"));
      const int to = step.Script.indexOf(QLatin1String("-- The two orders of a person's names"));
      ASSERT_GT(from, 0);
      ASSERT_GT(to, from);
      step.Script.remove(from, to - from);
    }
  makeDatabaseOf(*conn, earlier);
  ASSERT_FALSE(DbSchemaRunner::tableExists(*conn, "_WFixImages"));
  QVector<DbSchemaGap> repairs;
  ServerSchema::upgrade(*conn, nullptr, &repairs);
  ASSERT_TRUE(DbSchemaRunner::tableExists(*conn, "_WFixImages"));
  // A picture of no person, or by no user, is refused.
  EXPECT_THROW(conn->execute("INSERT INTO _WFixImages (fimg_FixKey, fimg_Order, fimg_Desc, fimg_DateTime, "
                             "fimg_Inserter) VALUES (999, 1, 'd', '2024-01-01 00:00:00', 999)"),
               EDbError);
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
}

VIVUR_DB_BACKENDS(PayrollUpgrade);
