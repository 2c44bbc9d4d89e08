// The definition module of an account's note and standard descriptions
// (dd_AccAux, 114): the account's code and department shown; its names,
// other code, government fields and tags, note and descriptions written.
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>

class TDataDef;
class TDataSetDef;
class TVirtualField;

class TAccAuxDD_DM : public TDataModule {
  VIVUR_CLASS(TAccAuxDD_DM)
 public:
  explicit TAccAuxDD_DM(TComponent* owner);
  ~TAccAuxDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_AccAux = nullptr;
  TDataSetDef* dsd_AccAux = nullptr;

  void DataModuleCreate(TObject* Sender);
  void dd_AccAuxGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
};

extern TAccAuxDD_DM* AccAuxDD_DM;
