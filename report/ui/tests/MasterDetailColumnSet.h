// The column set a master-detail print test stores: one row in the master
// band and one in the detail band, each showing its fields from the left
// column on (an empty name leaves its cell empty).
//
//   const QString dfm = MasterDetailColumnSetDfm({90, 40}, dsd_Acc, {"acc_Name", "acc_Code"},
//                                                dsd_Transes, {"tr_Desc", "tr_RemDebPos"});
#pragma once

#include "core/DataSetDef.h"
#include "platform/ui/DfmStream.h"
#include "report/ui/ZpdMetaData.h"

#include <QStringList>
#include <vector>

inline QString MasterDetailColumnSetDfm(const std::vector<double>& widths, TDataSetDef* master,
                                        const QStringList& masterFields, TDataSetDef* detail,
                                        const QStringList& detailFields, double rowHeight = 7) {
  RegisterZpdMetaDataClasses();
  auto* md = Create<TZpdMetaData>(nullptr, false);
  md->SetName(QStringLiteral("MD"));
  for (double w : widths) md->AppendColumn()->SetWidth(w);
  auto row = [&](const char* band, TDataSetDef* def, const QStringList& fields) {
    TZpdRow* r = md->Rows()->Add();
    for (int i = 0; i < md->Cols()->Count(); ++i) r->Cells()->Add();
    r->SetBandName(QString::fromLatin1(band));
    r->SetBandType(btSubDet);
    r->SetHeight(rowHeight);
    for (int i = 0; i < fields.size(); ++i) {
      if (fields[i].isEmpty()) continue;
      r->Cell(i)->SetCellContentKind(ckField);
      r->Cell(i)->SetDataSetDef(def);
      r->Cell(i)->SetFieldName(fields[i]);
    }
  };
  row("MasterBnd", master, masterFields);
  row("DetailBnd", detail, detailFields);
  const QString text = TDfmWriter().WriteRoot(md, nullptr);
  md->Free();
  return text;
}
