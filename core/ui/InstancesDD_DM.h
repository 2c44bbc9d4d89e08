// The definition module of the stored definition instances: the rows of
// _orva_Instances with their class name, as the lists of stored
// definitions show and edit them. The definition has no DDId of its own: a
// list that opens it names the DDId its rights are judged by (the
// comprehensive trial balance definitions: 460).
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;

class TInstancesDD_DM : public TDataModule {
  VIVUR_CLASS(TInstancesDD_DM)
 public:
  explicit TInstancesDD_DM(TComponent* owner);
  ~TInstancesDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_Instances = nullptr;
  TDataSetDef* dsd_Instances = nullptr;
};

// The one TInstancesDD_DM of the process (null before it is made).
extern TInstancesDD_DM* InstancesDD_DM;
