// A delta applied through the dynamic provider under a definition of one
// dataset, as a client of our own that skips the screens' checks sends it:
// the server tests of the modules' rights judge what comes back.
#pragma once

#include "client/tests/AccAppServerFixture.h"
#include "core/AccSrvErrorsU.h"
#include "core/DataDef.h"
#include "core/DynamicDSP.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"

#include <vector>

struct TApplyField {
  const char* Name;
  TFieldType Type;
  int DataType;
  int Flags;
};

// A column of a doctored delta, by name and types.
struct TApplyColumn {
  const char* Name;
  TFieldType Type;
  int DataType;
};

// The fields of the columns as an update writes them: every one in the
// update and its where clause, the first the key.
inline std::vector<TApplyField> KeyedApplyFields(const std::vector<TApplyColumn>& columns) {
  std::vector<TApplyField> fields;
  for (const TApplyColumn& c : columns)
    fields.push_back({c.Name, c.Type, c.DataType, pfInUpdate | pfInWhere | (&c == &columns.front() ? pfInKey : 0)});
  return fields;
}

// A delta of the fields' columns, without rows.
inline TDelta ApplyDeltaOf(const std::vector<TApplyField>& fields) {
  TDelta delta;
  for (const TApplyField& f : fields) {
    TPacketColumn c;
    c.Name = QString::fromLatin1(f.Name);
    c.DataType = f.Type;
    delta.Columns.push_back(c);
  }
  return delta;
}

// The refusals of one apply of the delta through the definition (its DD
// element), the failed records' and the whole call's, translated where the
// system names them; empty when all was stored. maxErrors as the client
// gives it: -1 stores every row that passes, 0 (the editors' save) nothing
// once one fails.
inline QStringList ApplyDeltaThroughDefinition(TTestAccApp& app, const QString& definition, const TDelta& delta,
                                               int maxErrors = -1) {
  QString own = QStringLiteral("<RQST _Sid=\"%1\">%2</RQST>").arg(app.Sid).arg(definition);
  QStringList out;
  int errors = 0;
  try {
    const TApplyResult r = TApplyResult::Decode(
        app.DCOMConn()->AS_ApplyUpdates(QString::fromLatin1(TheDSPName), delta.Encode(), maxErrors, errors, own));
    for (const TApplyRowResult& row : r.Rows)
      if (row.Failed)
        out << row.Message;
  } catch (const Exception& e) {
    out << e.message();
  }
  // A refusal of the whole call comes back in the owner data.
  TDOMDocument reply;
  reply.loadXML(own);
  const QString whole = GetXMLAttrStr(reply.documentElement(), QStringLiteral("ErrStr"));
  if (!whole.isEmpty())
    out << whole;
  for (QString& m : out)
    TranslateAccSrvError(m);
  return out;
}

// The same for the rows of one dataset definition of the fields given.
inline QStringList ApplyThroughDefinition(TTestAccApp& app, int ddId, const QString& dsName, const QString& table,
                                          const std::vector<TApplyField>& fields, const std::vector<TDeltaRow>& rows) {
  QString fds;
  for (const TApplyField& f : fields)
    fds += QStringLiteral("<FD FieldName=\"%1\" DataType=\"%2\" ProviderFlags=\"%3\"/>")
               .arg(QString::fromLatin1(f.Name))
               .arg(f.DataType)
               .arg(f.Flags);
  const QString definition =
      QStringLiteral(
          "<DD DDId=\"%1\" UpdateMode=\"2\"><DSD IDX=\"0\" DSName=\"%2\" TableName=\"%3\"><FDS>%4</FDS></DSD></DD>")
          .arg(ddId)
          .arg(dsName, table, fds);
  TDelta delta = ApplyDeltaOf(fields);
  delta.Rows = rows;
  return ApplyDeltaThroughDefinition(app, definition, delta);
}
