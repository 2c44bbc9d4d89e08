// The print of the goods-request balance (facility 237 and the kind's
// 847 + kind): the rows the screen shows, read again by the template's own
// dataset with the screen's parameters, laid out by the column set of the
// report's settings index (782-784).
//
//   auto* t = Create<TInvPreBalPrnTmpl>(nullptr, ipbkCenter);
//   t->Params->Assign(frame->GetParams());
//   RunPrnTemplate(run, PrnModePrint);
#pragma once

#include "inventory/reports/ui/InvPreBalCDSFrame.h"
#include "ui/framework/PrnTemplate.h"

#include <memory>
#include <vector>

class TInvPreBalPrnTmpl : public TSimpleTemplate, public IInvBalVDataSource {
  VIVUR_CLASS(TInvPreBalPrnTmpl)
 public:
  // Requires facilities 237 and 847 + kind (the refusal and a silent
  // abort); any other kind aborts.
  TInvPreBalPrnTmpl(TComponent* owner, int kind);
  // The design only (the print designer), over a request balance
  // definition.
  TInvPreBalPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TInvPreBalPrnTmpl() override;

  std::unique_ptr<TInvPreBalRepParams> Params;

  // The kind from the definition (any other aborts), the two facilities
  // with their error.
  void CreateParams(TDataDef* dataDef) override;
  void OpenData(bool inThread) override;
  // What an export reads besides the rows: the request parameters.
  void AddExtraDataSets(std::vector<TObject*>& list);
  void GetInvBalVData(int contentId, QVariant& value) override;

  void DynCDSUseField(QString& name, QString& sql, const QString& xml, bool& changed);
  void DynCDSXLUseField(const QString& column, QString& field, QString& patField);

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};

// The print kinds 782-784 for the designers and the column-set dialog.
void RegisterInvPreBalPrintKinds();
