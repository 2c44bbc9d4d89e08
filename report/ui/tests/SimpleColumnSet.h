// The column set a list's print test stores: one column per field, the
// fields in the detail rows, and a header row that shows one report
// variable (its content id) in the second column.
//
//   const int num = StoreColumnSet(*conn, kind, "TSimpleTemplate",
//                                  SimpleColumnSetDfm(dsd, 107, {{"art_Desc", 80}, {"art_State", 40}}));
#pragma once

#include "platform/ui/DfmStream.h"
#include "report/ui/ZpdMetaData.h"

#include <utility>
#include <vector>

inline QString SimpleColumnSetDfm(TDataSetDef* dsd, int headerVariable,
                                  const std::vector<std::pair<const char*, double>>& columns) {
  RegisterZpdMetaDataClasses();
  auto* md = Create<TZpdMetaData>(nullptr, false);
  md->SetName(QStringLiteral("MD"));
  for (const auto& c : columns) md->AppendColumn()->SetWidth(c.second);
  auto row = [&](const char* band, TZpdMetaDataBandType type) {
    TZpdRow* r = md->Rows()->Add();
    for (int i = 0; i < md->Cols()->Count(); ++i) r->Cells()->Add();
    r->SetBandName(QString::fromLatin1(band));
    r->SetBandType(type);
    r->SetHeight(6);
    return r;
  };
  TZpdRow* hdr = row("HdrBand", btHdr);
  hdr->Cell(1)->SetCellContentKind(ckVField);
  hdr->Cell(1)->SetContentId(headerVariable);
  hdr->Cell(1)->SetDataSetDef(dsd);
  TZpdRow* det = row("DetailBand", btSubDet);
  for (int i = 0; i < int(columns.size()); ++i) {
    det->Cell(i)->SetCellContentKind(ckField);
    det->Cell(i)->SetDataSetDef(dsd);
    det->Cell(i)->SetFieldName(QString::fromLatin1(columns[size_t(i)].first));
  }
  const QString text = TDfmWriter().WriteRoot(md, nullptr);
  md->Free();
  return text;
}
