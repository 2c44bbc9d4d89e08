// A print template of one kind stored with one column set over it, both
// described as "test", as the print designer would save them.
#pragma once

#include "platform/db/DbConnection.h"

// The template is an empty form of `templateClass`; the column set's text
// is the DFM of its model. Answers the column set's number.
inline int StoreColumnSet(DbConnection& conn, int kind, const char* templateClass, const QString& columnSetDfm) {
  DbCommand tmpl(conn, QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order, pt_Dfm) "
                                      "values ('test', ?, 1, ?) returning pt_Num"));
  tmpl.bindAll(
      {DbValue(kind), DbValue(QStringLiteral("inherited PrnTemplate: %1\nend\n").arg(QLatin1String(templateClass)))});
  const int templateNum = int(tmpl.executeReturningKey());
  DbCommand cmd(conn, QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, "
                                     "pmd_Dfm) values (?, 'test', ?, 1, ?) returning pmd_Num"));
  cmd.bindAll({DbValue(templateNum), DbValue(kind), DbValue(columnSetDfm)});
  return int(cmd.executeReturningKey());
}
