// Running a receipt and payment routine: a dialog of up to ten pages (the
// main side's entity, instrument, line and list of lines, the sub side's
// entity, instrument and line, the two extra lines and a confirmation
// with a preview) whose lines live in a local dataset of routine lines
// until "درج در سند" writes them into the voucher's lines, under a save
// point: any error rolls the voucher's lines back. Nothing is saved here;
// the voucher editor saves the voucher as usual.
//
//   if (TCFCWizardDlg::Execute(routineKey, dept, editor->TransCDS(), artDate)) ...
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

#include <array>
#include <functional>
#include <memory>

class TBitBtn;
class TButton;
class TCFCAccPackSelectTreeFrame;
class TCFCDocsCDSFrame;
class TCFCDocsParams;
class TCFCWDescMngr;
class TCFCWizard;
class TCFCWizTransSlvFrame;
class TCFCWizTransesCDSFrame;
class TClientDataSet;
class TMemo;
class TPageControl;
class TPanel;
class TRadioGroup;
class TTabSheet;
struct TCFCWizLineValues;

inline constexpr char SCFCWizPage2Title[] = "تعيين (تكميل) مشخصات طرف اصلي عمليات";
inline constexpr char SCFCWizPage3Title[] = "ويرايش سطرهاي طرف اصلي عمليات";
inline constexpr char SCFCWizPage6Title[] = "تعيين (تكميل) مشخصات طرف فرعي عمليات";
inline constexpr char SCFCWizPage7Title[] = "تعيين (تكميل) مشخصات طرف اضافي مالي";
inline constexpr char SCFCWizPage8Title[] = "تعيين (تكميل) مشخصات طرف اضافي انتظامي";
inline constexpr char SCFCWizPage9Title[] = "تاييد درج در سطرهاي سند";
inline constexpr char SCFCWizAppendLines[] = "درج سطرهاي جديد در انتهاي سند";
inline constexpr char SCFCWizInsertLines[] = "درج سطرهاي جديد در محل مكاننما";
inline constexpr char SCFCWizOK[] = "درج در سند";
inline constexpr char SCFCWizCancel[] = "لغو";
inline constexpr char SCFCWizNext[] = "مرحله &بعدي";
inline constexpr char SCFCWizPrev[] = "مرحله &قبلي";
inline constexpr char SCFCWizNoMainLine[] = "هيچ سطري به عنوان طرف اصلي روال تنظيم نشده است.";
inline constexpr char SCFCWizNoDoc[] = "\"مدرك\" انتخاب نشده است.";
inline constexpr char SCFCWizDocFailed[] = "خطا حين درج مدرك شماره %d\r\rپيغام خطا: %s";
inline constexpr char SCFCWizUnexpectedDocSelect[] = "Unexpected Doc Select...";
inline constexpr char SCFCWizPreviewHead[] = "سطرهاي زير به سند افزوده خواهند شد: ";
inline constexpr char SCFCWizCurrRefused[] =
    "حساب (يا تفصيليها) قابليت پذيرش واحد پول (ارز) درج شده در روال را ندارند. اطلاعات ارزي در سطر سند درج نخواهد "
    "شد.";

// The pages, in their order.
enum TCFCWizPage : int {
  wpAccPack1 = 0,
  wpDoc1 = 1,
  wpTrans1 = 2,
  wpTrans1List = 3,
  wpAccPack2 = 4,
  wpDoc2 = 5,
  wpTrans2 = 6,
  wpAuxFin = 7,
  wpAuxUnfin = 8,
  wpConfirmation = 9,
};
inline constexpr int CFCWizPageCount = 10;
// GoToPage's direction.
enum TCFCWizDirection : int { wdInitial = 0, wdForward = 1, wdBackward = 2 };

class TCFCWizardDlg : public TForm {
  VIVUR_CLASS(TCFCWizardDlg)
 public:
  explicit TCFCWizardDlg(TComponent* owner);
  ~TCFCWizardDlg() override;

  // The currency rule of the voucher's current line, its account and
  // details put (state 0 none, 1 exactly `curr`, 2 any).
  using TCurrencyRule = std::function<void(int& state, int& curr)>;
  // Makes, prepares and shows the dialog; true when the lines went into
  // the voucher. Without a currency rule (not a receipt and payment
  // voucher's lines) the routine's currency is not written.
  static bool Execute(int wizardKey, int dept, TClientDataSet* artLines, TDateTime artDate,
                      TCurrencyRule currencyRule = {});

  void Prepare(int wizardKey, int dept, TClientDataSet* artLines, TDateTime artDate);
  bool PageTakesPart(int page) const;
  bool GoToPage(int page, int direction);
  int CurrentPage() const;
  void UpdateButtons();
  void PreviewLines();
  void InsertLines(bool write);

  void btn_NextClick(TObject* Sender);
  void btn_PrevClick(TObject* Sender);
  void btn_OKClick(TObject* Sender);
  // Keys the dialog's own shortcuts leave go to the current page's frame.
  void FormKeyDown(quint16& key, TShiftState shift);

  TCFCWizard* Wizard() const { return wizard_; }
  TCFCWizTransesCDSFrame* Lines() const { return frm_TransList; }
  int Dept = 0;
  TDateTime ArtDate = 0;
  TClientDataSet* ArtLines = nullptr;
  TCurrencyRule CurrencyRule;
  bool ListEdit = false, NewLine = false, SeveralDocs = false;
  TDateTime DocStDate = 0, DocEndDate = 0;

  TPageControl* pc_Pages = nullptr;
  std::array<TTabSheet*, CFCWizPageCount> Pages{};
  std::array<TPanel*, CFCWizPageCount> Titles{};
  TMemo* mem_Confirmation = nullptr;
  TRadioGroup* rg_AppendOrInsert = nullptr;
  TButton *btn_OK = nullptr, *btn_Cancel = nullptr, *btn_Next = nullptr, *btn_Prev = nullptr;
  TCFCAccPackSelectTreeFrame *frm_AccPack1 = nullptr, *frm_AccPack2 = nullptr;
  TCFCDocsCDSFrame *frm_Doc1 = nullptr, *frm_Doc2 = nullptr;
  TCFCWizTransesCDSFrame* frm_TransList = nullptr;
  TCFCWizTransSlvFrame *frm_Trans1 = nullptr, *frm_Trans2 = nullptr, *frm_AuxFinTrans = nullptr,
                       *frm_AuxUnfinTrans = nullptr;

  // The instrument list's conditions for a side.
  void SetDocParams(int side, TCFCDocsParams& params);

 private:
  void buildPages();
  void makeFrames();
  void enterPage(int page, int direction);
  void leavePage(int page, int direction);
  void goToSubSide();
  void backToList();
  void listEditStep(bool newLine);
  void takeMainDocs();
  void openDocList(int side);
  TCFCDocsCDSFrame* docFrame(int page) const;
  TCFCWizTransSlvFrame* lineFrame(int page) const;
  void writeVoucherLine(const TCFCWizLineValues& v, const QString& desc, bool append);
  void applyLineCurrency(const TCFCWizLineValues& v);
  TCFCWizard* wizard_ = nullptr;
  std::unique_ptr<TCFCWDescMngr> descMngr_;
  unsigned docListsPrepared_ = 0;
};
