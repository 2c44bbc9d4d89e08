// The write path of the dynamic datasets: the dataset built from a
// definition (it names the one table its changes go to), the tree of link
// resolvers that carries master keys into new detail rows, and the SQL
// resolver that writes every statement under the definition marker, which
// the guard triggers of the database read.
#pragma once

#include "platform/data/Resolver.h"

#include <QVariant>
#include <memory>
#include <vector>

// The dataset built from one `DSD` element. Its statement comes from the
// client and is read on the read-only connection only; its changes are
// written to TableName, never to a table its statement names.
class TOrvaADODS : public TProviderDataSet {
 public:
  TOrvaADODS() { ClientStatement = true; }
};

// One master link of a nested dataset of an apply.
struct TLinkDef {
  QString MasterFieldName;
  QString FieldName;
  QVariant Value;  // the master's value once known
};

class TLinkResolver {
 public:
  explicit TLinkResolver(TProviderDataSet* dataSet) : DataSet(dataSet) {}
  TLinkResolver(const TLinkResolver&) = delete;
  TLinkResolver& operator=(const TLinkResolver&) = delete;

  TProviderDataSet* DataSet;
  std::vector<std::unique_ptr<TLinkResolver>> Children;  // in the order of the nested definitions
  std::vector<TLinkDef> LinkDefs;

  TLinkResolver* AddChildLinkResolver(TProviderDataSet* dataSet);
  TLinkDef& AddLinkDef(const QString& masterFieldName, const QString& fieldName);
  // The resolver of a dataset: this one or a descendant, depth first.
  TLinkResolver* Find(const TProviderDataSet* dataSet);
  // The same among the descendants only.
  TLinkResolver* FindDescendant(const TProviderDataSet* dataSet);
};

// Fills the links of the new detail rows under existing masters before
// anything is written (the update-data step), level by level from top.
void FillLinksOfNewDetails(TLinkResolver& top, TDelta& delta);

class TOrvaSQLResolver : public TSQLResolver {
 public:
  using TSQLResolver::TSQLResolver;

  // Marks the connection with the apply's definition before the statement
  // (a dynamic provider's DDId); the marker stays for the apply's later
  // statements and the provider takes it back when the apply ends.
  int64_t ExecSQL(DbConnection& conn, TProviderDataSet* source, TDeltaRecord& rec,
                  const TResolverSQL& sql) override;
};
