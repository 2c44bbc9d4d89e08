// Sort definitions: the user's sort order over the fields of a dataset
// definition, as the ORDER BY list of a report query, the index of a client
// dataset and a caption for report headers; and the two helpers that keep
// plain ORDER BY lists.
//
// The stored form keeps field positions (`IndexList`: position, or position
// + 10000 for descending) and, beside them, the field names (`FieldNames`).
// A definition that gains or reorders fields would otherwise sort by
// another field: a position whose field no longer carries its stored name
// is found again by name, or dropped.
#pragma once

#include "platform/ui/Registry.h"

#include <QString>
#include <vector>

class TDataSetDef;

using TSortFieldList = std::vector<int>;
constexpr int SortDescending = 10000;

class TSortDef : public TComponent {
  VIVUR_CLASS(TSortDef)
 public:
  explicit TSortDef(TComponent* owner) : TComponent(owner) {}

  // Setting the positions alone forgets the names beside them.
  const QString& IndexList() const { return indexList_; }
  void SetIndexList(const QString& v);
  // The names of the sorted fields, one per number of IndexList.
  const QString& FieldNames() const { return fieldNames_; }
  void SetFieldNames(const QString& v) { fieldNames_ = v; }
  QString Desc;

  // Sets the numbers with the names of `def`'s fields beside them.
  void SetSortList(const QString& indexList, TDataSetDef* def);
  void Assign(const TPersistent* source) override;

  // The numbers as stored; a part that is not an integer raises EConvertError.
  TSortFieldList GetFieldList() const;
  // The numbers over `def`: positions checked against the stored names,
  // numbers that name no field of `def` left out.
  TSortFieldList GetFieldList(TDataSetDef* def) const;

  QString AsOrderStr(TDataSetDef* def, bool AStatic, bool AMarkUsed) const;
  QString AsCaptionStr(TDataSetDef* def) const;
  void AsIndexFieldNames(TDataSetDef* def, QString& fieldNames, QString& descFields) const;
  void RequireFields(TDataSetDef* def) const;

 private:
  QString indexList_;
  QString fieldNames_;
};

// Appends the field to a comma-separated ORDER BY list unless an item of
// the list already sorts by it (items compared whole, without " DESC" and
// without regard to case).
void AddOrderByField(QString& list, const QString& field, bool descending);
QString MergeOrderByLists(const QString& first, const QString& second);
