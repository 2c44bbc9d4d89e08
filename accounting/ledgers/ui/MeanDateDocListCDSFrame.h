// The list of mean-date worksheets, one row each by code; it opens a
// worksheet (TMeanDateDocCDSFrame) and starts a new one. The list is made
// stale by every save or delete of a worksheet and reads its rows again
// when it next becomes the active frame.
//
//   ShowMeanDateDocList(-1);     // from the menu; a key locates its row
#pragma once

#include "ui/framework/ReportCDSFrame.h"
#include "ui/main/MainForm.h"

class TZfdDBGrid;

inline constexpr char SMeanDateDocsCaption[] = "كاربرگهاي محاسبه رأس";

QString MeanDateFormText(const char* className);

class TMeanDateDocListCDSFrame : public TReportCDSFrame, public IStaleList {
  VIVUR_CLASS(TMeanDateDocListCDSFrame)
 public:
  TMeanDateDocListCDSFrame();
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_Docs = nullptr;

  bool Stale() const { return stale_; }
  // The worksheet under the cursor (0: none).
  int CurrentKey() const;
  void OpenCurrent();

  void MarkStale() override { stale_ = true; }
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool ExecuteReportDlg() override { return false; }
  bool PrepareReport(bool askParams) override;
  void DoCreate() override;
  void Activate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void btn_InsertClick(TObject* Sender) override;

 private:
  bool stale_ = false;
};

// Facility 831. An open list only comes forward (the key is not located).
TMeanDateDocListCDSFrame* ShowMeanDateDocList(int key);
