// The calculate-and-post worksheet: the persons without a main salary
// record for a payroll month; the user marks some (or takes the row under
// the cursor, or all rows) and runs the month's post program over them.
// Each person is stored by the server under one salary log for the whole
// run (the post runner sends one request per person); the keys go to the
// runner in batches of at most 200, and the list is read again after the
// run however it ended, so that the posted persons leave it.
//
//   TWPostCDSFrame::ShowPost();     // 935 and an independent user; the dialog first
#pragma once

#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "ui/framework/ReportDlg.h"

#include <QList>
#include <memory>

class TComboBox;
class TFilterCDSFrame;
class TFilterDef;
class TLabel;
class TMenuItem;
class TPageControl;
class TPopupMenu;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TWDeptOUParams;
class TWDeptOUParamsFrame;
class TWFixParams;
class TWFixParamsFrame;
class TWMonthFrame;

inline constexpr char SWPostCaption[] = "محاسبه و ثبت حقوق";
inline constexpr char SWPostMonthLabel[] = "محاسبه و ثبت حقوق - ماه";
inline constexpr char SWPostAllCaption[] = "محاسبه و ثبت حقوق برای همه رکوردها";
inline constexpr char SWPostCurrentCaption[] = "محاسبه و ثبت حقوق براي رکورد تحت مکان نما";
inline constexpr char SWPostSelectedCaption[] = "محاسبه و ثبت حقوق براي %d رکورد انتخاب شده";
inline constexpr char SWPostLogDescCaption[] = "شرح سابقه ثبت حقوق (%s - %d نفر)";
inline constexpr char SWPostConfirm[] = "تاييد محاسبه و ثبت حقوق %s براي %d نفر\rشرح سابقه: %s";
inline constexpr char SWPostWait[] = "محاسبه و ثبت حقوق (تعداد: %d)";
inline constexpr char SWPostNoForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SWPostFixRecCaption[] = "رکورد کامل مشخصات پایه پرسنلی";
inline constexpr char SWPostWRRecCaption[] = "رکورد کامل اطلاعات متغیر ماهانه";

inline constexpr int WPostFormKind = 834;
inline constexpr int WPostFacility = 935;
inline constexpr int WPostAllDeptsFacility = 1082;
inline constexpr int WPostMonthVar = 400, WPostFilterVar = 401, WPostSortVar = 402;

class TWPostParams : public TWRepParams {
 public:
  TWPostParams();
  ~TWPostParams() override;

  std::unique_ptr<TWFixParams> FixParams;
  std::unique_ptr<TWDeptOUParams> DeptOUParams;
  TSortDef* SortDef = nullptr;
  TFilterDef* FilterDef = nullptr;
  QString MonthText, FilterText, SortText;

  void Assign(const TWRepParams& source) override;
  // The month's join, the conditions (persons without a main record of
  // the month first of all), the order and the variables' texts.
  void ApplyTo(TDataSetDef* def);
  void GetReportVariable(int contentId, QVariant& value) const;
  // 400 to 402 on the worksheet's pattern, once.
  static void DeclareReportVariables(TDataDef* dataDef);

 private:
  TComponent* holder_ = nullptr;
};

class TWPostCDSFrame : public TWRepCDSFrame, public IWPatVDataSource {
  VIVUR_CLASS(TWPostCDSFrame)
 public:
  TWPostCDSFrame();
  ~TWPostCDSFrame() override;
  void AfterConstruction() override;

  TToolButton* btn_Post = nullptr;
  TPopupMenu *PostMenu = nullptr, *ViewMenu = nullptr;
  TMenuItem *mi_Post = nullptr, *mi_PostAll = nullptr;
  TMenuItem *mi_WFixRec = nullptr, *mi_WWRRec = nullptr;

  // The sizes of the key lists the last run handed to the runner, in order.
  QList<int> LastRunBatches;

  TWPostParams* PostParams() const;
  // Requires 935 and an independent user for it; the frame made with its
  // dialog and read (freed again when the dialog is cancelled or the first
  // read fails). ShowPost docks it too.
  static TWPostCDSFrame* PreparePost();
  static TWPostCDSFrame* ShowPost();

  TWRepPrgRunnerClass PrgRunnerClass() override { return &TWRepPrgRunner::New<TWRepPrgRunner>; }
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void UpdateOnIdle() override;
  void WndProc(TMessage& message) override;

  TWPatScreen WPatScreen() const override { return TWPatScreen::Post; }
  bool IsWPatTemplate() const override { return false; }
  void GetWPatReportVariable(int contentId, QVariant& value) override;

  // btn_Post, mi_Post and mi_PostAll.
  void btn_PostClick(TObject* Sender);
  // btn_View, mi_WFixRec and mi_WWRRec.
  void btn_ViewClick(TObject* Sender);

 private:
  int markedCount();
  void refreshCaptions();
};

class TWPostDlg : public TReportDlg {
  VIVUR_CLASS(TWPostDlg)
 public:
  explicit TWPostDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TWMonthFrame* MonthFrame = nullptr;
  TWFixParamsFrame* FixParamsFrame = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};
