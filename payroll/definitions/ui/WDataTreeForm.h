// The designers' data tree for payroll screens and prints: a payroll
// dataset definition's columns hung as the payroll field tree
// (WFieldTreeMaker.h), found by their descriptions, the selected one's
// description shown under the tree. The payroll form and print definition
// dialogs make it their data tree; any other definition is listed as the
// plain data tree lists it.
#pragma once

#include "designer/forms/ui/DataTree.h"

class TBevel;

class TWDataTreeForm : public TDataTreeForm {
  VIVUR_CLASS(TWDataTreeForm)
 public:
  TWDataTreeForm(TComponent* owner, TDataDef* dataDef);
  void AfterConstruction() override;

  TBevel* bvl_WField = nullptr;
  TLabel* lbl_WField = nullptr;

  void FillTree(TTreeNode* node, TDataSetDef* dataSetDef) override;
  bool NodeMatches(TTreeNode* node, const QString& pattern) override;
  // A payroll column's description, else the node's caption.
  static QString NodeText(const TTreeNode* node);
  void trv_DataChange(TTreeNode* node);
};
