// The definitions of the mean-date worksheets (DDId 387): the list of
// worksheets (dd_MeanDateDocs) and one worksheet with its lines
// (dd_SingleMeanDateDoc). A line is stored as its voucher line's key and the
// kind of its effective date; every column of the voucher line comes read
// only from the shared definitions of a complete voucher line and of its
// instrument, its voucher being the line's own (tr_OrgArtKey). The
// effective date and the computed columns are the calculator's
// (MeanDateDocCalcer.h), never sent back, and only code changes the kind. TMeanDateDocParams is the
// parameter object of the worksheet's screen and print.
#pragma once

#include "platform/ui/Forms.h"
#include "ui/framework/ReportCDSFrame.h"

class TDataDef;
class TDataSetDef;

class TMeanDateDD_DM : public TDataModule {
  VIVUR_CLASS(TMeanDateDD_DM)
 public:
  explicit TMeanDateDD_DM(TComponent* owner);
  ~TMeanDateDD_DM() override;
  QStringList DfmResources() const override;

  TDataSetDef* dsd_MeanDateDocs = nullptr;
  TDataSetDef* dsd_SingleMeanDateDoc = nullptr;
  TDataSetDef* dsd_MeanDateDocLines = nullptr;
  TDataDef* dd_MeanDateDocs = nullptr;
  TDataDef* dd_SingleMeanDateDoc = nullptr;

  void DataModuleCreate(TObject* Sender);
  // The ellipsis of mdl_EffDate (a grid column or a data-aware edit): one
  // of the line's dates becomes its effective date.
  void mdl_EffDateEditBtnClick(TObject* Sender);

 private:
  void AddTransFields();
};

extern TMeanDateDD_DM* MeanDateDD_DM;

// The screen kinds of the worksheets.
enum : int { MeanDateDocListKind = 744, MeanDateDocDlgKind = 745, MeanDateDocKind = 746 };

// Registers the module with the definition modules the program makes.
void RegisterMeanDateDDModule();

class TMeanDateDocParams : public TReportParams {
 public:
  // The worksheet's key is -1 while a new one is set up.
  TMeanDateDocParams();
  int Key = -1;
  int HeaderFormNum = 0;
  int PrnLayoutNum = 0;
  void Assign(const TMeanDateDocParams& other);
  bool IsNew() const { return Key == -1; }
  // The definition selects the worksheet of the key.
  void SetMasterWhere(TDataSetDef* dsd) const;
};
