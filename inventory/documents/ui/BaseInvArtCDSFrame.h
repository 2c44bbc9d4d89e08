// The inventory sheet editor: one sheet (its voucher header and _InvArts
// row) over its goods lines, with the general, free and per-line voucher
// lines the sheet generates for its counterparties. Every sheet class has
// an editor derived from this one with its own definition module; the
// class editors register in a table by sheet class (RegisterInvArtFrameClass)
// which their modules fill, so this base links none of them. The class
// routines below are what other screens call to open or create a sheet.
//
//   OpenInvArt(1, kindKey, lineKey, false, sheetKey, dept);  // view, on a line
//   NewInvArt(1, kindKey, false, 0);                         // a new issue sheet
//
// Modes: view (everything read-only), new (key -1, title + " (جديد)"),
// edit (the sheet's edit lock of kind 3 held). Select mode is the modal
// look ShowInvArtForSelect gives the editor. The editor's checks guide the
// user; the server decides every write.
#pragma once

#include "core/ui/OrvaCDSSearch.h"
#include "inventory/documents/ui/BaseInvArtParams.h"
#include "inventory/documents/ui/MatAmntList.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QString>
#include <functional>
#include <memory>

class TBaseInvArtDlgFrame;
class TBaseInvTransDlgFrame;
class TClientDataSet;
class TFreeOppTransDlgFrame;
class TFreeOppTransesCDSFrame;
class TInvMMAdder;
class TInvPreTransParams;
class TInvQrtTransParams;
class TInvTransListParams;
class TStringList;
class TMenuItem;
class TOrderMngr;
class TOrvaDragDBGridObject;
class TPopupMenu;
class TSortDef;
class TToolButton;

inline constexpr char SInvArtLinesMoving[] = "جابجايي سطرهاي برگه انبار (تعداد = %d)";
inline constexpr char SInvArtFreeLinesMoving[] = "جابجايي سطرهاي آزاد برگه انبار (تعداد = %d)";
inline constexpr char SInvArtTitleNum[] = " - %d";
// The refusals and the question of the classes whose sheets hold one
// warehouse and are filled on the server.
inline constexpr char SInvArtStockFixed[] = "اين برگه داراي سطر ميباشد. تغيير انبار ميسر نيست.";
inline constexpr char SInvArtSaveFirst[] = "پيش از انجام اينكار، برگه ذخيره خواهد شد. آيا تاييد ميكنيد؟";
inline constexpr char SInvArtTitleEdit[] = " (اصلاح يا تكميل)";
inline constexpr char SInvArtTitleNew[] = " (جديد)";
inline constexpr char SInvArtPending[] = "برگه انبار اصلاح شده است. آيا مايل به اعمال اصلاحات ميباشيد؟";
inline constexpr char SInvTransNotFound[] = "رخداد انبار يافت نشد (يا حذف شده است).";
inline constexpr char SNoInvArtToEdit[] = "هيچ برگهاي براي اصلاح وجود ندارد.";
inline constexpr char SOnlyDraftInvArtEditable[] = "فقط برگههاي \"پيش نويس\" قابل اصلاح ميباشند.";
inline constexpr char SNewInvArtNoRefresh[] =
    "بازخواني برگه انبار جديد ميسر نيست. براي انصراف از تغييرات تكمه ويژه ديگري تعبيه شده است.";
inline constexpr char SInvArtGone[] = "برگه انبار يافت نشد (يا حذف شده است).";
inline constexpr char SInvArtChangedByOther[] =
    "برگه توسط كاربر ديگري اصلاح شده است. پيش از آغاز اصلاح، لازم است تا نسخه جديد برگه بازخواني شود. آيا تاييد "
    "ميكنيد؟";
inline constexpr char SInvArtOutsideFY[] =
    "فقط برگههايي قابل اصلاح يا حذف ميباشند که تاريخ آنها در محدوده سال مالي جاري (%s تا %s) باشد.";
inline constexpr char SInvArtDateOutsideFY[] = "تاريخ برگه انبار بايد در محدوده سال مالي جاري (%s تا %s) باشد.";
inline constexpr char SInvArtNoStock[] = "انبار تعيين نشده است.";
inline constexpr char SInvArtNoChange[] = "هيچ تغييري در اين برگه انبار داده نشده است.";
inline constexpr char SInvArtBeforeLast[] =
    "تنظيم برگه به تاريخ قبل از %s (تاريخ آخرين برگه تنظيم شده) در اختيارات شما تعريف نشده است.";
inline constexpr char SInvArtNumbers[] =
    "سري برگه: %d\rشماره برگه: %d\r\rشماره سند انبار در تمام بخشها: %d\rشماره سند در بخش مربوط: %d\rشماره توالي: "
    "%d\rشماره مبنا: %d";
inline constexpr char SInvArtDeleteWhileEditing[] = "برگه در حال اصلاح است. حذف آن ميسر نيست.";
inline constexpr char SInvArtToOperational[] = "تاييد تبديل برگه از پيشنويس به عملياتي.";
inline constexpr char SInvArtToDraft[] = "تاييد تبديل برگه از عملياتي به پيشنويس.";
inline constexpr char SInvArtClosingDeleteState[] =
    "برگههاي موجودي انتهاي دوره فقط در وضعيت \"عملياتي\" قابل حذف ميباشند.";
inline constexpr char SInvArtDeleteDraftOnly[] = "فقط برگههاي \"پيش نويس\" قابل حذف ميباشند.";
inline constexpr char SInvArtConfirmDelete[] = "تاييد حذف برگه انبار با شماره/سري %d/%d";
inline constexpr char SInvArtSaveFailed[] = "اعمال تغييرات انجام شده در \"%s\" با خطا مواجه شد.\r\rپيغام خطا: %s";
inline constexpr char SInvLineAccountsError[] =
    "خطا حين تعيين حساب و تفصيليهاي موجودي كالا با توجه به كالا، انبار و مركز مصرف يا تامين كالا.\r\rپيغام خطا: "
    "%s\r\rمنشاء خطا، نحوه تعريف الگوي عمليات مالي (انبار) كالا ميباشد.";
inline constexpr char SInvInDevAccError[] =
    "خطا حين تعيين حساب و تفصيليهاي انحراف خريد با توجه به كالا، انبار و مركز مصرف يا تامين كالا.\r\rپيغام خطا: "
    "%s\r\rمنشاء خطا، نحوه تعريف الگوي عمليات مالي (انبار) كالا ميباشد.";
inline constexpr char SInvDropInDev[] =
    "كالاي انتخاب شده استانداردپذير نيست. اين وضعيت منجر به حذف انحراف خريد خواهد شد. آيا تاييد ميكنيد؟";
// The operations the date check names.
inline constexpr char SInvArtOpNew[] = "تنظيم برگه انبار";
inline constexpr char SInvArtOpEdit[] = "اصلاح برگه انبار";
inline constexpr char SInvArtOpSave[] = "ذخيره برگه انبار";
inline constexpr char SInvArtOpDelete[] = "حذف برگه انبار";
// The messages of programming faults, in the program's own words.
inline constexpr char SInvArtClassNotImplemented[] = "Not Implemented.";
inline constexpr char SCantInsertClosingArt[] = "Cant directly insert ClosingArt!";
inline constexpr char SBaseCreateByClass[] = "Should not call TBaseInvArtCDSFrame.CreateByClass";

// The drag kind of the sheet's line grid.
inline constexpr int InvArtDragKind = 102;
// The inventory module's software kind (its full use).
inline constexpr int InvArtSWKind = 2;
inline constexpr int FacInvArtEarlierDate = 494, FacInvArtOtherUserEdit = 495, FacInvArtOtherUserDelete = 496;

// The goods amounts of a sheet that the save and delete checks gather; it
// puts the line cursor on the first line of a goods item.
class TInvMatAmntList : public TBaseMatAmntList {
 public:
  explicit TInvMatAmntList(std::function<TClientDataSet*()> lines) : lines_(std::move(lines)) {}
  // Null when the sheet has no line of the goods.
  TDataSet* LocateMatLine(int matKey) override;

 private:
  std::function<TClientDataSet*()> lines_;
};

// The choices of the bulk change of lines, kept by the editor from one
// change to the next.
struct TIAMultiEditParams {
  // 0 kind, 1 goods, 2 warehouse, 3 centre, 4 batch, 5 amount, 6 unit
  // price, 7 description, 8 other description, 9 estimated-price state.
  int EditKind = 0;
  int TransKind = -1;
  int MatKey = 0;
  QString MatCode;
  int StockKey = 0;
  int CenterKey = 0;
  QString CenterCode;
  int BatchKey = 0, BatchCode = 0;  // a code of 0 takes the batch away
  Currency Amount;
  // 0 fixed, 1 last incoming, 2 highest incoming, 3 last net, 4 highest
  // net, 5 standard, 6 normal price.
  int UnitPriceKind = 0;
  Currency UnitPrice;
  int DescKind = 0;  // 0 the text, 1 the line description rules
  QString Desc, OtherDesc;
  int EstimatedPrice = 0;  // 0 actual, -1 estimated
};

class TInvArtPrnTmpl;
class TRecNumLocateDlg;
class TSearchDlg;
class TBaseInvArtCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TBaseInvArtCDSFrame)
 public:
  // freeOppTransesDef: the class module's free-lines definition.
  TBaseInvArtCDSFrame(std::unique_ptr<TBaseInvArtParams> params, TDataSetDef* freeOppTransesDef);
  ~TBaseInvArtCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  // The base has no sheet class of its own: calling it is a fault.
  static TBaseInvArtCDSFrame* CreateByClass();

  // ---- components of the form ----
  TToolButton *btn_EditArt = nullptr, *btn_Select = nullptr, *btn_GenOpp = nullptr, *btn_DedOpp = nullptr,
              *btn_FreeOpp = nullptr, *sep_InvArtStates = nullptr, *btn_Operationalize = nullptr,
              *btn_Deoperationalize = nullptr, *btn_MoveUp = nullptr, *btn_MoveDown = nullptr, *btn_Order = nullptr;
  TPopupMenu *SaveMenu = nullptr, *DetInsertMenu = nullptr, *ArtOpsMenu = nullptr;
  TPopupMenu* OrderMenu = nullptr;
  TMenuItem *mi_OrderByTransKind = nullptr, *mi_OrderByMat = nullptr, *mi_Order = nullptr, *mi_Reorder = nullptr,
            *mi_AutoDedOpp = nullptr, *mi_DelDedOpp = nullptr;
  TMenuItem *mi_Save = nullptr, *mi_SaveAndNew = nullptr, *mi_SaveEAR = nullptr, *mi_MultiEdit = nullptr,
            *mi_AutoBatch = nullptr, *mi_AutoSpDetPRK = nullptr, *mi_ImportVQEInvArt = nullptr,
            *mi_InvCostCross = nullptr, *mi_ImportProformaInvPreTrans = nullptr, *mi_ReplaceOtherDesc = nullptr,
            *mi_CopyArt = nullptr, *mi_Append = nullptr, *mi_DetCopyLine = nullptr, *mi_ImportMatSet = nullptr,
            *mi_AddMultiMat = nullptr, *mi_AddMultiRetCFY = nullptr, *mi_AddMultiRetPFY = nullptr;
  // The line's view menu: the trace trees of the current saved line.
  TPopupMenu* DetViewMenu = nullptr;
  TMenuItem *mi_InvTransTree = nullptr, *mi_SalesTransTree = nullptr;

  TBaseInvArtParams& InvArtParams() const { return static_cast<TBaseInvArtParams&>(*Params); }

  // ---- datasets (null before the first read) ----
  TOrvaCDS* InHandTransesCDS() { return GetDetCDS(); }
  TClientDataSet* GenOppTransCDS() const;
  TClientDataSet* FreeOppTransesCDS() const;
  // The per-line datasets of the current line: dedicated counterparty,
  // purchase deviation, consumption-rate deviation.
  TClientDataSet* DedOppTransCDS() const;
  TClientDataSet* InDevTransCDS() const;
  TClientDataSet* OutDevTransCDS() const;
  // The run-time definitions the class editor takes after construction.
  TDataSetDef *FreeOppTransesDSD = nullptr, *GenOppTransDSD = nullptr, *DedOppTransDSD = nullptr,
              *InDevTransDSD = nullptr, *OutDevTransDSD = nullptr;

  TOrderMngr* LinesOrderMngr() const { return linesOrder_.get(); }
  TOrderMngr* FreeLinesOrderMngr() const { return freeOrder_.get(); }
  TSortDef *LinesSortDef = nullptr, *FreeLinesSortDef = nullptr;
  TInvMatAmntList& MatAmntList() { return *matAmnts_; }
  TOrvaDragDBGridObject* DragObject() const { return drag_.get(); }
  QString DescFieldName = QStringLiteral("tr_Desc");
  QString BaseTitle, TitleFormat;
  int PrevArtKey = 0;
  bool RefreshPending = false;
  bool CopyingLines = false;
  bool IsEditing() const;
  bool IsReadOnly() const;

  // ---- virtual operations, in the editor's slot order ----
  virtual void DynCDSAfterReconcile();
  virtual void UpdateEditButtons();
  virtual void UpdateNavButtons();
  virtual void DisableSheetButtons();
  virtual void UpdateReturnMenus();
  virtual void UpdateProformaImportMenu();
  virtual TOrderMngr* GetLineOrderMngr(TDataSet* dataSet);
  virtual void EnterViewMode();
  virtual void EndNewSheet();
  virtual void EnterEditMode();
  virtual void LeaveEditMode();
  virtual void CheckSheetEditable();
  virtual void SetArtKey(int key);
  virtual void GoToArt(int key);
  virtual bool ValidateNewHeader() { return true; }
  virtual void ClearFreeLineMarks();
  // The free lines' commands: the row number dialog, the search and its
  // repeat; their orders, debits before credits (within each side by
  // account code when asked; ties keep their order, the lines' own order
  // numbers given out again), the user's own order and the rows
  // renumbered, each after its question and only on an editable sheet; a
  // line moved up or down.
  void FreeLinesJump();
  void FreeLinesFind();
  void FreeLinesFindNext();
  void OrderFreeLinesBySide(bool byAccount);
  void OrderFreeLinesByUser();
  void ReorderFreeLines();
  void MoveFreeLine(bool up);
  virtual void DeleteArtOnServer();
  virtual void SetDataSetsReadOnly(bool readOnly);
  virtual void CheckDataSetsBrowseMode();
  virtual bool HasNoPendingChanges();
  virtual void RefreshDisplayFields();
  virtual void InitGeneratedVoucherLine(TDataSet* dataSet, int lineKind);
  virtual void CheckDedOppInsert(TDataSet* dataSet);
  virtual void SetDeviationAccounts(bool accountWasEmpty);
  virtual void CopyPrevLine();
  virtual void RefreshKeepPosition();
  // The kind of the line the line's price reference names; -1 without.
  virtual int GetPriceRefTransKind(TDataSet* dataSet);
  virtual int GetCurrentMatKey();
  virtual int GetCurrentCenterKey();
  virtual int GetCurrentLineKey();
  virtual void NewArt(TDateTime date);
  virtual void DeleteFreeOppLine();
  // After each read: a class editor's own events on the datasets the read
  // may have made anew (the base's are set first).
  virtual void HookClassDataSets() {}
  // A refused row of the class's own datasets (a save's reconcile): the
  // definition that names it, the dataset that shows it and the order
  // field it is found by there; false for the base's rows.
  virtual bool ReconcileClassRow(TClientDataSet* delta, TDataSetDef*& def, TClientDataSet*& shown,
                                 QString& orderField) {
    return false;
  }

  // ---- printing: the sheet on the print of its kind (the screen kind), the
  // range exactly this sheet ----
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  // The voucher print beside the sheet print, for a user who may print
  // inventory vouchers; none otherwise, or when it cannot be made.
  virtual TInvArtPrnTmpl* CreateVoucherPrnTemplate();
  // The sheets' print dialog over both prints; each runs when the dialog
  // asks for it.
  void btn_PrintClick(TObject* Sender);

  // ---- saving and deleting (InvArtSave.cpp) ----
  // The checks before a save; a refusal is a message and a silent abort,
  // or an exception.
  virtual void PreSaveChecks();
  // Classes 0, 1, 7: batches, specific-identification references and
  // expired batches of the lines.
  virtual void CheckLinesBeforeSave();
  // The goods amounts the save changes (the stored values of changed and
  // removed lines taken away, the new values brought in) against the
  // goods' limits.
  void CheckAmountsBeforeSave();
  // The same for every stored line of a sheet that is removed.
  void CheckAmountsBeforeDelete();
  // The question of an expired batch on the current line (facility 868);
  // without it the refusal.
  void ConfirmExpiredBatch(TDateTime expiry);
  // An existing sheet's next version, by the user.
  void StampHeader();
  // wasNew: the sheet had no key; the old date and number decide the
  // numbers message.
  void AfterSave(bool wasNew, TDateTime oldDate, int oldNum);
  bool IsInserter();
  void btn_SaveAndNewClick(TObject* Sender);
  void DynCDSBeforePost(TDataSet* DataSet);
  void DynCDSart_DateValidate(TField* Sender);
  // The undo floor of a new sheet: its header as NewArt made it.
  void mi_UndoLastChangeClick(TObject* Sender);

  // F9: presses or releases the edit button and runs its click.
  void ToggleEditMode();
  void UpdateCaption();

  // ---- overrides ----
  void DoCreate() override;
  bool CanClose() override;
  void GetCloseAction(TCloseAction& action) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void Activate() override;
  bool CanBeginDrag(TObject* dragObject) override;
  bool CancelUpdates(bool noAsk) override;
  bool ApplyUpdates() override;
  bool DeleteRecord() override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void DynCDSReconcileError(TClientDataSet* DataSet, EReconcileError& E, TUpdateKind UpdateKind,
                            TReconcileAction& Action) override;
  void RefreshData(bool closeOnFail) override;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool ExecuteReportDlg() override { return false; }
  bool PrepareReport(bool askParams) override;
  void WndProc(TMessage& message) override;
  // Every idle cycle: the hints and captions that follow the marks.
  void UpdateOnIdle() override;

  // ---- goods lines (InvArtLines.cpp) ----
  void InHandTransesCDSBeforeInsert(TDataSet* DataSet);
  void InHandTransesCDSAfterInsert(TDataSet* DataSet);
  void InHandTransesCDSBeforeEdit(TDataSet* DataSet);
  void InHandTransesCDSBeforePost(TDataSet* DataSet);
  void InHandTransesCDSBeforeCancel(TDataSet* DataSet);
  void InHandTransesCDSBeforeDelete(TDataSet* DataSet);
  // btn_DetDelete and Ctrl+Del: the marked lines after one question.
  void DeleteLinesClick(TObject* Sender);
  void btn_MoveUpClick(TObject* Sender);
  void btn_MoveDownClick(TObject* Sender);
  void mi_OrderByTransKindClick(TObject* Sender);
  void mi_OrderByMatClick(TObject* Sender);
  void mi_OrderClick(TObject* Sender);
  void mi_ReorderClick(TObject* Sender);
  void mi_AppendClick(TObject* Sender);
  void mi_DetCopyLineClick(TObject* Sender);
  void mi_DetReplaceClick(TObject* Sender);
  void mi_ReplaceOtherDescClick(TObject* Sender);
  void mi_MultiEditClick(TObject* Sender);
  void InitiateAction();
  int MarkedLineCount() const;
  void ClearLineMarks();
  // index: field names, or (isIndexName) a client index's name.
  void ApplyLineOrder(const QString& index, bool renumber, bool isIndexName);
  void SetLineKeyFieldsReadOnly();
  void CancelNestedChanges(TDataSet* dataSet);
  // The side of the line's kind (or the sheet's default kind): 1 receipts,
  // 0 issues, -1 otherwise.
  int GetLineKindSide(bool useLineKind);
  // The description templates of a kind: 0 the general counterparty; of
  // the current line 2 by its kind's rule group, 3 its dedicated
  // counterparty, 4 and 5 its purchase and consumption-rate deviations, 6
  // its estimated-to-actual line; 7 and 8 a transfer's counter-side line
  // and its purchase deviation. The free lines (1) have none.
  void GetDescTemplates(int type, TStringList& list);
  // The first template of the current line; empty without one.
  QString GetDefaultLineDesc();
  TIAMultiEditParams MultiEditParams;
  // The multi-line editor of the lines (a later module registers it).
  static std::function<void(TBaseInvArtCDSFrame* editor, int markedCount)> MultiTransEditor;

  // ---- counterparty and deviation lines (InvArtOppLines.cpp) ----
  void GenOppTransCDSAfterInsert(TDataSet* DataSet);
  void GenOppTransCDSBeforePost(TDataSet* DataSet);
  void GenOppTransCDSBeforeDelete(TDataSet* DataSet);
  void SingleRecCDSBeforeInsert(TDataSet* DataSet);
  void FreeOppTransesCDSBeforeInsert(TDataSet* DataSet);
  void FreeOppTransesCDSAfterInsert(TDataSet* DataSet);
  void FreeOppTransesCDSBeforePost(TDataSet* DataSet);
  void FreeOppTransesCDSBeforeCancel(TDataSet* DataSet);
  void FreeOppTransesCDSBeforeDelete(TDataSet* DataSet);
  void mi_DelGenOppClick(TObject* Sender);
  // The general counterparty from the fitting rule of the sheet.
  void btn_GenOppClick(TObject* Sender);
  void mi_DelDedOppClick(TObject* Sender);
  void btn_DedOppClick(TObject* Sender);
  // The pattern row's account and details for the current line (row 0
  // stock, 1 purchase deviation, 2 consumption-rate deviation).
  void FindFinPatAccounts(int row, int& accKey, int (&detKeys)[5]);
  static void SetVoucherLineAccounts(TDataSet* dataSet, int accKey, const int (&detKeys)[5]);
  static void SetDebCrePos(TDataSet* dataSet);
  bool NeedsRateDeviation();
  void DropDeviationLine(TDataSet* dataSet, const QString& question);
  void RefillDeviationLine(bool accountWasEmpty, TDataSet* dataSet, const char* message, int row);
  void SetDedOppAccounts(int accKey, const int (&detKeys)[5], bool ask, const QString& desc);
  // Over the marked lines unless currentOnly; the line description
  // manager gives each line's account.
  void AutoDedOpp(bool currentOnly);
  void RemoveDedOpp(bool currentOnly, bool turnFree);
  // False when the user keeps the dedicated line (the kind stays).
  void DropDedOppOnKindChange();
  // Stands in for the line description manager's rules (TInvTransDescMngr)
  // as the automatic dedicated counterparty of the current line: false
  // stops a run over marked lines.
  std::function<bool(TBaseInvArtCDSFrame* editor)> DedOppFinder;

  // ---- links of the current line to other documents' lines (InvArtLinks.cpp) ----
  // Each puts the line in edit and writes only the fields whose value
  // differs, so that their change handlers do not run again; nothing is
  // written to the other document. A refusal raises before the line
  // changes.
  // The request line's deliverable part chosen in the dispatch chooser (a
  // temporary receipt part through LinkInvQrtTrans); nothing chosen aborts.
  void LinkInvPreTrans(int preTransKey);
  void LinkInvQrtTrans(int qrtTransKey);
  // A price reference (or, for kinds 40..42, the line whose price this one
  // corrects) with the amount to take (0 or below: the line's stays).
  void LinkRefTrans(int refKey, Currency amount);
  // The reference picker's filter; isDiff: a difference reference (kinds
  // 40..42, 49, 50).
  void PreparePriceDiffRefTransParams(TInvTransListParams& params, bool& isDiff);
  // The request-line picker's filter: the editor's year, the line's
  // warehouse (else the sheet's) and the sheet's department; the line's
  // goods and batch; current, confirmed lines with an undelivered
  // remainder, this line's own deliveries not counted; the line's kind
  // (else every kind the sheet's kind allows).
  void PrepareInvPreTransParams(TInvPreTransParams& filter);
  // The temporary-receipt line picker's filter: the same year, warehouse,
  // department, goods, batch and kinds; the line's centre (else the
  // sheet's); lines confirmed after inspection that no other inventory
  // line received, not returned and not carried to the next year.
  void PrepareInvQrtTransParams(TInvQrtTransParams& filter);
  // The kind a request or temporary receipt of kind k gives this line.
  int LinkedTransKind(int k);
  // The current issue line split over the batches that still hold its
  // goods (InvAutoBatchCDSFrame.cpp).
  void ShowAutoBatch();
  void mi_AutoBatchClick(TObject* Sender);
  // One sheet line per row with an amount to take (the row's amountField),
  // the first in the current line, each further after the line before it
  // as its copy, `fill` giving it the row's values; a failing line asks
  // whether to go on. The wait window shows the command's caption and the
  // progress text with the row count; no row taken says nothingSet.
  // False when the user stopped.
  bool AddLinesOfRows(TDataSet* rows, const char* amountField, TMenuItem* command, const char* progress,
                      const char* nothingSet, const std::function<void(TDataSet* row, Currency take)>& fill);
  // The current specifically identified line split over the receipts it
  // takes from (facilities 567 and 497; InvTransListCDSFrame.cpp).
  void mi_AutoSpDetPRKClick(TObject* Sender);
  // Returns of chosen events of this period (mi_AddMultiRetCFY) or an
  // earlier one (mi_AddMultiRetPFY) (InvArtMultiTransCopier.cpp).
  void mi_AddMultiRetClick(TObject* Sender);

  // ---- dialog frames (InvArtDlgs.cpp) ----
  // Made in the creation step (a frame's form is read before the editor's
  // data opens), with the form numbers the kind's parameters give, and
  // owned by the editor.
  TBaseInvArtDlgFrame* ArtDlgFrame();
  TBaseInvTransDlgFrame* TransDlgFrame();
  TFreeOppTransesCDSFrame* FreeOppTransesFrame();
  TFreeOppTransDlgFrame* FreeOppTransDlgFrame();
  // A sheet kind has a header dialog when a form is given for it.
  virtual bool HasArtDlg() const;
  // A new sheet's header in its dialog until ValidateNewHeader accepts;
  // anything but OK aborts.
  void RunNewHeaderDlg();
  void btn_EditByDlgClick(TObject* Sender);
  void btn_DetEditByDlgClick(TObject* Sender);
  void btn_FreeOppClick(TObject* Sender);
  // The free-line dialog on the current free line: a pending edit is
  // posted (or, unchanged, cancelled) first unless inserting.
  void ShowFreeLineDialog();
  // The dialogs' buttons as the editor's: the header dialog's view/edit,
  // jump and page buttons, the free lines' editing buttons.
  void UpdateDlgFrameButtons();

  // The state buttons: shown but for closing sheets, in quantity-only mode
  // and in select mode; enabled in view mode on a draft (operational) sheet
  // for a user with full use of the module.
  void UpdateStateButtons();
  // The shown sheet to operational (or to draft) on the server, after the
  // user's rights and confirmation; the sheet is read again.
  void ChangeSheetState(bool toOperational);

  // ---- handlers ----
  void btn_OperationalizeClick(TObject* Sender) { ChangeSheetState(true); }
  void btn_DeoperationalizeClick(TObject* Sender) { ChangeSheetState(false); }
  // The sheet's voucher (module 2) in view mode, on the current line.
  void btn_ViewClick(TObject* Sender);
  // The inventory trace tree of the current saved line (drafts included);
  // from mi_SalesTransTree the same line seen from the sales side.
  void btn_DetViewClick(TObject* Sender);
  void btn_EditArtClick(TObject* Sender);
  void btn_SelectClick(TObject* Sender);
  void btn_InsertClick(TObject* Sender) override;
  void DynCDSPendingAnounceMsg(TOrvaCDS* Sender, QString& AMsg);
  void DynCDSAfterOpen(TDataSet* DataSet);

 protected:
  void DoDestroy() override;
  // The ellipsis of a run-time definition's fields without a handler goes.
  static void DropUnservedEllipses(TDataSetDef* def);

 private:
  TClientDataSet* nested(TDataSet* owner, const char* field) const;
  void bindLookups();
  void makeOrderMngrs();
  bool fullUse() const;
  bool quantityOnly() const;
  // A menu item clicked from the keyboard: its drop-down button, its bar
  // and itself visible and enabled.
  bool clickMenu(TToolButton* button, TMenuItem* item);
  void endEdit();
  void hookLineEvents();
  // FindFinPatAccounts with its errors wrapped in message (%s their text).
  void findAccountsOr(int row, const char* message, int& accKey, int (&detKeys)[5]);
  void bindLineCommands();
  void hookDeviationEvents(TClientDataSet* ds, int row, int lineKind);
  QString lineIndexOf(std::initializer_list<const char*> fields) const;

  int newLineOrder_ = 0, newFreeOrder_ = 0;
  int insertRecNo_ = 0;
  bool insertAtEnd_ = false;
  TField* hookedDate_ = nullptr;
  TClientDataSet *hookedLines_ = nullptr, *hookedFree_ = nullptr, *hookedGen_ = nullptr, *hookedDed_ = nullptr,
                 *hookedInDev_ = nullptr, *hookedOutDev_ = nullptr;

  TDataSetDef* freeDesign_ = nullptr;
  TBaseInvArtDlgFrame* artDlg_ = nullptr;
  TBaseInvTransDlgFrame* transDlg_ = nullptr;
  TFreeOppTransesCDSFrame* freeFrame_ = nullptr;
  TFreeOppTransDlgFrame* freeDlg_ = nullptr;
  std::unique_ptr<TOrderMngr> linesOrder_, freeOrder_;
  TRecNumLocateDlg* freeLocateDlg_ = nullptr;
  TSearchDlg* freeSearchDlg_ = nullptr;
  TOrvaCDSLocateInf freeLocateInf_;
  TSortDef* freeSortDef_ = nullptr;
  TClientDataSet *linesOrderOn_ = nullptr, *freeOrderOn_ = nullptr;
  std::unique_ptr<TInvMatAmntList> matAmnts_;
  // Kept while the editor lives, with the many-goods dialog's last choice.
  std::unique_ptr<TInvMMAdder> mmAdder_;
  std::unique_ptr<TOrvaDragDBGridObject> drag_;
  bool editing_ = false;
  // The save point of a new sheet's header as made (-1: none).
  int64_t undoFloor_ = -1;
  // A failed delete's message, shown after the row is back.
  QString pendingReconcileText_;
  int pendingOrder_ = 0;
  QString pendingOrderField_;
  TClientDataSet* pendingLocate_ = nullptr;
  // The fiscal year (first and last day) and whether a date lies in it.
  bool inCurrentFY(TDateTime date) const;
  [[noreturn]] void refuseOutsideFY() const;
};

// ---- the class table ----
struct TInvArtFrameClass {
  const TClassInfo* Class = nullptr;
  // The class editor's virtual constructor.
  std::function<TBaseInvArtCDSFrame*()> CreateByClass;
};
// A class module's editor (a later registration replaces the earlier).
void RegisterInvArtFrameClass(int cls, TInvArtFrameClass entry);
// The editor of a sheet class; "Not Implemented." for a class outside 0..7
// or one whose editor is not in this program.
const TInvArtFrameClass& GetInvArtFrameClass(int cls);
bool HasInvArtFrameClass(int cls);

// ---- the class routines ----
TBaseInvArtCDSFrame* NewInvArt(int cls, int kindKey, bool floating, TDateTime date);
// The main window's new-sheet items: a kind of the class from the kind
// picker, then a new sheet of it dated by the kind's year; null when the
// user picks none.
TBaseInvArtCDSFrame* NewInvArtOfPickedKind(int cls);
TBaseInvArtCDSFrame* OpenInvArt(int cls, int kindKey, int lineKey, bool floating, int sheetKey, int dept);
TBaseInvArtCDSFrame* OpenInvArtOfTrans(int lineKey, bool floating);
TBaseInvArtCDSFrame* OpenInvArtByKey(int sheetKey, bool floating);

// In: series, number and date to start on; out (when the user selected):
// the chosen sheet's values.
struct TInvArtSelection {
  TDateTime Date = 0;
  int Series = 0, Num = 0;
  int ArtNum = 0;  // art_Num below department 1, else art_NumInDept
  int ArtKey = 0, InvArtKey = 0;
  int StockCode = 0;
  QString Desc;
};
bool ShowInvArtForSelect(int cls, int kindKey, int dept, int stockKey, TInvArtSelection& sel);

// The voucher editors' opener of an owner-2 voucher's sheet
// (TModuleArtHooks::OpenInvArt).
void RegisterInvArtOpeners();
