// The print of the address book: all the rows its parameters select, or
// only the marked ones.
#pragma once

#include "ui/framework/PrnTemplate.h"
#include "ui/framework/TreePrnIndent.h"

#include <QList>

#include <memory>

class TAddrBookCDSFrame;
class TAddrBookParams;

class TAddrBookPrnTmpl : public TSimpleTemplate, public IPrnReportVars {
  VIVUR_CLASS(TAddrBookPrnTmpl)
 public:
  // Needs facilities 29 and 38 (the refusal message and a silent abort).
  explicit TAddrBookPrnTmpl(TComponent* owner);
  // The designer's and the spreadsheet's path.
  TAddrBookPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TAddrBookPrnTmpl() override;
  // The rights as an exception, then the parameters.
  void CreateParams(TDataDef* dataDef) override;
  // The join, clauses, bound values and captions, as the list builds them.
  void PrepareQuery();
  void GetReportVariable(int id, QVariant& value) const override;
  std::unique_ptr<TAddrBookParams> Params;
};

// Prints the entries of keys in the list's order through the plain print
// dialog (its settings page alone).
void PrintAddrBookKeys(TAddrBookCDSFrame* list, const TAddrBookParams& listParams, const QList<int>& keys);
