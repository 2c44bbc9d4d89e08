// What a sales document (proforma, contract, invoice, return, adjustment)
// offers the description managers: its header fields by logical name, its
// header and main lines datasets, its class, and the conditions that pick
// the rules applying to it. The sales documents' editors implement it.
#pragma once

#include <QString>

class TClientDataSet;
class TDataSet;
class TField;

// Sales document classes.
enum TSalesDocClass { sdcProforma = 0, sdcContract = 1, sdcInvoice = 2, sdcReturn = 3, sdcAdjustment = 4 };

// Rule kinds whose conditions a document builds.
inline constexpr int SalesTransDescRuleKind = 3;

class TSDDataProvider {
 public:
  virtual ~TSDDataProvider() = default;
  // The header field of a logical item (Num, Series, Date, ContractKey, ...).
  // A missing optional item gives null; a missing required one raises.
  virtual TField* GetField(const QString& name, bool optional = false) = 0;
  virtual TDataSet* GetHeaderDataSet() = 0;
  virtual TClientDataSet* GetMainLinesDataSet() = 0;
  virtual int GetSalesDocClass() = 0;
  // SQL conditions on the rules of a kind (3: the sales line description
  // rules) from the document's location, representative and agent; empty
  // when the document sets none. They run only in read-only statements.
  virtual QString BuildRuleConditions(int ruleKind) = 0;
};
