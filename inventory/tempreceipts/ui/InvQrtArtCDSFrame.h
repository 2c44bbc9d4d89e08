// The temporary receipt editor: one sheet (dsd_InvQrtArts) over its lines
// (dsd_InvQrtTranses) of the definition dd_InvQrtArts. It shows one sheet
// at a time and steps between the sheets of one fiscal year; it opens in
// view mode, edits under the sheet's edit lock (kind 17), makes new sheets
// and, in select mode, lets the user choose a sheet. The editor's checks
// guide the user; the server decides every write.
//
//   NewInvQrtArt(false, 0);                  // a new sheet, docked
//   OpenInvQrtArt(key, -1, lineKey, false);  // a sheet, on one of its lines
#pragma once

#include "inventory/documents/ui/InvRetRefPicker.h"
#include "platform/rtl/DateTime.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QString>
#include <functional>
#include <memory>

class TClientDataSet;
class TMenuItem;
class TSlaveCDSFrame;
class TOrderMngr;
class TSortDef;
class TPopupMenu;
class TToolButton;
class TInvPreTransParams;
class TInvMMAdder;

inline constexpr char SQrtArtLinesMoving[] = "جابجايي سطرهاي برگه رسيد موقت (تعداد = %d)";
inline constexpr char SQrtArtCaption[] = "برگه رسيد موقت";
inline constexpr char SQrtArtTitleNum[] = " - %d/%d";
inline constexpr char SQrtArtTitleNew[] = " (جديد)";
inline constexpr char SQrtArtTitleEdit[] = " (اصلاح)";
inline constexpr char SQrtArtNotFound[] = "برگه رسيد موقت يافت نشد (يا حذف شده است).";
inline constexpr char SQrtTransNotFound[] = "رخداد رسيد موقت يافت نشد (يا حذف شده است).";
inline constexpr char SQrtArtSeriesNumNotFound[] = "برگه رسيد موقت با شماره/سري %d/%d يافت نشد.";
inline constexpr char SQrtArtNoNext[] = "برگه رسيد موقت \"بعدي\" وجود ندارد.";
inline constexpr char SQrtArtNoPrev[] = "برگه رسيد موقت \"قبلي\" وجود ندارد.";
inline constexpr char SQrtArtNewNoRefresh[] =
    "بازخواني برگه رسيد موقت جديد ميسر نيست. براي انصراف از تغييرات تكمه ويژه ديگري تعبيه شده است.";
inline constexpr char SQrtArtNothingToEdit[] = "هيچ برگهاي براي اصلاح وجود ندارد.";
inline constexpr char SQrtArtOutsideFY[] =
    "فقط برگههايي قابل اصلاح يا حذف ميباشند که تاريخ آنها در محدوده سال مالي جاري (%s تا %s) باشد.";
inline constexpr char SQrtArtDateOutsideFY[] = "تاريخ برگه رسيد موقت بايد در محدوده سال مالي جاري (%s تا %s) باشد.";
inline constexpr char SQrtArtPending[] = "برگه رسيد موقت اصلاح شده است. آيا مايل به اعمال اصلاحات ميباشيد؟";
inline constexpr char SQrtArtNoChange[] = "هيچ تغييري در اين برگه داده نشده است.";
inline constexpr char SQrtArtDeleteWhileEditing[] = "برگه رسيد موقت در حال اصلاح است. حذف آن ميسر نيست.";
inline constexpr char SQrtArtConfirmDelete[] = "تاييد حذف برگه رسيد موقت با شماره/سري %d/%d";
inline constexpr char SQrtOpNew[] = "تنظيم برگه رسيد موقت";
inline constexpr char SQrtOpEdit[] = "اصلاح برگه رسيد موقت";
inline constexpr char SQrtOpSave[] = "ذخيره برگه رسيد موقت";
inline constexpr char SQrtOpDelete[] = "حذف برگه رسيد موقت";
inline constexpr char SQrtLineNoRoom[] =
    "افزودن سطر جديد در محل مكاننما ميسر نيست. لطفا برگه رسيد موقت را ذخيره كنيد و سپس \"گزينه بازسازي رديف سطرهاي "
    "برگه\" را از منوي \"مرتبسازي\" انتخاب نماييد.";
inline constexpr char SQrtLineZeroAmount[] = "مقدار رخداد رسيد موقت وارد نشده (يا صفر) است.";
inline constexpr char SQrtLineConfirmedReturned[] = "رخداد تاييد شده قابل برگشت نيست.";
inline constexpr char SQrtLineNoMinorAmount[] = "مقدار فرعي تعيين نشده است.";
inline constexpr char SQrtLineInspectDate[] =
    "در صورت تغيير وضعيت بازرسي رخداد رسيد موقت به تاييد يا رد شده فيلد %s بايد داراي مقدار باشد.";
inline constexpr char SQrtLineAboveReturnRef[] = "مقدار رخداد رسيد موقت بيشتر از مقدار رخداد مرجع برگشت است.";
inline constexpr char SQrtLineReturnDate[] =
    "در صورت تغيير وضعيت رخداد رسيد موقت به برگشت شده فيلد %s بايد داراي مقدار باشد.";
inline constexpr char SQrtConfirmDeleteLine[] = "تاييد حذف سطر تحت مكاننما.";
inline constexpr char SQrtConfirmCancelEdit[] = "تاييد انصراف از اصلاح سطر تحت مكاننما.";
inline constexpr char SQrtConfirmDeleteMarked[] =
    "تاييد حذف %d سطر علامتگذاري شده.\r\rتوجه داشته باشيد كه با پاسخ مثبت به اين پرسش، تمام سطرهاي علامتگذاري شده "
    "حذف خواهند شد.";
inline constexpr char SQrtNoneDeletable[] =
    "همه سطرهاي انتخاب شده، بازرسي شده يا برگشت شده هستند و توسط کاربر جاري قابل حذف نيستند.";
inline constexpr char SQrtSomeSkipped[] =
    "تعداد %d سطر از %d سطر انتخاب شده بازرسي شده يا برگشت شده هستند و توسط کاربر جاري قابل حذف نيست.\r\rتاييد حذف "
    "%d سطر.";

// The editor's facilities.
enum : int {
  FacQrtView = 1134,
  FacQrtNew = 1135,
  FacQrtEdit = 1136,
  FacQrtDelete = 1137,
  FacQrtInspected = 1138,
  FacQrtReturned = 1139,
  FacQrtOtherDeptView = 1140,
  FacQrtOtherDeptNew = 1141,
  FacQrtOtherDeptEdit = 1142,
  FacQrtOtherDeptDelete = 1143,
  FacQrtExchangeFile = 1144,
  FacQrtWithoutRequest = 1154,
  FacQrtOthersLines = 1234,
};
// The form kind (and setting) of the sheet screen, its header and line
// dialogs.
inline constexpr int QrtArtFormKind = 899, QrtArtDlgFormKind = 900, QrtTransDlgFormKind = 901;

// The sheet shown: its key (-1 a new sheet), the department the
// navigation keeps to (0 or less: all), select mode and the fiscal year the
// navigation moves in. Every read runs on the application's request
// dataset with typed parameters.
class TInvSingleQrtArtParams : public TReportParams {
 public:
  TInvSingleQrtArtParams();
  int ArtKey = -1;
  int Dept = 0;
  bool SelectMode = false;
  TDateTime FYStart = 0, FYEnd = 0;

  bool IsNewArt() const { return ArtKey == -1; }
  // The fiscal year holding date; 0: the current one.
  void SetFYRange(TDateTime date);
  void SetArtWhere(TDataSetDef* headerDef) const;
  bool FindFirstLast(bool last, int& key) const;
  bool FindNextPrev(bool next, TDateTime date, int series, int num, int& key) const;
  // The sheet of series and number, or the first after it.
  bool FindBySeriesNum(int series, int num, int& key) const;
  // The latest sheet date of the department (above 0) in the current
  // fiscal year; 0 without sheets.
  TDateTime LastArtDate(int dept) const;
};

class TInvQrtArtCDSFrame : public TReportCDSFrame, public IInvRetRefEditor {
  VIVUR_CLASS(TInvQrtArtCDSFrame)
 public:
  TInvQrtArtCDSFrame();
  ~TInvQrtArtCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  // ---- components of the form ----
  TToolButton *btn_EditArt = nullptr, *btn_Select = nullptr, *btn_MoveUp = nullptr, *btn_MoveDown = nullptr,
              *btn_Order = nullptr, *btn_Inspect = nullptr;
  TPopupMenu *SaveArtMenu = nullptr, *DetInsertMenu = nullptr, *OrderMenu = nullptr;
  TMenuItem *mi_Save = nullptr, *mi_SaveAndNew = nullptr, *mi_SaveEAR = nullptr, *mi_Append = nullptr,
            *mi_OrderByTransKind = nullptr, *mi_OrderByMat = nullptr, *mi_Order = nullptr, *mi_Reorder = nullptr,
            *mi_ReplaceOtherDesc = nullptr;
  // The line operations: copies and imports of lines, inspection and
  // return of the current or the marked lines.
  TMenuItem *mi_DetCopyLine = nullptr, *mi_CopyArt = nullptr, *mi_ImportMatSet = nullptr, *mi_ImportInvPreArt = nullptr,
            *mi_ImportInvPreTranses = nullptr, *mi_ConfirmInvQrtTrans = nullptr, *mi_RejectInvQrtTrans = nullptr,
            *mi_ReturnInvQrtTrans = nullptr, *mi_ImportVQEInvQrtArt = nullptr, *mi_MultiEdit = nullptr,
            *mi_AddMultiMat = nullptr;

  TInvSingleQrtArtParams& QrtParams() const { return static_cast<TInvSingleQrtArtParams&>(*Params); }
  TClientDataSet* LinesCDS() const;
  // The return reference of a line of kind 18..23: the issue line it
  // gives back (InvQrtArtRetRef.cpp).
  void PrepareRetRefInvTransParams(TInvTransListParams& params) override;
  void SetRetRefInvKey(int key, Currency amount) override;
  // The request-line picker's filter for the current line, and the chosen
  // request line applied to it.
  void PrepareInvPreTransParams(TInvPreTransParams& filter);
  void SetInvPreTransKey(int preTransKey);
  TOrderMngr* LinesOrderMngr() const { return linesOrder_.get(); }
  // The header and line dialogs (settings 900 and 901), made in the
  // creation step and owned by the editor.
  TSlaveCDSFrame* ArtDlgFrame() const { return artDlg_; }
  TSlaveCDSFrame* TransDlgFrame() const { return transDlg_; }
  // A header dialog form the user stored: a new sheet opens in it.
  bool HasArtDlg() const;
  void btn_EditByDlgClick(TObject* Sender);
  void btn_DetEditByDlgClick(TObject* Sender);
  bool IsEditing() const { return editing_; }
  bool IsReadOnly() const;
  // Set while copies, imports and the many-goods adder add lines: no
  // order per line, no clearing of marks.
  bool BulkMode = false;
  QString BaseTitle, TitleFormat;
  int PrevArtKey = 0;

  // ---- operations ----
  void GoToArt(int key);
  void NewArt(TDateTime date);
  void EnterEditMode();
  void LeaveEditMode();
  void ToggleEditMode();
  // The marked lines (or the current one) after their questions.
  void DeleteLines();
  int MarkedLineCount() const;
  void UpdateButtons();
  void UpdateCaption();
  void btn_EditArtClick(TObject* Sender);
  void btn_JumpClick(TObject* Sender);
  void btn_SaveAndNewClick(TObject* Sender);
  void mi_UndoLastChangeClick(TObject* Sender);
  void mi_ReorderClick(TObject* Sender);
  // The lines shown by kind, by kind and goods code or in the order the
  // user picks, their order values renumbered in it after the question;
  // qloRebuild renumbers them as they stand (InvQrtArtLineTools.cpp).
  enum TQrtLineOrder { qloByTransKind, qloByTransKindMat, qloChosen, qloRebuild };
  void ReorderLines(TQrtLineOrder how);
  // Search and replace in the lines' description, or in the other
  // (left-to-right) description.
  void ReplaceInLineDescs(bool other);
  // The current line's trace tree seen from the sales side.
  void btn_DetViewClick(TObject* Sender);
  // The current line's inspection (facility 1138) and return (1139), after
  // the refusals of lines inspected, returned or carried over.
  void btn_InspectClick(TObject* Sender);
  // The marked lines returned whole; without marks the current line.
  void mi_ReturnInvQrtTransClick(TObject* Sender);
  // The marked lines confirmed (1) or rejected (2).
  void InspectMarkedLines(int result);
  // One field of the marked lines changed at once.
  void mi_MultiEditClick(TObject* Sender);
  void mi_DetCopyLineClick(TObject* Sender);
  void mi_CopyArtClick(TObject* Sender);
  void mi_ImportMatSetClick(TObject* Sender);
  // Many goods at once with the common values of the adder's dialog.
  void mi_AddMultiMatClick(TObject* Sender);
  // The lines of one request sheet (mode 0) or chosen request lines (1).
  void ImportRequests(int mode);

  // ---- lines ----
  void LinesBeforeInsert(TDataSet* DataSet);
  void LinesAfterInsert(TDataSet* DataSet);
  void LinesBeforeEdit(TDataSet* DataSet);
  void LinesBeforePost(TDataSet* DataSet);
  void LinesBeforeCancel(TDataSet* DataSet);
  void LinesBeforeDelete(TDataSet* DataSet);
  void DynCDSiqart_DateValidate(TField* Sender);
  void DynCDSPendingAnounceMsg(TOrvaCDS* Sender, QString& AMsg);

  // ---- overrides, in slot order ----
  void DoCreate() override;
  bool CanClose() override;
  void GetCloseAction(TCloseAction& action) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  bool ApplyUpdates() override;
  void DynCDSReconcileError(TClientDataSet* DataSet, EReconcileError& E, TUpdateKind UpdateKind,
                            TReconcileAction& Action) override;
  bool CancelUpdates(bool noAsk) override;
  bool DeleteRecord() override;
  void RefreshData(bool closeOnFail) override;
  void ApplyParams() override;
  // The sheet print on the sheet shown, in the editor's department.
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool ExecuteReportDlg() override { return false; }
  void WndProc(TMessage& message) override;
  void UpdateOnIdle() override;
  void btn_InsertClick(TObject* Sender) override;

 protected:
  void DoDestroy() override;

 private:
  void afterOpen();
  void setDataSetsReadOnly(bool readOnly);
  void checkBrowseMode();
  bool hasNoPendingChanges();
  void endEdit();
  void endNewSheet();
  void checkInCurrentFY(TDateTime date) const;
  bool isOwnDept(int dept) const;
  void refuseUnlessLineAllowed(TDataSet* line);
  void makeDialogs();
  void mirrorDialogEditButton();
  bool lineDeletable(TDataSet* line) const;
  // The lines in edit mode, posted; null when they may not change.
  TClientDataSet* changeableLines();
  void updateLineItems(int marked);
  // Runs a copy or import with the bulk flag set.
  void runBulk(const std::function<void()>& run);

  std::unique_ptr<TOrderMngr> linesOrder_;
  // The first line a save's reconcile refused, other than a delete.
  int refusedOrder_ = 0;
  // The user's last custom order of the lines.
  std::unique_ptr<TSortDef> linesSort_;
  // Made on its first use, it keeps the dialog's choices while the editor
  // lives.
  std::unique_ptr<TInvMMAdder> mmAdder_;
  TSlaveCDSFrame *artDlg_ = nullptr, *transDlg_ = nullptr;
  int artDlgZfd_ = 0, transDlgZfd_ = 0;
  TClientDataSet* orderOn_ = nullptr;
  TClientDataSet* hookedLines_ = nullptr;
  TField* hookedDate_ = nullptr;
  bool editing_ = false;
  int newLineOrder_ = 0;
  // The save point of a new sheet's header as made (-1: none).
  int64_t undoFloor_ = -1;
};

// The editor a caller makes in place of the shipped one (a designed
// subclass); null: the shipped one.
using TInvQrtArtFrameMaker = std::function<TInvQrtArtCDSFrame*()>;

TInvQrtArtCDSFrame* NewInvQrtArt(bool floating, TDateTime date, const TInvQrtArtFrameMaker& make = nullptr);
TInvQrtArtCDSFrame* OpenInvQrtArt(int sheetKey, int dept, int lineKey, bool floating,
                                  const TInvQrtArtFrameMaker& make = nullptr);
TInvQrtArtCDSFrame* OpenInvQrtArtOfTrans(int lineKey, bool floating, const TInvQrtArtFrameMaker& make = nullptr);

// In: series, number and date to start on; out (when the user chose): the
// chosen sheet's values.
struct TInvQrtArtSelection {
  int Key = 0, Series = 0, Num = 0;
  TDateTime Date = 0;
  QString Desc;
};
bool BrowseInvQrtArt(int dept, TInvQrtArtSelection& sel, const TInvQrtArtFrameMaker& make = nullptr);
