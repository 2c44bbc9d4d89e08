// The voucher editor: the viewer with the working modes (viewing, editing,
// a new voucher, delete-only), the voucher's record edit lock, the rights
// checks by facility number, the draft/operational switch, the checks run
// when a line is posted, the key map and the gapped line order. Abstract:
// each owning module derives its editor and supplies the header and line
// dialog frames, the focus on the lines and its rights mapping.
//
//   auto* e = Create<TAccUpdateArtFrame>(main, ...);   // a module's editor
//   e->OpenArtForEdit(key);          // re-read, rights, the edit lock
//   e->NewArt(true, 0);              // header dialog, then lines
//
// The checks made before the lock is taken are the user's courtesy: the
// server keeps the lock and re-checks every write of the voucher.
#pragma once

#include "accounting/vouchers/ui/SingleArtFrame.h"

#include <QStringList>
#include <functional>
#include <memory>

class TChildFrame;
class TDBGrid;
class TDOMDocument;
class TOrvaDragDBGridObject;
struct TAMEParams;
class TMenuItem;
class TPopupMenu;
class TSortDef;

inline constexpr char SArtNoneToEdit[] = "هيچ سندي براي اصلاح وجود ندارد.";
inline constexpr char SArtStateNotEditable[] = "اين سند در وضعيت \"%s\" قرار دارد و قابل اصلاح نيست.";
inline constexpr char SArtChangedReread[] =
    "سند توسط كاربر ديگري اصلاح شده است. پيش از آغاز اصلاح، لازم است تا نسخه جديد سند بازخواني شود. آيا تاييد "
    "ميكنيد؟";
inline constexpr char SArtEditOperation[] = "اصلاح سند";
inline constexpr char SArtEditOutsideFY[] =
    "فقط اسنادي قابل اصلاح يا حذف ميباشند که تاريخ آنها در محدوده سال مالي جاري (%s تا %s) باشد.";
inline constexpr char SArtPendingCount[] = "تعداد %d اصلاح اعمال نشده وجود دارد. آيا مايل به اعمال آنها ميباشيد؟";
inline constexpr char SArtEditingNoNew[] = "سند در حال اصلاح است. تنظيم سند جديد ميسر نيست.";
inline constexpr char SArtDateDlgCaption[] = "تعيين تاريخ سند";
inline constexpr char SArtDateDlgPrompt[] = "تاريخ سند را در محدوده %s و %s تعيين كنيد.";
inline constexpr char SArtBeforeLastDate[] =
    "تنظيم سند به تاريخ قبل از %s (تاريخ آخرين سند تنظيم شده) در اختيارات شما تعريف نشده است.";
inline constexpr char SArtToOperational[] = "تبديل به عملياتي";
inline constexpr char SArtToDraft[] = "تبديل به پيش نويس";
inline constexpr char SArtNoAccount[] = "تعيين يا انتخاب \"حساب\" در سطرهاي سند الزامي است.";
inline constexpr char SArtBothAmounts[] = "درج همزمان هر دو مبلغ بدهكار و بستانكار ميسر نيست.";
inline constexpr char SArtNoAmount[] = "درج يكي از مبالغ بدهكار يا بستانكار الزامي است.";
inline constexpr char SArtAccDebOnly[] = "حساب، طبق تعريف فقط ميتواند داراي گردش بدهكار باشد.";
inline constexpr char SArtAccCreOnly[] = "حساب، طبق تعريف فقط ميتواند داراي گردش بستانكار باشد.";
inline constexpr char SArtDetDebOnly[] = "تفصيلي %d، طبق تعريف فقط ميتواند داراي گردش بدهكار باشد.";
inline constexpr char SArtDetCreOnly[] = "تفصيلي %d، طبق تعريف فقط ميتواند داراي گردش بستانكار باشد.";
inline constexpr char SArtDeleteLine[] = "تاييد حذف سطر تحت مكاننما.";
inline constexpr char SArtCancelLineEdit[] = "تاييد انصراف از اصلاح سطر تحت مكاننما.";
inline constexpr char SArtDeleteMarked[] =
    "تاييد حذف %d سطر علامتگذاري شده.\r\rتوجه داشته باشيد كه با پاسخ مثبت به اين پرسش، تمام سطرهاي علامتگذاري شده "
    "حذف خواهند شد.";
inline constexpr char SArtDeleteLineHint[] = "حذف سطر تحت مكان نما";
inline constexpr char SArtDeleteMarkedHint[] = "حذف %d سطر علامتگذاري شده";
inline constexpr char SArtNewNoRefresh[] =
    "بازخواني سند جديد ميسر نيست. براي انصراف از تغييرات تكمه ويژه ديگري تعبيه شده است.";
// The line order.
inline constexpr char SArtNoRoomForLine[] =
    "افزودن سطر حديد در محل مكاننما ميسر نيست. لطفا سند را ذخيره كنيد و سپس \"گزينه بازسازي رديف سطرهاي سند\" را از "
    "منوي \"مرتبسازي\" انتخاب نماييد.";
inline constexpr char SArtMovingLines[] = "جابجايي سطرهاي سند (تعداد = %d)";
inline constexpr char SArtCheckingOrder[] = "بررسي نياز به جابجايي سطرها (تعداد = %d)";
inline constexpr char SArtSortingLines[] = "مرتبسازي (دوباره) سطرهاي سند";
inline constexpr char SArtAlreadySorted[] = "سند از قبل به ترتيب موردنظر مرتب شده و نيازي به مرتبسازي مجدد ندارد.";
inline constexpr char SArtConfirmRebuild[] = "تاييد بازسازي رديف سطرهاي سند.";
inline constexpr char SArtConfirmSort[] = "تاييد مرتب كردن سطرهاي سند.";
inline constexpr char SArtServerSortQuestion[] =
    "توجه: چون تعداد سطرها بيش از %d است، عمل مرتبسازي همراه با ذخيرهسازي سند انجام ميشود (انصراف از ذخيرهسازي ميسر "
    "نخواهد بود). آيا تاييد ميكنيد؟";
inline constexpr char SArtReadingFromServer[] = "سيستم در حال خواندن اطلاعات از سرور است.";
// Saving and deleting.
inline constexpr char SArtNoChanges[] = "هيچ تغييري در اين سند داده نشده است.";
inline constexpr char SArtSaveOperation[] = "ذخيره سند";
inline constexpr char SArtEmptyNotSaved[] = "ذخيره سند خالي ميسر نيست.";
inline constexpr char SArtEmptyQuestion[] = "اين سند خالي (فاقد سطر) است. آيا ذخيرهسازي آنرا تاييد ميكنيد؟";
inline constexpr char SArtUnbalanced[] = "جمع مبالغ بدهكار و بستانكار با هم مساوي نيست";
inline constexpr char SArtApplyingToServer[] = "سيستم در حال اعمال اصلاحات در سرور است.";
inline constexpr char SArtNewNumbers[] =
    "شماره سند جديد در تمام بخشها: %d\rشماره سند در بخش مربوط: %d\rشماره توالي: %d\rشماره مبنا: %d";
inline constexpr char SArtEditingNoDelete[] = "سند در حال اصلاح است. حذف آن ميسر نيست.";
inline constexpr char SArtStateNotDeletable[] = "اين سند در وضعيت \"%s\" قرار دارد و قابل حدف نيست.";
inline constexpr char SArtDeleteOperation[] = "حذف سند";
inline constexpr char SArtConfirmDelete[] = "تاييد حذف سند شماره %d ؟";
inline constexpr char SArtDeletingFromServer[] = "سيستم در حال حذف سند از سرور است.";
// The save menu of the editor.
inline constexpr char SArtSaveItem[] = "ذخيره سند (F2)";
inline constexpr char SArtSaveAndNewItem[] = "ذخيره سند و تنظيم سند جديد (Shift+F2)";

// Limits of the local line order work.
inline constexpr int ArtOrderStep = 1024;
inline constexpr int ArtGapStep = 32;
inline constexpr int ArtLocalOrderLimit = 600;
inline constexpr int ArtGapWaitLimit = 50;
// The server text of the debit-before-credit order.
inline constexpr char ArtIsCreOrderExpr[] = "case when tr_Cre > 0 then 1 else 0 end";
inline constexpr char ArtRepIndexName[] = "_RepIndexName";

class TUpdateArtFrame : public TSingleArtFrame {
  VIVUR_CLASS(TUpdateArtFrame)
 public:
  TUpdateArtFrame(TComponent* owner, TDataDef* dataDef, TDataSetDef* linesDef, TDateTime date, bool overallNum,
                  int dept, int ownerSW, TParentForm* parentForm = nullptr, int zfdNum = 0);
  ~TUpdateArtFrame() override;
  void DoCreate() override;
  bool CanClose() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void UpdateOnIdle() override;
  void DynCDSReconcileError(TClientDataSet* DataSet, EReconcileError& E, TUpdateKind UpdateKind,
                            TReconcileAction& Action) override;
  void BeforeNavigate() override;
  void AfterNavigate() override;

  // ---- the editor's operations, in the order of their slots ----
  // Re-reads version and state and checks that the voucher may be edited.
  virtual void ReloadArt(bool forEdit);
  // Viewing to editing: the re-read, the edit lock, writable datasets.
  virtual void StartEdit();
  virtual void ValidateLines(bool sortDebitFirst, int& insertedCount, bool& reorderNeeded);
  virtual TChildFrame* CreateLineDlgFrame() = 0;
  virtual TChildFrame* CreateArtDlgFrame() = 0;
  virtual void FocusLineStart() = 0;
  // Aborts with the refusal message when the user lacks the facility.
  virtual void CheckRight(int facility) = 0;
  virtual bool HasRight(int facility) = 0;
  virtual void CheckIndependentUser(int facility) = 0;
  // A module refuses edits of its protected lines here.
  virtual void CheckLineEditable(int editKind) {}
  virtual void AcquireEditLock();
  virtual void ReleaseEditLock();
  // Raises when another session edits the voucher (before a delete).
  virtual void CheckArtLock();
  virtual void ShowStateButton(bool editing);
  // Saves the pending changes before a server operation on the voucher;
  // the editor goes on editing the saved voucher.
  virtual void SaveBeforeServerOp();
  // Whether the voucher holds anything unsaved (a new voucher always does);
  // posts a pending edit of the header or a line first.
  bool HasPendingChanges();
  // A server operation on the voucher being edited: the save first when
  // asked, the request under the busy text, then the voucher read again
  // (also when the request fails after the save).
  void RunServerOp(bool saveFirst, const QString& busyText, const std::function<void()>& request);
  // The line check before a delete; a silent abort when it stops it.
  virtual void CheckDelete();
  // Reads the voucher again after a server operation changed its lines,
  // keeping the position and the working mode.
  void RereadAfterServerOp();

  // ---- saving, cancelling, deleting ----
  // Checks, validates, stamps and sends the voucher, then re-reads it and
  // shows changed numbers; true when the server took it.
  bool ApplyUpdates() override;
  // Drops the changes (asking unless noAsk), then abandons a new voucher
  // or ends editing; false when the user kept them.
  bool CancelUpdates(bool noAsk) override;
  // Deletes the shown voucher (viewing only) and shows the voucher that
  // now holds its number; true when the server deleted it.
  bool DeleteRecord() override;
  // Runs after every save and delete so that the open voucher lists read
  // again; filled by the main window.
  static inline std::function<void()> MarkArtListsStale;

  // ---- modes ----
  // Starts a new voucher: with reloadEmpty no voucher is shown first; date
  // 0 is the shown voucher's date.
  void NewArt(bool reloadEmpty, TDateTime date);
  void OpenArtForEdit(int key);
  void EnterDeleteMode();
  void EndEdit();
  void BeginNew();
  void EndNew();
  bool IsNewArt() const { return ArtKey == -1; }
  bool Editing() const;
  bool DeleteOnly() const { return deleteOnly_; }
  void LocateLineByKey(int key);
  void SetArtVersion(int value);
  // The header change count of a new voucher right after its header
  // dialog; -1 without a new voucher.
  int BaselineChangeCount() const { return baseline_; }

  // ---- the busy window's gauge ----
  void ShowBusyGauge();
  void HideBusyGauge();

  // ---- the line order ----
  // The order of a line inserted at lineNo (before the current line, or
  // after the last one with atEnd); 0 when there is no room.
  int ReserveInsertOrder(int lineNo, bool atEnd);
  // Moves the lines from lineNo down to open a gap after the line above;
  // the order the inserted line takes, 0 when none opens within 600 lines.
  int OpenGap(int lineNo);
  // The lines renumbered 1024, 2048, ... in the order of the index in force.
  void RenumberLines();
  bool NeedsReorder();
  void SetLinesIndex(const QString& spec, bool byIndexName);
  void SortLines(const QString& indexSpec, const QString& serverOrder, bool byIndexName, bool rebuild);
  void ServerReorder(const QString& serverOrder);
  int PendingLineOrder() const { return pendingOrder_; }
  TSortDef* SortDef() const { return sortDef_; }

  // ---- the receipts of a voucher: the receipts module's routine ----
  static inline std::function<void(int artKey)> ShowArtReceipts;

  // ---- controls of the editor ----
  TToolButton *btn_EditArt = nullptr, *sep_ArtState = nullptr, *btn_ArtState = nullptr, *sep_Order = nullptr,
              *btn_ArtOrder = nullptr, *btn_ArtLineUp = nullptr, *btn_ArtLineDown = nullptr;
  TPopupMenu *ArtOrderMenu = nullptr, *SaveMenu = nullptr;
  TMenuItem *mi_Save = nullptr, *mi_SaveAndNew = nullptr;
  TMenuItem *mi_ArtOrderByIsCre = nullptr, *mi_ArtOrderByAcc = nullptr, *mi_ArtOrder = nullptr,
            *mi_Reorder = nullptr;
  TChildFrame* LineDlgFrame() const { return lineDlg_; }
  TChildFrame* ArtDlgFrame() const { return artDlg_; }

  // ---- handlers ----
  void btn_EditArtClick(TObject* Sender);
  void btn_InsertClick(TObject* Sender) override;
  void btn_ArtStateClick(TObject* Sender);
  void btn_EditByDlgClick(TObject* Sender);
  void btn_DetEditByDlgClick(TObject* Sender);
  void btn_RefreshClick(TObject* Sender);
  void mi_JumpClick(TObject* Sender);
  void btn_ViewClick(TObject* Sender);
  void btn_DetDeleteClick(TObject* Sender);
  void mi_UndoLastChangeClick(TObject* Sender);
  void InitiateAction();
  virtual void TransCDSBeforeInsert(TDataSet* DataSet);
  // After a new line is made (the dataset's own new-row handling done).
  virtual void TransCDSAfterInsert(TDataSet* DataSet) {}
  virtual void TransCDSBeforePost(TDataSet* DataSet);
  virtual void TransCDSBeforeDelete(TDataSet* DataSet);
  void TransCDSBeforeCancel(TDataSet* DataSet);
  void DynCDSAfterReconcile(TOrvaCDS* Sender, int ErrorCount);
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  // Marks the apply request: CWRAU from the re-read decision and the
  // line check's confirmations.
  void DynCDSOrvaBeforeApplyUpdates(TOrvaCDS* Sender, TDOMDocument& ReqXML);
  void mi_SaveAndNewClick(TObject* Sender);
  // Saves while editing; while viewing opens the save menu.
  void btn_ApplyUpdatesClick(TObject* Sender);
  void mi_ArtOrderByIsCreClick(TObject* Sender);
  void mi_ArtOrderByAccClick(TObject* Sender);
  void mi_ArtOrderClick(TObject* Sender);
  void mi_ReorderClick(TObject* Sender);
  void btn_ArtLineUpClick(TObject* Sender) { moveLine(true); }
  void btn_ArtLineDownClick(TObject* Sender) { moveLine(false); }
  // The line check (ArtLineCheck.cpp).
  TToolButton* btn_CheckArt = nullptr;
  TPopupMenu* CheckArtMenu = nullptr;
  TMenuItem *mi_DoCheck = nullptr, *mi_CA_AccDets = nullptr, *mi_CA_MissedDets = nullptr, *mi_CA_Curr = nullptr,
            *mi_CA_Unit = nullptr, *mi_CA_AccCtrl = nullptr, *mi_CA_DetCtrl = nullptr, *mi_CA_BlockedAccs = nullptr,
            *mi_CA_BlockedDets = nullptr, *mi_CA_CheckAll = nullptr, *mi_CA_ClearAll = nullptr;
  void btn_CheckArtClick(TObject* Sender);
  void mi_CA_CheckAllClick(TObject* Sender);
  // The exchange files (ArtEARTools.cpp): saving is on the save menu,
  // importing on the lines' import button.
  TMenuItem *mi_SaveEAR = nullptr, *mi_SaveSelectedEAR = nullptr, *mi_ImportVQEArt = nullptr,
            *mi_ImportKDMEArt = nullptr;
  TPopupMenu* ImportEARMenu = nullptr;
  TToolButton* btn_ImportEAR = nullptr;
  void mi_SaveEARClick(TObject* Sender);
  void mi_SaveSelectedEARClick(TObject* Sender);
  void mi_ImportVQEArtClick(TObject* Sender);
  void mi_ImportKDMEArtClick(TObject* Sender);
  // The drop menu's two items: the remembered source grid's rows, with the
  // amounts kept by mi_DropDirect and reversed otherwise.
  void mi_DropTransClick(TObject* Sender);

  // ---- the line tools (ArtLineTools.cpp) ----
  TToolButton* btn_ArtTools = nullptr;
  TPopupMenu *ArtToolsMenu = nullptr, *DetDeleteMenu = nullptr, *DropMenu = nullptr;
  // mi_DetReplace is the frame's own (its replace in the descriptions).
  TMenuItem *mi_AppendMultiAcc = nullptr, *mi_RepeatTrans = nullptr, *mi_DeleteZeroTranses = nullptr,
            *mi_ReplaceOtherDesc = nullptr, *mi_ArtMultiEdit = nullptr, *mi_CopyArt = nullptr,
            *mi_DropReverse = nullptr, *mi_DropDirect = nullptr, *mi_CancelDrop = nullptr;
  void mi_AppendMultiAccClick(TObject* Sender);
  void mi_RepeatTransClick(TObject* Sender);
  void mi_DeleteZeroTransesClick(TObject* Sender);
  void mi_DetReplaceClick(TObject* Sender);
  void mi_ReplaceOtherDescClick(TObject* Sender);
  void mi_ArtMultiEditClick(TObject* Sender);
  void mi_CopyArtClick(TObject* Sender);
  // Inserts count copies of the current line below it.
  virtual void AddLines(int count);
  virtual void MultiEditMarked();
  virtual void LinesDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept);
  virtual void LinesDragDrop(TObject* Sender, TObject* Source, int X, int Y);
  virtual void DropLines(bool reverse);
  // Lines leave the grid only while the voucher is viewed.
  bool CanBeginDrag(TObject* dragObject) override;
  // Voucher and report lines (kinds 101 to 106) come in only while editing,
  // and only in the editors of accounting and of receipts and payments.
  bool CanAcceptDrag(TObject* dragObject) override;
  TAMEParams& MultiEditParams() { return *ameParams_; }
  TDBGrid* DropSource() const { return dropSource_; }

 protected:
  // A popup menu the editor owns, and an item added at its end.
  TPopupMenu* AddPopupMenu(const char* name);
  TMenuItem* AddMenuItem(TPopupMenu* menu, const char* name, const QString& caption,
                         std::function<void(TObject*)> click);
  // Set while the lines are validated or renumbered: no line post checks.
  int Validating = 0;
  // Set while a save runs as the first step of a server operation.
  bool MidSave = false;
  // The re-read decision of a save, sent as CWRAU.
  bool RereadAfterSave = false;
  // The lines are still out of debit-before-credit order after the local
  // renumbering (too many lines): the server reorders them after the save.
  bool ReorderNeeded = false;
  // The problems the user accepted in the last line validation; the save
  // writes them into its apply request.
  TArtConfirmations Confirmations;
  // Fills the header of a new voucher and settles its date.
  void InitNewArt(TDateTime date);
  // The new-voucher sequence after its rights: a header row appended and
  // filled by fillHeader, the header dialog (anything but OK aborts), the
  // focus on the lines. Any failure drops the new voucher and goes on.
  void RunNewArt(const std::function<void()>& fillHeader);
  // The date dialog of a new voucher, bounded by the current fiscal year:
  // the day chosen; a cancel aborts silently.
  int AskNewArtDate(int day);
  // The day written into art_Date; false when the date's own checks
  // refused it silently.
  bool TakeNewArtDate(int day);
  // Leaving edit mode by the user: the pending-changes question (Yes saves,
  // No drops, Cancel aborts), then EndEdit.
  void LeaveEdit();
  // The steps of a save, in their order. oldDate is null for a new voucher.
  void PreSaveChecks(bool isNew, const QVariant& oldDate);
  void ValidateBeforeSave();
  void StampHeader(bool isNew);
  void AfterSave(bool isNew, const QVariant& oldDate, int oldNum);

 private:
  enum class TMode { Viewing, Editing, New };
  void showButtons(TMode mode);
  void setWritable(bool writable);
  void enterEditMode();
  void hookEditorLines();
  void createCheckArtTools();
  void createEARTools();
  void updateEARTools(int marked);
  void checkShownState();
  // The rights a change of the shown voucher needs when it is operational
  // and when another user made it.
  void checkStateAndUserRights(int operational, int otherUser);
  // Only a date of the current fiscal year that the date rights allow.
  void checkChangeDate(const char* operation);
  // Drops a new voucher and shows the one shown before it; without one
  // the frame closes when closeWhenNone.
  void abandonNew(bool closeWhenNone);
  // The server's line order after a save of a long voucher, and the re-read.
  void reorderAndReread(bool isNew);
  void settleNewDate(TDateTime date, int dept);
  void moveLine(bool up);
  void clearMarks();
  int markedCount();
  int lineOrder();
  void setLineOrder(int order);
  TToolButton* addButton(TToolBar* bar, const char* name, const QString& hint);

  TChildFrame *lineDlg_ = nullptr, *artDlg_ = nullptr;
  TSortDef* sortDef_ = nullptr;
  int pendingOrder_ = 0;
  int rememberedKey_ = -1, rememberedLimit_ = ArtLineLimit;
  int baseline_ = -1;
  bool deleteOnly_ = false;
  int orderToLocate_ = 0;
  // The number shown when the delete began, for its question.
  int deleteNum_ = 0;
  TOrvaCDS* hookedEditorLines_ = nullptr;
  // The line tools.
  void createLineTools();
  void replaceInLines(const char* fieldName, TMenuItem* item);
  std::unique_ptr<TAMEParams> ameParams_;
  std::unique_ptr<TOrvaDragDBGridObject> linesDrag_;
  TDBGrid* dropSource_ = nullptr;
};
