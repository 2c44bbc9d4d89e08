// The monthly salary report of personnel: each person (the master) with his
// salary records of a month range (the detail), one person on screen with
// stepping from person to person, a range of persons in print with the
// options of empty persons, a page for each and page numbers from one, and
// per-person files and e-mails.
//
//   TWFixMainRepCDSFrame::ShowFromMenu();                    // 966, the dialog, docked
//   TWFixMainRepCDSFrame::ShowForFix(fixKey, bp, false, depts);
#pragma once

#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WPrnTmpl.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>

class TBRCustomBand;
class TCheckBox;
class TComboBox;
class TFilterCDSFrame;
class TFilterDef;
class TLabel;
class TMenuItem;
class TPageControl;
class TPanel;
class TPopupMenu;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TWBPParams;
class TWDeptOUParams;
class TWDeptOUParamsFrame;
class TWEndMonthFrame;
class TWMMBPParamsFrame;
class TWMonthFrame;
class TWMstFixParams;
class TWMstFixParamsFrame;
class TWMstFixParamsPrnFrame;
class TZfdCheckListBox;

inline constexpr char SWFixMainRepCaption[] = "گزارش ماهانه حقوق پرسنل";
inline constexpr char SWFixMainRepDlgCaption[] = "گزارش ماهانه حقوق یکی از پرسنل";
inline constexpr char SWFixMainRepPrnDlgCaption[] = "چاپ گزارش ماهانه حقوق پرسنل";
inline constexpr int WFixMainRepFacility = 966;
inline constexpr int WFixMainRepFormKind = 848, WFixMainRepImageIndex = 115;
inline constexpr int WFixMainRepMonthVar = 400, WFixMainRepMainFilterVar = 401, WFixMainRepMainSortVar = 402,
                     WFixMainRepFixFilterVar = 403, WFixMainRepFixSortVar = 404;

class TWFixMainRepParams : public TWRepParams {
 public:
  TWFixMainRepParams();
  ~TWFixMainRepParams() override;

  int EndMonth = 0;
  bool HideClearMains = true;
  // 1 with a voucher, 2 without, 3 both.
  int ArtStates = 3;
  TSortDef *MainSortDef = nullptr, *FixSortDef = nullptr;
  TFilterDef* MainFilterDef = nullptr;
  std::unique_ptr<TWMstFixParams> MstFixParams;
  std::unique_ptr<TWBPParams> BPParams;
  QString MonthCaption, MainFilterCaption, MainSortCaption, FixFilterCaption, FixSortCaption;

  void Assign(const TWRepParams& source) override;
  // The screen: the one person; the print: the persons' range, conditions
  // and order. The salary rows of the months under their filters either way.
  void PrepareDataSets(TDataSetDef* master, TDataSetDef* detail, bool print);
  static void DeclareReportVariables(TDataDef* dataDef);
  void GetReportVariable(int contentId, QVariant& value) const;

 private:
  TComponent* holder_ = nullptr;
};

class TWFixMainRepCDSFrame : public TWRepCDSFrame, public IWPatVDataSource {
  VIVUR_CLASS(TWFixMainRepCDSFrame)
 public:
  TWFixMainRepCDSFrame();
  void AfterConstruction() override;
  void DoCreate() override;

  TPopupMenu *ViewMenu = nullptr, *DetViewMenu = nullptr;
  TMenuItem *mi_ViewFixRec = nullptr, *mi_ViewWRRec = nullptr;
  TMenuItem *mi_ViewMainRec = nullptr, *mi_ViewBPRec = nullptr, *mi_MainBPRep = nullptr, *mi_PayBill = nullptr;

  TWFixMainRepParams* FixMainRepParams() const { return static_cast<TWFixMainRepParams*>(GetRepParams()); }

  void ApplyParams() override;
  void btn_NextPrevClick(TObject* Sender);
  void btn_ViewClick(TObject* Sender);
  void btn_DetViewClick(TObject* Sender);
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  TWRepPrgRunnerClass PrgRunnerClass() override;

  TWPatScreen WPatScreen() const override { return TWPatScreen::FixMainRep; }
  bool IsWPatTemplate() const override { return false; }
  void GetWPatReportVariable(int contentId, QVariant& value) override;

  // mi_WFixMainRep, btn_WFixMainRep: requires 966; the active window's
  // person proposed in the dialog; docked. None when cancelled.
  static TWFixMainRepCDSFrame* ShowFromMenu();
  // Other screens': requires 966; the person, the caller's back-pay and
  // department filters when given; without the dialog.
  static TWFixMainRepCDSFrame* ShowForFix(int fixKey, const TWBPParams* bp, bool floating, const TWDeptOUParams* depts);
};

class TWFixMainRepDlg : public TReportDlg {
  VIVUR_CLASS(TWFixMainRepDlg)
 public:
  explicit TWFixMainRepDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TWMstFixParamsFrame* MstFixParamsFrame = nullptr;
  TWMonthFrame* StMonthFrame = nullptr;
  TWEndMonthFrame* EndMonthFrame = nullptr;
  TPanel* pnl_HideClearMains = nullptr;
  TCheckBox* cb_HideClearMains = nullptr;
  TZfdCheckListBox* clb_HasArtCtrl = nullptr;
  TWMMBPParamsFrame* MMBPParamsFrame = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;

  void ParamsToControls(TComponent* reportFrame) override;
  void CheckParams() override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// Each person in the master band, his salary rows in the detail band, five
// persons a packet; requires 966 and 973.
class TWFixMainRepPrnTmpl : public TWMDTmpl, public IWPatVDataSource {
  VIVUR_CLASS(TWFixMainRepPrnTmpl)
 public:
  static constexpr int FixesPerPacket = 5;
  explicit TWFixMainRepPrnTmpl(TComponent* owner);
  TWFixMainRepPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWMDTmpl(owner, dataDef) {}

  TWFixMainRepParams* FixMainRepParams() const { return static_cast<TWFixMainRepParams*>(RepParams.get()); }
  void CreateParams(TDataDef* dataDef) override;
  TWRepPrgRunnerClass PrgRunnerClass() override;
  int GetEndMonth() override;
  void SetEndMonth(int month) override;
  void PrepareQuery();
  void PrepareTheReport(bool background) override;
  void MasterBndBeforePrint(TBRCustomBand* Sender, bool& PrintIt);

  TWPatScreen WPatScreen() const override { return TWPatScreen::FixMainRep; }
  bool IsWPatTemplate() const override { return true; }
  void GetWPatReportVariable(int contentId, QVariant& value) override;

 protected:
  void BindDataDef(TDataDef* dataDef) override;

 private:
  TDataSet* detailRows();
  bool masterPrinted_ = true;
};

class TWFixMainRepPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TWFixMainRepPrnDlg)
 public:
  explicit TWFixMainRepPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_ContentFrame = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TWMstFixParamsPrnFrame* MstFixParamsFrame = nullptr;
  TWMonthFrame* StMonthFrame = nullptr;
  TWEndMonthFrame* EndMonthFrame = nullptr;
  TCheckBox* cb_HideClearMains = nullptr;
  TZfdCheckListBox* clb_HasArtCtrl = nullptr;
  TWMMBPParamsFrame* MMBPParamsFrame = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  TPageControl *pc_Filter = nullptr, *pc_Order = nullptr;
  TFilterCDSFrame *FixFilterFrame = nullptr, *MainFilterFrame = nullptr;
  TSortOrderFrame *FixOrderFrame = nullptr, *MainOrderFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};
