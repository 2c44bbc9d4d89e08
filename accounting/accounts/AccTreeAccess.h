// The inner accounts of the chart in memory: one read of every account with
// children, in code order, each node linked to its group. Trial balances
// and exports find an account's ancestors, their names and the relation
// code it inherits here (GetRCode) without a query per row.
//
//   TAccTreeAccess tree(app->ReqCDS());
//   tree.ReadInf();
//   int rc = tree.GetRCode(groupKey, 2, 1);   // relation code 1 at or above level 2
#pragma once

#include "client/TreeAccess.h"

class TClientDataSet;

class TAccTreeAccessInf : public TBaseAccDetTreeAccessInf {
 public:
  QString OCode;
  QString GovDesc;
  QString Shaba;
  QString GovAccCode;
};

class TAccTreeAccess : public TBaseAccDetTreeAccess {
 public:
  // The request dataset that runs the query; it is not owned.
  explicit TAccTreeAccess(TClientDataSet* requestDataSet) : ds_(requestDataSet) {}
  TDataSet* GetDataSet() override;
  void PrepareQuery() override;
  TTreeAccessInf* CreateInf() override;
  // The base's columns, then other code, government description, Shaba
  // number and government account code.
  void ReadFields(TTreeAccessInf* inf, TDataSet* dataSet) override;

 private:
  TClientDataSet* ds_;
};
