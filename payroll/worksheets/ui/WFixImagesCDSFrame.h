// The pictures of one person: the person (master row) with his pictures in
// their order (detail rows), each change applied at once; the rights and
// stamps of each picture judged by the person's department and the
// picture's creator; delete of the marked pictures with one question; a
// picture moved up or down by exchanging orders with its neighbour.
//
//   TWFixImagesCDSFrame::ShowImages(fixKey);   // facility 915
#pragma once

#include "ui/framework/ReportCDSFrame.h"

class TDataSet;
class TOrvaCDS;
class TToolButton;
class TWDeptOUParams;
class TZfdDBGrid;

struct WFixImagesRights {
  static constexpr int View = 915, Delete = 916, Insert = 917, Edit = 918, Print = 919, OtherDeptDelete = 1075,
                       OtherDeptInsert = 1076, OtherDeptEdit = 1077, OthersEdit = 1091, OthersDelete = 1092;
};

inline constexpr int WFixImagesFormKind = 837;

inline constexpr char SWFixImagesDeleteCurrent[] = "حذف تصوير تحت مکان نما";
inline constexpr char SWFixImagesDeleteMarked[] = "حذف %d تصوير علامتگذاري شده";
inline constexpr char SWFixImagesConfirmMarked[] =
    "تاييد حذف %d تصوير علامتگذاري شده.\r\rتوجه داشته باشيد كه با پاسخ مثبت به اين پرسش، تمام تصاوير علامتگذاري شده "
    "حذف خواهند شد.";

class TWFixImagesCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TWFixImagesCDSFrame)
 public:
  explicit TWFixImagesCDSFrame(int fixKey = 0);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  // The person's pictures, docked (915).
  static TWFixImagesCDSFrame* ShowImages(int fixKey, const TWDeptOUParams* depts = nullptr);

  int FixKey = 0;
  TZfdDBGrid* dbg_Images = nullptr;
  TToolButton *btn_DetMoveUp = nullptr, *btn_DetMoveDown = nullptr;

  TOrvaCDS* ImagesCDS() { return GetDetCDS(); }
  int MarkedCount() const;
  // The current picture one place up or down; nothing at the ends.
  void MoveImage(bool up);

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool PrepareReport(bool askParams) override;
  void RefreshData(bool closeOnFail) override;
  void DoCreate() override;
  void UpdateOnIdle() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  // ---- handlers ----
  void btn_DetMoveUpClick(TObject*) { MoveImage(true); }
  void btn_DetMoveDownClick(TObject*) { MoveImage(false); }
  void btn_DetDeleteMarkedClick(TObject* Sender);

 private:
  // Whether the person belongs to one of the user's departments.
  bool ownDept();
  // Whether the current picture is the user's own.
  bool ownImage(TDataSet* images);
  void bindImageEvents();
};
