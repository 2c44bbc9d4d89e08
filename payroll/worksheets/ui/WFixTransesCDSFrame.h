// The wage events of one event kind for one person at a time: the person
// (master row, from _WFixInf) with his events of the kind (detail rows),
// each change applied at once. The user steps from person to person by
// personnel number, enters, copies, confirms and deletes events, and opens
// the person's other payroll views. Every change is checked here as the
// server checks it again on the stored row (the events worksheet's rules);
// a save that moves an event to another date or deletes it sends the main
// salary records it touched (BPNMKeys), as the peers expect; the server
// marks them from the stored row whatever the client sends.
//
//   TWFixTransesCDSFrame::ShowFixTranses(kindKey);   // 932; starts on the active frame's person
#pragma once

#include "payroll/screens/ui/WPrnTmpl.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"

#include <memory>

class TOrvaCDS;
class TBRCustomBand;
class TWFixTransDlgFrame;
class TWMstFixParamsPrnFrame;
class TWMstFixParamsFrame;
class TWTransParamsFrame;

inline constexpr char SWFixTransesDlgCaption[] = "رخدادهاي دستمزد يک پرسنل";
inline constexpr char SWFixTransesKindMismatch[] = "Sys Error: TransKindKey mismatch in TWFixTransesParams.Assign!";
inline constexpr char SWFixTransesNextFix[] = "رخدادهای پرسنل بعدی (Ctrl+PgDn)";
inline constexpr char SWFixTransesPrevFix[] = "رخدادهای پرسنل قبلی (Ctrl+PgUp)";

enum : int {
  WFixTransesFacility = 932,
  WFixTransesPrintFacility = 933,
  WFixTransesProcessFacility = 934,
  WFixTransesFormKind = 832,
  WFixTransesDlgFormKind = 833,
};

class TWFixTransesParams : public TWRepParams {
 public:
  explicit TWFixTransesParams(int transKindKey);
  ~TWFixTransesParams() override;

  std::unique_ptr<TWMstFixParams> MstFix;
  std::unique_ptr<TWTransParams> TransParams;
  std::unique_ptr<TWMainParams> MainParams;
  TFilterDef* TransFilter = nullptr;
  TSortDef *TransSort = nullptr, *FixSort = nullptr;
  int DlgFormNum = 0;
  QString TransFilterText, TransSortText, FixFilterText, FixSortText;

  int TransKindKey() const { return TransParams->TransKindKey; }
  void Assign(const TWRepParams& source) override;
  // The master's joins and where (the one person), the events' where and
  // order, the texts.
  void ApplyTo(TDataSetDef* master, TDataSetDef* events);
  void GetReportVariable(int contentId, QVariant& value);

 private:
  TComponent* holder_ = nullptr;
};

class TWFixTransesCDSFrame : public TWRepCDSFrame, public IWPatVDataSource {
  VIVUR_CLASS(TWFixTransesCDSFrame)
 public:
  explicit TWFixTransesCDSFrame(int transKindKey);
  ~TWFixTransesCDSFrame() override;
  void AfterConstruction() override;

  // Requires 932; the person of the active frame (when it answers one) is
  // the first shown; the dialog, then docked.
  static TWFixTransesCDSFrame* ShowFixTranses(int transKindKey);
  static void RegisterMenuOpener();

  TWFixTransesParams* FixTransesParams() const { return static_cast<TWFixTransesParams*>(GetRepParams()); }
  int TransKindKey() const { return transKindKey_; }
  bool FullUse() const { return fullUse_; }
  TOrvaCDS* EventsCDS() { return GetDetCDS(); }
  int MarkedCount() const;

  TZfdDBGrid* dbg_Events = nullptr;
  TWFixTransDlgFrame* DlgFrame = nullptr;
  TMenuItem *mi_DetCopyCurrLine = nullptr, *mi_DetConfirmTR = nullptr, *mi_WTransRec = nullptr, *mi_WArtList = nullptr,
            *mi_WFixRec = nullptr, *mi_WWRRec = nullptr, *mi_WMainRec = nullptr, *mi_WPayBill = nullptr,
            *mi_WFixMain = nullptr, *mi_RunProcess = nullptr, *mi_RunProcessAll = nullptr;
  TToolButton* btn_RunProcess = nullptr;

  // ---- overrides ----
  TReportDlg* CreateReportDlg() override;
  void ApplyParams() override;
  bool PrepareReport(bool askParams) override;
  void RefreshData(bool closeOnFail) override;
  void DoCreate() override;
  void WndProc(TMessage& message) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void UpdateOnIdle() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  TWPatScreen WPatScreen() const override { return TWPatScreen::FixTranses; }
  bool IsWPatTemplate() const override { return false; }
  void GetWPatReportVariable(int contentId, QVariant& value) override;

  // ---- commands ----
  // The next or previous person by number; at the end its message and a
  // silent stop.
  void StepFix(bool forward);
  // In browse state with an event: a new event with the current one's values.
  void CopyCurrLine();
  // The marked events after one question, else the current one.
  void DeleteEvents();
  void Confirm();
  void ViewRecord();
  void ShowArtList();
  void EditInDlg();
  // With an event: requires 928 and 934; the marked or current events, or
  // all of them.
  void RunProcess(bool allRows);
  // The back-pay keys of the change about to be sent.
  QString BackPayKeys();

 private:
  void bindEventRules();
  bool otherDept() const;
  bool notMine(TDataSet& ds) const;
  void updateCaptions();
  int transKindKey_;
  bool fullUse_ = false;
  struct TDeleted {
    bool Valid = false;
    int FixKey = 0, Series = 0, Num = 0;
    TDateTime EffDate = 0, Recorded = 0;
  } deleted_;
};

class TWFixTransesDlg : public TReportDlg {
  VIVUR_CLASS(TWFixTransesDlg)
 public:
  explicit TWFixTransesDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Dept = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TWMstFixParamsFrame* MstFixParamsFrame = nullptr;
  TWTransParamsFrame* TransParamsFrame = nullptr;
  TWMonthFrame* MonthFrame = nullptr;
  TWMainParamsFrame* MainParamsFrame = nullptr;
  TLabel *lbl_Zfd = nullptr, *lbl_ZfdDlg = nullptr;
  TComboBox *cb_Zfd = nullptr, *cb_ZfdDlg = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;

  void ParamsToControls(TComponent* reportFrame) override;
  void CheckParams() override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// One event in a dialog over the screen's events, in the screen's dialog
// form (or the event's date, series, number and fields when none is
// chosen).
class TWFixTransDlgFrame : public TDetDlgFrame, public IWPatRecordDialog {
  VIVUR_CLASS(TWFixTransDlgFrame)
 public:
  explicit TWFixTransDlgFrame(TWFixTransesCDSFrame* screen);
  ~TWFixTransDlgFrame() override;
  void DoCreate() override;
  TComponent* WPatOpener() const override { return screen_; }
  // The dialog of the definition dialogs' default form, on a screen of the
  // event kind of its own that it frees.
  static TWFixTransDlgFrame* CreateForDefinitions(int transKindKey);

 private:
  TWFixTransesCDSFrame* screen_;
  TWFixTransesCDSFrame* ownedScreen_ = nullptr;
};

// The persons with their events of the kind (932 and 933): a person without
// events only with the option to print them; each person on a new page,
// its numbering restarted, when asked.
class TWFixTransesPrnTmpl : public TWMDTmpl, public IWPatVDataSource {
  VIVUR_CLASS(TWFixTransesPrnTmpl)
 public:
  // The column set of kind 832 chosen for the event kind.
  TWFixTransesPrnTmpl(TComponent* owner, int transKindKey);
  TWFixTransesPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWMDTmpl(owner, dataDef) {}
  TWFixTransesParams* FixTransesParams() const { return static_cast<TWFixTransesParams*>(RepParams.get()); }

  void CreateParams(TDataDef* dataDef) override;
  // The persons of the number range (not the screen's one person), the
  // events' conditions and both orders.
  void PrepareQuery();
  void PrepareTheReport(bool background) override;
  void MasterBndBeforePrint(TBRCustomBand* Sender, bool& PrintIt);

  TWPatScreen WPatScreen() const override { return TWPatScreen::FixTranses; }
  bool IsWPatTemplate() const override { return true; }
  void GetWPatReportVariable(int contentId, QVariant& value) override;

 protected:
  void BindDataDef(TDataDef* dataDef) override;

 private:
  bool masterPrinted_ = true;
};

class TWFixTransesPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TWFixTransesPrnDlg)
 public:
  explicit TWFixTransesPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_Trans = nullptr, *ts_Dept = nullptr;
  // The persons' conditions and order (master rows) and the events' (rows).
  TTabSheet *ts_FixFilter = nullptr, *ts_FixSort = nullptr, *ts_TransFilter = nullptr, *ts_TransSort = nullptr;
  TFilterCDSFrame *FixFilterFrame = nullptr, *TransFilterFrame = nullptr;
  TSortOrderFrame *FixSortFrame = nullptr, *TransSortFrame = nullptr;
  TWMstFixParamsPrnFrame* MstFixPrnFrame = nullptr;
  TWTransParamsFrame* TransParamsFrame = nullptr;
  TWMonthFrame* MonthFrame = nullptr;
  TWMainParamsFrame* MainParamsFrame = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// The screen's kind (832) in the payroll definition dialogs: its forms,
// print templates and column sets for the event kind the command names, a
// new form's defaults from that kind's screen; and its event dialog's
// (833), forms only, for the kind too.
void RegisterWFixTransesDefKinds();
