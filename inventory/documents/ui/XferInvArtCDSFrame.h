// The transfer sheet editor (TXferInvArtCDSFrame): the sheet editor over
// the transfer module's definitions (XferInvArtsDD_DM.h). Each line (the
// transfer line, 44 without or 45 with a price change) takes goods out of
// a warehouse and carries counter lines (46, 47) that bring them in, shown
// on a bottom page beside the line's other information. A counter line is
// filled from its line when inserted; posted, it finds its stock account
// from the goods' posting pattern and its warehouse. The lines may move
// into another warehouse at once (TXOTransInserter).
//
//   RegisterXferInvArtFrame();                // the class table's class 5
//   NewInvArt(5, kindKey, false, 0);
#pragma once

#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "ui/framework/MasterCDSFrame.h"

class TPageControl;
class TRecNumLocateDlg;
class TSearchDlg;
class TXferOppTransDlgFrame;
class TXferTransGenerator;
class TTabSheet;
class TToolBar;
class TZfdDBGrid;

inline constexpr char SXOTransesMoving[] = "جابجايي طرفهاي نقل و انتقال (تعداد = %d)";
inline constexpr char SXOTransNoRoom[] =
    "تعداد طرفهاي نقل و انتقال بيش از ظرفيت برگه است. پيش از درج ساير طرفها برگه را ذخيره نماييد.";
inline constexpr char SXOTransConfirmDelete[] = "تاييد حذف سطر تحت مكاننما.";
inline constexpr char SXOTransConfirmCancel[] = "تاييد انصراف از اصلاح سطر تحت مكاننما.";
inline constexpr char SXOTransCount[] = "تعداد سطرها: %d";
inline constexpr char SInsertXOTransOne[] = "انتقال کالاي سطر تحت مکاننما به يک انبار ديگر";
inline constexpr char SInsertXOTransMarked[] = "انتقال يکباره کالاهاي موجود در %d سطر انتخاب شده به يک انبار ديگر";
// The inserter's closing message, its parts in this order.
inline constexpr char SXOInsHadOne[] = "در سطر تحت مکاننما، طرف نقل و انتقال بدون تغيير بها قبلا درج شده بود.";
inline constexpr char SXOInsHadMany[] = "در %d سطر، طرف نقل و انتقال بدون تغيير بها قبلا درج شده بود.";
inline constexpr char SXOInsUnlinkedOne[] = "در سطر تحت مکاننما، کالا با انبار انتخاب شده ارتباط نداشت.";
inline constexpr char SXOInsUnlinkedMany[] = "در %d سطر کالا با انبار انتخاب شده ارتباط نداشت.";
inline constexpr char SXOInsSomeSkipped[] = "انتقال براي اين موارد انجام نشد.";
inline constexpr char SXOInsDone[] = "عمل انتقال براي %d سطر انجام شد.";
inline constexpr char SXOInsNotDoneOne[] = "عمل انتقال براي اين سطر انجام نشد.";
inline constexpr char SXOInsNotDoneAny[] = "عمل انتقال براي هيچ سطري انجام نشد.";
// The quantity-only screen kinds of the transfer editor, its sheet, line
// and counter-line dialogs; otherwise 361 to 364.
inline constexpr int XferInvArtFormKind = 361, XferInvArtDlgFormKind = 362, XferInvTransDlgFormKind = 363,
                     XferOppTransDlgFormKind = 364;
inline constexpr int XferInvArtNFFormKind = 396, XferInvArtNFDlgFormKind = 397, XferInvTransNFDlgFormKind = 398,
                     XferOppTransNFDlgFormKind = 399;

// The closing message of a run of the inserter: treated lines, lines that
// had their one counter line, lines whose goods the warehouse does not
// keep, lines done.
QString XOTransInsertMessage(int treated, int hadCounter, int unlinked, int done);

class TXferInvArtCDSFrame : public TBaseInvArtCDSFrame {
  VIVUR_CLASS(TXferInvArtCDSFrame)
 public:
  TXferInvArtCDSFrame();
  ~TXferInvArtCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;
  static TBaseInvArtCDSFrame* CreateByClass();
  static std::unique_ptr<TBaseInvArtParams> CreateParams();

  // ---- components of the form ----
  TPageControl* pc_Bottom = nullptr;
  TTabSheet *ts_XOTranses = nullptr, *ts_InvTrans = nullptr;
  TToolBar* tb_XOTranses = nullptr;
  TToolButton *btn_XOTJump = nullptr, *btn_XOTDelete = nullptr, *btn_XOTInsert = nullptr, *btn_XOTGridEdit = nullptr,
              *btn_XOTEditByDlg = nullptr, *btn_XOTMoveUp = nullptr, *btn_XOTMoveDown = nullptr;
  TMenuItem *mi_InsertXOTrans = nullptr, *mi_GenXferCnvNormPrc = nullptr;
  TPopupMenu* XOTJumpMenu = nullptr;
  TMenuItem *mi_XOTJump = nullptr, *mi_XOTFind = nullptr, *mi_XOTFindNext = nullptr;

  // The run-time counter-line definitions and datasets of the current line.
  TDataSetDef *XOTransesDSD = nullptr, *XOInDevTransDSD = nullptr;
  TClientDataSet* XOTransesCDS() const;
  TClientDataSet* XOInDevTransCDS() const;
  TZfdDBGrid* CounterLinesGrid() const { return xoGrid_; }
  TOrderMngr* CounterLinesOrderMngr() const { return xoOrder_.get(); }

  // ---- overrides ----
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void UpdateEditButtons() override;
  void SetDataSetsReadOnly(bool readOnly) override;
  void CheckDataSetsBrowseMode() override;
  bool HasNoPendingChanges() override;
  void HookClassDataSets() override;
  void UpdateOnIdle() override;
  int GetCurrentMatKey() override;
  int GetCurrentLineKey() override;
  void RefreshKeepPosition() override;
  bool ReconcileClassRow(TClientDataSet* delta, TDataSetDef*& def, TClientDataSet*& shown,
                         QString& orderField) override;
  void DynCDSAfterReconcile() override;

  // ---- handlers ----
  void btn_XOTDeleteClick(TObject* Sender);
  void btn_XOTInsertClick(TObject* Sender);
  void btn_XOTGridEditClick(TObject* Sender);
  void btn_XOTEditByDlgClick(TObject* Sender);
  // The jump dialog on the counter lines; tests answer it.
  void btn_XOTJumpClick(TObject* Sender);
  void mi_XOTFindClick(TObject* Sender);
  void mi_XOTFindNextClick(TObject* Sender);
  TRecNumLocateDlg* CounterLinesJumpDlg();
  TSearchDlg* CounterLinesSearchDlg();
  // The counter line's dialog frame, made with the editor.
  TXferOppTransDlgFrame* OppTransDlgFrame() const { return xoDlg_; }
  void XOTransesCDSBeforeInsert(TDataSet* DataSet);
  void XOTransesCDSAfterInsert(TDataSet* DataSet);
  void XOTransesCDSBeforePost(TDataSet* DataSet);
  void XOTransesCDSBeforeCancel(TDataSet* DataSet);
  void XOTransesCDSBeforeDelete(TDataSet* DataSet);
  void XOInDevTransCDSBeforeInsert(TDataSet* DataSet);
  void XOInDevTransCDSAfterInsert(TDataSet* DataSet);
  void mi_InsertXOTransClick(TObject* Sender);
  void mi_GenXferCnvNormPrcClick(TObject* Sender);
  // The warehouse picker stands in for tests.
  std::function<bool(int& stockKey)> PickStock;
  // The write-down to the normal price; it keeps the dialog's last choices.
  TXferTransGenerator& Generator() { return *generator_; }

 private:
  bool counterFocused() const;
  void counterAccounts(TDataSet* ds, int kind, const char* message, int& accKey, int (&detKeys)[5]);
  TClientDataSet *hookedXO_ = nullptr, *hookedXODev_ = nullptr;
  TZfdDBGrid* xoGrid_ = nullptr;
  std::unique_ptr<TOrderMngr> xoOrder_;
  TClientDataSet* xoOrderOn_ = nullptr;
  std::unique_ptr<TOrvaDragDBGridObject> xoDrag_;
  std::unique_ptr<TXferTransGenerator> generator_;
  int newXOOrder_ = 0;
  TXferOppTransDlgFrame* xoDlg_ = nullptr;
  TRecNumLocateDlg* xoJumpDlg_ = nullptr;
  TSearchDlg* xoSearchDlg_ = nullptr;
  TOrvaCDSLocateInf xoLocate_;
  // The last save error lay in a counter line.
  bool xoFailed_ = false;
};

// One counter line of the transfer editor's current line in a dialog: the
// line bar's record buttons step through the counter lines, its insert and
// delete are the editor's; a modal close with Cancel drops the edit (an
// insert too), any other posts it (a failed post keeps the dialog open).
class TXferOppTransDlgFrame : public TSlaveCDSFrame {
  VIVUR_CLASS(TXferOppTransDlgFrame)
 public:
  explicit TXferOppTransDlgFrame(TXferInvArtCDSFrame* editor);
  void DoCreate() override;
  bool CanClose() override;
  // Insert and delete follow the sheet's editability.
  void UpdateCounterButtons(bool editable);

 private:
  TXferInvArtCDSFrame* editor_;
};

// Inserts counter lines into another warehouse for the current line or for
// every marked line; made and freed around one run.
class TXOTransInserter {
 public:
  explicit TXOTransInserter(TXferInvArtCDSFrame& editor) : editor_(editor) {}
  void Run();

 private:
  TXferInvArtCDSFrame& editor_;
};

// Class 5 of the sheet editors' table.
void RegisterXferInvArtFrame();
