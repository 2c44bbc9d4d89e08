// The batch modification of vouchers from the main window: the lines of
// many vouchers chosen by account and detail code patterns, a voucher
// range and free conditions over the line list get a fixed account or
// detail, lose a detail level, copy one level into another, or have an
// account turned into a detail or back by code prefixes, all in one server
// request (153). The change cannot be undone, so the dialog recommends a
// backup first, counts the chosen lines and asks with the count.
//
//   RegisterArtsBatchModifyCommand();          // mi_ArtsBatchModify
//   TArtsBatchModifyDlg* d = TArtsBatchModifyDlg::Open();   // non-modal, one at a time
//
// The range page offers only what the server would change anyway: draft and
// operational vouchers of accounting and of receipts and payments. The
// server holds the same limits whatever the selection says.
#pragma once

#include "accounting/vouchers/ArtsBatchSelection.h"
#include "platform/ui/Forms.h"
#include "ui/framework/VivURParams.h"

#include <memory>

class TArtParams;
class TBal4RangeFrame;
class TBitBtn;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TEdit;
class TFilterCDSFrame;
class TFilterDef;
class TLabel;
class TPageControl;
class TTabSheet;
class TZfdCodeEdit;

inline constexpr char SArtsBatchModifyCaption[] = "اصلاح يكباره اسناد";
inline constexpr char SArtsBatchSameLevels[] = "شماره تفصيليهاي مبدا و مقصد بايد متفاوت باشند.";
inline constexpr char SArtsBatchNoAccPrefix[] = "پيشوند كد حساب تعيين نشده است.";
inline constexpr char SArtsBatchNoDetPrefix[] = "پيشوند كد تفصيلي تعيين نشده است.";
inline constexpr char SArtsBatchNoPatternLevel[] = "هيچيک از انواع تفصيلي 1 تا 5 انتخاب نشدهاند.";
inline constexpr char SArtsBatchBackup[] =
    "اكيدا توصيه ميكنيم: پيش از اصلاح يكباره اسناد، از وضعيت موجود سيستم پشتيبان تهيه كنيد. آيا ترجيح ميدهيد عمليات در "
    "اين مرحله \"متوقف\" گردد؟";
inline constexpr char SArtsBatchNothing[] = "هيچيك از رخدادهاي مالي در شرايط تنظيم شده صدق نميكنند.";
inline constexpr char SArtsBatchConfirm[] =
    "درخواست اصلاح يكباره تعدادي از اسناد\r\rتعداد سطرهاي اسنادي كه اصلاح خواهد شد: %d\r\rتوجه: اصلاحات انجام شده قابل "
    "بازگشت نخواهند بود.\r\rآيا تاييد ميكنيد؟";
inline constexpr char SArtsBatchDone[] = "عمليات اصلاح اسناد به پايان رسيد.";

// What the dialog keeps between runs; the voucher range and the conditions
// are owned here.
class TArtBatchModifyParams : public TVivURParams {
 public:
  TArtBatchModifyParams();
  ~TArtBatchModifyParams();
  TArtBatchModifyParams(const TArtBatchModifyParams&) = delete;
  TArtBatchModifyParams& operator=(const TArtBatchModifyParams&) = delete;

  QString AccPattern, DetPattern;
  int PatternLevels = 31;  // bit n - 1 for level n
  int Op = 0;
  int TargetLevel = 1, SourceLevel = 2;
  bool NullOnly = false;
  QString FixAccCode, FixDetCode;
  int FixAccKey = 0, FixDetKey = 0;
  QString AccPrefix, DetPrefix;

  TArtParams& ArtParams() const { return *artParams_; }
  TFilterDef* Filter() const { return filter_; }

  // The selection text: the choices, the range, the conditions over the
  // line list and the protection date (0: none).
  QString SelectionSQL(TDateTime lockedDate) const;

 private:
  std::unique_ptr<TArtParams> artParams_;
  TComponent* holder_ = nullptr;  // owns the filter
  TFilterDef* filter_ = nullptr;
};

class TArtsBatchModifyDlg : public TForm {
  VIVUR_CLASS(TArtsBatchModifyDlg)
 public:
  explicit TArtsBatchModifyDlg(TComponent* owner);
  ~TArtsBatchModifyDlg() override;
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Op = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr;
  TLabel *lbl_AccCode = nullptr, *lbl_DetCode = nullptr, *lbl_DetNums = nullptr, *lbl_Op = nullptr;
  TZfdCodeEdit *edt_AccCode = nullptr, *edt_DetCode = nullptr;
  TCheckListBox* cb_DetNums = nullptr;
  TComboBox* cb_Op = nullptr;
  TLabel *lbl_FixAccCode = nullptr, *lbl_FixDetCode = nullptr, *lbl_DetNum = nullptr, *lbl_SourceDetNum = nullptr;
  TZfdCodeEdit *edt_FixAccCode = nullptr, *edt_FixDetCode = nullptr;
  TComboBox *cb_DetNum = nullptr, *cb_SourceDetNum = nullptr;
  TCheckBox* cb_NullDetOnly = nullptr;
  TLabel *lbl_AccCodePrefix = nullptr, *lbl_DetCodePrefix = nullptr;
  TEdit *edt_AccCodePrefix = nullptr, *edt_DetCodePrefix = nullptr;
  TBal4RangeFrame* ArtFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  TArtBatchModifyParams& Params() { return *params_; }

  // The open dialog brought forward, or a new one (facility 297).
  static TArtsBatchModifyDlg* Open();

  void LoadControls();
  // The checks in their order; raises (or aborts) on the first fault.
  void CheckControls();
  void TakeControls();
  // Backup question, count, confirmation, request 153, closing note.
  void Run();
  // Check, take and run, as the OK button does, without showing a fault.
  void Apply();

  void cb_OpChange(TObject* Sender);
  void btn_OKClick(TObject* Sender);
  void btn_CancelClick(TObject* Sender);

 private:
  // The module restrictions of the range page, again after each change of
  // its module selection.
  void restrictRange();
  // Request 153 for the taken parameters; answers its count.
  int send(const QString& selection, bool countOnly);
  std::unique_ptr<TArtBatchModifyParams> params_;
  bool restricting_ = false;
};

void RegisterArtsBatchModifyCommand();
