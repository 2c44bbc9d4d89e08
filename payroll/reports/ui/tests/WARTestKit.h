// What the aggregated report's tests share: a report dataset with the
// fields the report's definition gives (the agr_ fields, one level-data
// field per level and the columns' afld_ fields).
#pragma once

#include "payroll/reports/ui/WARCalcer.h"
#include "platform/data/ClientDataSet.h"

#include <memory>

inline std::unique_ptr<TClientDataSet> warReportDataSet(int levels, int columns) {
  auto ds = std::make_unique<TClientDataSet>();
  for (const char* n : {"fi_Key", "agr_Order", "agr_LevelNum", "agr_Kind"})
    ds->FieldDefs().Add(QLatin1String(n), TFieldType::ftInteger);
  for (const char* n : {"agr_KindStr", "agr_Code", "agr_Name", "agr_CodeName", "agr_OName", "agr_PrevLvlCode",
                        "agr_PrevLvlName", "agr_PrevLvlCodeName", "agr_LvlCodePath", "agr_LvlNamePath"})
    ds->FieldDefs().Add(QLatin1String(n), TFieldType::ftWideString, 500);
  ds->FieldDefs().Add(QStringLiteral("agr_LineSum"), TFieldType::ftFloat);
  for (int i = 0; i < levels; ++i)
    ds->FieldDefs().Add(TWARCalcer::LevelDataFieldName(i), TFieldType::ftInteger);
  for (int i = 0; i < columns; ++i)
    ds->FieldDefs().Add(QStringLiteral("afld_%1").arg(i), TFieldType::ftFloat);
  ds->CreateDataSet();
  return ds;
}
