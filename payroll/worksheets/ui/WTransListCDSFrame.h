// The wage events of one event kind in two modes: the events worksheet
// (users add, copy, edit, confirm and delete events, run an additional
// process over them and read them from files) and the read-only events
// list (which exports rows and makes payroll vouchers from them). Both open
// from the event menus of the main window, with the events dialog or, given
// an event, on it.
//
// The worksheet checks each change as the server will (the server judges
// again on the stored row): a confirmed event, another department's person,
// another user's event, an event in a voucher. With a change that moves an
// event to another date or deletes it, the worksheet sends the main salary
// records it touched (BPNMKeys), as the peers expect.
//
//   TWTransListCDSFrame::ShowWorksheet(kindKey, -1);   // the dialog, then docked
//   TWTransListCDSFrame::ShowList(kindKey, eventKey);  // on the event, no dialog
#pragma once

#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WExportCommands.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "ui/framework/MasterCDSFrame.h"

#include <functional>
#include <memory>

class TClientDataSet;
class TDataDef;
class TDataSet;
class TFilterDef;
class TSortDef;
class TPopupMenu;
class TToolButton;
class TWTransDlgFrame;
class TZfdDBGrid;

inline constexpr char SWTransWorksheetTitle[] = "کاربرگ رخدادهاي دستمزد";
inline constexpr char SWTransListTitle[] = "فهرست رخدادهاي دستمزد";
inline constexpr char SWTransListKindMismatch[] = "Sys Error: TransKindKey mismatch in TWTransListParams.Assign!";
inline constexpr char SWTransInArt[] = "رخداد در \"سند دستمزد\" بکار رفته و قابل اصلاح نيست.";
inline constexpr char SWTransArtListEmpty[] = "فهرست اسناد دستمزد درخواست شده خالي است.";
inline constexpr char SWTransConfirmPrefix[] = "تاييد ";
inline constexpr char SWTransDeleteCurrent[] = "حذف رخداد تحت مکاننما";
inline constexpr char SWTransDeleteMarked[] = "حذف %d رخداد انتخاب شده";
inline constexpr char SWTransProcessCurrent[] = "اجراي پردازه اضافي براي رکورد تحت مکان نما";
inline constexpr char SWTransProcessMarked[] = "اجراي پردازه اضافي براي %d رکورد انتخاب شده";
inline constexpr char SWTransProcessAll[] = "اجراي پردازه اضافي براي همه رکوردها";
inline constexpr char SWTransArtListCurrent[] = "مرور اسناد دستمزد مربوط به %s تحت مکاننما";
inline constexpr char SWTransArtListMarked[] = "مرور اسناد دستمزد مربوط به %d %s انتخاب شده";

// The facilities of the events screens.
enum : int {
  WTransWorksheetFacility = 925,
  WTransDeleteFacility = 926,
  WTransInsertFacility = 927,
  WTransEditFacility = 928,
  WTransWorksheetPrintFacility = 929,
  WTransProcessFacility = 930,
  WTransImportFacility = 931,
  WTransVoucherFacility = 957,
  WTransFreeVoucherFacility = 958,
  WTransListFacility = 962,
  WTransExportFacility = 963,
  WTransListPrintFacility = 973,
  WTransOtherDeptDeleteFacility = 1079,
  WTransOtherDeptInsertFacility = 1080,
  WTransOtherDeptEditFacility = 1081,
  WTransOtherUserEditFacility = 1093,
  WTransOtherUserDeleteFacility = 1094,
  WTransConfirmedFacility = 1119,
  WTransOtherDeptConfirmedFacility = 1120,
};

// The form kinds of the two modes and of the worksheet's record dialog.
enum : int { WTransWorksheetFormKind = 830, WTransDlgFormKind = 831, WTransListFormKind = 858 };

// A stamp field of an event written once, whatever the form made of it
// (read-only or not); a null value clears it.
void WWriteEventStamp(TDataSet& ds, const char* column, const QVariant& value);

// The stored conditions of an event kind's screens.
inline int WTransFilterKind(int transKindKey) { return 5000 + transKindKey; }

class TWTransListParams : public TWRepParams {
 public:
  TWTransListParams(int transKindKey, bool listMode);
  ~TWTransListParams() override;

  const bool ListMode;
  TWFixParams FixParams;
  std::unique_ptr<TWTransParams> TransParams;
  std::unique_ptr<TWDeptOUParams> DeptOUParams;
  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  // 0 none, 1 a voucher from the events, 2 a free voucher; the list's only.
  int VoucherMode = 0;
  bool LastRowPerFix = false;
  // The worksheet's record dialog form.
  int DlgFormNum = 0;
  QString FilterText, SortText;

  int TransKindKey() const { return TransParams->TransKindKey; }
  int FormKind() const { return ListMode ? WTransListFormKind : WTransWorksheetFormKind; }

  void Assign(const TWRepParams& source) override;
  void AddJoins(TDataSetDef* def);
  void BuildWhere(TDataSetDef* def);
  void BuildOrder(TDataSetDef* def);
  void BuildCaptions(TDataSetDef* def);
  // 330, 331, 332, 300, 301, 400, 401 on a definition that lacks them.
  static void DeclareReportVariables(TDataDef* dataDef);
  void GetReportVariable(int contentId, QVariant& value);

  // Keeps the last row of each person, walking from the end: the others
  // leave the rows without a change the server would be sent.
  static void KeepLastRowPerFix(TClientDataSet& ds);

 private:
  TComponent* holder_ = nullptr;
};

// The worksheet's import of new events from a file, set by the module that
// owns the importer; the button shows only once it is set.
struct WTransListLinks {
  static std::function<void(TWRepCDSFrame* worksheet, int defaultSeries, int transKind)> RunImport;
};

class TWTransListCDSFrame : public TWRepCDSFrame, public IWPatVDataSource {
  VIVUR_CLASS(TWTransListCDSFrame)
 public:
  TWTransListCDSFrame(int transKindKey, bool listMode);
  ~TWTransListCDSFrame() override;
  void AfterConstruction() override;

  // The worksheet needs 925, the list 962; with an event key (above 0)
  // the start date is cleared, no dialog is shown and the event is the
  // current row; without one the dialog is shown (Cancel: nothing).
  static TWTransListCDSFrame* ShowWorksheet(int transKindKey, int eventKey);
  static TWTransListCDSFrame* ShowList(int transKindKey, int eventKey);
  static TWTransListCDSFrame* ShowListWithParams(const TWTransListParams& params, bool floating);
  // Registers the two menu kinds' openers.
  static void RegisterMenuOpeners();

  TWTransListParams* ListParams() const;
  bool ListMode() const { return listMode_; }
  int TransKindKey() const { return transKindKey_; }
  bool FullUse() const { return fullUse_; }
  // While an import runs, new rows skip the chooser and the defaults.
  bool Importing = false;

  TZfdDBGrid* dbg_List = nullptr;
  // The worksheet's record dialog; none in the list.
  TWTransDlgFrame* DlgFrame = nullptr;
  TMenuItem *mi_CopyCurrLine = nullptr, *mi_CopyCurrLineKeepFix = nullptr, *mi_WArtList = nullptr,
            *mi_ConfirmTR = nullptr, *mi_WTransRec = nullptr, *mi_RunProcess = nullptr, *mi_RunProcessAll = nullptr;
  // The row's person: his record (Alt+F9) and his monthly variables
  // (Ctrl+F9), the latter once its module registers the view.
  TMenuItem *mi_WFixRec = nullptr, *mi_WWRRec = nullptr;
  // The list's btn_WExp with ExportMenu: the events to a DBF or text file
  // (kinds 2, 3).
  TWExportCommands Export;
  TToolButton* btn_MakeArt = nullptr;
  // The worksheet's import of new events (927 and 931).
  TToolButton* btn_WImp = nullptr;
  TPopupMenu* MakeArtMenu = nullptr;
  TMenuItem *mi_MakeArt = nullptr, *mi_MakeArtAll = nullptr;

  // ---- overrides ----
  TReportDlg* CreateReportDlg() override;
  // The print of the rows the screen's parameters chose.
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void ApplyParams() override;
  TWRepPrgRunnerClass PrgRunnerClass() override { return &TWRepPrgRunner::New<TWMMRepPrgRunner>; }
  void DoCreate() override;
  void WndProc(TMessage& message) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  bool DeleteRecord() override;
  void btn_InsertClick(TObject* Sender) override;

  // IWPatVDataSource
  TWPatScreen WPatScreen() const override { return TWPatScreen::TransList; }
  bool IsWPatTemplate() const override { return false; }
  void GetWPatReportVariable(int contentId, QVariant& value) override;

  // ---- commands ----
  // The current event in the record dialog.
  void btn_EditByDlgClick(TObject* Sender);
  void CopyCurrLine(bool keepFix);
  void ViewRecord();
  void ShowArtList();
  void Confirm();
  // Requires 928 and 930; the marked or current rows, or all of them.
  void RunProcess(bool allRows);
  // The list's event voucher (957) or free event voucher (958) through a
  // chosen event pattern: from mi_MakeArtAll all rows, else the marked
  // rows or the current row.
  void btn_MakeArtClick(TObject* Sender);
  void btn_WImpClick(TObject* Sender);
  // The captions and hints that name the marked rows' count.
  void UpdateCaptions();

  // ---- handlers ----
  void DynCDSNewRecord(TDataSet* DataSet);
  void DynCDSBeforePostTR(TDataSet* DataSet);
  void DynCDSAfterOpenTR(TDataSet* DataSet);
  // The back-pay keys of the change about to be sent.
  QString BackPayKeys();

 private:
  bool otherDept(TDataSet& ds) const;
  bool notMine(TDataSet& ds) const;
  void buildDefaultGrid();
  int transKindKey_;
  bool listMode_;
  bool fullUse_ = false;
  // The person the chooser gave for the row being inserted; 0 for none.
  int chosenFix_ = 0;
  int64_t chosenFixNum_ = 0;
  bool copying_ = false;
  // The row deleted last, for its back-pay keys.
  struct TDeleted {
    bool Valid = false;
    int FixKey = 0, Series = 0, Num = 0;
    TDateTime EffDate = 0, Recorded = 0;
  } deleted_;
};

// One event of the worksheet in a dialog over the worksheet's datasets,
// in the worksheet's dialog form (or the event's date, series, number and
// fields when none is chosen). The worksheet's checks judge its changes.
class TWTransDlgFrame : public TMstDlgFrame, public IWPatRecordDialog {
  VIVUR_CLASS(TWTransDlgFrame)
 public:
  explicit TWTransDlgFrame(TWTransListCDSFrame* worksheet);
  void DoCreate() override;
  TComponent* WPatOpener() const override { return worksheet_; }

 private:
  void buildDefaultEdits();
  TWTransListCDSFrame* worksheet_;
};
