// The goods and centre trees on both backends: codes and levels formed by
// the server's rule from the parents' digit counts and "/" flags, the
// refusals of an over-wide number, a 21st level and a parent below the row
// itself, a subtree re-formed with its group; the replacement goods' view;
// an earlier database receiving the full tables.
#include "EarlierSchema.h"
#include "core/AccSrvErrorsU.h"
#include "inventory/base/InvTreeRules.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "server/tests/SchemaDatabase.h"

namespace {

class InvTreeSchema : public SchemaDbTest {
 protected:
  void SetUp() override {
    ServerSchema::registerFunctions();
    SchemaDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    InvTrees::AddRules(rules);
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  static QString named(const char* error) {
    QString s = QString::fromLatin1(error);
    return TranslateAccSrvError(s) ? s : QStringLiteral("<untranslated> ") + s;
  }

  // A row written as the resolver writes it: the table's rules around the
  // statement (a rule that writes the row itself stands for it). The
  // refusal's translated text, or empty; `back` gets the values the rules
  // send back to the client.
  QString write(const QString& table, const QString& keyColumn, TUpdateKind kind, TRowRuleValues::Values old,
                TRowRuleValues::Values changes, TRowRuleValues::Values* back = nullptr) {
    TRowRuleValues row(kind, std::move(old), std::move(changes));
    // One apply's transaction: a refusal leaves nothing behind.
    conn->beginTransaction();
    try {
      bool applied = false;
      rules.Before(table, *conn, row, applied);
      if (!applied) {
        QStringList cols, marks, sets;
        QVector<DbValue> values;
        for (const auto& [c, v] : row.Changes()) {
          cols << c;
          marks << QStringLiteral("?");
          sets << c + QStringLiteral(" = ?");
          values << DbValue::fromVariant(v);
        }
        if (kind == TUpdateKind::ukInsert) {
          DbCommand cmd(*conn, QStringLiteral("insert into %1 (%2) values (%3) returning %4")
                                   .arg(table, cols.join(','), marks.join(','), keyColumn));
          cmd.bindAll(values);
          row.SetNew(keyColumn, qlonglong(cmd.executeReturningKey()));
        } else {
          values << DbValue::fromVariant(row.Old(keyColumn));
          conn->execute(QStringLiteral("update %1 set %2 where %3 = ?").arg(table, sets.join(','), keyColumn), values);
        }
      }
      rules.After(table, *conn, row);
      conn->commit();
      if (back)
        *back = row.Changes();
    } catch (const EDbError& e) {
      conn->rollback();
      QString s = e.Message;
      return TranslateAccSrvError(s) ? s : QStringLiteral("<untranslated> ") + s;
    }
    return QString();
  }

  TRowRules rules;
};

struct TTreeCase {
  const char* prefix;
  const char* digitsNoun;
  const char* parentNoun;
};

const TTreeCase kTrees[] = {{"mat", "Mat", "Mat"}, {"ic", "IC", "InvCenter"}};

// Three levels: the root digit count at the first, the parent's digits and
// "/" below it; a changed group re-forms everything under it.
TEST_P(InvTreeSchema, CodesAndLevelsFollowTheParentsAndEveryRefusalWritesNothing) {
  for (const TTreeCase& t : kTrees) {
    const QString p = QString::fromLatin1(t.prefix);
    const QString table = p == QLatin1String("mat") ? QStringLiteral("_Mats") : QStringLiteral("_InvCenters");
    auto c = [&](const char* stem) { return p + QLatin1Char('_') + QString::fromLatin1(stem).toLower(); };
    const QString key = c("Key");
    auto insert = [&](QVariant parent, int num, int cdc, bool dcc, QString* error = nullptr) {
      TRowRuleValues::Values back;
      const QString e = write(table, key, TUpdateKind::ukInsert, {},
                              {{c("ParentKey"), parent},
                               {c("Num"), num},
                               {c("CDC"), cdc},
                               {c("DCC"), dcc},
                               {c("Name"), QStringLiteral("n")}},
                              &back);
      if (error)
        *error = e;
      else
        EXPECT_EQ(e, QString()) << t.prefix;
      return back[key].toInt();
    };
    auto codeOf = [&](int k) {
      return conn->scalar(QStringLiteral("select %1 from %2 where %3 = ?").arg(c("Code"), table, key), {DbValue(k)})
          .toString();
    };
    auto levelOf = [&](int k) {
      return number(QStringLiteral("select %1 from %2 where %3 = ?").arg(c("Level"), table, key), {DbValue(k)});
    };
    const int top = insert(QVariant(), 1, 2, true);
    const int group = insert(top, 3, 3, false);
    const int leaf = insert(group, 7, 0, false);
    const struct {
      int key;
      const char* code;
      int level;
    } formed[] = {{top, "01", 1}, {group, "01/03", 2}, {leaf, "01/03007", 3}};
    for (const auto& f : formed) {
      EXPECT_EQ(codeOf(f.key), QString::fromLatin1(f.code)) << t.prefix;
      EXPECT_EQ(levelOf(f.key), f.level) << t.prefix;
    }

    const int rows = number(QStringLiteral("select count(*) from %1").arg(table));
    const QString tooWide =
        named(QStringLiteral("_TooMany%1NumDigits").arg(QString::fromLatin1(t.digitsNoun)).toLatin1());
    QString error;
    const struct {
      const char* what;
      QVariant parent;
      int num;
      QString refusal;
    } refused[] = {
        {"three digits under two", top, 100, tooWide},
        {"a number under an operational row", leaf, 1, tooWide},
        {"a first-level number taken", QVariant(), 1,
         named(QStringLiteral("IX_%1_ParentKeyNum").arg(table).toLatin1())},
        {"a negative number", group, -1, tooWide},
    };
    for (const auto& r : refused) {
      insert(r.parent, r.num, 0, false, &error);
      EXPECT_EQ(error.section(QLatin1Char('\r'), 0, 0), r.refusal.section(QLatin1Char('\r'), 0, 0))
          << t.prefix << ": " << r.what;
    }
    EXPECT_EQ(number(QStringLiteral("select count(*) from %1").arg(table)), rows) << t.prefix;

    // A chain of 20 levels is the deepest: the 21st is refused.
    int at = insert(QVariant(), 2, 1, false);
    for (int level = 2; level <= InvTrees::MaxLevels; ++level)
      at = insert(at, 1, 1, false);
    EXPECT_EQ(levelOf(at), InvTrees::MaxLevels) << t.prefix;
    insert(at, 1, 0, false, &error);
    EXPECT_EQ(error.section(QLatin1Char('\r'), 0, 0),
              named(QStringLiteral("_TooMany%1Levels").arg(QString::fromLatin1(t.digitsNoun)).toLatin1())
                  .section(QLatin1Char('\r'), 0, 0))
        << t.prefix;

    // The group renumbered and its children widened: the subtree follows in
    // the same write.
    const TRowRuleValues::Values stored{
        {key, group}, {c("ParentKey"), top}, {c("Num"), 3}, {c("CDC"), 3}, {c("DCC"), false}};
    EXPECT_EQ(write(table, key, TUpdateKind::ukModify, stored, {{c("Num"), 4}, {c("DCC"), true}}), QString());
    EXPECT_EQ(codeOf(group), QStringLiteral("01/04")) << t.prefix;
    EXPECT_EQ(codeOf(leaf), QStringLiteral("01/04/007")) << t.prefix;
    // A digit count its children no longer fit in, and a move below itself,
    // leave the tree as it was.
    const TRowRuleValues::Values now{
        {key, group}, {c("ParentKey"), top}, {c("Num"), 4}, {c("CDC"), 3}, {c("DCC"), true}};
    EXPECT_EQ(write(table, key, TUpdateKind::ukModify, now, {{c("CDC"), 0}}).section(QLatin1Char('\r'), 0, 0),
              tooWide.section(QLatin1Char('\r'), 0, 0))
        << t.prefix;
    EXPECT_EQ(write(table, key, TUpdateKind::ukModify, now, {{c("ParentKey"), leaf}}),
              named(QStringLiteral("_RecursiveParent%1").arg(QString::fromLatin1(t.parentNoun)).toLatin1()))
        << t.prefix;
    EXPECT_EQ(codeOf(leaf), QStringLiteral("01/04/007")) << t.prefix;
    // A code the client writes is never kept.
    const TRowRuleValues::Values leafRow{{key, leaf},       {c("ParentKey"), group},
                                         {c("Num"), 7},     {c("CDC"), 0},
                                         {c("DCC"), false}, {c("Code"), QStringLiteral("01/04/007")}};
    EXPECT_EQ(write(table, key, TUpdateKind::ukModify, leafRow, {{c("Code"), QStringLiteral("99")}}), QString());
    EXPECT_EQ(codeOf(leaf), QStringLiteral("01/04/007")) << t.prefix;
  }
}

// Each pair stored once is seen from both sides; its reverse is the same
// pair; a mirrored row is written and removed as the stored one.
TEST_P(InvTreeSchema, ReplacementGoodsAreOnePairSeenFromBothSides) {
  auto mat = [&](const char* code) {
    conn->execute(QStringLiteral("insert into _Mats (mat_Code, mat_Name) values (?, 'm')"),
                  {DbValue(QString::fromLatin1(code))});
    return number(QStringLiteral("select mat_Key from _Mats where mat_Code = ?"), {DbValue(QString::fromLatin1(code))});
  };
  const int a = mat("a"), b = mat("b"), c = mat("c");
  const QString view = QStringLiteral("nv_MatRepl");
  const QString key = QStringLiteral("nmtrp_key");
  auto pair = [](int isRev, int k1, int k2) {
    return TRowRuleValues::Values{{QStringLiteral("nmtrp_isrev"), isRev},
                                  {QStringLiteral("nmtrp_matkey1"), k1},
                                  {QStringLiteral("nmtrp_matkey2"), k2}};
  };
  TRowRuleValues::Values back;
  ASSERT_EQ(write(view, key, TUpdateKind::ukInsert, {}, pair(0, a, b), &back), QString());
  const int stored = back[key].toInt();
  EXPECT_GT(stored, 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from nv_MatRepl where nmtrp_MatKey1 = ? and nmtrp_MatKey2 = ? and "
                                  "nmtrp_IsRev = 1 and nmtrp_Key = ?"),
                   {DbValue(b), DbValue(a), DbValue(-stored)}),
            1);
  const struct {
    const char* what;
    TRowRuleValues::Values row;
    QString refusal;
  } refused[] = {
      {"the reverse pair", pair(0, b, a), named(InvTrees::SMatReplRevDuplicated)},
      {"the same pair", pair(0, a, b), named("IX__MatRepl_Mat1Mat2")},
      {"goods replacing themselves", pair(0, c, c), named("CK__MatRepl_Mat1Mat2")},
  };
  for (const auto& r : refused)
    EXPECT_EQ(write(view, key, TUpdateKind::ukInsert, {}, r.row), r.refusal) << r.what;
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatRepl")), 1);
  // A row entered from the other side is stored the right way round.
  back.clear();
  ASSERT_EQ(write(view, key, TUpdateKind::ukInsert, {}, pair(1, c, a), &back), QString());
  const int mirrored = back[key].toInt();
  EXPECT_LT(mirrored, 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatRepl where mtrp_Key = ? and mtrp_MatKey1 = ? and "
                                  "mtrp_MatKey2 = ?"),
                   {DbValue(-mirrored), DbValue(a), DbValue(c)}),
            1);
  TRowRuleValues::Values old = pair(1, c, a);
  old[key] = mirrored;
  EXPECT_EQ(write(view, key, TUpdateKind::ukDelete, old, {}), QString());
  EXPECT_EQ(number(QStringLiteral("select count(*) from nv_MatRepl")), 2);
  // Removing goods removes their pairs.
  conn->execute(QStringLiteral("delete from _Mats where mat_Key = ?"), {DbValue(b)});
  EXPECT_EQ(number(QStringLiteral("select count(*) from nv_MatRepl")), 0);
}

VIVUR_DB_BACKENDS(InvTreeSchema);

// A database made when goods and centres had their short tables receives
// the columns, the named tables and the view from the completion of its
// schema; its rows keep their codes and names.
TEST_P(InvTreeSchema, AnEarlierDatabaseReceivesTheFullGoodsAndCentreTables) {
  bool cut = false;
  TEarlierDatabase earlier(GetParam(), [&](QString& script) {
    cut = ReplaceScriptPart(
              script, "/*\n  Inventory centres: one coded tree.", "CREATE UNIQUE INDEX \"IX__InvCenters_ParentKeyNum\"",
              "CREATE TABLE _InvCenters (\n  ic_Key {IDENTITY},\n  ic_Code VARCHAR(30) NOT NULL,\n  ic_Num INTEGER NOT "
              "NULL,\n"
              "  ic_ParentKey INTEGER,\n  ic_Level INTEGER NOT NULL DEFAULT 1,\n  ic_CDC INTEGER NOT NULL DEFAULT 0,\n"
              "  ic_Name VARCHAR(250) NOT NULL,\n  ic_OName VARCHAR(250),\n  ic_Roles INTEGER NOT NULL DEFAULT "
              "0)\nGO\n") &&
          ReplaceScriptPart(script, "/*\n  Goods and services: one coded tree", "CREATE TABLE _Stocks (",
                            "CREATE TABLE _Mats (\n  mat_Key {IDENTITY},\n  mat_Code VARCHAR(30) NOT NULL,\n"
                            "  mat_Name VARCHAR(250) NOT NULL)\nGO\n") &&
          ReplaceScriptPart(script, "/*\n  Goods related to warehouses", "", "");
  });
  ASSERT_TRUE(cut);
  DbConnection* e = earlier.Conn.get();
  EXPECT_FALSE(DbSchemaRunner::tableExists(*e, "_MatRepl"));
  e->execute("INSERT INTO _Mats (mat_Code, mat_Name) VALUES ('01', 'old')");
  e->execute("INSERT INTO _InvCenters (ic_Code, ic_Num, ic_Name) VALUES ('01', 1, 'old')");

  ServerSchema::upgrade(*e);
  for (const char* table : {"_MatRepl", "_SalesCalcGroups", "_MatSalesFinPats", "_MatStock"})
    EXPECT_TRUE(DbSchemaRunner::tableExists(*e, table)) << table;
  EXPECT_EQ(e->scalar("SELECT count(*) FROM nv_MatRepl").toInt(), 0);
  EXPECT_EQ(e->scalar("SELECT count(*) FROM _Mats WHERE mat_Name = 'old' AND mat_CDC = 0 AND mat_IsService = 0 AND "
                      "mat_MinAmount = 0 AND mat_BarCode IS NULL")
                .toInt(),
            1);
  EXPECT_EQ(
      e->scalar("SELECT count(*) FROM _InvCenters WHERE ic_Name = 'old' AND ic_DCC = 0 AND ic_SalesDebSide = 0 AND "
                "ic_DetKey IS NULL")
          .toInt(),
      1);
  // The constraints came with them.
  EXPECT_THROW(e->execute("UPDATE _Mats SET mat_FinPatKey = 999"), EDbError);
  EXPECT_THROW(e->execute("UPDATE _InvCenters SET ic_SalesCalcGroupKey = 999"), EDbError);
  EXPECT_TRUE(ServerSchema::isCurrent(*e));
}

}  // namespace
