// The voucher split report's definition: dd_ArtSplit (389, form and
// column-set kind 781) over dsd_ArtSplit, the voucher headers of the voucher
// list joined to the lines sub-select _MainSQ and grouped by voucher. The
// five column prefix fields become the designed columns (ArtSplitParams.h);
// the row sum, line count and row kind fields follow.
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>

class TDataDef;
class TDataSetDef;
class TVirtualField;

class TArtSplitDD_DM : public TDataModule {
  VIVUR_CLASS(TArtSplitDD_DM)
 public:
  explicit TArtSplitDD_DM(TComponent* owner);
  ~TArtSplitDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_ArtSplit = nullptr;
  TDataSetDef* dsd_ArtSplit = nullptr;

  // Merges the voucher headers without the line-count join, makes every
  // field optional and keeps the headers' sub-selects out of the GROUP BY.
  void DataModuleCreate(TObject* Sender);
};

extern TArtSplitDD_DM* ArtSplitDD_DM;

// Registers the module after the voucher modules whose headers it merges.
void RegisterArtSplitDDModule();

// The virtual fields, answered by a TArtSplitCDSFrame or TArtSplitPrnTmpl
// that owns the component (directly or further up).
void dd_ArtSplitGetVDataInFrame(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value);
void dd_ArtSplitGetVDataInTmpl(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value);
