// The back-pay history of a salary record: the person's salary of a month
// (the master) over every back-pay run that changed it (the detail, one
// row per run, in the order the runs were made). On screen one person and
// month, stepping by month and by person; printed, a personnel number
// range over a month range. From the rows the user opens the difference
// records of the marked runs and the vouchers that carry them; from the
// salary every other view of the person.
//
//   TWMainBPRepCDSFrame::ShowFromMenu();                              // 967, the dialog, docked
//   TWMainBPRepCDSFrame::ShowForMain(fixKey, month, false, depts, bp, main);
#pragma once

#include "payroll/reports/ui/WPayBillCDSFrame.h"

class TBRCustomBand;
class TMenuItem;
class TPopupMenu;

inline constexpr char SWMainBPRepCaption[] = "سوابق معوقه يک رکورد اصلي حقوق";
inline constexpr char SWMainBPRepPrnDlgCaption[] = "چاپ سوابق معوقه يک رکورد اصلي حقوق";
inline constexpr char SWMainBPRepMonthLabel[] = "اطلاعات اصلی حقوق - ماه";
inline constexpr char SWMainBPRepNoArt[] = "اين رکورد اطلاعات اصلي حقوق فاقد سند است.";
inline constexpr char SWMainBPRepNoArts[] = "فهرست اسناد دستمزد درخواست شده خالي است.";
inline constexpr char SWMainBPRepDetViewCurrent[] = "رکورد کامل تفاوت ناشي از معوقه تحت مکان نما";
inline constexpr char SWMainBPRepDetViewMarked[] = "رکورد کامل تفاوت ناشي از %d معوقه انتخاب شده";
inline constexpr char SWMainBPRepArtCurrent[] = "مرور سند دستمزد رکورد تحت مکان نما";
inline constexpr char SWMainBPRepArtMarked[] = "مرور اسناد دستمزد %d رکورد انتخاب شده";
inline constexpr int WMainBPRepFacility = 967;
inline constexpr int WMainBPRepFormKind = 855, WMainBPRepImageIndex = 116;
inline constexpr int WMainBPRepMonthVar = 400, WMainBPRepFilterVar = 401, WMainBPRepSortVar = 402;

// The pay slip's filters of the person and month, with the back-pay rows'
// own: the runs asked for, the voucher state, the order of the runs.
class TWMainBPRepParams : public TWPayBillParams {
 public:
  TWMainBPRepParams();

  // The detail rows: the runs of BPLogKeys, the voucher state, by run time.
  void ApplyDetailFilter(TDataSetDef* detail);
  // A month on or back (refused past the ends), every run of it.
  void StepMonth(bool next, TDataSetDef* master, TDataSetDef* detail);
  static void DeclareReportVariables(TDataDef* dataDef);
  void GetReportVariable(int contentId, QVariant& value) const;
};

class TWMainBPRepCDSFrame : public TWRepCDSFrame, public IWPatVDataSource {
  VIVUR_CLASS(TWMainBPRepCDSFrame)
 public:
  TWMainBPRepCDSFrame();
  void AfterConstruction() override;
  void DoCreate() override;

  TPopupMenu *ViewMenu = nullptr, *DetViewMenu = nullptr;
  TMenuItem *mi_ViewMainRec = nullptr, *mi_ViewBPRec = nullptr, *mi_ViewFixRec = nullptr, *mi_ViewWRRec = nullptr,
            *mi_PayBill = nullptr, *mi_WFixMain = nullptr, *mi_WArtList = nullptr;
  TMenuItem *mi_DetBPRec = nullptr, *mi_DetWArtList = nullptr;

  TWMainBPRepParams* MainBPRepParams() const { return static_cast<TWMainBPRepParams*>(GetRepParams()); }

  void ApplyParams() override;
  void UpdateOnIdle() override;
  void btn_NextPrevClick(TObject* Sender);
  void btn_ViewClick(TObject* Sender);
  void mi_WArtListClick(TObject* Sender);
  void btn_DetViewClick(TObject* Sender);
  void mi_DetWArtListClick(TObject* Sender);
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  TWRepPrgRunnerClass PrgRunnerClass() override;

  // The back-pay runs of the marked detail rows (the current one without
  // marks), joined by ","; the vouchers they are carried by, each once.
  QString MarkedBPLogKeys();
  QString MarkedArtKeys();

  TWPatScreen WPatScreen() const override { return TWPatScreen::MainBPRep; }
  bool IsWPatTemplate() const override { return false; }
  void GetWPatReportVariable(int contentId, QVariant& value) override;

  // mi_WMainBPRep: requires 967; the active window's person proposed in the
  // dialog; docked. None when cancelled.
  static TWMainBPRepCDSFrame* ShowFromMenu();
  // Other screens': requires 967; the person and month, the caller's
  // filters when given (every salary shown, MainState 0); without the
  // dialog.
  static TWMainBPRepCDSFrame* ShowForMain(int fixKey, int month, bool floating, const TWDeptOUParams* depts,
                                          const TWBPParams* bp, const TWMainParams* main);

 private:
  int markedDetCount();
};

class TWMainBPRepDlg : public TWPayBillDlg {
  VIVUR_CLASS(TWMainBPRepDlg)
 public:
  explicit TWMainBPRepDlg(TComponent* owner) : TWPayBillDlg(owner) {}
  void AfterConstruction() override;
};

// Each salary record in the master band, its back-pay rows in the detail
// band, five a packet; requires 967 and 973.
class TWMainBPRepPrnTmpl : public TWMDTmpl, public IWPatVDataSource {
  VIVUR_CLASS(TWMainBPRepPrnTmpl)
 public:
  static constexpr int MainsPerPacket = 5;
  explicit TWMainBPRepPrnTmpl(TComponent* owner);
  TWMainBPRepPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWMDTmpl(owner, dataDef) {}

  TWMainBPRepParams* MainBPRepParams() const { return static_cast<TWMainBPRepParams*>(RepParams.get()); }
  void CreateParams(TDataDef* dataDef) override;
  TWRepPrgRunnerClass PrgRunnerClass() override;
  int GetEndMonth() override;
  void SetEndMonth(int month) override;
  // The print filters on the template's master and detail.
  void PrepareQuery();
  void PrepareTheReport(bool background) override;
  void MasterBndBeforePrint(TBRCustomBand* Sender, bool& PrintIt);

  TWPatScreen WPatScreen() const override { return TWPatScreen::MainBPRep; }
  bool IsWPatTemplate() const override { return true; }
  void GetWPatReportVariable(int contentId, QVariant& value) override;

 protected:
  void BindDataDef(TDataDef* dataDef) override;

 private:
  TDataSet* detailRows();
  bool masterPrinted_ = true;
};

class TWMainBPRepPrnDlg : public TWPayBillPrnDlg {
  VIVUR_CLASS(TWMainBPRepPrnDlg)
 public:
  explicit TWMainBPRepPrnDlg(TComponent* owner) : TWPayBillPrnDlg(owner) {}
  void AfterConstruction() override;

 protected:
  void PrepareTemplate(IZpdPrintTarget* tpl) override;
};

// The history's kind (855) in the payroll definition dialogs: its forms in
// the plain payroll form dialog (they bind no program), a new form's
// defaults from the history's screen, and its print templates and column
// sets.
void RegisterWMainBPRepDefKind();
