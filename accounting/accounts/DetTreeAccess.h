// The inner detail accounts in memory, as TAccTreeAccess keeps the inner
// accounts: the grouped multi-level balance and the table report find a
// leaf detail's ancestors, their names and inherited relation codes here.
#pragma once

#include "client/TreeAccess.h"

class TClientDataSet;

class TDetTreeAccessInf : public TBaseAccDetTreeAccessInf {};

class TDetTreeAccess : public TBaseAccDetTreeAccess {
 public:
  // The request dataset that runs the query; it is not owned.
  explicit TDetTreeAccess(TClientDataSet* requestDataSet) : ds_(requestDataSet) {}
  TDataSet* GetDataSet() override;
  void PrepareQuery() override;
  TTreeAccessInf* CreateInf() override;

 private:
  TClientDataSet* ds_;
};
