// The stock-taking sheet editor: one _InvCntArts row over its lines
// (dd_InvCntArt), in one of three modes: the first to third counts (0), the
// final count (1) and the goods with registration errors (2). The
// parameters (TInvCntArtParams) decide which lines are read and which count
// columns may be typed; the sheet's edit lock (kind 4) is held from the
// opening to the closing. Every change of a line goes to the server at once;
// the server decides each with the caller's rights (522 for the first three
// counts, 523 for the final one).
//
//   OpenInvCntArtEditor(sheetKey, 1);   // 521 and 523, the dialog, docked
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ReportDlg.h"

#include <QString>
#include <utility>
#include <vector>

class TCheckListBox;
class TComboBox;
class TEdit;
class TDataSet;
class TDBMemo;
class TDOMNode;
class TField;
class TFilterCDSFrame;
class TFilterDef;
class TLabel;
class TMenuItem;
class TPageControl;
class TPanel;
class TPopupMenu;
class TSortDef;
class TTabSheet;
class TToolButton;
class TZfdCodeEdit;
class TZfdDBGrid;
class TInvCntArtDlgFrame;
class TInvCntTransDlgFrame;

inline constexpr char SInvCntArtNotFound[] = "برگه شمارش يافت نشد (يا حذف شده است).";
inline constexpr char SInvCntArtCaption[] = "برگه شمارش کالا";
inline constexpr char SInvCntArtMode0Caption[] = "تدوين شمارشهاي اول تا سوم";
inline constexpr char SInvCntArtMode1Caption[] = "تدوين شمارش نهايي";
inline constexpr char SInvCntArtErrorRows[] = " (سطرهاي داراي خطا)";
inline constexpr char SInvCntLineNoMat[] = "کالا تعيين نشده است.";
inline constexpr char SInvCntNotBatchBased[] = "کالاي تحت مکاننما بج پذير نميباشد.";
inline constexpr char SInvCntNoNewBatch[] = "هيچ بچ (جديد) داراي ماندهاي براي کالاي تحت مکاننما يافت نشد.";
inline constexpr char SInvCntBatchesFound[] =
    "%d بچ (جديد) داراي مانده براي کالاي تحت مکاننما يافت شد.\rآيا افزودن سطرهاي مربوط را تاييد ميکنيد؟";
inline constexpr char SInvCntConfirmDeleteLine[] = "تاييد حذف سطر تحت مکاننما.";
inline constexpr char SInvCntConfirmDeleteMarked[] =
    "تاييد حذف %d سطر علامتگذاري شده.\r\rتوجه داشته باشيد كه با پاسخ مثبت به اين پرسش، تمام سطرهاي علامتگذاري شده "
    "حذف خواهند شد.";
inline constexpr char SInvCntCodeRange[] = "کد كالاي شروع بايد کوچکتر يا مساوي کد كالاي خاتمه باشد.";
inline constexpr char SInvCntNoBatchChoice[] = "هيچيك از گزينههاي وضعيت بچ انتخاب نشدهاند.";
inline constexpr char SInvCntNoSpecialChoice[] = "هيچيك از گزينههاي وضعيت شناسايي ويژه انتخاب نشدهاند.";
inline constexpr char SInvCntNoForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SInvCntNoDlgForm[] = "فرم محاوره انتخاب نشده است.";
inline constexpr char SInvCntSaveNotThisYear[] =
    "ثبت برگه انبارگرداني فقط در سال مالي جاري ميسر است. برگه شمارش مربوط به سال مالي جاري نميباشد.";
inline constexpr char SInvCntSaveConfirm[] =
    "عمل ثبت برگه انبارگرداني براي تمامي رخدادها و بدون درنظر گرفتن شرايط انجام ميشود.\r\rآيا عمل ثبت برگه "
    "انبارگرداني را تاييد ميکنيد؟";
inline constexpr char SInvCntErrorsFound[] =
    "تعداد %d خطا در برگه شمارش کالا يافت شد.\r آيا مايل به ملاحظه فهرست کالاهاي داراي خطا ميباشيد؟";

// The facilities of the editor.
enum : int { FacInvCntEdit = 521, FacInvCntCounts = 522, FacInvCntFinal = 523, FacInvCntRegister = 524 };
// The form kinds of the screen (per mode), the header dialog and the line
// dialog (per mode); the user conditions' stored group.
inline constexpr int InvCntArtFormKind0 = 348, InvCntArtFormKind1 = 410, InvCntArtDlgFormKind = 349,
                     InvCntTransDlgFormKind0 = 350, InvCntTransDlgFormKind1 = 411, InvCntFilterGroup = 26;
// The rows whose counts disagree, on screen and in the workbook.
inline constexpr unsigned InvCntDiffRowColor = 0xC0DCC0;  // clMoneyGreen

// A two-bit choice: bit 1 the first kind of rows, bit 2 the others; 3 both
// (no condition).
enum : int { CntSetFirst = 1, CntSetOther = 2, CntSetBoth = 3 };

class TInvCntArtParams : public TReportParams {
 public:
  explicit TInvCntArtParams(int mode);
  ~TInvCntArtParams() override;

  int Mode = 0;
  int SheetKey = 0;
  int StockKey = 0;
  TDateTime SheetDate = 0;
  TDateTime FYStartDate = 0;
  bool IsPrint = false;
  QString StMatCode, EndMatCode, MatCodePat;
  int DiffCountSet = CntSetBoth;
  int Cnt1Set = CntSetBoth, Cnt2Set = CntSetBoth, Cnt3Set = CntSetBoth, CntFinalSet = CntSetBoth;
  int BatchSet = CntSetBoth;
  int SpecialDetectSet = CntSetBoth;
  bool PrnSelRowsOnly = false, PrnPerMat = false;
  int PrnKind = 0;
  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  QString DetWhereClause;
  int DlgFormNum = 0;
  TZfdDBGrid* Grid = nullptr;
  QString ErrorMatKeys;

  // The display form kind of a mode (0 for an unknown one).
  static int FormKindOf(int mode);
  static int DlgFormKindOf(int mode);

  // Reads the sheet's warehouse and date (and the start of its fiscal
  // year) for a new key; a missing sheet raises.
  void SetSheetKey(int key);
  // The inventory lines of the sheet's warehouse from the start of its
  // fiscal year to its date, with the dates as literals of our SQL.
  QString DateStockCondition() const;
  // The run-time joins and the columns each mode may type.
  void SetJoins(TDataSetDef* lines) const;
  // Builds the lines condition into the definition and DetWhereClause.
  void SetDetWhereClause(TDataSetDef* lines);
  // "(ictr_Key in (...))" of the grid's marked rows; no marked row: none.
  QString SelRowsWhereClause() const;
  // The SQL of the contradiction test, with the final count unless mode 0.
  QString DiffCountsCondition() const;
};

// Whether two present counts differ, as four-decimal amounts.
bool CountsDiffer(TField* a, TField* b);
// The line's counts contradict one another (the final count takes part
// only outside mode 0).
bool RowCountsDiffer(TDataSet* lines, int mode);

class TInvCntArtCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TInvCntArtCDSFrame)
 public:
  explicit TInvCntArtCDSFrame(int mode = 0);
  ~TInvCntArtCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TToolButton *btn_NoFilter = nullptr, *btn_Tools = nullptr, *btn_SaveCntInvArt = nullptr;
  TPopupMenu *InsertMenu = nullptr, *ToolsMenu = nullptr, *PrintMenu = nullptr;
  TMenuItem *mi_Insert = nullptr, *mi_CopyInvCntTr = nullptr, *mi_InsertMultiMat = nullptr, *mi_InsertSetMats = nullptr,
            *mi_SplitToBatch = nullptr, *mi_CopyCnt = nullptr, *mi_NullCnts = nullptr, *mi_FCNullToZero = nullptr,
            *mi_SelectDiffCnts = nullptr, *mi_PrintInvCntArt = nullptr, *mi_PrintInvCntTags = nullptr;
  TPanel* pnl_ErrorDesc = nullptr;
  // The current line's error texts, in the error rows' mode.
  TDBMemo* mem_ErrorDesc = nullptr;

  TInvCntArtParams& CntParams() const { return static_cast<TInvCntArtParams&>(*Params); }
  int Mode() const { return mode_; }
  TOrvaCDS* LinesCDS() { return GetDetCDS(); }
  TInvCntArtDlgFrame* ArtDlgFrame() const { return artDlg_; }
  TInvCntTransDlgFrame* TransDlgFrame() const { return transDlg_; }
  // The same-frame text of a sheet and mode: the key, a return, the mode.
  static QString SameFrameText(int sheetKey, int mode);

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  bool PrepareReport(bool askParams) override;
  void DoCreate() override;
  bool CanClose() override;
  bool IsSameFrame(TFrameClass frameClass, const QVariant& params) const override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void GridToExcelRow(bool& Export, TColor& Color) override;
  // The print of the kind PrnKind names: 0 the sheet's lines, 1 the tags.
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  // btn_Print and mi_PrintInvCntArt print the lines, mi_PrintInvCntTags
  // the tags; another sender does nothing.
  void PrintCommandClick(TObject* Sender);
  void WndProc(TMessage& message) override;
  void UpdateOnIdle() override;

  // ---- modes ----
  // Mode 2 shows the goods given (comma-separated keys) with their errors.
  void ShowErrorRows(const QString& errorMatKeys);
  void btn_NoFilterClick(TObject* Sender);
  void UpdateModeControls();

  // ---- lines ----
  void RememberPrevLine();
  void mi_CopyInvCntTrClick(TObject* Sender);
  void AddBatchLines();
  // The current line's goods item in its stock breakdown (Ctrl+D).
  void ShowLineStockBreakdown();
  void mi_SelectDiffCntsClick(TObject* Sender);
  void DeleteLines();
  void btn_EditByDlgClick(TObject* Sender);
  void btn_DetEditByDlgClick(TObject* Sender);

  // ---- count columns ----
  // Each gathers its dialog's choices, asks the server to change the
  // displayed or marked lines and re-reads the lines on success.
  void mi_CopyCntClick(TObject* Sender);
  void mi_NullCntsClick(TObject* Sender);
  void mi_FCNullToZeroClick(TObject* Sender);
  // The goods of a description, or of a set the user picks, added by the
  // server.
  void mi_InsertMultiMatClick(TObject* Sender);
  void mi_InsertSetMatsClick(TObject* Sender);

  // ---- registration ----
  // The first steps of registering the sheet: 524, a sheet of the current
  // fiscal year, the user's consent, then the server's check (181); with
  // errors ShowCountErrors. True when the check found none.
  bool CheckCountErrors();
  // The registration command: the checks above, then the stock-count
  // sheets' header, its confirmation and the server's sheets. True when
  // the server made them.
  bool SaveCntInvArt();
  // Offers the goods with errors: mode 2 on them, each line described.
  void ShowCountErrors(const TDOMNode& reply);

  // Whether the edit lock of the sheet is held by this editor.
  bool HoldsLock() const { return lockedKey_ > 0; }
  // Takes the sheet's edit lock (another user's raises, naming him).
  void TakeLock();
  void ReleaseLock();

 protected:
  void DoDestroy() override;

 private:
  void hookLines();
  void updateDeleteHint();
  int markedCount();
  // Leaves editing, sends the request on the displayed lines (or the
  // marked ones) with the attributes given, then refreshes.
  void sendLinesRequest(int reqNo, bool selectedOnly, const std::vector<std::pair<QString, int>>& attrs);

  int mode_ = 0;
  int lockedKey_ = 0;
  bool prevValid_ = false;
  int prevMat_ = 0, prevBatch_ = 0, prevRef_ = 0;
  bool quietDelete_ = false;
  TField *cnt1_ = nullptr, *cnt2_ = nullptr, *cnt3_ = nullptr, *cntFinal_ = nullptr;
  TClientDataSet* hookedLines_ = nullptr;
  QString baseCaption_;
  TInvCntArtDlgFrame* artDlg_ = nullptr;
  TInvCntTransDlgFrame* transDlg_ = nullptr;
};

// The sheet header dialog (form kind 349): code, descriptions and note.
class TInvCntArtDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TInvCntArtDlgFrame)
 public:
  explicit TInvCntArtDlgFrame(TMasterCDSFrame* editor);
  void DoCreate() override;
  // The dialog of the definition dialogs' default form.
  static TInvCntArtDlgFrame* CreateForDefinitions();
};

// The dialog of one line (form DlgFormNum).
class TInvCntTransDlgFrame : public TDetDlgFrame {
  VIVUR_CLASS(TInvCntTransDlgFrame)
 public:
  TInvCntTransDlgFrame(TMasterCDSFrame* editor, int zfdNum);
  ~TInvCntTransDlgFrame() override;
  void DoCreate() override;
  // The dialog of the definition dialogs' default form, on an editor of
  // its own that it frees.
  static TInvCntTransDlgFrame* CreateForDefinitions(int mode);

 private:
  TMasterCDSFrame* ownedEditor_ = nullptr;
};

// The content page of the conditions dialog.
class TInvCntArtContentFrame : public TFrame {
  VIVUR_CLASS(TInvCntArtContentFrame)
 public:
  explicit TInvCntArtContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TZfdCodeEdit *edt_StMatCode = nullptr, *edt_EndMatCode = nullptr;
  TEdit* edt_MatCodePat = nullptr;
  TCheckListBox *clb_Batch = nullptr, *clb_MFPSpecialDetect = nullptr;
  TComboBox *cb_Zfd = nullptr, *cb_ZfdDlg = nullptr;
  TLabel *lbl_StMatCode = nullptr, *lbl_EndMatCode = nullptr, *lbl_MatCodePat = nullptr, *lbl_Zfd = nullptr,
         *lbl_ZfdDlg = nullptr;

  void FromParams(const TInvCntArtParams& p, bool formsDisabled);
  // The five checks, in order; each raises its message.
  void Validate() const;
  void ToParams(TInvCntArtParams& p) const;
  void edt_MatCodeButtonClick(TObject* Sender);
};

class TInvCntArtDlg : public TReportDlg {
  VIVUR_CLASS(TInvCntArtDlg)
 public:
  explicit TInvCntArtDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr;
  TInvCntArtContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// The goods picker of a goods-code box of the conditions (last-level
// goods and services of all warehouses): the chosen code into the box.
void PickInvCntMatCode(TObject* Sender);

// The editor of the sheet in mode 0 or 1 (facility 521, then 522 or 523),
// under the sheet's edit lock, after its conditions dialog; null when the
// user cancelled. Another mode does nothing.
TInvCntArtCDSFrame* OpenInvCntArtEditor(int sheetKey, int mode);
// Whether an open editor of the sheet holds the session's edit lock on it.
bool InvCntArtLockHeldHere(int sheetKey);
// An open editor of the sheet in the mode, or null.
TInvCntArtCDSFrame* FindInvCntArtEditor(int sheetKey, int mode);
