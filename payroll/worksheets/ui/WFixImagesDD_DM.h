// The definition module of the persons' pictures: dd_WFixImages (422),
// whose master dsd_WFI_FixInf is the read-only personnel definition merged
// in at creation and whose detail dsd_WFI_Images holds one person's
// pictures with their creator's and last modifier's names. One module for
// the process.
//
//   TDynamicCDS ds; ds.SetDataDef(WFixImagesDD().dd_WFixImages);
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;
class TField;

inline constexpr int WFixImagesDDId = 422;

class TWFixImagesDD_DM : public TDataModule {
  VIVUR_CLASS(TWFixImagesDD_DM)
 public:
  explicit TWFixImagesDD_DM(TComponent* owner);
  ~TWFixImagesDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_WFixImages = nullptr;
  TDataSetDef *dsd_WFI_FixInf = nullptr, *dsd_WFI_Images = nullptr;

  void DataModuleCreate(TObject* Sender);
  // The read-only personnel definition merged into the master, once the
  // patterns' module is made.
  void MergeMaster();
  // The creator's or modifier's number: the joined names of that user are
  // read again; a number of no user is refused.
  void u_NumValidate(TField* Sender);

 private:
  bool masterMerged_ = false;
};

extern TWFixImagesDD_DM* WFixImagesDD_DM;
// Raises when the module was not made.
TWFixImagesDD_DM& WFixImagesDD();
void RegisterWFixImagesDDModule();
