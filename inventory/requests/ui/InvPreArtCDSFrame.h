// The goods-request sheet editor: one _InvPreArts row over its
// _InvPreTranses lines (definition dd_InvPreArts), browsed within one
// request kind and fiscal year, optionally of one department. A request
// posts nothing. Modes: view (read-only), edit (the request's edit lock of
// kind 2 held), new (key -1) and select (modal, for the request picker).
// The editor's checks guide the user; the server decides every write.
//
//   NewInvPreArt(kindKey, 0, false);                      // a new sheet of the kind
//   OpenInvPreArt(kindKey, sheetKey, lineKey, false, 0);  // view, on a line
#pragma once

#include "inventory/base/ui/ProformaRefs.h"
#include "inventory/documents/ui/InvRetRefPicker.h"
#include "inventory/documents/ui/MatAmntList.h"
#include "inventory/requests/ui/InvPreArtMultiEditDlg.h"
#include "platform/rtl/DateTime.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TAutoPreTrsInsParams;
class TDataSetDef;
class TInvMMAdder;
class TMenuItem;
struct TQueryParam;
class TOrderMngr;
class TPopupMenu;
class TSlaveCDSFrame;
class TToolButton;

inline constexpr char SInvPreArtNotFound[] = "برگه درخواست يافت نشد (يا حذف شده است).";
inline constexpr char SInvPreTransGone[] = "رخداد درخواست يافت نشد (يا حذف شده است).";
inline constexpr char SInvPreArtKindMissing[] = "نوع برگه درخواست يافت نشد (يا حذف شده است).";
inline constexpr char SInvPreArtSeriesNumNotFound[] = "برگه درخواست با شماره/سري %1/%2 يافت نشد.";
inline constexpr char SInvPreArtNoNextSheet[] = "برگه درخواست \"بعدي\" وجود ندارد.";
inline constexpr char SInvPreArtNoPriorSheet[] = "برگه درخواست \"قبلي\" وجود ندارد.";
inline constexpr char SInvPreArtLinesMoving[] = "جابجايي سطرهاي برگه درخواست (تعداد = %d)";
inline constexpr char SInvPreArtTitleNum[] = " - %d/%d";
inline constexpr char SInvPreArtTitleNew[] = " (جديد)";
inline constexpr char SInvPreArtTitleEdit[] = " (اصلاح)";
inline constexpr char SNoInvPreArtToEdit[] = "هيچ برگهاي براي اصلاح وجود ندارد.";
inline constexpr char SInvPreArtOutsideFY[] =
    "فقط برگههايي قابل اصلاح يا حذف ميباشند که تاريخ آنها در محدوده سال مالي جاري (%1 تا %2) باشد.";
inline constexpr char SInvPreArtDateOutsideFY[] = "تاريخ برگه درخواست بايد در محدوده سال مالي جاري (%1 تا %2) باشد.";
inline constexpr char SInvPreArtNoChange[] = "هيچ تغييري در اين برگه درخواست داده نشده است.";
inline constexpr char SInvPreArtDeleteWhileEditing[] = "برگه در حال اصلاح است. حذف آن ميسر نيست.";
inline constexpr char SInvPreArtConfirmDelete[] = "تاييد حذف برگه درخواست با شماره/سري %1/%2";
inline constexpr char SInvPreArtPending[] = "برگه درخواست اصلاح شده است. آيا مايل به اعمال اصلاحات ميباشيد؟";
inline constexpr char SNewInvPreArtNoRefresh[] =
    "بازخواني برگه درخواست جديد ميسر نيست. براي انصراف از تغييرات تكمه ويژه ديگري تعبيه شده است.";
inline constexpr char SInvPreLineNoRoom[] =
    "افزودن سطر جديد در محل مكاننما ميسر نيست. لطفا برگه درخواست را ذخيره كنيد و سپس \"گزينه بازسازي رديف سطرهاي "
    "برگه\" را از منوي \"مرتبسازي\" انتخاب نماييد.";
inline constexpr char SInvPreLineNoMat[] = "كالا تعيين نشده است.";
inline constexpr char SInvPreLineConfirmedZero[] = "رخداد درخواست تاييد شده ولي مقدار آن وارد نشده (يا صفر) است.";
inline constexpr char SInvPreConfirmDelMarked[] =
    "تاييد حذف %d سطر علامتگذاري شده.\r\rتوجه داشته باشيد كه با پاسخ مثبت به اين پرسش، تمام سطرهاي "
    "علامتگذاري شده حذف خواهند شد.";
// The operations the date check names.
inline constexpr char SInvPreArtOpNew[] = "تنظيم برگه درخواست";
inline constexpr char SInvPreArtOpEdit[] = "اصلاح برگه درخواست";
inline constexpr char SInvPreArtOpSave[] = "ذخيره برگه درخواست";
inline constexpr char SInvPreArtOpDelete[] = "حذف برگه درخواست";

// The settings' indexes of the editor's screen, its header dialog and its
// line dialog.
inline constexpr int InvPreArtFormKind = 335, InvPreArtDlgFormKind = 336, InvPreTransDlgFormKind = 337;

// The editor's context: the kind, the sheet, its department and fiscal
// year, and the reads that find a sheet of the kind.
class TInvSinglePreArtParams : public TReportParams {
 public:
  TInvSinglePreArtParams();

  int KindKey = 0;
  int ArtKey = -1;  // -1: a new sheet
  bool SelectMode = false;
  int Dept = 0;  // above 0: only that department's sheets
  TDateTime FYStart = 0, FYEnd = 0;
  int ArtDlgZfdNum = 0, TransDlgZfdNum = 0, MDNum = 0;

  bool IsNewSheet() const { return ArtKey == -1; }
  void Assign(const TInvSinglePreArtParams& source);

  // Each false when no sheet comes back; the key found in key.
  bool FindBySeriesNum(int series, int num, int& key) const;
  bool FindFirstOrLast(bool last, int& key) const;
  bool FindNextOrPrior(bool next, int series, int num, TDateTime date, int& key) const;
  // The sheet's date sets the fiscal year; raises for a missing sheet.
  void ReadSheetDate();
  // The sheet of the series and number, else the year's first or last.
  void GoToSeriesNum(int series, int num, TDateTime date, bool last = false);
  // The fiscal year holding date (0: the current one).
  void SetFiscalYearOf(TDateTime date);
  // The latest request date of the current fiscal year (of the department
  // when positive); 0 without one.
  static TDateTime LastSheetDate(int dept);

 private:
  // The first key of the kind within the year with `extra` (and the
  // department condition), in `order`.
  bool findKey(const QString& extra, const std::vector<TQueryParam>& params, const QString& order, int& key) const;
};

class TInvPreArtCDSFrame : public TReportCDSFrame, public IInvRetRefEditor, public IInvProformaRefEditor {
  VIVUR_CLASS(TInvPreArtCDSFrame)
 public:
  TInvPreArtCDSFrame();
  ~TInvPreArtCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TToolButton *btn_EditArt = nullptr, *btn_Select = nullptr, *btn_MoveUp = nullptr, *btn_MoveDown = nullptr;
  TPopupMenu *SaveMenu = nullptr, *DetInsertMenu = nullptr;
  TMenuItem *mi_Save = nullptr, *mi_SaveAndNew = nullptr, *mi_Append = nullptr;
  // The line tools (InvPreArtLineTools.cpp).
  TToolButton* btn_Order = nullptr;
  TPopupMenu* OrderMenu = nullptr;
  TMenuItem *mi_OrderByTransKind = nullptr, *mi_OrderByMat = nullptr, *mi_Order = nullptr, *mi_Reorder = nullptr,
            *mi_DetCopyLine = nullptr, *mi_AutoPreTrans = nullptr, *mi_ReplaceOtherDesc = nullptr,
            *mi_MultiEdit = nullptr;
  TMenuItem *mi_CopyArt = nullptr, *mi_ImportMatSet = nullptr, *mi_AddMultiMat = nullptr,
            *mi_ImportProformaTrans = nullptr;
  TMenuItem *mi_SaveEAR = nullptr, *mi_ImportVQEInvPreArt = nullptr;

  TInvSinglePreArtParams& PreArtParams() const { return static_cast<TInvSinglePreArtParams&>(*Params); }
  TOrvaCDS* TransCDS() { return GetDetCDS(); }
  bool IsEditing() const { return editing_; }
  bool IsReadOnly() const;

  // ---- the return reference of a line of kind 6..17 (InvPreArtRetRef.cpp) ----
  void PrepareRetRefInvTransParams(TInvTransListParams& params) override;
  void SetRetRefInvKey(int key, Currency amount) override;
  // Links the current line to the proforma or contract line: its goods,
  // minor unit, kind (6 for a main line, 7 for an auxiliary one), the
  // line's remainder as amount and the centre the sale or the auxiliary
  // kind takes.
  void SetProformaTransKey(int key) override;
  // The proforma line chooser's filter: the open lines of the line's goods
  // and centre (else the sheet's), up to the sheet's date, in its
  // department, of the line's side (sale 6, consumption 7).
  void PrepareProformaTransListParams(TProformaTransesParams& params) override;

  // ---- the line tools (InvPreArtLineTools.cpp) ----
  enum TLineOrder : int { loByTransKind, loByTransKindMat, loChosen, loRebuild };
  // Sorts the lines on the order asked and gives them new order values in
  // that order; an order the lines already follow changes nothing.
  void ReorderLines(TLineOrder order);
  // Search and replace in the lines' description (other: the Latin one),
  // the dialog preset with the options of the program's run.
  void ReplaceInLineDescs(bool other);
  // The one property the multi-edit dialog chose set on every marked line,
  // in mark order, each line posted through the line rules.
  virtual void EditMarkedLines();
  TIPAMEParams MultiEditParams;
  // A new line at the cursor with the previous line's values.
  void CopyPrevLine();
  // Purchase-request lines for the goods below their reorder level.
  void InsertAutoPreTranses();
  // The options of the automatic purchase-request lines, kept while the
  // editor is open.
  TAutoPreTrsInsParams& AutoPreTrsInsParams();
  // Set by a bulk insert for its run: its lines bring their own order.
  bool BulkInsert = false;

  // ---- the kind ----
  int DefaultTransKind = -1;
  int DefaultSeries = 0;
  bool AllowsSaleOrConsumption = false;
  // The request kinds a proforma's lines may become: sale (6), consumption (7).
  bool AllowsSale = false, AllowsConsumption = false;
  void LoadKindInfo();
  // The side (1 receipt, 0 issue, -1 other) of the current line's kind when
  // asked and set, else of the kind's default.
  int GetLineKindSide(bool useLineKind);
  bool KindUsesCentre(bool useLineKind);

  // ---- virtual operations, in the editor's slot order ----
  virtual void CheckSheetEditable();

  // ---- modes and navigation ----
  void EnterEditMode();
  void LeaveEditMode();
  void EnterViewMode();
  void ToggleEditMode();
  void GoToSheet(int key);
  void StartNewSheet(TDateTime date);
  void UpdateButtons();
  void UpdateCaption();

  // ---- overrides ----
  void DoCreate() override;
  bool CanClose() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void GetCloseAction(TCloseAction& action) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  bool ApplyUpdates() override;
  bool CancelUpdates(bool noAsk) override;
  bool DeleteRecord() override;
  void RefreshData(bool closeOnFail) override;
  void ApplyParams() override;
  // A refused line is shown: a changed or new one at once, a deleted one
  // once the reconcile has brought it back.
  void DynCDSReconcileError(TClientDataSet* DataSet, EReconcileError& E, TUpdateKind UpdateKind,
                            TReconcileAction& Action) override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool ExecuteReportDlg() override { return false; }
  void WndProc(TMessage& message) override;
  void btn_InsertClick(TObject* Sender) override;
  // The sales-view trace tree of the current saved line.
  void btn_DetViewClick(TObject* Sender);

  // ---- the save ----
  void CheckLineAmounts();
  // Only with the sales module's credit check registered and bit 0x10 of
  // the system's customer-credit switches.
  bool CheckCustomersCredit();
  // The value of a proforma line's open amount: amount times price over
  // the proforma line's amount; 0 for a line of amount 0.
  static Currency CreditValue(Currency openAmount, Currency price, Currency proformaAmount);
  // The sales module's check of one party's credit: (party, sheet key,
  // total, mode); false stops the save.
  static inline std::function<bool(int party, int sheetKey, Currency total, int mode)> CustomerCreditCheck;

  // ---- the lines ----
  void TransCDSBeforeInsert(TDataSet* DataSet);
  void TransCDSAfterInsert(TDataSet* DataSet);
  void TransCDSBeforeEdit(TDataSet* DataSet);
  void TransCDSBeforePost(TDataSet* DataSet);
  void TransCDSBeforeCancel(TDataSet* DataSet);
  void TransCDSBeforeDelete(TDataSet* DataSet);
  void DeleteLinesClick(TObject* Sender);
  int MarkedLineCount();

  // The request's header and line dialogs.
  TSlaveCDSFrame* ArtDlgFrame();
  TSlaveCDSFrame* TransDlgFrame();

 protected:
  void DoDestroy() override;

 private:
  void hookLines();
  void setReadOnly(bool readOnly);
  void checkBrowse();
  bool noPendingChanges();
  bool inCurrentFY(TDateTime date) const;
  QString fyText(const char* format) const;
  void requireOwnLineRights(TDataSet* ds);
  void reportMessage(TMessage& message);
  void bindLineTools();
  // The line before the insertion point, taken as a line is inserted.
  void takeCopyLineBuffer(TDataSet* ds, bool atEnd, int recNo);
  struct TCopyLineBuffer {
    bool Exists = false;
    std::vector<std::pair<const char*, QVariant>> Values;  // the fields the lines have
  } copyLine_;
  std::unique_ptr<TAutoPreTrsInsParams> autoPreTrsIns_;
  // Made on its first use, it keeps the dialog's choices while the editor
  // lives.
  std::unique_ptr<TInvMMAdder> mmAdder_;

  bool editing_ = false;
  int prevKey_ = 0;
  int64_t undoFloor_ = -1;
  int newOrder_ = 0;
  // The order of the first line the server refused in a save.
  int refusedOrder_ = 0;
  TClientDataSet* hookedLines_ = nullptr;
  TField* hookedDate_ = nullptr;
  std::unique_ptr<TOrderMngr> order_;
  std::unique_ptr<TInvPreMatAmntList> amounts_;
  TSlaveCDSFrame *artDlg_ = nullptr, *transDlg_ = nullptr;
  QString baseTitle_;
};

// The proforma references of the request lines are the proforma module's:
// until it registers (ProformaRefs::Kept) their fields are neither shown
// nor read, for their tables are not there.
void HideSalesOnlyRequestFields(TDataSetDef* lineDef);

// ---- the entry points ----
TInvPreArtCDSFrame* NewInvPreArt(int kindKey, TDateTime date, bool floating);
TInvPreArtCDSFrame* OpenInvPreArt(int kindKey, int sheetKey, int lineKey, bool floating, int dept);
TInvPreArtCDSFrame* OpenInvPreArtOfTrans(int lineKey, bool floating);
// The sheet at date, series and number shown modally in select mode; on
// OK its values come back.
bool PickInvPreArt(int kindKey, int dept, TDateTime& date, int& series, int& num, int& key, QString& desc);
// The main window's commands: a kind from the request-kind list, then a
// new sheet of it, or the picker and the chosen sheet.
void NewInvPreArtOfPickedKind();
void OpenInvPreArtOfPickedKind();
// The picker on the kind's last sheet of the current year, then the sheet.
void SelectAndOpenInvPreArt(int kindKey);
