// The wizard of the closing and profit-and-loss vouchers: it collects what
// the voucher is to hold (every account's remainder reversed, the
// remainders of an account set moved to one counter account, the receipt
// and payment accounts closed, or any turnover or remainder of a balance),
// the balance range, the voucher's header, the breakdown of the amounts,
// the split by clearing state and into part vouchers, shows a summary and
// sends one request (129). The server computes the balance, writes the
// vouchers and answers how many it made.
//
//   RegisterAutoArtWzdCommand();   // mi_NewSpArt
//   TAutoArtWzd::Execute();        // facility 125, independent user; modal
//
// Every page is checked when it is left, in either direction; the server
// checks the same again on the request.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

#include <memory>

class TArtParams;
class TBitBtn;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TEdit;
class TFilterCDSFrame;
class TFilterDef;
class TLabel;
class TMemo;
class TPOBArtParamsFrame;
class TPageControl;
class TRadioGroup;
class TSpeedButton;
class TTabSheet;
class TZfdCodeEdit;
class TZfdDateEdit;
class TZfdNumEdit;

inline constexpr char SAutoArtWzdCaption[] = "تنظيم سند اختتاميه يا سود و زيان";
inline constexpr char SAutoArtNoModule[] =
    "كاربر امكان ورود اطلاعات در هيچيك از نرمافزارهاي حسابداي يا دريافت و پرداخت را ندارد.";
inline constexpr char SAutoArtNoSet[] = "مجموعه انتخاب نشده است.";
inline constexpr char SAutoArtNoDept[] = "\"بخش\" تعيين نشده است.";
inline constexpr char SAutoArtNoMaxTrans[] = "حداكثر تعداد سطرهاي هر سند تعيين نشده است.";
inline constexpr char SAutoArtDeptMismatch[] =
    "وضعيت بخش (شعبه) تعيين شده براي محاسبه تراز، با بخش (شعبه) سند حاصله مطابقت ندارد. در اين شرايط اگر يك يا چند "
    "حساب (يا تفصيلي) وابسته به بخش (شعبه) ديگري بوده ولي در تراز داراي گردش عمليات يا مانده باشند، ايجاد سند با خطا "
    "مواجه خواهد شد.\r\rآيا تاييد ميكنيد؟";
inline constexpr char SAutoArtWait[] = "سيستم در حال تشكيل سند ميباشد.";
inline constexpr char SAutoArtMade[] = "تعداد %d سند جديد به سيستم افزوده شد.\r\rآيا قصد تشكيل اسناد ديگري را نيز داريد؟";

// Closing and profit-and-loss vouchers; the facility of the wizard.
inline constexpr int AutoArtFacility = 125;

class TAutoArtWzd : public TForm {
  VIVUR_CLASS(TAutoArtWzd)
 public:
  // Items of rg_OpKind.
  enum TOpKind : int { okClosing = 0, okProfitLoss = 1, okCFCClosing = 2, okCustom = 3 };
  // Pages of PageCtrl in their order.
  enum TPage : int {
    pgOpKind = 0,
    pgCustomOp,
    pgBalDef,
    pgFilter,
    pgArtInf,
    pgAuxSettings,
    pgReconProcess,
    pgSplitArt,
    pgConfirmation,
    PageCount
  };

  explicit TAutoArtWzd(TComponent* owner);
  ~TAutoArtWzd() override;
  void AfterConstruction() override;

  // The main window's command: facility 125 and an independent user, then
  // the wizard modally.
  static void Execute();

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_OpKind = nullptr, *ts_CustomOp = nullptr, *ts_BalDef = nullptr, *ts_Filter = nullptr,
            *ts_ArtInf = nullptr, *ts_AuxSettings = nullptr, *ts_ReconProcess = nullptr, *ts_SplitArt = nullptr,
            *ts_Confirmation = nullptr;
  // Page 0.
  TRadioGroup *rg_OpKind = nullptr, *rg_OwnerSW = nullptr;
  TLabel *lbl_XferAccSet = nullptr, *lbl_XferAccCode = nullptr;
  TComboBox* cb_XferAccSet = nullptr;
  TSpeedButton* btn_XferAccSet = nullptr;
  TZfdCodeEdit* edt_XferAccCode = nullptr;
  // Page 1.
  TRadioGroup *rg_ArtCalcMode = nullptr, *rg_ArtContent = nullptr;
  TLabel *lbl_CustomAccSet = nullptr, *lbl_CustomAccCode = nullptr;
  TComboBox* cb_CustomAccSet = nullptr;
  TSpeedButton* btn_CustomAccSet = nullptr;
  TZfdCodeEdit* edt_CustomAccCode = nullptr;
  // Pages 2 and 3.
  TPOBArtParamsFrame* BalRangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  // Page 4.
  TZfdDateEdit* edt_ArtDate = nullptr;
  TEdit *edt_ArtDesc = nullptr, *edt_ArtOtherDesc = nullptr;
  TComboBox *cb_ArtKind = nullptr, *cb_ArtDept = nullptr;
  TZfdNumEdit* edt_ArtRefNum = nullptr;
  TCheckBox* cb_DraftArt = nullptr;
  // Page 5.
  TCheckListBox *cb_DetNums = nullptr, *cb_Tags = nullptr;
  TCheckBox *cb_AllDets = nullptr, *cb_AllTags = nullptr;
  TCheckBox *cb_XferUnits = nullptr, *cb_XferCurrs = nullptr, *cb_XferDocs = nullptr;
  // Page 6.
  TRadioGroup* rg_ReconProcess = nullptr;
  TComboBox *cb_ReconAccSet = nullptr, *cb_ReconDetSet = nullptr;
  TSpeedButton *btn_ReconAccSet = nullptr, *btn_ReconDetSet = nullptr;
  // Page 7.
  TCheckBox* cb_SplitArts = nullptr;
  TZfdNumEdit* edt_ArtMaxTransCount = nullptr;
  TZfdCodeEdit* edt_BalancingAccCode = nullptr;
  // Page 8.
  TMemo* mem_Confirmation = nullptr;
  TBitBtn *btn_Prev = nullptr, *btn_Next = nullptr, *btn_OK = nullptr, *btn_Cancel = nullptr;

  TArtParams& ArtParams() const { return *artParams_; }
  TFilterDef* Filter() const { return filter_; }

  // What OK takes for the request.
  struct TChoice {
    int SW = 0, OpKind = 0;
    bool BySet = false;
    int SetKey = 0;
    QString SetName;
    int AccKey = 0;
    QString AccCode, AccName;
    bool Rev = false, Rem = false;
    TDateTime Date = 0;
    QString Desc, ODesc;
    int Kind = 0, Dept = 0, RefNum = 0;
    bool Draft = false;
    int DetNums = 0, Tags = 0;  // bit n - 1 for level n; bit n for tag n
    bool XUnit = false, XCurr = false, XDoc = false;
    int Recn = 0, RASet = 0, RDSet = 0;
    QString RASetName, RDSetName;
    int MaxTrans = 0, BalAccKey = 0;
    QString BalAccCode, BalAccName;
  };
  const TChoice& Choice() const { return choice_; }

  int CurrentPage() const;
  // Raises (or aborts) on the first fault of the page.
  void CheckPage(int page);
  // The lines of the summary.
  QStringList ConfirmationLines();
  // Takes the choices, checks the sets, asks about the departments and
  // sends the request; answers the number of vouchers made (-1: not sent).
  int MakeArts();

  // ---- handlers ----
  // Raises SAutoArtNoModule when the user fully uses neither accounting
  // nor receipts and payments.
  void FormCreate(TObject* Sender);
  void btn_NextClick(TObject* Sender);
  void btn_PrevClick(TObject* Sender);
  void btn_OKClick(TObject* Sender);
  void rg_OpKindClick(TObject* Sender);
  void rg_OwnerSWClick(TObject* Sender);
  void rg_ArtContentClick(TObject* Sender);
  void rg_ReconProcessClick(TObject* Sender);
  void btn_AccSetClick(TObject* Sender);
  void btn_DetSetClick(TObject* Sender);
  void edt_AccCodeElpBtnClick(TObject* Sender);
  void cb_AllClick(TObject* Sender);
  void cb_SplitArtsClick(TObject* Sender);
  void ts_ArtInfShow(TObject* Sender);
  void ts_ReconProcessShow(TObject* Sender);
  void ts_ConfirmationShow(TObject* Sender);

 private:
  void buildPages();
  void showPage(int page);
  void updateButtons();
  // The set's key from its combo (0: none chosen) and its name.
  static int setOf(const TComboBox* combo, QString* name = nullptr);
  // The account check of a code edit: the full code shown, the key and
  // name answered; raises, or aborts after the chooser or the question.
  void checkAcc(TZfdCodeEdit* edit, int& key, QString& name);
  void checkSetChosen(const TComboBox* combo);
  void takeChoice();
  // The codes of a set in code order: none, a code twice or a code with
  // one of its sub-codes is refused.
  void checkSetCodes(bool details, int key, const QString& name, const char* purpose);
  // Request 129 for the taken choice.
  int send();

  std::unique_ptr<TArtParams> artParams_;
  TComponent* holder_ = nullptr;  // owns the filter
  TFilterDef* filter_ = nullptr;
  TChoice choice_;
  // The counter and balancing accounts at their last check.
  int xferAccKey_ = 0, customAccKey_ = 0, balAccKey_ = 0;
  QString xferAccName_, customAccName_, balAccName_;
};

void RegisterAutoArtWzdCommand();
