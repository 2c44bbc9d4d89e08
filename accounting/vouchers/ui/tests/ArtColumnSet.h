// A stored column set of a voucher print kind for the print tests: the
// header's number and description, and the given line fields, each in a
// column of its own, under a template with no design of its own.
#pragma once

#include "core/DataSetDef.h"
#include "platform/db/DbConnection.h"
#include "platform/ui/DfmStream.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/StoredColumnSet.h"

#include <QStringList>
#include <algorithm>

inline int InsertArtColumnSet(DbConnection& conn, int kind, TDataSetDef* header, TDataSetDef* lines,
                              const QStringList& lineFields) {
  RegisterZpdMetaDataClasses();
  auto* md = Create<TZpdMetaData>(nullptr, false);
  md->SetName(QStringLiteral("MD"));
  for (int i = 0; i < std::max<int>(2, int(lineFields.size())); ++i)
    md->AppendColumn()->SetWidth(30);
  auto row = [&](const char* band, TDataSetDef* def, const QStringList& fields) {
    TZpdRow* r = md->Rows()->Add();
    for (int i = 0; i < md->Cols()->Count(); ++i)
      r->Cells()->Add();
    r->SetBandName(QString::fromLatin1(band));
    r->SetBandType(btSubDet);
    r->SetHeight(6);
    for (int i = 0; i < fields.size(); ++i) {
      r->Cell(i)->SetCellContentKind(ckField);
      r->Cell(i)->SetDataSetDef(def);
      r->Cell(i)->SetFieldName(fields[i]);
    }
  };
  row("MasterBnd", header, {QStringLiteral("art_Num"), QStringLiteral("art_Desc")});
  row("DetailBnd", lines, lineFields);
  const QString text = TDfmWriter().WriteRoot(md, nullptr);
  md->Free();
  return StoreColumnSet(conn, kind, "TMDTemplate", text);
}
