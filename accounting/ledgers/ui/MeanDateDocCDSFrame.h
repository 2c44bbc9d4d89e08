// The screen of one mean-date worksheet: its header fields over the grid of
// its lines. It opens read-only (view mode); its edit toggle takes the
// worksheet's edit lock on the server and makes header and lines writable
// (edit mode), and a new worksheet is set up in a third mode (new mode).
// Lines are never typed: they are dropped from report grids and their
// effective dates chosen by the line tools (TransDropper.h). The computed
// columns are the calculator's, run after every read, save and cancel and
// left empty while editing.
//
//   OpenMeanDateDoc(key, false);     // facility 831, docked
//   NewMeanDateDoc(true);            // 831 and 832, floating, header dialog first
#pragma once

#include "accounting/ledgers/ui/MeanDateDD_DM.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/ReportCDSFrame.h"

#include <memory>

class TMeanDateDocDlgFrame;
class TMenuItem;
class TPanel;
class TToolButton;
class TWaitForm;
class TZfdDBGrid;

inline constexpr char SMeanDateDocCaption[] = "كاربرگ محاسبه رأس";
inline constexpr char SMeanDateDocNewSuffix[] = " (جديد)";
inline constexpr char SMeanDateDocEditSuffix[] = " (اصلاح)";
inline constexpr char SNoMeanDateDocToEdit[] = "هيچ کاربرگي براي اصلاح وجود ندارد.";
inline constexpr char SMeanDateDocPendingQuestion[] = "کاربرگ اصلاح شده است. آيا مايل به اعمال اصلاحات ميباشيد؟";
inline constexpr char SMeanDateDocUnchanged[] = "هيچ تغييري در اين کاربرگ داده نشده است.";
inline constexpr char SMeanDateDocEditingNoDelete[] = "کاربرگ در حال اصلاح است. حذف آن ميسر نيست.";
inline constexpr char SConfirmMeanDateDocDelete[] = "تاييد حذف کاربرگ با کد %d";
inline constexpr char SNewMeanDateDocNoRefresh[] =
    "بازخواني کاربرگ جديد ميسر نيست. براي انصراف از تغييرات تكمه ويژه ديگري تعبيه شده است.";
inline constexpr char SMeanDateDocNotFound[] = "كاربرگ محاسبه رأس يافت نشد (يا حذف شده است).";
inline constexpr char SConfirmMarkedLinesDelete[] =
    "تاييد حذف %d سطر علامتگذاري شده.\r\rتوجه داشته باشيد كه با پاسخ مثبت به اين پرسش، تمام سطرهاي علامتگذاري شده "
    "حذف خواهند شد.";
inline constexpr char SConfirmLineDelete[] = "تاييد حذف سطر تحت مكاننما.";
inline constexpr char SDetDeleteOneHint[] = "حذف سطر تحت مكان نما";
inline constexpr char SDetDeleteMarkedHint[] = "حذف %d سطر علامتگذاري شده";
inline constexpr char SDetDeleteKeySuffix[] = " (Ctrl+Del)";
inline constexpr char SEditDocHint[] = "تغيير نحوه كار با کاربرگ از ملاحظه به اصلاح و بالعكس (F9)";
inline constexpr char SMultiEditCaption[] = "اصلاح يكباره تاريخ موثر";
inline constexpr char SMeanDateDocPrnCaption[] = "چاپ كاربرگ محاسبه رأس";
// How lines come into a worksheet (the line-insert button and the Insert key).
inline constexpr char SMeanDateDocInsertHelp[] =
    "براي افزودن سطر به كاربرگ، در يكي از گزارشهاي زير، سطرهاي مورد نظر را علامتگذاري كنيد و سپس با ماوس آن سطرها را "
    "drag كنيد و برروي كاربرگ drop نماييد. در حين drag ميتوانيد ماوس را در ناحيه \"پنجرهها\" برده و از آن طريق كاربرگ "
    "مقصد را براي عمل drop احضار نماييد. گزارشهاي مبداء عبارتند از:\r\r"
    "انواع ريز عمليات (حساب، تفصيلي، نهاد، مجموعه، كالا، فروش)\r"
    "انواع دفتر\r"
    "تفكيك عمليات برحسب تاريخ سررسيد\r"
    "انواع گزارشهاي \"تحليلي\" گروهبندي شده\r"
    "گزارش خلاصه اسناد";

// Facilities of the worksheets.
enum : int {
  FacViewMeanDateDocs = 831,
  FacNewMeanDateDoc = 832,
  FacEditMeanDateDoc = 833,
  FacDeleteMeanDateDoc = 834,
};
// The software kind whose full use the worksheets' changes need.
inline constexpr int MeanDateDocSWKind = 1;
// The drag kinds of report grids whose rows are voucher lines.
inline constexpr int MeanDateDropKindFirst = 101, MeanDateDropKindLast = 106;

class TMeanDateDocCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TMeanDateDocCDSFrame)
 public:
  TMeanDateDocCDSFrame();
  ~TMeanDateDocCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TPanel* pnl_Header = nullptr;
  TZfdDBGrid* dbg_Lines = nullptr;
  TToolButton* btn_EditDoc = nullptr;
  TMenuItem* mi_MultiEdit = nullptr;
  TMeanDateDocDlgFrame* DlgFrame = nullptr;

  TMeanDateDocParams& DocParams() const { return static_cast<TMeanDateDocParams&>(*Params); }
  // The lines (none before the first read).
  TOrvaCDS* TransCDS() { return GetDetCDS(); }
  bool IsNew() const { return DocParams().IsNew(); }
  bool IsEditing() const { return editing_; }
  bool IsViewing() const { return !editing_ && !IsNew(); }
  // True only while dropped lines are added; only then may lines be inserted.
  bool Dropping = false;
  QString BaseCaption;

  // ---- the worksheet's own operations ----
  virtual void CheckEditable();
  virtual void DiscardChanges();
  void StartNewDoc();
  // The edit toggle pressed (true) or released; false when it stayed where
  // it was.
  bool EnterEditMode();
  bool LeaveEditMode();
  void FlipEditDoc();
  // Calculated again on both datasets, with the wait window or a reading
  // window of its own.
  void Recalculate(TWaitForm* wait = nullptr);
  void UpdateButtons();
  int MarkedCount() const;
  // The header dialog, modal, its toggle mirroring the worksheet's.
  TModalResult ShowHeaderDlg();

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool ExecuteReportDlg() override { return false; }
  void DoCreate() override;
  bool ApplyUpdates() override;
  bool CancelUpdates(bool noAsk) override;
  bool DeleteRecord() override;
  void RefreshData(bool closeOnFail) override;
  void DoDestroy() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void UpdateOnIdle() override;
  bool CanAcceptDrag(TObject* dragObject) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void btn_InsertClick(TObject* Sender) override;
  void btn_DetInsertClick(TObject* Sender) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // ---- handlers ----
  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSAfterInsert(TDataSet* DataSet);
  void DynCDSPendingAnounceMsg(TOrvaCDS* Sender, QString& AMsg);
  void TransCDSBeforeInsert(TDataSet* DataSet);
  void TransCDSBeforeDelete(TDataSet* DataSet);
  void TransCDSCalcFields(TDataSet* DataSet);
  void btn_EditDocClick(TObject* Sender);
  void btn_EditByDlgClick(TObject* Sender);
  void btn_DetDeleteClick(TObject* Sender);
  void btn_DetViewClick(TObject* Sender);
  void mi_MultiEditClick(TObject* Sender);
  void LinesDragDrop(TObject* Sender, TObject* Source, int X, int Y);

 private:
  void setWritable(bool writable);
  void showCaption(const char* suffix);
  void endEdit();
  void leaveNewMode();
  void reopen();
  void clearComputed();
  void hookLines();
  int key() const;
  bool editing_ = false;
  // The worksheet shown before a new one was started (0: none).
  int shownBefore_ = 0;
  TOrvaCDS* hookedLines_ = nullptr;
};

class TMeanDateDocDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TMeanDateDocDlgFrame)
 public:
  explicit TMeanDateDocDlgFrame(TMeanDateDocCDSFrame* doc);
  QStringList DfmResources() const override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  TToolButton* btn_EditDoc = nullptr;
  TMeanDateDocCDSFrame* Doc = nullptr;

  // Mirrors the worksheet's toggle: pressed state, enabled, visible.
  void MirrorEditDoc();
  void btn_EditDocClick(TObject* Sender);
};

// A new worksheet frame, not yet read.
TMeanDateDocCDSFrame* CreateMeanDateDocFrame(int key);
// Facility 831: the worksheet of the key, read-only.
TMeanDateDocCDSFrame* OpenMeanDateDoc(int key, bool floating);
// Facilities 831 and 832: a new worksheet after its header dialog; a
// cancelled dialog frees the frame and aborts.
TMeanDateDocCDSFrame* NewMeanDateDoc(bool floating);
// An open list of worksheets reads its rows again when it next comes
// forward (see TMainForm::MarkMeanDateDocListStale).
void MarkMeanDateDocListStale();
