// The goods and services list report's definition module: dd_MatList
// (239), every goods item with its complete information, the warehouse the
// report is asked for joined at run time (the item's own relation, or a
// group above it related to the warehouse) with the item's place in it.
// One module for the process, made at start after the shared groups.
//
//   TDataSetDef* d = MatListDD_DM->dsd_MatList;
//   d->FindJoinTable("_MatStock mst")->JoinExp = "...";   // the warehouse
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;

inline constexpr int MatListReportKind = 456;

class TMatListDD_DM : public TDataModule {
  VIVUR_CLASS(TMatListDD_DM)
 public:
  explicit TMatListDD_DM(TComponent* owner);
  ~TMatListDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_MatList = nullptr;
  TDataSetDef* dsd_MatList = nullptr;

  void DataModuleCreate(TObject* Sender);
};

extern TMatListDD_DM* MatListDD_DM;
// Raises when the module was not made.
TMatListDD_DM& RequireMatListDD();
