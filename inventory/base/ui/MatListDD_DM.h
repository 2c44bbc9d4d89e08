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

class TClientDataSet;
class TComponent;
class TDataDef;
class TDataSetDef;
class TVirtualField;

inline constexpr int MatListReportKind = 456;

// The screen or print whose parameters answer the report values 300 to 304.
class IMatListVDataSource {
 public:
  virtual ~IMatListVDataSource() = default;
  virtual QVariant GetMatListVData(int contentId) const = 0;
};

class TMatListDD_DM : public TDataModule {
  VIVUR_CLASS(TMatListDD_DM)
 public:
  explicit TMatListDD_DM(TComponent* owner);
  ~TMatListDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_MatList = nullptr;
  TDataSetDef* dsd_MatList = nullptr;

  void DataModuleCreate(TObject* Sender);
  void dd_MatListGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_MatListGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  // A statement over the list's FROM clause (written, as the definitions
  // are, in the definitions' SQL) read into rows through dd_MatList: the
  // server translates it for its backend and checks the list's right.
  void ReadStatement(const QString& sql, TClientDataSet* rows);
};

extern TMatListDD_DM* MatListDD_DM;
// Raises when the module was not made.
TMatListDD_DM& RequireMatListDD();
