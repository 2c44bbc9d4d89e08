// The shared field groups against the databases: every group, with all its
// fields in use, is built into a statement by the dynamic provider from its
// SQL Server text and run over a small fixture on SQLite and PostgreSQL; both
// give the same rows.
#include "core/ui/CommonDD_DM.h"
#include "core/DataDef.h"
#include "core/DynamicDSP.h"
#include "core/XMLUtils.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbProcedures.h"
#include "platform/db/DbSqlScanner.h"
#include "platform/db/TestDatabases.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/TestEnv.h"
#include "platform/xml/DOMDocument.h"

#include <gtest/gtest.h>

#include <QMap>
#include <cmath>
#include <memory>

namespace {

// The table of a column, by the prefix every column of the system carries.
QString tableOfColumn(const QString& column) {
  static const QMap<QString, QString> tables = {
      {"tr", "_Transes"},   {"art", "_Arts"},         {"dpt", "_Depts"},       {"u", "_Users"},
      {"cu", "_CurrUnits"}, {"ut", "_Units"},         {"acc", "_Accs"},        {"det", "_Dets"},
      {"op", "_OpCenters"}, {"ap", "_AccGovPats"},    {"cfcd", "_CFCDocs"},    {"cfccb", "_CFCChequeBooks"},
      {"ab", "_AddressBook"}, {"gl", "_GeoLocs"}};
  const int u = column.indexOf(QLatin1Char('_'));
  return u > 0 ? tables.value(column.left(u)) : QString();
}

QString columnType(int dataType) {
  switch (dataType) {
    case dftString:
    case dftWideString:
    case dftCode:
    case dftMemo:
    case dftAnsiMemo: return QStringLiteral("{TEXT}");
    case dftCurrency: return QStringLiteral("{MONEY}");
    case dftDate:
    case dftTime:
    case dftDateTime: return QStringLiteral("{DATETIME}");
    case dftFloat:
    case dftDuration: return QStringLiteral("{FLOAT}");
    case dftBlob:
    case dftBinary: return QStringLiteral("{BLOB}");
    default: return QStringLiteral("INTEGER");
  }
}

// A value of row n (1 or 2) for a column of a type: the keys and the columns
// that refer to them are all n, so every join finds its row.
QString columnValue(const QString& type, int n) {
  if (type == QLatin1String("{TEXT}"))
    return QStringLiteral("'v%1 '").arg(n);
  if (type == QLatin1String("{MONEY}"))
    return QString::number(n * 15000);
  if (type == QLatin1String("{DATETIME}"))
    return QStringLiteral("'2024-01-0%1 10:00:00.000'").arg(n);
  if (type == QLatin1String("{FLOAT}"))
    return QString::number(n * 1.5);
  if (type == QLatin1String("{BLOB}"))
    return QStringLiteral("NULL");
  return QString::number(n);
}

QString canonical(const DbValue& v) {
  switch (v.type()) {
    case DbType::Null: return QStringLiteral("NULL");
    case DbType::DateTime: return DateTimeToISO(v.toDateTime());
    case DbType::Float: {
      const double x = v.toDouble();
      return x == std::floor(x) ? QString::number(qint64(x)) : QString::number(x, 'g', 10);
    }
    case DbType::Text:
    case DbType::AnsiText: return v.toString();
    default: return QString::number(qlonglong(v.toInt64()));
  }
}

// The fixture's stand-in for the accounting module's function: the level,
// the separator and the account key as one text.
DbValue accDetRel(const QVector<DbValue>& args) {
  if (args[0].isNull())
    return DbValue();
  return DbValue(QStringLiteral("rel%1%2%3").arg(args[1].toInt64()).arg(args[2].toString()).arg(args[0].toInt64()));
}

class CommonDDOnBothBackends : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pg = DbTesting::serverConfig(DbBackend::PostgreSQL);
    VIVUR_REQUIRE(pg.has_value(), "PostgreSQL server (scripts/test-services.sh start)");
    DbProcedures::registerFunction(QStringLiteral("zsf_AccDetRel"), 3, accDetRel);
    dm = Create<TCommonDD_DM>(nullptr);
    dbs[0] = std::make_unique<DbTesting::TestDatabase>(*DbTesting::serverConfig(DbBackend::SQLite));
    dbs[1] = std::make_unique<DbTesting::TestDatabase>(*pg);
  }
  void TearDown() override {
    if (dm)
      dm->Free();
  }

  // The definition element of a group with every field in use, standing on
  // the table a definition that takes the group would give it.
  QString definitionOf(TDataSetDef* group, TComponent& owner) {
    TDataDef* dd = Create<TDataDef>(&owner);
    dd->SetDataSetDef(group);
    TDataDef* copy = Create<TDataDef>(&owner);
    copy->AssignFrom(dd);
    TDataSetDef* rt = copy->_DataSetDef();
    if (group == dm->dsd_AccGovFieldsTmpl)
      rt->TableName = QStringLiteral("_Accs");
    if (group == dm->dsd_DetGovFieldsTmpl || group == dm->dsd_DetABInf)
      rt->TableName = QStringLiteral("_Dets");
    if (group == dm->dsd_CFCJointDocInf) {
      // A group for a definition that says how its document is reached.
      rt->TableName = QStringLiteral("_Transes");
      for (int i = 0; i < rt->JoinTables()->Count(); ++i)
        if (rt->JoinTables()->GetItem(i)->TableName == QLatin1String("_CFCDocs"))
          rt->JoinTables()->GetItem(i)->JoinExp = QStringLiteral("tr_CFCDocKey = cfcd_Key");
    }
    for (int i = 0; i < rt->Fields()->Count(); ++i)
      rt->SetFieldUsed(i, true);
    copy->PrepareUsage();
    return copy->GetXML(false);
  }

  // Types of the fixture's columns, from every group's fields: under the
  // field's name and under its expression when that is a column.
  void declare(const TDOMNode& dsd) {
    // The names a joined statement gives its columns ("MAKey = art_Key") are
    // not columns of a table.
    for (const TDOMNode& jt : dsd.selectNodes(QStringLiteral("JTS/JT"))) {
      const QString sql = GetXMLAttrRawStr(jt, QStringLiteral("TableSQL"));
      const QVector<DbSqlToken> toks = DbScanSql(sql, DbSqlRules::SqlServer);
      for (int i = 0; i + 2 < toks.size(); ++i)
        if (toks[i].kind == DbSqlTokenKind::Word && toks[i + 2].is(sql, "="))
          aliases.insert(toks[i].text(sql).toString());
    }
    for (const TDOMNode& fd : dsd.selectNodes(QStringLiteral("FDS/FD"))) {
      const QString type = columnType(GetXMLAttrInt(fd, QStringLiteral("DataType")));
      for (QString column : {GetXMLAttrRawStr(fd, QStringLiteral("FieldName")),
                             GetXMLAttrRawStr(fd, QStringLiteral("SQLExpr")).trimmed().section(QLatin1Char('.'), -1)})
        if (!tableOfColumn(column).isEmpty() && !types.contains(column))
          types.insert(column, type);
    }
  }
  // The columns a statement uses: its names of a table's prefix.
  void use(const QString& sql) {
    for (const DbSqlToken& t : DbScanSql(sql, DbSqlRules::SqlServer)) {
      const QString w = t.text(sql).toString();
      if (t.kind == DbSqlTokenKind::Word && !tableOfColumn(w).isEmpty())
        columns[tableOfColumn(w)].insert(w);
    }
  }

  void createFixture(DbConnection& conn, const DbDialect& d) {
    for (auto it = columns.begin(); it != columns.end(); ++it) {
      QStringList defs, rows[2];
      for (const QString& c : it.value()) {
        if (aliases.contains(c))
          continue;
        defs << c + QLatin1Char(' ') + types.value(c, QStringLiteral("INTEGER"));
        for (int n = 1; n <= 2; ++n)
          rows[n - 1] << columnValue(types.value(c, QStringLiteral("INTEGER")), n);
      }
      conn.executeBatch(
          d.expand(QStringLiteral("CREATE TABLE %1 (%2)").arg(it.key(), defs.join(QStringLiteral(", ")))));
      for (const QStringList& row : rows)
        conn.execute(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(it.key(), row.join(QStringLiteral(", "))));
    }
    if (d.isPostgreSQL())
      conn.executeBatch(QStringLiteral(
          "CREATE FUNCTION zsf_AccDetRel(integer, integer, text) RETURNS text LANGUAGE sql AS "
          "$$ SELECT 'rel' || $2 || $3 || $1 $$"));
  }

  QStringList rowsOf(DbConnection& conn, const QString& sql) {
    QStringList out;
    auto c = conn.query(sql);
    while (c->next()) {
      QStringList row;
      for (int i = 0; i < c->fieldCount(); ++i)
        row << canonical(c->value(i));
      out << row.join(QLatin1Char('|'));
    }
    out.sort();
    return out;
  }

  TCommonDD_DM* dm = nullptr;
  std::unique_ptr<DbTesting::TestDatabase> dbs[2];
  QMap<QString, QSet<QString>> columns;  // by table
  QHash<QString, QString> types;         // by column
  QSet<QString> aliases;
};

TEST_F(CommonDDOnBothBackends, EverySharedGroupGivesTheSameRows) {
  const QList<TDataSetDef*> groups = {
      dm->dsd_ArtInTransBase, dm->dsd_MstArtInf,        dm->dsd_ArtInTransUsers,  dm->dsd_TransBase,
      dm->dsd_TransAmounts,   dm->dsd_TransCurrUnit,    dm->dsd_TransAcc,         dm->dsd_TransDets,
      dm->dsd_TransOtherInf,  dm->dsd_TransComplete,    dm->dsd_AccBaseInf,       dm->dsd_AccDeptUnit,
      dm->dsd_AccCtrlInf,     dm->dsd_AccComplete,      dm->dsd_AccAux,           dm->dsd_DetBaseInf,
      dm->dsd_DetDeptUnit,    dm->dsd_DetCtrlInf,       dm->dsd_DetAux,           dm->dsd_DetComplete,
      dm->dsd_TransCFCDocInf, dm->dsd_CFCDocInfComplete, dm->dsd_CFCJointDocInf,  dm->dsd_DetABInf,
      dm->dsd_TransListAux,   dm->dsd_AccGovFieldsTmpl, dm->dsd_DetGovFieldsTmpl};
  ASSERT_EQ(groups.size(), 27);
  TComponent owner(nullptr);
  // The statements as each backend's dialect builds them, with the names
  // they use gathered for the fixture first.
  std::vector<std::unique_ptr<TDOMDocument>> docs;
  QStringList built[2];
  for (TDataSetDef* g : groups) {
    auto doc = std::make_unique<TDOMDocument>();
    const QString xml = definitionOf(g, owner);
    ASSERT_TRUE(doc->loadXML(xml)) << g->Name().toStdString();
    const TDOMNode dsd = doc->documentElement().selectSingleNode(QStringLiteral("DSD"));
    ASSERT_FALSE(dsd.isNull()) << g->Name().toStdString();
    for (int b = 0; b < 2; ++b) {
      TDynamicDSP dsp;
      dsp.SetDialect(DbDialect::forBackend(b == 0 ? DbBackend::SQLite : DbBackend::PostgreSQL));
      try {
        built[b] << dsp.BuildStatement(dsd);
      } catch (const Exception& e) {
        FAIL() << g->Name().toStdString() << ": " << e.message().toStdString();
      }
    }
    declare(dsd);
    docs.push_back(std::move(doc));
  }
  for (const QString& sql : built[0])
    use(sql);
  for (int b = 0; b < 2; ++b) {
    auto conn = dbs[b]->open();
    createFixture(*conn, DbDialect::forBackend(b == 0 ? DbBackend::SQLite : DbBackend::PostgreSQL));
  }
  auto sqlite = dbs[0]->open();
  auto pg = dbs[1]->open();
  for (int i = 0; i < groups.size(); ++i) {
    SCOPED_TRACE(groups[i]->Name().toStdString());
    QStringList a, b;
    try {
      a = rowsOf(*sqlite, built[0][i]);
      b = rowsOf(*pg, built[1][i]);
    } catch (const Exception& e) {
      ADD_FAILURE() << e.message().toStdString() << "\n" << built[0][i].toStdString() << "\n"
                    << built[1][i].toStdString();
      continue;
    }
    EXPECT_EQ(a.size(), 2) << built[0][i].toStdString();
    EXPECT_EQ(a, b) << built[0][i].toStdString() << "\n" << built[1][i].toStdString();
  }
}

}  // namespace
