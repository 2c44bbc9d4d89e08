// The definition module of the detail-account screens: the detail record
// as the detail tree screen, its dialogs and the detail pickers read and
// edit it (dd_DetTree, 104), with five virtual fields that the list frame
// answers. The government fields are expanded at creation.
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>

class TDataDef;
class TDataSetDef;
class TVirtualField;

class TDetTreeDD_DM : public TDataModule {
  VIVUR_CLASS(TDetTreeDD_DM)
 public:
  explicit TDetTreeDD_DM(TComponent* owner);
  ~TDetTreeDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_DetTree = nullptr;
  TDataSetDef* dsd_DetTree = nullptr;

  void DataModuleCreate(TObject* Sender);
  void dd_DetTreeGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
};

extern TDetTreeDD_DM* DetTreeDD_DM;
