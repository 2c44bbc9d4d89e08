// A client dataset with the extras that binding and the send-time clauses
// ask of the system's client dataset, recording what it is given.
#pragma once

#include "core/DataSetDef.h"
#include "platform/data/ClientDataSet.h"

#include <utility>
#include <vector>

// Stands in for the system's dataset in binding tests. Most overrides only store what they are
// given in the public fields below, where a test reads it. The stored field pointers are not
// owned.
class THostDataSet : public TClientDataSet, public IDefBoundDataSet {
 public:
  bool UsedInPrint() const override { return usedInPrint; }
  void SetUsedInPrint(bool v) override { usedInPrint = v; }
  bool DecideEventsEnabled() const override { return decideEnabled; }
  void AddCalcFieldDef(TField* f, TDDField* d) override { calcList.emplace_back(f, d); }
  void AddDecideFieldDef(TField* f, TDDField* d) override { decideList.emplace_back(f, d); }
  std::unique_ptr<TAggregateField> NewAggField() override { return std::make_unique<TAggregateField>(); }
  void AttachRunningAggregate(TAggregateField* f, const QString& expr, bool count) override {
    runningField = f;
    runningExpr = expr;
    runningCount = count;
  }
  // Nested datasets are hosts as well, so the details record their calls in the same way.
  std::unique_ptr<TClientDataSet> NewNestedDataSet() override { return std::make_unique<THostDataSet>(); }
  const TRuntimeClauses& RuntimeOverrides() const override { return overrides; }
  // Copies the clauses before clearing the overrides, which stays right even if eff refers to the
  // overrides themselves.
  void SetRuntimeClauses(const TRuntimeClauses& eff) override {
    told = eff;
    overrides = TRuntimeClauses();
  }

  bool usedInPrint = false, decideEnabled = true;
  std::vector<std::pair<TField*, TDDField*>> calcList, decideList;
  TAggregateField* runningField = nullptr;
  QString runningExpr;
  bool runningCount = false;
  TRuntimeClauses overrides, told;
};
