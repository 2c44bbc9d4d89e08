// The definition module of a detail's note and standard descriptions
// (dd_DetAux, 115): the detail's code, names and department shown, only the
// note and the descriptions written.
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>

class TDataDef;
class TDataSetDef;
class TVirtualField;

class TDetAuxDD_DM : public TDataModule {
  VIVUR_CLASS(TDetAuxDD_DM)
 public:
  explicit TDetAuxDD_DM(TComponent* owner);
  ~TDetAuxDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_DetAux = nullptr;
  TDataSetDef* dsd_DetAux = nullptr;

  void DataModuleCreate(TObject* Sender);
  void dd_DetAuxGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
};

extern TDetAuxDD_DM* DetAuxDD_DM;
