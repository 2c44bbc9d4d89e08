// The provider of the dynamic datasets: statements built from definitions,
// fields by data type, master-detail applies with their links, the
// definition marker and the rights events, on both backends.
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/OrvaCDSSearch.h"
#include "core/tests/OrvaTestTable.h"
#include "platform/data/CallBudget.h"
#include "platform/db/DbSchema.h"
#include "platform/testkit/DbFixture.h"

using namespace orvatest;

namespace {

// Checks how XML dataset definitions become SQL, field lists and provider behaviour, first as
// plain text and then against a database. The DynamicDSPSQL tests need no connection: they hand a
// parsed DSD element to a TDynamicDSP and compare what it builds with literals. The DynamicDSPTest
// fixture creates three tables, a server module with its provider and a local broker; client
// datasets send their definition text through that broker, and the tests look at the outcome in
// the tables over the fixture's own connection. Hooks and options are state of the one provider a
// test has, so they stay in force for its later requests until they are changed.
void loadDoc(TDOMDocument& d, const QString& xml) { EXPECT_TRUE(d.loadXML(xml)) << xml.toStdString(); }

// The statement a DSD element gives on a backend.
QString statementOf(const QString& dsdXml, DbBackend backend = DbBackend::SQLite) {
  // A new provider for each call keeps one case from influencing the next. No database is
  // attached; the dialect must be set before the build because it decides the translation. An
  // exception from the build leaves this function unchanged, which ClausesAreOneStatementOnly
  // relies on.
  TDynamicDSP dsp;
  dsp.SetDialect(DbDialect::forBackend(backend));
  TDOMDocument d;
  loadDoc(d, dsdXml);
  return dsp.BuildStatement(d.documentElement());
}

// A DSD with every clause: distinct top rows, expressions, three joins (a
// hint and a run-time kind among them), a where clause with its keyword, a
// master link, an aggregate with its group, having and order.
const char kFullDSD[] =
    "<DSD IDX=\"0\" DSName=\"MstDS\" TableName=\"_Arts\" TopRecCount=\"10\" Distinct=\"1\""
    " WhereClause=\"WHERE art_Num &gt; 0\" HavingClause=\"count(*) &gt; 1\" OrderByClause=\"art_Num desc\">"
    "<JTS><JT TableName=\"_Depts d\" JoinKind=\"0\" JoinExp=\"d.dp_Num = art_Dept\"/>"
    "<JT TableName=\"_Users u\" JoinKind=\"1\" JoinHint=\"hash\" JoinExp=\"u.u_Num = art_User\"/>"
    "<JT TableName=\"x\" TableSQL=\"(select 1 as k) x\" JoinKind=\"3\" JoinExp=\"x.k = 1\"/></JTS>"
    "<FDS><FD FieldName=\"art_Num\" DataType=\"2\" ProviderFlags=\"7\"/>"
    "<FD FieldName=\"DeptName\" DataType=\"1\" SQLExpr=\"isnull(d.dp_Name, '')\" JoinTableName=\"_Depts d\"/>"
    "<FD FieldName=\"art_Key\" DataType=\"2\" MasterFieldName=\"m_Key\"/>"
    "<FD FieldName=\"Cnt\" DataType=\"2\" SQLExpr=\"count(*)\" IsAggregate=\"1\"/></FDS></DSD>";

TEST(DynamicDSPSQL, GoldenStatementsOnBothDialects) {
  // Traced from kFullDSD: the WHERE keyword is cut but its following blank stays, hence "( art_Num
  // > 0)". Join kinds 0, 1 and 3 give inner, left outer and inner, and the hash hint vanishes. The
  // group by repeats the whole coalesce expression rather than the alias DeptName and leaves out
  // the aggregate Cnt. TopRecCount 10 ends up as LIMIT 10.
  const QString full =
      "select Distinct art_Num, coalesce(d.dp_Name, '') as DeptName, art_Key, count(*) as Cnt "
      "from _Arts inner join _Depts d on d.dp_Num = art_Dept left outer join _Users u on u.u_Num = art_User "
      "inner join (select 1 as k) x on x.k = 1 "
      "where ( art_Num > 0) and (art_Key=:m_Key) "
      "group by art_Num, coalesce(d.dp_Name, ''), art_Key having count(*) > 1 order by art_Num desc LIMIT 10";
  // The comparison is exact, blanks included. "whereabouts = 1" only begins like the keyword, so
  // it stays whole, while "Having" and "ORDER BY" that are already written are not doubled.
  // SAMD="1" suppresses the automatic "a=:m" link. In the money case m has data type 3, so the
  // literal 5 is scaled to 50000, and s + c turns into s || c because s is declared as a string,
  // while m + m stays an addition.
  struct Case {
    const char* dsd;
    QString sqlite, pg;
  } cases[] = {
      {kFullDSD, full, full},
      // Absent clauses leave their blanks.
      {"<DSD TableName=\"_Units\"><FDS><FD FieldName=\"un_Num\"/></FDS></DSD>", "select un_Num from _Units    ",
       "select un_Num from _Units    "},
      {"<DSD TableName=\"t\" WhereClause=\"whereabouts = 1\" HavingClause=\"Having sum(a) &gt; 0\""
       " OrderByClause=\"ORDER BY a\" SAMD=\"1\"><FDS><FD FieldName=\"a\" MasterFieldName=\"m\"/></FDS></DSD>",
       "select a from t where (whereabouts = 1)  Having sum(a) > 0 ORDER BY a",
       "select a from t where (whereabouts = 1)  Having sum(a) > 0 ORDER BY a"},
      // A static statement is used as it is, wrapped by prefix and postfix.
      {"<DSD TableName=\"t\" StaticSQL=\"select * from t with (nolock)\" SQLPrefix=\"with q as (select 1 as o)\""
       " SQLPostfix=\"order by 1\" WhereClause=\"x = 1\"><FDS><FD FieldName=\"a\"/></FDS></DSD>",
       "with q as (select 1 as o) select * from t order by 1", "with q as (select 1 as o) select * from t order by 1"},
      // An aggregate alone groups nothing.
      {"<DSD TableName=\"t\"><FDS><FD FieldName=\"c\" SQLExpr=\"count(*)\" IsAggregate=\"1\"/></FDS></DSD>",
       "select count(*) as c from t    ", "select count(*) as c from t    "},
      // The types the fields declare decide "+" and the scale of money.
      {"<DSD TableName=\"t\" WhereClause=\"m &gt; 5\"><FDS><FD FieldName=\"s\" DataType=\"1\"/>"
       "<FD FieldName=\"m\" DataType=\"3\"/><FD FieldName=\"sc\" DataType=\"1\" SQLExpr=\"s + c\"/>"
       "<FD FieldName=\"n\" SQLExpr=\"m + m\"/></FDS></DSD>",
       "select s, m, (s || c) as sc, m + m as n from t where (m > 50000)   ",
       "select s, m, (s || c) as sc, m + m as n from t where (m > 50000)   "},
      // A prefix that makes a select of a definition without fields is translated too.
      {"<DSD TableName=\"t\" SQLPrefix=\"select IsNull(a, 1)\"/>", "select coalesce(a, 1)  from t    ",
       "select coalesce(a, 1)  from t    "},
      // No field and no static statement: no select keyword, which the database refuses.
      {"<DSD TableName=\"t\" TopRecCount=\"5\"/>", " from t    ", " from t    "},
      {"<DSD TableName=\"t\" TableSQL=\"(select 'isnull(' as s) q\"><FDS><FD FieldName=\"s\"/></FDS></DSD>",
       "select s from (select 'isnull(' as s) q    ", "select s from (select 'isnull(' as s) q    "},
  };
  for (const Case& c : cases) {
    // The definitions are written as UTF-8 literals, and both statements are compared as
    // std::string so that a mismatch prints as readable text with its blanks visible.
    const QString dsd = QString::fromUtf8(c.dsd);
    EXPECT_EQ(statementOf(dsd, DbBackend::SQLite).toStdString(), c.sqlite.toStdString()) << c.dsd;
    EXPECT_EQ(statementOf(dsd, DbBackend::PostgreSQL).toStdString(), c.pg.toStdString()) << c.dsd;
  }
}

// The count that pages a list reads the same rows without sorting them; a
// static statement is counted as it stands.
TEST(DynamicDSPSQL, ThePageCountLeavesTheOrderOut) {
  TDynamicDSP dsp;
  dsp.SetDialect(DbDialect::forBackend(DbBackend::SQLite));
  TDOMDocument ordered, fixed;
  loadDoc(ordered, QStringLiteral("<DSD TableName=\"t\" WhereClause=\"a &gt; 1\" OrderByClause=\"a desc\">"
                                  "<FDS><FD FieldName=\"a\"/></FDS></DSD>"));
  // One read gives two statements. CommandText keeps "order by a desc" and CountCommandText is the
  // same select without it, with the blanks of the absent clauses still at its end.
  auto ds = dsp.BuildDataSet(nullptr, nullptr, 0, ordered.documentElement());
  EXPECT_TRUE(ds->CommandText.contains(QStringLiteral("order by a desc"))) << ds->CommandText.toStdString();
  EXPECT_EQ(ds->CountCommandText.toStdString(), "select a from t where (a > 1)   ");
  loadDoc(fixed, QStringLiteral("<DSD TableName=\"t\" StaticSQL=\"select a from t order by a\"/>"));
  // An empty CountCommandText is how a static statement is marked as having no separate count
  // text: its own "order by a" is not cut out.
  EXPECT_TRUE(dsp.BuildDataSet(nullptr, nullptr, 0, fixed.documentElement())->CountCommandText.isEmpty());
}

// A nested definition linked by plain columns also gets the statements
// that read a batch of masters, one a link: that link's equality becomes a
// list of keys, the rest as it was. What counts or numbers rows across the
// statement, text around it, or a link that is not one plain column keeps
// the read per master.
TEST(DynamicDSPSQL, ANestedStatementReadsABatchOfMastersWhenItCan) {
  // The expected key list is built from BatchKeyCount and BatchKeyParam, the same source the
  // provider has, so a change of the batch size needs no edit of the literals below. Each batch
  // statement therefore holds the full number of placeholders, however few masters a read has.
  QStringList keyList;
  for (int i = 0; i < TProviderDataSet::BatchKeyCount; ++i)
    keyList << QLatin1Char(':') + TProviderDataSet::BatchKeyParam(i);
  // QString::arg replaces each occurrence of the lowest marker, so one arg(keys) also fills the
  // expected texts in which "%1" stands twice: once for the condition's own equality and once for
  // the automatic link.
  const QString keys = keyList.join(QStringLiteral(", "));
  // Empty batch and links lists mean that the nested dataset must offer no batch read and stay
  // with the read per master. Otherwise the two lists run in parallel, and their order is the
  // order of the link fields in the definition: with l_Mst before l_Kind, the read keyed on l_Mst
  // comes first.
  struct Case {
    const char* nested;  // attributes of the nested DSD, then its fields
    const char* fields;
    QStringList batch;   // the batch reads' statements, by link
    QStringList links;   // each one's field and master field, "l_Mst=m_Num"
  } cases[] = {
      {"WhereClause=\"l_Qty &gt; 0\" OrderByClause=\"l_Num\"",
       "<FD FieldName=\"l_Num\"/><FD FieldName=\"l_Mst\" MasterFieldName=\"m_Num\"/>",
       {QStringLiteral("select l_Num, l_Mst from _Lines where (l_Qty > 0) and (l_Mst in (%1))   order by l_Num").arg(keys)},
       {QStringLiteral("l_Mst=m_Num")}},
      {"", "<FD FieldName=\"l_Mst\" MasterFieldName=\"m_Num\"/><FD FieldName=\"s\" SQLExpr=\"sum(l_Qty)\" IsAggregate=\"1\"/>",
       {QStringLiteral("select l_Mst, sum(l_Qty) as s from _Lines where (l_Mst in (%1)) group by l_Mst  ").arg(keys)},
       {QStringLiteral("l_Mst=m_Num")}},
      {"TopRecCount=\"1\"", "<FD FieldName=\"l_Mst\" MasterFieldName=\"m_Num\"/>", {}, {}},
      {"SQLPostfix=\"order by l_Mst\"", "<FD FieldName=\"l_Mst\" MasterFieldName=\"m_Num\"/>", {}, {}},
      {"StaticSQL=\"select l_Mst from _Lines where l_Mst = :m_Num\"", "<FD FieldName=\"l_Mst\" MasterFieldName=\"m_Num\"/>",
       {}, {}},
      {"SAMD=\"1\"", "<FD FieldName=\"l_Mst\" MasterFieldName=\"m_Num\"/>", {}, {}},
      // Without the automatic link, only a condition holding the link's
      // equality as a conjunct of its own is batched.
      {"SAMD=\"1\" WhereClause=\"(l_Mst = :m_Num) and (l_Qty &gt; 0)\"",
       "<FD FieldName=\"l_Mst\" MasterFieldName=\"m_Num\"/>",
       {QStringLiteral("select l_Mst from _Lines where ((l_Mst in (%1)) and (l_Qty > 0))   ").arg(keys)},
       {QStringLiteral("l_Mst=m_Num")}},
      {"SAMD=\"1\" WhereClause=\"(l_Mst = :m_Num or l_Qty &gt; 0)\"",
       "<FD FieldName=\"l_Mst\" MasterFieldName=\"m_Num\"/>", {}, {}},
      {"SAMD=\"1\" WhereClause=\"l_Qty &gt; 0 and ((:m_Num = l_Mst))\"",
       "<FD FieldName=\"l_Mst\" MasterFieldName=\"m_Num\"/>",
       {QStringLiteral("select l_Mst from _Lines where (l_Qty > 0 and (l_Mst in (%1)))   ").arg(keys)},
       {QStringLiteral("l_Mst=m_Num")}},
      // Two links: a read on each, the other link a master value.
      {"", "<FD FieldName=\"l_Mst\" MasterFieldName=\"m_Num\"/><FD FieldName=\"l_Kind\" MasterFieldName=\"m_Kind\"/>",
       {QStringLiteral("select l_Mst, l_Kind from _Lines where (l_Mst in (%1)) and (l_Kind=:m_Kind)   ").arg(keys),
        QStringLiteral("select l_Mst, l_Kind from _Lines where (l_Mst=:m_Num) and (l_Kind in (%1))   ").arg(keys)},
       {QStringLiteral("l_Mst=m_Num"), QStringLiteral("l_Kind=m_Kind")}},
      // The condition's own equality of the batched link goes with it;
      // nothing inside a string literal is rewritten.
      {"WhereClause=\"(l_Mst = :m_Num) and (l_Qty &gt; 0)\"",
       "<FD FieldName=\"l_Mst\" MasterFieldName=\"m_Num\"/><FD FieldName=\"l_Kind\" MasterFieldName=\"m_Kind\"/>",
       {QStringLiteral("select l_Mst, l_Kind from _Lines where ((l_Mst in (%1)) and (l_Qty > 0)) and (l_Mst in (%1)) and "
                       "(l_Kind=:m_Kind)   ")
            .arg(keys),
        QStringLiteral("select l_Mst, l_Kind from _Lines where ((l_Mst = :m_Num) and (l_Qty > 0)) and (l_Mst=:m_Num) and "
                       "(l_Kind in (%1))   ")
            .arg(keys)},
       {QStringLiteral("l_Mst=m_Num"), QStringLiteral("l_Kind=m_Kind")}},
      {"WhereClause=\"(l_Mst = :m_Num) and (l_Note &lt;&gt; 'x')\"", "<FD FieldName=\"l_Mst\" MasterFieldName=\"m_Num\"/>",
       {QStringLiteral("select l_Mst from _Lines where ((l_Mst in (%1)) and (l_Note <> 'x')) and (l_Mst in (%1))   ")
            .arg(keys)},
       {QStringLiteral("l_Mst=m_Num")}},
      // A report's own link after a date literal; a literal holding what
      // looks like a bound or the equality.
      {"SAMD=\"1\" WhereClause=\"((l_Date &gt;= '2023-03-15 00:00:00.000')) AND ((l_Mst = :m_Num))\"",
       "<FD FieldName=\"l_Mst\" MasterFieldName=\"m_Num\"/>",
       {QStringLiteral("select l_Mst from _Lines where (((l_Date >= '2023-03-15 00:00:00.000')) AND (l_Mst in (%1)))   ")
            .arg(keys)},
       {QStringLiteral("l_Mst=m_Num")}},
      {"SAMD=\"1\" WhereClause=\"(l_Note = 'it''s) and (l_Mst = :m_Num') and (l_Mst = :m_Num)\"",
       "<FD FieldName=\"l_Mst\" MasterFieldName=\"m_Num\"/>",
       {QStringLiteral("select l_Mst from _Lines where ((l_Note = 'it''s) and (l_Mst = :m_Num') and (l_Mst in (%1)))   ")
            .arg(keys)},
       {QStringLiteral("l_Mst=m_Num")}},
      {"SAMD=\"1\" WhereClause=\"l_Note = 'x and l_Mst = :m_Num'\"", "<FD FieldName=\"l_Mst\" MasterFieldName=\"m_Num\"/>",
       {}, {}},
      // A link through an expression is never the batch's key.
      {"", "<FD FieldName=\"l_Mst\" SQLExpr=\"l_Mst + 0\" MasterFieldName=\"m_Num\"/>", {}, {}},
      {"", "<FD FieldName=\"l_Mst\" SQLExpr=\"l_Mst + 0\" MasterFieldName=\"m_Num\"/><FD FieldName=\"l_Kind\" MasterFieldName=\"m_Kind\"/>",
       {QStringLiteral("select l_Mst + 0 as l_Mst, l_Kind from _Lines where (l_Mst=:m_Num) and (l_Kind in (%1))   ").arg(keys)},
       {QStringLiteral("l_Kind=m_Kind")}},
  };
  // One provider builds all the cases, so a batch read left over from an earlier definition would
  // show up as a failure in a later one that expects none.
  TDynamicDSP dsp;
  dsp.SetDialect(DbDialect::forBackend(DbBackend::SQLite));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.nested) + " " + c.fields);
    TDOMDocument d;
    // The two-argument form of arg fills %1 and %2 in one pass, so nothing inside the inserted
    // attributes or fields can be taken for a marker. Both m_Num and m_Kind exist on the master
    // because some cases link by one of them and others by both.
    loadDoc(d, QStringLiteral("<DSD TableName=\"_Msts\"><FDS><FD FieldName=\"m_Num\"/><FD FieldName=\"m_Kind\"/></FDS>"
                              "<DSDS><DSD TableName=\"_Lines\" %1><FDS>%2</FDS></DSD></DSDS></DSD>")
                   .arg(QLatin1String(c.nested), QLatin1String(c.fields)));
    // The outer dataset has no master, so there is no link to turn into a key list and its
    // BatchReads must be empty.
    auto top = dsp.BuildDataSet(nullptr, nullptr, 0, d.documentElement());
    EXPECT_TRUE(top->BatchReads.empty());
    // This reference is reached through top, which therefore has to stay alive until the checks of
    // this pass are done.
    const TProviderDataSet& lines = *top->Details().at(0);
    QStringList batch, links;
    // Command text and link are gathered separately, so a failure tells whether the SQL is wrong
    // or the wrong field was chosen as the key.
    for (const TProviderDataSet::TBatchRead& r : lines.BatchReads) {
      batch << r.CommandText;
      links << r.Field + QLatin1Char('=') + r.MasterField;
    }
    // Both the number and the order of the batch reads count here. The case with an expression
    // link and a plain link gives just one read, keyed on l_Kind, with l_Mst left as ":m_Num".
    EXPECT_EQ(batch, c.batch);
    EXPECT_EQ(links, c.links);
    // The read per master keeps every link an equality.
    if (!c.batch.isEmpty())
      EXPECT_FALSE(lines.CommandText.contains(QStringLiteral(" in ("))) << lines.CommandText.toStdString();
  }
}

TEST(DynamicDSPSQL, ClausesAreOneStatementOnly) {
  // Each definition has to fail while its statement is being built, before there is a connection
  // to send it to. A semicolon would start a second statement, and "--" would comment out whatever
  // the builder puts after the clause, such as a row limit. DatePart fails for another reason, a
  // missing translation, but with the same exception type.
  for (const char* dsd : {
           "<DSD TableName=\"t\" WhereClause=\"1 = 1; delete from t\"><FDS><FD FieldName=\"a\"/></FDS></DSD>",
           "<DSD TableName=\"t\" OrderByClause=\"a -- \"><FDS><FD FieldName=\"a\"/></FDS></DSD>",
           "<DSD TableName=\"t\" StaticSQL=\"delete from t; select 1\"/>",
           "<DSD TableName=\"t\" SQLPostfix=\"; drop table t\"><FDS><FD FieldName=\"a\"/></FDS></DSD>",
           // A construct without a translation.
           "<DSD TableName=\"t\"><FDS><FD FieldName=\"a\" SQLExpr=\"DatePart(year, b)\"/></FDS></DSD>",
       })
    EXPECT_THROW(statementOf(QString::fromUtf8(dsd)), EAppServerError) << dsd;
}

TEST(DynamicDSPSQL, FieldsByDataTypeFlagsAndTimeOuts) {
  TDynamicDSP dsp;
  TDOMDocument d;
  // The attributes are deliberately richer than the types can use: a Precision on a string, a Size
  // on an integer. The expected table below shows which of them survive. The last field has data
  // type 40 and must produce no field, so eleven FD elements give ten fields.
  loadDoc(d, QStringLiteral(
      "<DSD TableName=\"t\" TimeOut=\"50\"><FDS>"
      "<FD FieldName=\"s\" DataType=\"0\" Size=\"20\" Precision=\"3\" ProviderFlags=\"7\"/>"
      "<FD FieldName=\"c\" DataType=\"3\" Size=\"4\" Precision=\"19\" ProviderFlags=\"3\" AutoGenerateValue=\"2\"/>"
      "<FD FieldName=\"i\" DataType=\"2\" Size=\"9\" ProviderFlags=\"15\" AutoGenerateValue=\"1\"/>"
      "<FD FieldName=\"j\" DataType=\"1\" Size=\"30\" ProviderFlags=\"7\" JoinTableName=\"_J\"/>"
      "<FD FieldName=\"dt\" DataType=\"5\"/><FD FieldName=\"du\" DataType=\"16\"/>"
      "<FD FieldName=\"b\" DataType=\"7\" Size=\"8\" Precision=\"2\"/><FD FieldName=\"m\" DataType=\"11\"/>"
      "<FD FieldName=\"v\" DataType=\"12\" Size=\"16\"/><FD FieldName=\"l\" DataType=\"15\"/>"
      "<FD FieldName=\"x\" DataType=\"40\"/></FDS></DSD>"));
  // getFlags holds the provider flags of an ordinary read or a search, applyFlags those of an
  // apply or a row request. The two differ by the value 4: 7 becomes 3 and 15 becomes 11 in a
  // read. Field j names a join table and gets 0 in either case, so a joined column is neither
  // written nor used to find a row.
  struct Expect {
    const char* name;
    TFieldType type;
    int size, precision;
    TProviderFlags getFlags, applyFlags;
    TAutoRefreshFlag autoGen;
  } expect[] = {
      {"s", TFieldType::ftString, 20, 0, 3, 7, TAutoRefreshFlag::arNone},
      {"c", TFieldType::ftBCD, 4, 19, 3, 3, TAutoRefreshFlag::arDefault},
      {"i", TFieldType::ftInteger, 0, 0, 11, 15, TAutoRefreshFlag::arAutoInc},
      {"j", TFieldType::ftWideString, 30, 0, 0, 0, TAutoRefreshFlag::arNone},
      {"dt", TFieldType::ftDateTime, 0, 0, 0, 0, TAutoRefreshFlag::arNone},
      {"du", TFieldType::ftFloat, 0, 0, 0, 0, TAutoRefreshFlag::arNone},
      {"b", TFieldType::ftFMTBcd, 8, 2, 0, 0, TAutoRefreshFlag::arNone},
      {"m", TFieldType::ftWideMemo, 0, 0, 0, 0, TAutoRefreshFlag::arNone},
      {"v", TFieldType::ftVarBytes, 16, 0, 0, 0, TAutoRefreshFlag::arNone},
      {"l", TFieldType::ftLargeint, 0, 0, 0, 0, TAutoRefreshFlag::arNone},
  };
  // The same definition is built once for each mode, because the mode changes the flags and must
  // leave types, sizes, precisions and auto-generation alone.
  for (int mode : {bmGetRecords, bmApplyUpdates, bmSearch, bmRowRequest}) {
    auto ds = dsp.BuildDataSet(nullptr, nullptr, mode, d.documentElement());
    // TimeOut is a percentage of the provider's CmdTimeOut: the 50 in the definition gives 15
    // seconds before any test code has set a base.
    EXPECT_EQ(ds->CommandTimeout, 15);
    EXPECT_TRUE(ds->ClientStatement);
    // This has to be an ASSERT: the loop below indexes Fields by the size of the expected table
    // and would run past its end if fields were missing.
    ASSERT_EQ(ds->Fields.size(), std::size(expect)) << "an unknown data type makes no field";
    for (size_t i = 0; i < std::size(expect); ++i) {
      const TProviderField& f = ds->Fields[i];
      const Expect& e = expect[i];
      EXPECT_EQ(f.FieldName, QLatin1String(e.name));
      EXPECT_EQ(int(f.DataType), int(e.type)) << e.name;
      EXPECT_EQ(f.Size, e.size) << e.name;
      EXPECT_EQ(f.Precision, e.precision) << e.name;
      EXPECT_EQ(int(f.AutoGenerateValue), int(e.autoGen)) << e.name;
      // Applies and row requests have to find one row by its key, so these two modes keep the flag
      // value 4 that the others lose.
      const bool keyed = mode == bmApplyUpdates || mode == bmRowRequest;
      EXPECT_EQ(f.ProviderFlags, keyed ? e.applyFlags : e.getFlags) << e.name << " mode " << mode;
    }
  }
  // With a base of 30 seconds the percentage is rounded down: 33 percent is 9.9 and gives 9. The
  // result does not fall to 0, though: 1 percent is 0.3 and gives 1. Values above 100 lengthen the
  // time, so 300 gives 90.
  dsp.CmdTimeOut = 30;
  struct {
    const char* pct;
    int seconds;
  } timeOuts[] = {{"33", 9}, {"100", 30}, {"300", 90}, {"1", 1}};
  for (auto t : timeOuts) {
    TDOMDocument td;
  loadDoc(td, QStringLiteral("<DSD TableName=\"t\" TimeOut=\"%1\"/>").arg(t.pct));
    EXPECT_EQ(dsp.BuildDataSet(nullptr, nullptr, 0, td.documentElement())->CommandTimeout, t.seconds) << t.pct;
  }
  // A percentage that is not a number is refused with EConvertError instead of being replaced by
  // the base time.
  TDOMDocument bad;
  loadDoc(bad, QStringLiteral("<DSD TableName=\"t\" TimeOut=\"half\"/>"));
  EXPECT_THROW(dsp.BuildDataSet(nullptr, nullptr, 0, bad.documentElement()), EConvertError);
}

// ---- against the databases ------------------------------------------------------------

const char kDspSchema[] = R"SQL(
CREATE TABLE _DynDepts (dp_Num INTEGER NOT NULL PRIMARY KEY, dp_Name VARCHAR(40))
GO
CREATE TABLE _DynMst (m_Num {IDENTITY}, m_Code INTEGER NOT NULL, m_Name VARCHAR(40), m_Dept INTEGER)
GO
CREATE TABLE _DynLines (l_Num {IDENTITY}, l_MstNum INTEGER NOT NULL, l_Desc VARCHAR(40), l_Qty INTEGER)
GO
--#if sqlite
CREATE TRIGGER upd_DynLines BEFORE UPDATE ON _DynLines WHEN context_info() <> 26
BEGIN SELECT RAISE(ABORT, 'Sys Error: Please do not change this table directly...'); END
--#else
CREATE FUNCTION upd_dynlines_fn() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF context_info() <> 26 THEN
    RAISE EXCEPTION 'Sys Error: Please do not change this table directly...';
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER upd_DynLines BEFORE UPDATE ON _DynLines FOR EACH ROW EXECUTE FUNCTION upd_dynlines_fn()
--#endif
)SQL";

// The definition of the tests: masters with their department's name and
// their lines as a nested dataset.
QString mstDD(int ddId, const QString& extra = QString()) {
  // The left join keeps a master without a department, and isnull turns its missing name into "-".
  // The lines hang on their master through MasterFieldName on l_MstNum. The id goes in for %1 and
  // extra for %2 as attributes of the DD element; the id matters because the trigger on _DynLines
  // accepts updates under 26 alone.
  return QStringLiteral(
             "<DD UpdateMode=\"2\" DDId=\"%1\" %2><DSD IDX=\"0\" DSName=\"MstDS\" TableName=\"_DynMst\""
             " OrderByClause=\"m_Code\"><JTS><JT TableName=\"_DynDepts\" JoinKind=\"1\" JoinHint=\"loop\""
             " JoinExp=\"dp_Num = m_Dept\"/></JTS><FDS>"
             "<FD FieldName=\"m_Num\" DataType=\"2\" AutoGenerateValue=\"1\" ProviderFlags=\"7\"/>"
             "<FD FieldName=\"m_Code\" DataType=\"2\" ProviderFlags=\"3\"/>"
             "<FD FieldName=\"m_Name\" DataType=\"1\" Size=\"40\" ProviderFlags=\"3\"/>"
             "<FD FieldName=\"m_Dept\" DataType=\"2\" ProviderFlags=\"3\"/>"
             "<FD FieldName=\"DeptName\" DataType=\"1\" Size=\"40\" SQLExpr=\"isnull(dp_Name, '-')\""
             " JoinTableName=\"_DynDepts\" ProviderFlags=\"3\"/></FDS>"
             "<DSDS><DSD IDX=\"0\" DSName=\"LinesDS\" TableName=\"_DynLines\" OrderByClause=\"l_Num\"><FDS>"
             "<FD FieldName=\"l_Num\" DataType=\"2\" AutoGenerateValue=\"1\" ProviderFlags=\"7\"/>"
             "<FD FieldName=\"l_MstNum\" DataType=\"2\" MasterFieldName=\"m_Num\" ProviderFlags=\"3\"/>"
             "<FD FieldName=\"l_Desc\" DataType=\"1\" Size=\"40\" ProviderFlags=\"3\"/>"
             "<FD FieldName=\"l_Qty\" DataType=\"2\" ProviderFlags=\"3\"/></FDS></DSD></DSDS></DSD></DD>")
      .arg(ddId)
      .arg(extra);
}

// A client dataset that sends a definition with each of its requests, as
// the dynamic dataset does.
class TDefCDS : public TOrvaCDS {
 public:
  // The text is parsed anew for each request. A test can therefore assign another definition while
  // the dataset is open, and the next ApplyUpdates carries that one; the guard trigger test moves
  // from 27 to 26 this way without reading the rows again.
  QString DD;
  // The base class fills the request first, and the definition is then added as a further child of
  // its root element. The hand-written requests in this file have the same shape: a DD element
  // inside RQST.
  void AddRequestInfo(int ReqNo, TDOMDocument& Doc) override {
    TOrvaCDS::AddRequestInfo(ReqNo, Doc);
    TDOMDocument def;
    def.loadXML(DD);
    Doc.documentElement().appendChild(def.documentElement());
  }
};

// Holds one server module, provider and broker per test, on a database that the base class
// supplies for the backend under test. Since they are built anew in SetUp, hooks and options set
// by one test do not reach another.
class DynamicDSPTest : public DbBackendTest {
 protected:
  // The order matters: the tables must exist before the module serves them, the provider before
  // the broker is used, and the host scope comes last.
  void SetUp() override {
    DbBackendTest::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so this one has
    // to check for it itself. Going on would use a connection that may not exist.
    if (IsSkipped() || HasFatalFailure())
      return;
    DbSchemaRunner(*conn).runScript(QString::fromUtf8(kDspSchema));
    // Only departments 1 and 2 exist. seed gives masters one of these two or a null, so the left
    // join always has either a match or a genuine gap.
    conn->execute(QStringLiteral("insert into _DynDepts (dp_Num, dp_Name) values (1, 'مالي'), (2, 'فروش')"));
    // The module is given the server and name of the same database and works on a connection of
    // its own, as the marker test shows through Connection(). Checks made with conn therefore see
    // what the module has committed.
    module = std::make_unique<TServerModule>(db->server(), db->name());
    dsp = static_cast<TDynamicDSP*>(module->AddProvider(OpenDynamicDSP()));
    broker = std::make_unique<TLocalBroker>(*module);
    scope = std::make_unique<HostScope>(&host);
  }
  // Undone in reverse order: the broker was built on the module and the scope on host, so each
  // goes before what it refers to. The base class comes last because the module still uses its
  // database.
  void TearDown() override {
    scope.reset();
    broker.reset();
    module.reset();
    DbBackendTest::TearDown();
  }
  // Fills the tables with values that can be predicted from the number: master m has code m and
  // name "m" plus m, and its department is m % 3, or null when that is 0. Masters 1 to 4 thus get
  // departments 1, 2, null and 1. Lines are numbered from 1 under each master, with the number as
  // their quantity.
  void seed(int masters, int linesEach) {
    // One transaction around all the inserts keeps the 10000 rows of the search test from being
    // committed one by one.
    conn->beginTransaction();
    for (int m = 1; m <= masters; ++m) {
      conn->execute(QStringLiteral("insert into _DynMst (m_Code, m_Name, m_Dept) values (?, ?, ?)"),
                    {DbValue(qlonglong(m)), DbValue(QStringLiteral("m%1").arg(m)),
                     m % 3 == 0 ? DbValue() : DbValue(qlonglong(m % 3))});
      // The master's key is generated by the database, so the line looks it up by m_Code instead
      // of assuming that key and code are equal.
      for (int l = 1; l <= linesEach; ++l)
        conn->execute(QStringLiteral("insert into _DynLines (l_MstNum, l_Desc, l_Qty) "
                                     "select m_Num, ?, ? from _DynMst where m_Code = ?"),
                      {DbValue(QStringLiteral("l%1").arg(l)), DbValue(qlonglong(l)), DbValue(qlonglong(m))});
    }
    conn->commit();
  }
  // Sets up a client dataset and opens it. The definition, broker, provider name and packet size
  // must be in place before Open, which already sends the first request. A refusal by the server
  // comes out of here as an exception, which several tests expect. With the default of -1 the rows
  // are not split into pages; a positive number is the page size.
  std::unique_ptr<TDefCDS> openCDS(const QString& dd, int packetRecords = -1) {
    auto cds = std::make_unique<TDefCDS>();
    cds->Name = QStringLiteral("DefCDS");
    cds->DD = dd;
    cds->AppServer = broker.get();
    cds->ProviderName = QString::fromLatin1(TheDSPName);
    cds->PacketRecords = packetRecords;
    cds->Open();
    return cds;
  }
  TestHost host;
  std::unique_ptr<HostScope> scope;
  std::unique_ptr<TServerModule> module;
  std::unique_ptr<TLocalBroker> broker;
  // Points at the provider that SetUp added to the module. It is not owned here and must not be
  // used once TearDown has reset the module.
  TDynamicDSP* dsp = nullptr;
};

QString fieldStr(TDataSet& ds, const char* name) { return ds.FieldByName(QString::fromLatin1(name))->AsString(); }
int fieldInt(TDataSet& ds, const char* name) { return ds.FieldByName(QString::fromLatin1(name))->AsInteger(); }

// The masters with their department and lines, as "code name dept [desc:qty,...]".
QStringList masterRows(TDataSet& mst) {
  // The detail dataset is bound to the LinesDS field and follows the current row of mst, so its
  // rows change with each mst.Next() and have to be walked again from First(). The walk leaves mst
  // at its end; callers that need a certain row must position it again.
  TClientDataSet lines;
  lines.SetDataSetField(static_cast<TDataSetField*>(mst.FieldByName(QStringLiteral("LinesDS"))));
  QStringList rows;
  for (mst.First(); !mst.Eof(); mst.Next()) {
    QStringList ls;
    // A null quantity prints as nothing after the colon, which is why an added line without one
    // shows up as "added:" in the expected rows.
    for (lines.First(); !lines.Eof(); lines.Next())
      ls << QStringLiteral("%1:%2").arg(fieldStr(lines, "l_Desc"), fieldStr(lines, "l_Qty"));
    rows << QStringLiteral("%1 %2 %3 [%4]")
                .arg(fieldStr(mst, "m_Code"), fieldStr(mst, "m_Name"), fieldStr(mst, "DeptName"), ls.join(','));
  }
  return rows;
}

// Definitions nested n deep, each two rows of its own statement: every row
// of a level fetches the next level again.
QString nestedDD(int levels) {
  // Built from the innermost level outwards, each pass wrapping the text so far: for 2 levels L1
  // is written first and then put inside L0. The rows double from level to level, so 8 levels mean
  // 2 + 4 + ... + 256 = 510 rows, while 22 would mean more than eight million. That is why the
  // depth has to be refused before anything is read.
  QString xml;
  for (int i = levels - 1; i >= 0; --i) {
    const QString inner = xml.isEmpty() ? QString() : QStringLiteral("<DSDS>%1</DSDS>").arg(xml);
    xml = QStringLiteral("<DSD IDX=\"0\" DSName=\"L%1\" TableName=\"t\" StaticSQL=\"select 1 as v%1 union all select 2\">"
                         "<FDS><FD FieldName=\"v%1\" DataType=\"3\"/></FDS>%2</DSD>")
              .arg(i)
              .arg(inner);
  }
  return QStringLiteral("<DD DDId=\"26\">%1</DD>").arg(xml);
}

TEST_P(DynamicDSPTest, NestingOfDefinitionsKeepsToTheCallsBudget) {
  // The scope covers the calls made further down because the broker runs them locally, inside this
  // function.
  TCallLimits limits;
  limits.MaxDefinitionDepth = 8;
  TCallBudgetScope budget(limits);
  // A try block instead of EXPECT_THROW, because the text is checked too: it must be the too-deep
  // message and name the limit, 8.
  try {
    openCDS(nestedDD(22));
    ADD_FAILURE() << "22 levels were built";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.message().contains(QString::fromUtf8(SDefinitionTooDeep).arg(8))) << e.message().toStdString();
  }
  // The limit itself is still allowed: exactly 8 levels open, and the outermost dataset shows its
  // own two rows.
  auto cds = openCDS(nestedDD(8));
  EXPECT_EQ(cds->RecordCount(), 2);
}

TEST_P(DynamicDSPTest, DefinitionGivesTheSameRowsOnBothBackends) {
  // Four masters cover both departments, the null department of master 3 and a repeated
  // department, with two lines each to show the nested order.
  seed(4, 2);
  auto cds = openCDS(mstDD(26));
  EXPECT_EQ(masterRows(*cds), (QStringList{"1 m1 مالي [l1:1,l2:2]", "2 m2 فروش [l1:1,l2:2]", "3 m3 - [l1:1,l2:2]",
                                          "4 m4 مالي [l1:1,l2:2]"}));
  // Both values come from the request that was just served; rights hooks such as OnCheckDDId read
  // them from the provider in the same way.
  EXPECT_EQ(dsp->DDId, 26);
  EXPECT_EQ(dsp->TableName, QStringLiteral("_DynMst"));

  // Options a request sent stay for the requests that send none.
  cds->Close();
  // Options travel as a number in the DD element. The provider outlives the request, so the value
  // sent here is still there when the next definition, without the attribute, is opened.
  cds->DD = mstDD(26, QStringLiteral("ProviderOptions=\"%1\"").arg(int(poIncFieldProps | poReadOnly)));
  cds->Open();
  EXPECT_EQ(dsp->Options, TProviderOptions(poIncFieldProps | poReadOnly));
  cds->Close();
  cds->DD = mstDD(26);
  cds->Open();
  EXPECT_EQ(dsp->Options, TProviderOptions(poIncFieldProps | poReadOnly));

  // One delta record never changes several rows: the option is the server's.
  cds->Close();
  cds->DD = mstDD(26, QStringLiteral("ProviderOptions=\"%1\"").arg(int(poIncFieldProps | poAllowMultiRecordUpdates)));
  cds->Open();
  // The flag for multi-record updates is masked out of what the client sent, and the other flag is
  // kept.
  EXPECT_EQ(dsp->Options, TProviderOptions(poIncFieldProps));
  cds->Close();
  // An option value that is not a number makes the open fail; it is not quietly read as 0.
  cds->DD = mstDD(26, QStringLiteral("ProviderOptions=\"many\""));
  EXPECT_THROW(cds->Open(), Exception);
}

// Each read builds its statement from the definition it carries and from
// the rows the caller's table functions give at that moment, however often
// the same text was read before: a changed pick, a changed definition and
// a pick as before each give their own rows.
TEST_P(DynamicDSPTest, EveryReadTakesItsDefinitionAndTheCallersRowsAsTheyAreNow) {
  seed(4, 0);
  // The hook and the function inside it both capture this variable by reference, so assigning it
  // changes what the next read gets. It has to outlive the reads below.
  QString pick;
  // OnPrepareRead runs before the statement is built and registers the table function there. The
  // function returns SQL text that takes the place of the call. It is registered in lower case
  // while the definition writes zsf_TestPick, so the lookup does not depend on case.
  dsp->OnPrepareRead = [&pick](TDynamicDSP* s, TDOMDocument&) {
    s->CallTableFunctions.insert(QStringLiteral("zsf_testpick"),
                                 [&pick](const QVector<QVariant>&) { return pick; });
  };
  const QString dd = QStringLiteral(
      "<DD DDId=\"26\"><DSD IDX=\"0\" DSName=\"MstDS\" TableName=\"_DynMst\""
      " WhereClause=\"m_Code in (select c from zsf_TestPick() p)\" OrderByClause=\"m_Code %1\"><FDS>"
      "<FD FieldName=\"m_Code\" DataType=\"2\"/><FD FieldName=\"m_Name\" DataType=\"1\" Size=\"40\"/>"
      "</FDS></DSD></DD>");
  // The second read repeats the first, the third changes only the rows, the fourth only the order,
  // and the fifth returns to the first text. A statement kept under the definition's text would
  // already give 1 and 3 instead of 2, 3 and 4 in the third read.
  struct Read {
    const char* pick;
    const char* order;
    QStringList codes;
  } reads[] = {
      {"(select 1 as c union all select 3)", "", {"1", "3"}},
      {"(select 1 as c union all select 3)", "", {"1", "3"}},
      {"(select 2 as c union all select 3 union all select 4)", "", {"2", "3", "4"}},
      {"(select 2 as c union all select 3 union all select 4)", "desc", {"4", "3", "2"}},
      {"(select 1 as c union all select 3)", "", {"1", "3"}},
  };
  for (const Read& r : reads) {
    // The pick must be set before openCDS, since the open itself performs the read.
    pick = QLatin1String(r.pick);
    auto cds = openCDS(dd.arg(QLatin1String(r.order)));
    QStringList codes;
    for (cds->First(); !cds->Eof(); cds->Next())
      codes << fieldStr(*cds, "m_Code");
    EXPECT_EQ(codes, r.codes) << r.pick << " " << r.order;
  }
}

TEST_P(DynamicDSPTest, RoundTripOfMastersAndLines) {
  seed(2, 2);
  // These options stay in force for the whole test because mstDD(26) carries no ProviderOptions
  // attribute that would replace them.
  dsp->Options = poIncFieldProps | poPropogateChanges;
  auto cds = openCDS(mstDD(26));
  TClientDataSet lines;
  lines.SetDataSetField(static_cast<TDataSetField*>(cds->FieldByName(QStringLiteral("LinesDS"))));

  // An existing master: edited, one line edited, one deleted, one added
  // with its link left empty.
  cds->First();
  cds->Edit();
  cds->FieldByName(QStringLiteral("m_Name"))->SetAsString(QStringLiteral("edited"));
  cds->Post();
  // The nested dataset shows the lines of the current master only, so the edits, the deletion and
  // the new line below all belong to master 1. Of its lines l1 and l2, the first gets quantity 9
  // and the second is deleted.
  lines.First();
  lines.Edit();
  lines.FieldByName(QStringLiteral("l_Qty"))->SetAsInteger(9);
  lines.Post();
  lines.Next();
  lines.Delete();
  lines.Append();
  lines.FieldByName(QStringLiteral("l_Desc"))->SetAsString(QStringLiteral("added"));
  lines.Post();
  // A new master with two new lines; one line names its master itself.
  cds->Append();
  cds->FieldByName(QStringLiteral("m_Code"))->SetAsInteger(7);
  cds->FieldByName(QStringLiteral("m_Name"))->SetAsString(QStringLiteral("new"));
  cds->Post();
  // Both lines set l_Desc alone and leave l_MstNum empty. Their master has no key yet either, so
  // the link can only be filled in on the server after the master has been inserted.
  for (const char* desc : {"n1", "n2"}) {
    lines.Append();
    lines.FieldByName(QStringLiteral("l_Desc"))->SetAsString(QString::fromLatin1(desc));
    lines.Post();
  }
  // An error count of 0 as the limit tolerates no failed record, and the result is the number of
  // errors. The empty change log afterwards shows that the client merged what the server returned.
  ASSERT_EQ(cds->ApplyUpdates(0), 0);
  EXPECT_EQ(cds->ChangeCount(), 0);

  // The keys are generated, so they are looked up by code in the database instead of being taken
  // from the client whose values are under test.
  const int newKey = conn->scalar(QStringLiteral("select m_Num from _DynMst where m_Code = 7")).toInt();
  const int oldKey = conn->scalar(QStringLiteral("select m_Num from _DynMst where m_Code = 1")).toInt();
  // The client got the keys and links back.
  EXPECT_EQ(fieldInt(*cds, "m_Num"), newKey);
  // The cursor still stands on the master appended last, so these are its two lines.
  QList<int> links;
  for (lines.First(); !lines.Eof(); lines.Next())
    links << fieldInt(lines, "l_MstNum");
  EXPECT_EQ(links, (QList<int>{newKey, newKey}));

  // Fetched again: what the database holds.
  cds->Close();
  cds->Open();
  EXPECT_EQ(masterRows(*cds), (QStringList{"1 edited مالي [l1:9,added:]", "2 m2 فروش [l1:1,l2:2]", "7 new - [n1:,n2:]"}));
  // Two lines remain under the old master: the edited one and the added one. Had the new line been
  // linked to the other master, this count would be 1.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _DynLines where l_MstNum = ?"), {DbValue(oldKey)})
                .toInt(),
            2);
}

TEST_P(DynamicDSPTest, LinkOfANewLineComesFromItsOwnMaster) {
  seed(1, 0);
  // The broker is called directly, without a client dataset, so that the delta can be built in an
  // order chosen by the test.
  const QString request = QStringLiteral("<RQST>%1</RQST>").arg(mstDD(26));
  int recs = 0;
  QByteArray params;
  // The owner text is an in and out argument that the server may rewrite. It is passed as a copy
  // and set again from request before the apply.
  QString owner = request;
  const TPacketTable packet = TPacketTable::Decode(
      broker->AS_GetRecords(QString::fromLatin1(TheDSPName), -1, recs, 0, QString(), params, owner));
  ASSERT_EQ(packet.RowCount(), 1);
  const auto& cols = packet.Columns();
  // Finds a column by name, since positions depend on the definition. A missing name is reported
  // as a failure and gives 0, so the test goes on without an invalid index.
  auto col = [&](const std::vector<TPacketColumn>& cs, const char* name) {
    for (size_t i = 0; i < cs.size(); ++i)
      if (cs[i].Name == QLatin1String(name))
        return int(i);
    ADD_FAILURE() << name;
    return 0;
  };
  const int lines = col(cols, "LinesDS");
  const auto& lineCols = cols[size_t(lines)].Children;
  auto newRow = [](uint32_t id, size_t n, std::vector<std::pair<int, QVariant>> values) {
    TDeltaRow r;
    r.RowId = id;
    r.Status = TUpdateStatus::usInserted;
    r.New.resize(n);
    r.Changed.resize(n, 0);
    for (auto& [c, v] : values) {
      r.New[size_t(c)] = v;
      r.Changed[size_t(c)] = 1;
    }
    return r;
  };
  // A new master first, then a new line under an existing master that is
  // itself modified: the line belongs to the modified one, not to the master
  // inserted last. A second line names its master itself and keeps it.
  TDelta delta;
  delta.Columns = cols;
  delta.Rows.push_back(newRow(1, cols.size(), {{col(cols, "m_Code"), 5}}));
  // A modified row carries the values as read in Old and only the new ones in New. The nested
  // column gets an empty placeholder so that the positions stay in step with the columns; its rows
  // travel in Details.
  TDeltaRow mst;
  mst.RowId = 2;
  mst.Status = TUpdateStatus::usModified;
  for (int c = 0; c < int(cols.size()); ++c)
    mst.Old.push_back(c == lines ? QVariant() : packet.Value(0, c));
  mst.New.resize(cols.size());
  mst.Changed.resize(cols.size(), 0);
  mst.New[size_t(col(cols, "m_Name"))] = QStringLiteral("x");
  mst.Changed[size_t(col(cols, "m_Name"))] = 1;
  // A key with 100 added belongs to no master here. The tables have no foreign key, so the insert
  // succeeds and shows that a given link is taken as it is.
  const int ownKey = packet.Value(0, col(cols, "m_Num")).toInt();
  mst.Details.push_back({lines,
                         {newRow(3, lineCols.size(), {{col(lineCols, "l_Desc"), QStringLiteral("mine")}}),
                          newRow(4, lineCols.size(),
                                 {{col(lineCols, "l_Desc"), QStringLiteral("given")},
                                  {col(lineCols, "l_MstNum"), ownKey + 100}})}});
  delta.Rows.push_back(mst);
  owner = request;
  int errors = 0;
  const TApplyResult result = TApplyResult::Decode(
      broker->AS_ApplyUpdates(QString::fromLatin1(TheDSPName), delta.Encode(), -1, errors, owner));
  ASSERT_EQ(errors, 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select l_MstNum from _DynLines where l_Desc = 'mine'")).toInt(), ownKey);
  EXPECT_EQ(conn->scalar(QStringLiteral("select l_MstNum from _DynLines where l_Desc = 'given'")).toInt(),
            ownKey + 100);
  // The link tree of the apply knows the key of the master it inserted.
  ASSERT_NE(dsp->LinkResolver(), nullptr);
  ASSERT_EQ(dsp->LinkResolver()->Children.size(), 1u);
  // The link definition is shared by the lines of this nested dataset and holds the key of the
  // master with code 5, the one inserted in this apply. The line under the modified master still
  // received ownKey, so this stored value must not be used for masters that already had a key.
  const TLinkDef& link = dsp->LinkResolver()->Children[0]->LinkDefs.at(0);
  EXPECT_EQ(link.FieldName, QStringLiteral("l_MstNum"));
  EXPECT_EQ(link.Value.toInt(), conn->scalar(QStringLiteral("select m_Num from _DynMst where m_Code = 5")).toInt());
  // The line that got its link sends it back.
  bool sentBack = false;
  // Looks for one exact combination: the result for row 3, the field l_MstNum and the value
  // ownKey.
  for (const TApplyRowResult& r : result.Rows)
    for (auto& [name, v] : r.Values)
      sentBack |= r.RowId == 3 && name == QLatin1String("l_MstNum") && v.toInt() == ownKey;
  EXPECT_TRUE(sentBack);
}

TEST_P(DynamicDSPTest, GuardTriggerRefusesWritesWithoutTheMarker) {
  seed(1, 1);
  // Reading under definition 27 works because the trigger watches updates only.
  auto cds = openCDS(mstDD(27));
  TClientDataSet lines;
  lines.SetDataSetField(static_cast<TDataSetField*>(cds->FieldByName(QStringLiteral("LinesDS"))));
  QStringList reported;
  // Each failed record reaches this handler once. raSkip leaves the change in the client's log, so
  // the same edit can be sent again under another definition.
  cds->OnReconcileError = [&](TClientDataSet*, EReconcileError& e, TUpdateKind, TReconcileAction& action) {
    reported << e.message();
    action = TReconcileAction::raSkip;
  };
  lines.Edit();
  lines.FieldByName(QStringLiteral("l_Qty"))->SetAsInteger(5);
  lines.Post();
  // Definition 27 may not change the lines; the record keeps its change.
  EXPECT_EQ(cds->ApplyUpdates(-1), 1);
  // Checked with ASSERT because the next line reads the first element.
  ASSERT_EQ(reported.size(), 1);
  // The text must be the trigger's message alone on both backends, without anything the database
  // or its driver puts around it.
  EXPECT_EQ(reported[0], QStringLiteral("Sys Error: Please do not change this table directly..."));
  EXPECT_EQ(conn->scalar(QStringLiteral("select l_Qty from _DynLines")).toInt(), 1);

  // Definition 26 may.
  cds->DD = mstDD(26);
  // No new edit is made here: this sends the change that was skipped before, now with the
  // definition id the trigger accepts.
  EXPECT_EQ(cds->ApplyUpdates(-1), 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select l_Qty from _DynLines")).toInt(), 5);

  // The marker ends with the apply: a later write of the same connection is refused.
  module->Serve([](TServerModule& m) {
    EXPECT_EQ(m.Connection().contextInfo(), 0);
    EXPECT_ANY_THROW(m.Connection().execute(QStringLiteral("update _DynLines set l_Qty = 6")));
  });
  EXPECT_EQ(conn->scalar(QStringLiteral("select l_Qty from _DynLines")).toInt(), 5);
}

TEST_P(DynamicDSPTest, RightsEventsRefuseDefinitionsAndRecords) {
  seed(2, 1);
  // The server's check: definition 26 is served from _DynMst only.
  QList<bool> forGet;
  // The hook decides from the provider's state for the current request: the id and the outer table
  // name. The flag tells a read from an apply, and the calls are collected to check their order at
  // the end.
  dsp->OnCheckDDId = [&](TDynamicDSP* s, bool aForGet, bool&) {
    forGet << aForGet;
    if (s->DDId != 26 || s->TableName != QLatin1String("_DynMst"))
      throw EAppServerError(QStringLiteral("Privileged instruction"));
  };
  EXPECT_THROW(openCDS(mstDD(5)), Exception);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _DynMst")).toInt(), 2);

  auto cds = openCDS(mstDD(26));
  // An exception in a record hook counts as the error of that record. It reaches the client
  // through OnReconcileError, and ApplyUpdates returns 1 instead of throwing.
  dsp->OnCanDeleteRecord = [](TDynamicDSP*, TProviderDataSet*, TDeltaRecord&) {
    throw EAppServerError(QStringLiteral("خطاي سطح دستيابي كاربر به اطلاعات."));
  };
  QStringList reported;
  cds->OnReconcileError = [&](TClientDataSet*, EReconcileError& e, TUpdateKind, TReconcileAction& action) {
    reported << e.message();
    action = TReconcileAction::raSkip;
  };
  cds->Delete();
  EXPECT_EQ(cds->ApplyUpdates(-1), 1);
  EXPECT_EQ(reported, QStringList{QStringLiteral("خطاي سطح دستيابي كاربر به اطلاعات.")});

  // An apply whose definition names another table writes nothing.
  reported.clear();
  // Brings back the record whose deletion was refused, so that there is a row to edit and the old
  // deletion is not sent along.
  cds->CancelUpdates();
  cds->Edit();
  cds->FieldByName(QStringLiteral("m_Name"))->SetAsString(QStringLiteral("z"));
  cds->Post();
  // Only the outer dataset carries this table name, so the nested one stays as it was. The id is
  // still 26, and the refusal must therefore come from the table.
  cds->DD = mstDD(26).replace(QStringLiteral("TableName=\"_DynMst\""), QStringLiteral("TableName=\"_DynDepts\""));
  // When the definition itself is refused the whole call throws; there is no count of failed
  // records as in the apply above.
  EXPECT_ANY_THROW(cds->ApplyUpdates(-1));
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _DynMst where m_Name = 'z'")).toInt(), 0);
  // Four calls in order: the refused open with id 5, the open with 26, the apply of the deletion
  // and the apply with the changed table. Each request asked the hook exactly once.
  EXPECT_EQ(forGet, (QList<bool>{true, true, false, false}));
}

TEST_P(DynamicDSPTest, NestedTablesAreCheckedAndRowsNameTheirDataset) {
  seed(1, 1);
  QStringList asked, sources;
  // Receives the nested dataset's name and the table its definition claims. It refuses by
  // throwing, so an approved table simply returns.
  dsp->OnCheckDetailTable = [&](TDynamicDSP*, const QString& dsName, const QString& table) {
    asked << dsName + QLatin1Char(':') + table;
    if (table != QLatin1String("_DynLines"))
      throw EAppServerError(QStringLiteral("Privileged instruction"));
  };
  // A source could be null, and "?" would then stand in the list instead of the hook failing on
  // it.
  dsp->OnCanModifyRecord = [&](TDynamicDSP*, TProviderDataSet* source, TDeltaRecord&) {
    sources << (source ? source->Name : QStringLiteral("?"));
  };
  auto cds = openCDS(mstDD(26));
  EXPECT_TRUE(asked.isEmpty());  // reading asks nothing
  TClientDataSet lines;
  lines.SetDataSetField(static_cast<TDataSetField*>(cds->FieldByName(QStringLiteral("LinesDS"))));
  lines.First();
  lines.Edit();
  lines.FieldByName(QStringLiteral("l_Qty"))->SetAsInteger(5);
  lines.Post();
  ASSERT_EQ(cds->ApplyUpdates(0), 0);
  // One apply with one nested dataset asks once, as the single entry shows.
  EXPECT_EQ(asked, QStringList{"LinesDS:_DynLines"});
  // The line's check names the lines dataset; its master's check the master's.
  EXPECT_TRUE(sources.contains("LinesDS"));
  // Only a line was edited, yet the master's hook is asked as well: the changed line travels under
  // its master's record.
  EXPECT_TRUE(sources.contains("MstDS"));

  // A definition whose nested dataset names another table writes nothing.
  lines.Edit();
  lines.FieldByName(QStringLiteral("l_Qty"))->SetAsInteger(6);
  lines.Post();
  // The outer table stays _DynMst, so the check of the nested table is the only one that sees a
  // difference.
  cds->DD = mstDD(26).replace(QStringLiteral("TableName=\"_DynLines\""), QStringLiteral("TableName=\"_DynDepts\""));
  EXPECT_ANY_THROW(cds->ApplyUpdates(-1));
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _DynLines where l_Qty = 6")).toInt(), 0);
}

// The definition as the definition layer writes it: the master under an
// alias, a joined column, the lines linked by their master field.
TEST_P(DynamicDSPTest, DefinitionsWrittenByTheDefinitionLayer) {
  seed(2, 1);
  // The three definitions name this component as their owner. The small guard frees it on each way
  // out, including the early return of the ASSERT below.
  TComponent* module = Create<TComponent>(nullptr);
  struct Free {
    TComponent* m;
    ~Free() { m->Free(); }
  } freeModule{module};
  TDataDef* dd = Create<TDataDef>(module);
  TDataSetDef* mst = Create<TDataSetDef>(module);
  TDataSetDef* lines = Create<TDataSetDef>(module);
  dd->DDId = 26;
  dd->SetDataSetDef(mst);
  mst->DSName = QStringLiteral("MstDS");
  // The table name carries an alias that the clauses below use. The apply at the end still has to
  // update _DynMst itself.
  mst->TableName = QStringLiteral("_DynMst m");
  mst->OrderByClause = QStringLiteral("m.m_Code");
  TDSDJoinTable* dept = mst->JoinTables()->Add();
  dept->TableName = QStringLiteral("_DynDepts d");
  dept->JoinKind = jkLeftOuter;
  dept->JoinExp = QStringLiteral("d.dp_Num = m.m_Dept");
  // Adds a field and returns it so that further properties can be set. Flags and auto-generation
  // are set afterwards on the two keys only.
  auto add = [](TDataSetDef* d, const char* name, TDDFieldDataType type) {
    TDDField* f = d->Fields()->Add();
    f->FieldName = QString::fromLatin1(name);
    f->SetDataType(type);
    return f;
  };
  TDDField* key = add(mst, "m_Num", dftInteger);
  key->ProviderFlags = pfInUpdate | pfInWhere | pfInKey;
  key->SetAutoGenerateValue(TAutoRefreshFlag::arAutoInc);
  add(mst, "m_Code", dftInteger);
  add(mst, "m_Name", dftWideString)->Size = 40;
  TDDField* deptName = add(mst, "DeptName", dftWideString);
  // The field is read through the join alias and names its join table, which marks it as belonging
  // to another table than the master's.
  deptName->SQLExpr = QStringLiteral("d.dp_Name");
  deptName->SetJoinTableName(QStringLiteral("_DynDepts d"));
  lines->SetMasterDataSetDef(mst);
  lines->DSName = QStringLiteral("LinesDS");
  lines->TableName = QStringLiteral("_DynLines");
  TDDField* lineKey = add(lines, "l_Num", dftInteger);
  lineKey->ProviderFlags = pfInUpdate | pfInWhere | pfInKey;
  lineKey->SetAutoGenerateValue(TAutoRefreshFlag::arAutoInc);
  add(lines, "l_MstNum", dftInteger)->MasterFieldName = QStringLiteral("m_Num");
  add(lines, "l_Desc", dftWideString)->Size = 40;
  add(lines, "l_Qty", dftInteger);
  // The steps build on each other: fields are marked as used, the usage is prepared and the links
  // are checked before the XML is written. ApplyRuntimeClauses then changes the parsed document,
  // so it is the text of that document that is sent and not the result of GetXML.
  for (TDataSetDef* d : {mst, lines})
    for (int i = 0; i < d->Fields()->Count(); ++i)
      d->SetFieldUsed(i, true);
  dd->PrepareUsage();
  dd->CheckMasterLinks();
  TDOMDocument doc;
  ASSERT_TRUE(doc.loadXML(dd->GetXML(true)));
  dd->ApplyRuntimeClauses(doc, true);

  auto cds = openCDS(doc.documentElement().xml());
  EXPECT_EQ(masterRows(*cds), (QStringList{"1 m1 مالي [l1:1]", "2 m2 فروش [l1:1]"}));
  cds->First();
  cds->Edit();
  cds->FieldByName(QStringLiteral("m_Name"))->SetAsString(QStringLiteral("renamed"));
  // A joined field takes part in no update, so this value is dropped while m_Name is written. The
  // second query below confirms that the department kept its name.
  cds->FieldByName(QStringLiteral("DeptName"))->SetAsString(QStringLiteral("not written"));
  cds->Post();
  ASSERT_EQ(cds->ApplyUpdates(0), 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select m_Name from _DynMst where m_Code = 1")).toString(),
            QStringLiteral("renamed"));
  EXPECT_EQ(conn->scalar(QStringLiteral("select dp_Name from _DynDepts where dp_Num = 1")).toString(),
            QStringLiteral("مالي"));
}

TEST_P(DynamicDSPTest, ADerivedSourceStillWritesItsTable) {
  seed(3, 0);
  // TableSQL decides what is read and TableName what is written. The subselect has to be called
  // _DynMst, so the names resolve as before, and its filter hides code 2.
  const QString dd = mstDD(26).replace(
      QStringLiteral("TableName=\"_DynMst\""),
      QStringLiteral("TableName=\"_DynMst\" TableSQL=\"(select * from _DynMst where m_Code &lt;&gt; 2) _DynMst\""));
  auto cds = openCDS(dd);
  EXPECT_EQ(masterRows(*cds), (QStringList{"1 m1 مالي []", "3 m3 - []"}));
  // The last visible row is code 3, as the list above shows; its update goes to the real table,
  // not to the subselect.
  cds->Last();
  cds->Edit();
  cds->FieldByName(QStringLiteral("m_Name"))->SetAsString(QStringLiteral("third"));
  cds->Post();
  ASSERT_EQ(cds->ApplyUpdates(0), 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select m_Name from _DynMst where m_Code = 3")).toString(),
            QStringLiteral("third"));
}

TEST_P(DynamicDSPTest, DenyListFilterOnlyWhenTheCheckAsksForIt) {
  seed(4, 1);
  int filtered = 0;
  // Removes the masters with an even code from the packet. It goes from the last row to the first,
  // because deleting a row moves those behind it and a forward loop would skip one.
  dsp->OnFilerByDenyList = [&](TDynamicDSP*, TProviderPacket& p) {
    ++filtered;
    for (int r = p.RowCount() - 1; r >= 0; --r)
      if (p.Value(r, QStringLiteral("m_Code")).toInt() % 2 == 0)
        p.DeleteRow(r);
  };
  bool ask = false;
  // The third argument is the hook's answer: it asks for the deny filter. With false the filter is
  // not called at all, with true it removes codes 2 and 4, leaving 2 of 4 rows.
  dsp->OnCheckDDId = [&](TDynamicDSP*, bool, bool& check) { check = ask; };
  EXPECT_EQ(openCDS(mstDD(26))->RecordCount(), 4);
  EXPECT_EQ(filtered, 0);
  ask = true;
  EXPECT_EQ(openCDS(mstDD(26))->RecordCount(), 2);
  EXPECT_TRUE(dsp->GetDataHooked());
  // Refused reads reach the client before anything is read.
  dsp->OnCanGetRecords = [](TDynamicDSP*) { throw EAppServerError(QStringLiteral("خطاي سطح دستيابي كاربر به اطلاعات.")); };
  EXPECT_THROW(openCDS(mstDD(26)), Exception);
  // The count stays at 1: the refusal comes before there is a packet to filter.
  EXPECT_EQ(filtered, 1);
}

TEST_P(DynamicDSPTest, RowRequestRereadsByTheKey) {
  seed(3, 2);
  // Written straight to the table, so "fresh" in the answer proves a read of the current row.
  // _DynMst has no trigger, so this needs no marker.
  conn->execute(QStringLiteral("update _DynMst set m_Name = 'fresh' where m_Code = 2"));
  const int key = conn->scalar(QStringLiteral("select m_Num from _DynMst where m_Code = 2")).toInt();
  // The request row consists of the key alone. That is enough, since the key column is what the
  // provider uses to find the row.
  TPacketColumn c;
  c.Name = QStringLiteral("m_Num");
  c.DataType = TFieldType::ftInteger;
  TPacketTable row({c});
  row.SetValue(row.AppendRow(), 0, key);
  QString owner = QStringLiteral("<RQST>%1</RQST>").arg(mstDD(26));
  const TPacketTable t =
      TPacketTable::Decode(broker->AS_RowRequest(QString::fromLatin1(TheDSPName), row.Encode(), 0, owner));
  ASSERT_EQ(t.RowCount(), 1);
  EXPECT_EQ(t.Value(0, t.IndexOf(QStringLiteral("m_Name"))).toString(), QStringLiteral("fresh"));
  // The nested lines come with the row, both of them, so a reread does not leave the master
  // without its details.
  EXPECT_EQ(t.DetailCount(0, t.IndexOf(QStringLiteral("LinesDS"))), 2);
}

// Deny by default: an apply whose table or nested table no rule approves
// writes nothing, and a row request is read only when reading is allowed.
TEST_P(DynamicDSPTest, NothingIsWrittenOrReadWithoutARule) {
  seed(1, 1);
  auto cds = openCDS(mstDD(26));
  TClientDataSet lines;
  lines.SetDataSetField(static_cast<TDataSetField*>(cds->FieldByName(QStringLiteral("LinesDS"))));
  // The provider comes out of SetUp with hooks that approve these tables. They are kept here so
  // that each case can remove one and leave the other working.
  const auto checkDDId = dsp->OnCheckDDId;
  const auto checkDetail = dsp->OnCheckDetailTable;
  struct Case {
    const char* what;
    bool master;
  } cases[] = {{"no rule for the definition", true}, {"no rule for the nested table", false}};
  // Each pass changes only what the removed hook is responsible for. With the other hook in place,
  // the refusal can be put down to the missing one.
  for (const Case& c : cases) {
    dsp->OnCheckDDId = c.master ? nullptr : checkDDId;
    dsp->OnCheckDetailTable = c.master ? checkDetail : nullptr;
    // Throws away the change that the previous case failed to apply; otherwise the second apply
    // would also carry the master's edit. In the first pass there is nothing to cancel.
    cds->CancelUpdates();
    if (c.master) {
      cds->Edit();
      cds->FieldByName(QStringLiteral("m_Name"))->SetAsString(QStringLiteral("z"));
      cds->Post();
    } else {
      lines.First();
      lines.Edit();
      lines.FieldByName(QStringLiteral("l_Qty"))->SetAsInteger(9);
      lines.Post();
    }
    EXPECT_ANY_THROW(cds->ApplyUpdates(-1)) << c.what;
  }
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _DynMst where m_Name = 'z'")).toInt(), 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _DynLines where l_Qty = 9")).toInt(), 0);

  // The definition is approved again, so the row request below can only fail at OnCanGetRecords.
  dsp->OnCheckDDId = checkDDId;
  dsp->OnCanGetRecords = [](TDynamicDSP*) { throw EAppServerError(QStringLiteral("خطاي سطح دستيابي كاربر به اطلاعات.")); };
  TPacketColumn c;
  c.Name = QStringLiteral("m_Num");
  c.DataType = TFieldType::ftInteger;
  TPacketTable row({c});
  row.SetValue(row.AppendRow(), 0, conn->scalar(QStringLiteral("select m_Num from _DynMst")).toInt());
  QString owner = QStringLiteral("<RQST>%1</RQST>").arg(mstDD(26));
  // Unlike a client's open, this direct call does not throw: the answer is empty, and the message
  // comes back in the ErrStr attribute of the owner text.
  EXPECT_TRUE(broker->AS_RowRequest(QString::fromLatin1(TheDSPName), row.Encode(), 0, owner).isEmpty());
  EXPECT_TRUE(Attr(owner, QStringLiteral("ErrStr")).contains(QStringLiteral("خطاي سطح دستيابي"))) << owner.toStdString();
}

TEST_P(DynamicDSPTest, ServerSearchFindsARowOnALaterPage) {
  seed(10000, 0);
  // With 100 rows to a page, the 10000 masters make 100 pages, of which one is loaded.
  auto cds = openCDS(mstDD(26), 100);
  EXPECT_EQ(cds->GetTotalRecCount(), 10000);
  QStringList sent;
  // Records the requests as they are sent, so the test can check which record the page was asked
  // from.
  cds->OrvaBeforeGetRecords = [&](TOrvaCDS*, TDOMDocument& req) { sent << XMLWireText(req.documentElement()); };
  auto field = [&](const char* name) { return cds->Fields().IndexOf(cds->FieldByName(QString::fromLatin1(name))); };

  // The code is on page 99: not among the loaded rows, found by the server.
  TOrvaCDSLocateInf L;
  // The search looks in m_Code and needs the number both as a value and as text. Code 9876 lies on
  // page (9876 - 1) / 100 + 1 = 99, which starts at record 98 * 100 + 1 = 9801, the RecNo checked
  // below.
  L.Active = true;
  L.FieldIndex = L.DisplayFieldIndex = field("m_Code");
  L.IntValue = 9876;
  L.ValueText = L.DisplayText = QStringLiteral("9876");
  ASSERT_TRUE(cds->SearchAndTell(false, L));
  EXPECT_EQ(cds->Page, 99);
  EXPECT_EQ(fieldInt(*cds, "m_Code"), 9876);
  EXPECT_EQ(Attr(sent.last(), "RecNo"), "9801");

  // A name that starts with m987: page 10 first, then again on page 99.
  TOrvaCDSLocateInf N;
  // The text is given as "M987" while the names begin with a small m, so the comparison must
  // ignore case on both backends. Matches are m987 on page 10 and m9870 to m9879 on page 99.
  N.Active = true;
  N.FieldIndex = N.DisplayFieldIndex = field("m_Name");
  N.MatchKind = 2;
  N.Operator = 6;
  N.ValueText = N.DisplayText = QStringLiteral("M987");
  cds->GotoPage(3);
  ASSERT_TRUE(cds->Search(false, N));  // scope 0 on page 3 asks the server from the first record
  EXPECT_EQ(fieldStr(*cds, "m_Name"), QStringLiteral("m987"));
  EXPECT_EQ(cds->Page, 10);
  ASSERT_TRUE(cds->Search(true, N));
  EXPECT_EQ(fieldStr(*cds, "m_Name"), QStringLiteral("m9870"));
  EXPECT_EQ(cds->Page, 99);
  // Nine further steps lead from m9870 to m9879 without leaving the page, which shows that a
  // continued search starts after the current row and skips none.
  for (int k = 9871; k <= 9879; ++k)
    ASSERT_TRUE(cds->Search(true, N));
  EXPECT_EQ(cds->Page, 99);
  EXPECT_EQ(fieldStr(*cds, "m_Name"), QStringLiteral("m9879"));
  // There is no match after m9879. SearchAndTell then shows a message, the only one so far, since
  // the successful call at the start showed none.
  EXPECT_FALSE(cds->SearchAndTell(true, N));
  EXPECT_EQ(host.Shown.size(), 1);
  // Backward from there: the last row before it that starts so.
  N.Scope = 2;
  ASSERT_TRUE(cds->Search(true, N));
  EXPECT_EQ(fieldStr(*cds, "m_Name"), QStringLiteral("m9878"));

  // One more than the highest code, so neither the loaded rows nor the server can have it.
  L.IntValue = 10001;
  L.ValueText = QStringLiteral("10001");
  EXPECT_FALSE(cds->Search(false, L));
}

// The broker with a budget opened around each call, as the HTTP endpoint
// opens one.
class TBudgetedBroker : public IAppServer {
 public:
  // Keeps a reference to the inner broker, which must outlive this object, and its own copy of the
  // limits.
  TBudgetedBroker(IAppServer& inner, const TCallLimits& limits) : inner_(inner), limits_(limits) {}
  int Calls = 0;
  QByteArray AS_GetRecords(const QString& p, int count, int& recsOut, int options, const QString& text,
                           QByteArray& params, QString& owner) override {
    // The scope ends with the function, so each call starts with the full budget. That is what
    // lets a page be completed by several calls although one call could not hold it.
    TCallBudgetScope budget(limits_);
    ++Calls;
    return inner_.AS_GetRecords(p, count, recsOut, options, text, params, owner);
  }
  TPacketTable AS_GetRecordsTable(const QString& p, int count, int& recsOut, int options, const QString& text,
                                  QByteArray& params, QString& owner) override {
    // The table form of the read gets the same budget as the encoded one, so the limit holds
    // whichever of the two a client calls.
    TCallBudgetScope budget(limits_);
    ++Calls;
    return inner_.AS_GetRecordsTable(p, count, recsOut, options, text, params, owner);
  }
  QByteArray AS_ApplyUpdates(const QString& p, const QByteArray& delta, int maxErrors, int& errorCount,
                             QString& owner) override {
    // Writes and the remaining requests are passed on under a budget of their own too, so the
    // wrapper behaves alike for the whole interface.
    TCallBudgetScope budget(limits_);
    return inner_.AS_ApplyUpdates(p, delta, maxErrors, errorCount, owner);
  }
  QVariant AS_DataRequest(const QString& p, const QVariant& data) override {
    TCallBudgetScope budget(limits_);
    return inner_.AS_DataRequest(p, data);
  }
  QByteArray AS_RowRequest(const QString& p, const QByteArray& row, int requestType, QString& owner) override {
    TCallBudgetScope budget(limits_);
    return inner_.AS_RowRequest(p, row, requestType, owner);
  }

 private:
  IAppServer& inner_;
  TCallLimits limits_;
};

// A page of masters whose lines the server cannot answer in one call
// within its budget comes in several calls, each from the first master the
// one before left out; the page is whole, its masters and lines those of a
// read without a budget, and the page after it starts where it should. A
// page the server can answer whole takes one call.
TEST_P(DynamicDSPTest, APageTheServerEndsEarlyIsReadOnUntilItIsWhole) {
  seed(300, 3);
  // Read through the plain broker, without a budget, as the reference for both cases.
  auto all = openCDS(mstDD(26));
  const QStringList want = masterRows(*all);
  ASSERT_EQ(want.size(), 300);
  // Page 1 needs 250 masters and 750 lines, 1000 rows in all. That fits into 100000 but not into
  // 800, so the second case has to be answered in parts. Page 2 has 50 masters and 150 lines, 200
  // rows, and fits either way.
  struct Case {
    qint64 rows;  // the budget of a call: each master a row, each line one
    bool several;  // page 1 takes several calls
  } cases[] = {{100000, false}, {800, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    TCallLimits limits;
    limits.MaxAnswerRows = c.rows;
    // Declared before the dataset that points at it, so it is destroyed after it.
    TBudgetedBroker budgeted(*broker, limits);
    // Set up by hand instead of through openCDS, because the dataset must use the budgeted broker
    // and the recording hook has to be in place before Open sends its first request.
    auto cds = std::make_unique<TDefCDS>();
    cds->Name = QStringLiteral("DefCDS");
    cds->DD = mstDD(26);
    cds->AppServer = &budgeted;
    cds->ProviderName = QString::fromLatin1(TheDSPName);
    cds->PacketRecords = 250;
    QStringList recNos;
    cds->OrvaBeforeGetRecords = [&](TOrvaCDS*, TDOMDocument& req) {
      recNos << Attr(XMLWireText(req.documentElement()), "RecNo");
    };
    cds->Open();
    // A copy taken right after Open, so it holds only the requests of page 1 and not those of the
    // page change below.
    const QStringList opened = recNos;
    EXPECT_EQ(cds->RecordCount(), 250);
    // Page size, total and page count must not be taken from a shortened answer: they stay 250,
    // 300 and 2, since 300 rows at 250 a page need a second page.
    EXPECT_EQ(cds->PacketRecCount, 250);
    EXPECT_EQ(masterRows(*cds), want.mid(0, 250));
    EXPECT_EQ(cds->GetTotalRecCount(), 300);
    EXPECT_EQ(cds->GetPageCount(), 2);
    if (c.several) {
      // More than one request proves that the budget really cut the answer; without this the case
      // could pass without testing the continuation.
      ASSERT_GT(opened.size(), 1);
      EXPECT_EQ(opened.front(), "1");
      // Each start must lie strictly after the one before. An equal number would mean that a call
      // brought no new master and the reading could go on forever.
      for (int i = 1; i < opened.size(); ++i)
        EXPECT_GT(opened[i].toInt(), opened[i - 1].toInt()) << opened.join(' ').toStdString();
    } else {
      EXPECT_EQ(opened, QStringList{"1"});
    }
    // Page 2 begins at record 250 + 1, counted from the page size and not from the number of calls
    // that page 1 took.
    cds->GotoPage(2);
    EXPECT_EQ(recNos.last(), "251");
    EXPECT_EQ(masterRows(*cds), want.mid(250));
  }
}

// Parameterised tests run only once they are instantiated. This creates them for the backends;
// without it the TEST_P cases above would not be run.
VIVUR_DB_BACKENDS(DynamicDSPTest);

}  // namespace
