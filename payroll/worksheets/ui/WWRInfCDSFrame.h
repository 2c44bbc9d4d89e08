// The monthly variables worksheet: every person (a row of _WFixInf) with
// the monthly variable fields the next salary calculation reads, beside
// his personnel fields and, for a chosen posted month, that month's main
// salary columns. Rows are only changed, never added or removed: in the
// grid or the record dialog, by the record editors, the additional
// processes and the file import. Each change needs 921 and, for a person
// outside the user's departments, 1078; the server judges the row again
// and writes only the monthly values. The person's record views and the
// screens of his month open from a row; those other modules own register
// their openers in WFixInfLinks and stay hidden until then.
//
//   TWWRInfCDSFrame::ShowWorksheet();   // from the menu: facility 920, the dialog first
#pragma once

#include "payroll/worksheets/ui/WFixInfCDSFrame.h"

inline constexpr char SWWRInfTitle[] = "اطلاعات متغير ماهانه";
inline constexpr char SWWRInfDlgCaption[] = "اطلاعات متغیر ماهانه";
inline constexpr char SWWRInfPrnDlgCaption[] = "چاپ اطلاعات متغیر ماهانه";

// The worksheet's kinds: the list's form and column sets, the record
// dialog's form, the frames-tree image.
inline constexpr int WWRInfFormKind = 828;
inline constexpr int WWRInfDlgFormKind = 829;
inline constexpr int WWRInfImageIndex = 127;

struct WWRInfRights {
  static constexpr int View = 920, Edit = 921, Print = 922, RunProcess = 923, Import = 924, OtherDeptEdit = 1078;
};

class TWWRInfDlgFrame;

// The month, person, department, main salary and back-pay choices of the
// personnel worksheet, over the monthly variables' manager.
class TWWRInfParams : public TWFixInfParams {
 public:
  TWWRInfParams();
  static std::unique_ptr<TWDDMngr> CreateDDMngr();
};

class TWWRInfCDSFrame : public TWRepCDSFrame, public IWPatVDataSource {
  VIVUR_CLASS(TWWRInfCDSFrame)
 public:
  TWWRInfCDSFrame();
  ~TWWRInfCDSFrame() override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_List = nullptr;
  TToolButton *btn_RunProcess = nullptr, *btn_WImp = nullptr;
  TPopupMenu *ViewMenu = nullptr, *ProcessMenu = nullptr;
  TMenuItem *mi_WWRRec = nullptr, *mi_WFixRec = nullptr, *mi_WMainRec = nullptr, *mi_WPayBill = nullptr,
            *mi_WFixMain = nullptr, *mi_RunProcess = nullptr, *mi_RunProcessAll = nullptr, *mi_SetZero = nullptr,
            *mi_ReverseCopyRefFields = nullptr;
  TWWRInfDlgFrame* DlgFrame = nullptr;
  bool FullUse = false;

  TWWRInfParams& WRInfParams() const { return static_cast<TWWRInfParams&>(*Params); }
  int CurrentFixKey() const;
  int MarkedCount() const;

  // Requires 920; the dialog first (Cancel: nothing), docked.
  static TWWRInfCDSFrame* ShowWorksheet();

  // ---- IWPatVDataSource ----
  TWPatScreen WPatScreen() const override { return TWPatScreen::WRInf; }
  bool IsWPatTemplate() const override { return false; }
  void GetWPatReportVariable(int contentId, QVariant& value) override;

  // ---- overrides ----
  TReportDlg* CreateReportDlg() override;
  void ApplyParams() override;
  void DoCreate() override;
  void WndProc(TMessage& message) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void UpdateOnIdle() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;

  // ---- commands ----
  void btn_EditByDlgClick(TObject* Sender);
  void mi_WFixRecClick(TObject* Sender);
  void mi_MonthScreenClick(const WFixInfLinks::TMonthScreen& screen);
  // Requires 921 and 923; the marked or current rows, or all of them.
  void RunProcess(bool allRows);
  // Requires 921 and 924.
  void btn_WImpClick(TObject* Sender);

 private:
  bool isOwnDept(TDataSet* ds) const;
  void buildDefaultGrid();
  void refreshCaptions();
};

class TWWRInfDlg : public TWFixInfDlg {
  VIVUR_CLASS(TWWRInfDlg)
 public:
  explicit TWWRInfDlg(TComponent* owner) : TWFixInfDlg(owner) {}
  void AfterConstruction() override;
};

class TWWRInfPrnTmpl : public TWFixInfPrnTmpl {
  VIVUR_CLASS(TWWRInfPrnTmpl)
 public:
  // Requires 920 and 922; the column set of the settings for kind 828.
  explicit TWWRInfPrnTmpl(TComponent* owner);
  TWWRInfPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWFixInfPrnTmpl(owner, dataDef) {}
  TWWRInfParams* WRInfParams() const { return static_cast<TWWRInfParams*>(RepParams.get()); }
  TWPatScreen WPatScreen() const override { return TWPatScreen::WRInf; }
};

class TWWRInfPrnDlg : public TWFixInfPrnDlg {
  VIVUR_CLASS(TWWRInfPrnDlg)
 public:
  explicit TWWRInfPrnDlg(TComponent* owner) : TWFixInfPrnDlg(owner) {}
  void AfterConstruction() override;
};

// One person's monthly values in a dialog over the worksheet's datasets.
class TWWRInfDlgFrame : public TMstDlgFrame, public IWPatRecordDialog {
  VIVUR_CLASS(TWWRInfDlgFrame)
 public:
  explicit TWWRInfDlgFrame(TWWRInfCDSFrame* worksheet);
  void DoCreate() override;
  TComponent* WPatOpener() const override { return worksheet_; }

 private:
  TWWRInfCDSFrame* worksheet_;
};

// mi_WWRInf (and the toolbar's btn_WWRInf) joining the program.
void RegisterWWRInfScreens();
// The list's kind (828) in the payroll definition dialogs: its forms over
// the worksheet's defaults, its print templates and column sets.
void RegisterWWRInfDefKinds();
