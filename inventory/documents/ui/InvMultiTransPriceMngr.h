// The price of many incoming draft lines at once, from the inventory line
// list's marked rows: the manager takes the rows a draft sheet holds of an
// accepted kind (MultiPriceKindAccepted), asks for one fixed unit price or
// the goods' normal price, and sends request 331 per line
// (MultiTransPriceRequests.h) under a wait window. A line whose sheet
// another session has open is asked about and may be left; what was
// priced, left for a lock or for a missing normal price, and what failed
// is told at the end.
//
//   RunMultiTransPrice(list);        // the list's multi-price button
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

#include <QString>
#include <vector>

class TBitBtn;
class TGroupBox;
class TInvTransListCDSFrame;
class TLabel;
class TRadioButton;
class TZfdNumEdit;

inline constexpr char SMultiPriceNoMarked[] = "ابتدا رخدادهاي ورود کالاي مورد نظر را انتخاب کنيد.";
inline constexpr char SMultiPriceDlgCaption[] = "تعیین یکباره بهای رخدادهای ورود کالا (پیشنویس)";
inline constexpr char SMultiPriceMarkedCount[] = "تعداد رخدادهای انتخاب شده: ";
inline constexpr char SMultiPriceAcceptedCount[] = "تعداد رخدادهای قابل اصلاح: ";
inline constexpr char SMultiPriceMatCount[] = "تعداد (تنوع) کالاها: ";
inline constexpr char SMultiPriceNote[] =
    "بهای انواع رخدادهای ورود کالا به انبار که وضعیت پیشنویس داشته باشند به این شیوه قابل اصلاح است. برگههای حاوی "
    "این رخدادها نباید توسط سایر کاربران برای اصلاح احضار شده باشند.";
inline constexpr char SMultiPriceModeGroup[] = " تعیین بهای رخدادها با ";
inline constexpr char SMultiPriceFixedMode[] = "يک بهاي ثابت";
inline constexpr char SMultiPriceNormalMode[] = "بهاي نرمال کالا";
inline constexpr char SMultiPriceNoFixedPrice[] = "بهاي ثابت تعيين نشده است.";
inline constexpr char SMultiPriceWaitCaption[] = "تعيين بهاي رخدادها (تعداد %1)";
inline constexpr char SMultiPricePriced[] = "بهاي %1 رخداد با موفقيت تعيين شد.";
inline constexpr char SMultiPriceLocked[] =
    "برگه(هاي) حاوي %1 رخداد توسط ساير کاربران براي اصلاح احضار شده بودند. بهاي اين رخدادها تعيين نشد.";
inline constexpr char SMultiPriceNoNormal[] =
    "براي کالا(هاي) مندرج در %1 رخداد، بهاي نرمال تعيين نشده بود. بهاي رخدادهاي مربوط تعيين نشد.";
inline constexpr char SMultiPriceFailed[] = "تعيين بها در %1 رخداد با خطا مواجه شد.";
inline constexpr char SMultiPriceLockedHead[] =
    "برگه حاوي يکي از رخدادهاي انتخاب شده، توسط يکي از کاربران براي اصلاح احضار شده است.";
inline constexpr char SMultiPriceSheetSeriesNum[] = "شماره/سري برگه: %1/%2";
inline constexpr char SMultiPriceSheetDate[] = "تاريخ: %1";
inline constexpr char SMultiPriceSheetArtNum[] = "شماره سند: %1 (در کل %2)";
inline constexpr char SMultiPriceUserName[] = "نام کاربر: ";
inline constexpr char SMultiPriceComputerName[] = "نام رايانه: ";
inline constexpr char SMultiPriceLockedRetry[] =
    "تعيين بها در اين وضعيت ميسر نيست. سعي دوباره براي تعيين بهاي رخداد انجام شود؟";
inline constexpr char SMultiPriceLockedNo[] =
    "در صورت پاسخ منفي به اين پرسش، رخداد جاري اصلاح نخواهد شد و عمليات براي رخداد بعدي ادامه خواهد يافت.";
inline constexpr char SMultiPriceLockedCancel[] =
    "تکمه \"لغو\" يا کليد Esc منجر به قطع عمليات تعيين بهاي رخدادها خواهد شد.";
inline constexpr char SMultiPriceErrorHead[] = "تعيين بهاي رخداد با خطا مواجه شد.";
inline constexpr char SMultiPriceErrorText[] = "پيغام خطا: %1";
inline constexpr char SMultiPriceErrorGoOn[] = "عمليات تعيين بها براي ساير رخدادها ادامه يابد؟";

// A marked row the run prices.
struct TMultiPriceLine {
  int Key = 0, ArtKey = 0, MatKey = 0, ArtNum = 0, ArtNumInDept = 0, Series = 0, Num = 0;
  TDateTime Date = 0;
};

class TInvMultiTransPriceMngr {
 public:
  explicit TInvMultiTransPriceMngr(TInvTransListCDSFrame* list) : List(list) {}

  TInvTransListCDSFrame* List;
  // 0 one fixed unit price, 1 the goods' normal price.
  int Kind = 0;
  Currency Price;
  int MarkedCount = 0, AcceptedCount = 0, MatCount = 0;
  std::vector<TMultiPriceLine> Lines;
  int Priced = 0, Locked = 0, NoNormal = 0, Failed = 0;

  // Collects, asks, prices, refreshes the list and tells the result.
  void Run();
  // The marked rows a draft sheet holds of an accepted kind; raises when
  // none is marked or none is accepted.
  void Collect();
  // One line's request; false stops the run.
  bool PriceLine(const TMultiPriceLine& line);
  // The result's parts joined by an empty line; empty when nothing
  // happened.
  QString Summary() const;
  // The lock question and the error question of a line.
  static QString LockQuestion(const TMultiPriceLine& line, const QString& user, const QString& computer);
  static QString ErrorQuestion(const TMultiPriceLine& line, const QString& error);
};

class TInvMultiTransPriceDlg : public TForm {
  VIVUR_CLASS(TInvMultiTransPriceDlg)
 public:
  explicit TInvMultiTransPriceDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_MarkedCount = nullptr, *lbl_AcceptedCount = nullptr, *lbl_MatCount = nullptr, *lbl_Note = nullptr;
  TGroupBox* gb_Mode = nullptr;
  TRadioButton *rb_FixedPrice = nullptr, *rb_NormalPrice = nullptr;
  TZfdNumEdit* edt_Price = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Start(const TInvMultiTransPriceMngr& m);
  void rb_ModeClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

// On acceptance writes the mode and, for the fixed mode, the price into
// the manager.
bool ExecMultiTransPriceDlg(TInvMultiTransPriceMngr& m);

// Facility 1247: the run over the list's marked rows.
void RunMultiTransPrice(TInvTransListCDSFrame* list);
// The run behind the line list's multi-price button.
void RegisterInvMultiTransPrice();
