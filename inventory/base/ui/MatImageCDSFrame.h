// The picture of one goods item or service, on its tab of the goods
// information: the picture stretched in a scroll box, loaded from a file,
// pasted or cleared through the picture's own menu, and written with "ذخيره"
// (facility 1155; only the picture column travels). The server refuses a
// picture above its size limit; its text is shown and the change stays
// pending for the user to mend or drop with "لغو".
//
//   auto* f = Create<TMatImageCDSFrame>();
//   f->SetMatKey(key);
//   if (f->PrepareReport(false)) ...          // read, no dialog
#pragma once

#include "ui/framework/ReportCDSFrame.h"

class TBitBtn;
class TPanel;
class TScrollBox;
class TZfdDBImage;

inline constexpr int FacMatImageEdit = 1155;

class TMatImageCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TMatImageCDSFrame)
 public:
  TMatImageCDSFrame();
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  int MatKey = 0;
  TScrollBox* sb_Image = nullptr;
  TZfdDBImage* img_Main = nullptr;
  TPanel* pnl_Buttons = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void SetMatKey(int key) { MatKey = key; }
  void btn_OKClick(TObject* Sender);
  void btn_CancelClick(TObject* Sender);

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool PrepareReport(bool askParams) override;
  void DoCreate() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
};
