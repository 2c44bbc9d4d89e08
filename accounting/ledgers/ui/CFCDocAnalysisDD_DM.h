// The definitions of the analyses by receipt and payment instruments: the
// totals per instrument (165 account, 166 detail, 167 entity) and the lines
// grouped by instrument (168, 169, 170). The document rows (dsd_Docs) have
// no table of their own: the totals' parameters write their whole query
// (DocAnalysis.h). The lines (dsd_Transes) carry their due state, written
// by the parameters, and the client's numbering and row kind. The entity
// masters take their field group from the receipts and payments module
// when it is part of the program. Header values are asked of the
// parameters of a transaction-report frame or template, of no other.
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;
class TDDField;
class TField;

class TCFCDocAnalysisDD_DM : public TDataModule {
  VIVUR_CLASS(TCFCDocAnalysisDD_DM)
 public:
  explicit TCFCDocAnalysisDD_DM(TComponent* owner);
  ~TCFCDocAnalysisDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef *dd_CFCAccDoc = nullptr, *dd_CFCDetDoc = nullptr, *dd_CFCAccPackDoc = nullptr;
  TDataDef *dd_CFCAccTransDoc = nullptr, *dd_CFCDetTransDoc = nullptr, *dd_CFCAccPackTransDoc = nullptr;
  TDataSetDef *dsd_Acc = nullptr, *dsd_Det = nullptr, *dsd_AccPack = nullptr;
  TDataSetDef *dsd_AccTr = nullptr, *dsd_DetTr = nullptr, *dsd_AccPackTr = nullptr;
  TDataSetDef *dsd_Docs = nullptr, *dsd_Transes = nullptr;
  TDataSetDef *dsd_AccDocs = nullptr, *dsd_DetDocs = nullptr, *dsd_AccPackDocs = nullptr;
  TDataSetDef *dsd_AccTranses = nullptr, *dsd_DetTranses = nullptr, *dsd_AccPackTranses = nullptr;

  void DataModuleCreate(TObject* Sender);
  // "فاقد مدرك" / "مدرك شماره n" and their other-language texts.
  void tr_CFCDocNumStrCalc(TField* Field, TDDField* FieldDef);
  void tr_CFCDocNumOtherStrCalc(TField* Field, TDDField* FieldDef);
};

extern TCFCDocAnalysisDD_DM* CFCDocAnalysisDD_DM;

// The module; raises when the program has not made it.
TCFCDocAnalysisDD_DM& CFCDocAnalysisDD();

// Registers the module with the definition modules the program makes.
void RegisterCFCDocAnalysisDDModule();

