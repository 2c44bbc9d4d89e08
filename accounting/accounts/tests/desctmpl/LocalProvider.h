// A sales document held in two local datasets (header and main lines), with
// the header's logical items as field names, for the description managers.
#pragma once

#include "accounting/accounts/ui/SDDataProvider.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

#include <QVariant>
#include <vector>

struct TFieldValue {
  const char* Name;
  TFieldType Type;
  QVariant Value;
};

// Opens `ds` with the fields given and one row of their values.
inline void OpenWithRow(TClientDataSet& ds, const std::vector<TFieldValue>& fields) {
  ds.Close();
  ds.FieldDefs().Clear();
  for (const TFieldValue& f : fields)
    ds.FieldDefs().Add(QString::fromLatin1(f.Name), f.Type, f.Type == TFieldType::ftWideString ? 255 : 0);
  ds.CreateDataSet();
  ds.Append();
  for (const TFieldValue& f : fields)
    ds.FieldByName(QString::fromLatin1(f.Name))->SetValue(f.Value);
  ds.Post();
}

// Appends a row with these values (other fields null).
inline void AddRow(TClientDataSet& ds, const std::vector<std::pair<const char*, QVariant>>& values) {
  ds.Append();
  for (const auto& [name, value] : values)
    ds.FieldByName(QString::fromLatin1(name))->SetValue(value);
  ds.Post();
}

class TLocalProvider : public TSDDataProvider {
 public:
  TClientDataSet Header, Lines;
  int DocClass = sdcInvoice;
  QString Conditions;

  TField* GetField(const QString& name, bool optional) override {
    TField* f = Header.Active() ? Header.FindField(name) : nullptr;
    if (!f && !optional)
      throw Exception(QStringLiteral("no header item %1").arg(name));
    return f;
  }
  TDataSet* GetHeaderDataSet() override { return &Header; }
  TClientDataSet* GetMainLinesDataSet() override { return &Lines; }
  int GetSalesDocClass() override { return DocClass; }
  QString BuildRuleConditions(int) override { return Conditions; }
};
