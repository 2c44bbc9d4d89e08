/*
 * Copies master keys into the new detail rows of a delta and runs each write statement under the
 * marker of the current definition. The resolver tree is matched against the nested dataset
 * columns by dataset name, and both are walked together from the top. The tree owns its nodes but
 * only points at the datasets, so these must outlive it.
 */
#include "core/OrvaSQLResolver.h"

#include "core/DynamicDSP.h"
#include "platform/db/DbConnection.h"

// ---- link resolvers -----------------------------------------------------------------

TLinkResolver* TLinkResolver::AddChildLinkResolver(TProviderDataSet* dataSet) {
  Children.push_back(std::make_unique<TLinkResolver>(dataSet));
  return Children.back().get();
}

// The reference points into a vector, so the next AddLinkDef on this resolver may invalidate it.
TLinkDef& TLinkResolver::AddLinkDef(const QString& masterFieldName, const QString& fieldName) {
  LinkDefs.push_back(TLinkDef{masterFieldName, fieldName, QVariant()});
  return LinkDefs.back();
}

TLinkResolver* TLinkResolver::Find(const TProviderDataSet* dataSet) {
  return DataSet == dataSet ? this : FindDescendant(dataSet);
}

TLinkResolver* TLinkResolver::FindDescendant(const TProviderDataSet* dataSet) {
  for (auto& child : Children)
    if (TLinkResolver* r = child->Find(dataSet))
      return r;
  return nullptr;
}

namespace {

int columnIndex(const std::vector<TPacketColumn>& columns, const QString& name, bool dataSetColumn) {
  for (size_t i = 0; i < columns.size(); ++i)
    if ((columns[i].DataType == TFieldType::ftDataSet) == dataSetColumn &&
        columns[i].Name.compare(name, Qt::CaseInsensitive) == 0)
      return int(i);
  return -1;
}

// Fills one level and then descends, but only below unmodified rows. A parent passed in is
// therefore an existing, unchanged master; the top level has none and gets no links.
void walkLevel(TLinkResolver& level, const std::vector<TPacketColumn>& columns, std::vector<TDeltaRow>& rows,
               const TDeltaRow* parent, const std::vector<TPacketColumn>* parentColumns) {
  for (TDeltaRow& row : rows) {
    if (parent && row.Status == TUpdateStatus::usInserted) {
      for (const TLinkDef& def : level.LinkDefs) {
        const int m = columnIndex(*parentColumns, def.MasterFieldName, false);
        const int f = columnIndex(columns, def.FieldName, false);
        if (m < 0 || f < 0)
          continue;
        const QVariant v = parent->Current(m);
        // A master without a value gives nothing, and a link the client set to a non-null value
        // stays as it is.
        if (!v.isValid() || v.isNull() || (row.IsChanged(f) && !row.Current(f).isNull()))
          continue;
        // New and Changed may be shorter than the column list, so both must grow before they are
        // indexed by f.
        row.New.resize(std::max(row.New.size(), columns.size()));
        row.Changed.resize(std::max(row.Changed.size(), columns.size()), 0);
        row.New[size_t(f)] = v;
        row.Changed[size_t(f)] = 1;
      }
    }
    if (row.Status != TUpdateStatus::usUnmodified)
      continue;
    for (auto& child : level.Children) {
      const int col = columnIndex(columns, child->DataSet->Name, true);
      if (col < 0)
        continue;
      for (auto& [c, detailRows] : row.Details)
        if (c == col)
          walkLevel(*child, columns[size_t(col)].Children, detailRows, &row, &columns);
    }
  }
}

}  // namespace

void FillLinksOfNewDetails(TLinkResolver& top, TDelta& delta) {
  walkLevel(top, delta.Columns, delta.Rows, nullptr, nullptr);
}

// ---- resolver ---------------------------------------------------------------------------

int64_t TOrvaSQLResolver::ExecSQL(DbConnection& conn, TProviderDataSet* source, TDeltaRecord& rec,
                                  const TResolverSQL& sql) {
  // Only a TDynamicDSP carries a DDId; under another provider the statement runs without touching
  // the marker.
  if (auto* dyn = dynamic_cast<TDynamicDSP*>(&Provider()))
    conn.setContextInfo(dyn->DDId);
  return TSQLResolver::ExecSQL(conn, source, rec, sql);
}
