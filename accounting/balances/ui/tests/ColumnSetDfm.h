// A print's column set written as the print designer stores it: rows of
// report variables spanning the page, or of a dataset's fields in the
// columns, each on its band. Without the test framework, so that the
// benchmarks can store column sets too.
#pragma once

#include "core/DataSetDef.h"
#include "platform/ui/DfmStream.h"
#include "report/ui/ZpdMetaData.h"

#include <vector>

namespace balprint {

// One row of a column set: on `band`, the report variables (one row each,
// spanning the page) or the fields of `dsd` in the columns (an empty name
// leaves its column empty), each with `agg` (a footer's sums).
struct Row {
  const char* band;
  TZpdMetaDataBandType type;
  TDataSetDef* dsd;
  std::vector<const char*> fields;
  std::vector<int> variables;
  TZpdMDAggOp agg = paoNone;
};

inline QString ColumnSetDfm(const std::vector<double>& widths, const std::vector<Row>& rows) {
  RegisterZpdMetaDataClasses();
  auto* md = Create<TZpdMetaData>(nullptr, false);
  md->SetName(QStringLiteral("MD"));
  for (double w : widths)
    md->AppendColumn()->SetWidth(w);
  auto add = [&](const Row& spec) {
    TZpdRow* r = md->Rows()->Add();
    for (int i = 0; i < md->Cols()->Count(); ++i)
      r->Cells()->Add();
    r->SetBandName(QString::fromLatin1(spec.band));
    r->SetBandType(spec.type);
    r->SetHeight(6);
    return r;
  };
  for (const Row& spec : rows) {
    for (int v : spec.variables) {
      TZpdRow* r = add(spec);
      r->Cell(0)->SetCellContentKind(ckVField);
      r->Cell(0)->SetContentId(v);
      r->Cell(0)->SetDataSetDef(spec.dsd);
      r->Cell(0)->SetColSpan(int(widths.size()));
    }
    if (spec.fields.empty())
      continue;
    TZpdRow* r = add(spec);
    for (size_t i = 0; i < spec.fields.size() && i < widths.size(); ++i) {
      if (!*spec.fields[i])
        continue;
      r->Cell(int(i))->SetCellContentKind(ckField);
      r->Cell(int(i))->SetAggOp(spec.agg);
      r->Cell(int(i))->SetDataSetDef(spec.dsd);
      r->Cell(int(i))->SetFieldName(QString::fromLatin1(spec.fields[i]));
    }
  }
  const QString text = TDfmWriter().WriteRoot(md, nullptr);
  md->Free();
  return text;
}

}  // namespace balprint
