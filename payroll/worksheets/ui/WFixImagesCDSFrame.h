// The pictures of one person: the person (master row) with his pictures in
// their order (detail rows), each change applied at once; the rights and
// stamps of each picture judged by the person's department and the
// picture's creator; delete of the marked pictures with one question; a
// picture moved up or down by exchanging orders with its neighbour; one
// picture in its dialog (the picture loaded from a file through the
// picture's own menu); the print of the current, the marked or all
// pictures; the next or previous person of the department filter.
//
//   TWFixImagesCDSFrame::ShowImages(fixKey);   // facility 915
#pragma once

#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

#include <memory>

class TDataSet;
class TMenuItem;
class TOrvaCDS;
class TPopupMenu;
class TToolButton;
class TWDeptOUParams;
class TWFixImagesDlgFrame;
class TWMstFixParams;
class TZfdDBGrid;
class TZfdDBImage;

struct WFixImagesRights {
  static constexpr int View = 915, Delete = 916, Insert = 917, Edit = 918, Print = 919, OtherDeptDelete = 1075,
                       OtherDeptInsert = 1076, OtherDeptEdit = 1077, OthersEdit = 1091, OthersDelete = 1092;
};

inline constexpr int WFixImagesFormKind = 837;
inline constexpr int WFixImagesDlgFormKind = 838;

inline constexpr char SWFixImagesDeleteCurrent[] = "حذف تصوير تحت مکان نما";
inline constexpr char SWFixImagesDeleteMarked[] = "حذف %d تصوير علامتگذاري شده";
inline constexpr char SWFixImagesConfirmMarked[] =
    "تاييد حذف %d تصوير علامتگذاري شده.\r\rتوجه داشته باشيد كه با پاسخ مثبت به اين پرسش، تمام تصاوير علامتگذاري شده "
    "حذف خواهند شد.";
inline constexpr char SWFixImagesPrintCurrent[] = "چاپ تصوير تحت مکان نما";
inline constexpr char SWFixImagesPrintMarked[] = "چاپ %d تصوير علامتگذاري شده";
inline constexpr char SWFixImagesPrnDlgCaption[] = "چاپ تصاوير يکي از پرسنل";
inline constexpr char SWFixImagesNextFix[] = "تصاوِير پرسنل بعدی";
inline constexpr char SWFixImagesPrevFix[] = "تصاوير پرسنل قبلي";

class TWFixImagesCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TWFixImagesCDSFrame)
 public:
  explicit TWFixImagesCDSFrame(int fixKey = 0);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  // The person's pictures, docked (915).
  static TWFixImagesCDSFrame* ShowImages(int fixKey, const TWDeptOUParams* depts = nullptr);

  ~TWFixImagesCDSFrame() override;

  int FixKey = 0;
  // The person's department filter (stepping finds the next person under
  // it).
  std::unique_ptr<TWMstFixParams> MstFix;
  // The pictures the print takes: a comma list of keys, empty for all.
  QString PrintSelection;
  TZfdDBGrid* dbg_Images = nullptr;
  TToolButton *btn_DetMoveUp = nullptr, *btn_DetMoveDown = nullptr;
  TPopupMenu* PrintMenu = nullptr;
  TMenuItem *mi_Print = nullptr, *mi_PrintAll = nullptr;
  TWFixImagesDlgFrame* DlgFrame = nullptr;

  TOrvaCDS* ImagesCDS() { return GetDetCDS(); }
  int MarkedCount() const;
  // The current picture one place up or down; nothing at the ends.
  void MoveImage(bool up);
  // The keys mi_Print takes: the current picture's, or those of two or
  // more marked pictures in mark order; empty without pictures.
  QString CurrentSelection();
  // The current picture in the dialog.
  void EditInDlg();
  // The next or previous person of the department filter; at the end its
  // message and a silent stop.
  void StepFix(bool forward);

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool PrepareReport(bool askParams) override;
  void RefreshData(bool closeOnFail) override;
  void DoCreate() override;
  void UpdateOnIdle() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // ---- handlers ----
  // The current picture, or the marked ones when two or more are marked.
  void mi_PrintClick(TObject* Sender);
  void mi_PrintAllClick(TObject* Sender);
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

// One picture of the person: its description, note and stamps with the
// picture itself, over the screen's pictures.
class TWFixImagesDlgFrame : public TDetDlgFrame {
  VIVUR_CLASS(TWFixImagesDlgFrame)
 public:
  explicit TWFixImagesDlgFrame(TWFixImagesCDSFrame* images);
  QStringList DfmResources() const override;
  void DoCreate() override;

  TZfdDBImage* img_Image = nullptr;
};

// The person with the chosen pictures in their order (915 and 919).
class TWFixImagesPrnTmpl : public TMDTemplate {
  VIVUR_CLASS(TWFixImagesPrnTmpl)
 public:
  // The column set of the settings for kind 837.
  explicit TWFixImagesPrnTmpl(TComponent* owner);
  // The design only (the print designer); it cannot run.
  TWFixImagesPrnTmpl(TComponent* owner, TDataDef* dataDef);

  int FixKey = 0;
  // A comma list of picture keys; empty: all the person's pictures.
  QString Selection;

  void PrepareTheReport(bool background) override;

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};
