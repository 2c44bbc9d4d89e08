// A window of a definition's ordered rows: the rows passed over go after
// the limit as both backends read it, and only a built select that reads a
// limited window may pass rows over.
#include "core/DynamicDSP.h"
#include "platform/data/AppServer.h"
#include "platform/xml/DOMDocument.h"

#include <gtest/gtest.h>

namespace {

QString statementOf(const char* dsdXml, DbBackend backend) {
  TDynamicDSP dsp;
  dsp.SetDialect(DbDialect::forBackend(backend));
  TDOMDocument d;
  EXPECT_TRUE(d.loadXML(QString::fromUtf8(dsdXml))) << dsdXml;
  return dsp.BuildStatement(d.documentElement());
}

}  // namespace

TEST(DynamicDSPWindow, RowsPassedOverFollowTheLimit) {
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    EXPECT_EQ(statementOf("<DSD TableName=\"t\" TopRecCount=\"100\" SkipRecCount=\"200\" OrderByClause=\"a, b\">"
                          "<FDS><FD FieldName=\"a\"/></FDS></DSD>",
                          b)
                  .toStdString(),
              "select a from t    order by a, b LIMIT 100 OFFSET 200");
    // Nothing passed over: the plain limit.
    EXPECT_EQ(
        statementOf("<DSD TableName=\"t\" TopRecCount=\"5\"><FDS><FD FieldName=\"a\"/></FDS></DSD>", b).toStdString(),
        "select a from t LIMIT 5    ");
  }
}

TEST(DynamicDSPWindow, OnlyALimitedBuiltSelectPassesRowsOver) {
  for (const char* dsd : {
           // No limit: the rows after the window would all be read.
           "<DSD TableName=\"t\" SkipRecCount=\"10\"><FDS><FD FieldName=\"a\"/></FDS></DSD>",
           // A static statement or a postfix ends where the offset would go.
           "<DSD TableName=\"t\" TopRecCount=\"5\" SkipRecCount=\"10\" StaticSQL=\"select a from t\"/>",
           "<DSD TableName=\"t\" TopRecCount=\"5\" SkipRecCount=\"10\" SQLPostfix=\"order by a\">"
           "<FDS><FD FieldName=\"a\"/></FDS></DSD>",
           "<DSD TableName=\"t\" TopRecCount=\"5\" SkipRecCount=\"-1\"><FDS><FD FieldName=\"a\"/></FDS></DSD>",
       })
    EXPECT_THROW(statementOf(dsd, DbBackend::SQLite), EAppServerError) << dsd;
  EXPECT_ANY_THROW(
      statementOf("<DSD TableName=\"t\" TopRecCount=\"5\" SkipRecCount=\"1; drop\">"
                  "<FDS><FD FieldName=\"a\"/></FDS></DSD>",
                  DbBackend::SQLite));
}
