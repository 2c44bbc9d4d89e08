// The rules of one goods line of an inventory sheet that hold whatever
// writes it: the sheet editor runs them before it posts a line, and the
// server's write path runs them again on every line a delta stores, with
// the caller's facilities. They read and write the line through
// TInvLineValues, so the editor passes its dataset and the server the
// delta's row.
//
//   TInvLineFacilities has = [&](int f) { return app.HasRight(f); };
//   const QString refusal = CheckInvLine(values, has);  // empty: it passes
//
// The check stops at the first refusal and answers its text; before it
// does, the line may already hold the values the rules settle (the
// estimate of kind 42, the references a kind does not take). The account
// of the line is the editor's (it is found through the goods' pattern).
#pragma once

#include <QString>
#include <QVariant>
#include <functional>

// A line's columns by name; Has answers whether the line has the column
// at all (a screen's definition may lack some).
class TInvLineValues {
 public:
  virtual ~TInvLineValues() = default;
  virtual bool Has(const char* field) const = 0;
  virtual QVariant Get(const char* field) const = 0;
  virtual void Set(const char* field, const QVariant& value) = 0;
};

using TInvLineFacilities = std::function<bool(int facility)>;

// Facilities of the lines: changing goods amounts and key fields (all
// classes but 6); lines without a goods request (sales returns, receipts,
// sales, other issues); receipts without a temporary receipt (kinds 0 and
// 1, the other receipts and returns of issues).
inline constexpr int FacInvLineGoodsAmounts = 497, FacInvLineSalesRetNoRequest = 581, FacInvLineReceiptNoRequest = 569,
                     FacInvLineSaleNoRequest = 580, FacInvLineIssueNoRequest = 570, FacInvLineReceiptNoQrt = 1161,
                     FacInvLineOtherReceiptNoQrt = 1162;
// The class whose lines change without facility 497 (incoming price
// correction).
inline constexpr int InvArtPriceCorrectionClass = 6;

inline constexpr char SInvLineNoKind[] = "نوع رخداد تعيين نشده است.";
inline constexpr char SInvLineBadKind[] = "Sys Error - Invalid TransKind: %d";
inline constexpr char SInvLineNeedsPriceRef[] = "تعيين \"مرجع\" براي رخدادهاي برگشت دوره جاري و تعديل الزامي است.";
inline constexpr char SInvLineNeedsDiffRef[] =
    "تعيين \"مرجع\" براي رخدادهاي اصلاح بهاي وارده، اصلاح بهاي ابتداي دوره و تبديل بهاي برآوردي به واقعي الزامي "
    "است.";
inline constexpr char SInvLineEstimateOnReceipts[] = "تعيين بهاي برآوردي فقط براي رخدادهاي ورود عادي ميسر است.";
inline constexpr char SInvLineTransferNoOppKind[] =
    "رخدادهاي نقل و انتقال بدون تغيير بها و طرف نقل و انتقال نبايد داراي نوع طرف حساب باشند.";
inline constexpr char SInvLineNoOppKind[] = "نوع طرف حساب تعيين نشده است.";
inline constexpr char SInvLineFreeOppKinds[] =
    "فقط رخدادهاي ورود يا برگشت خروج دوره قبلي كه بهاي برآوردي نداشته باشند يا رخدادهاي اصلاح بهاي وارده، "
    "ميتوانند طرف حساب آزاد داشته باشند.";
inline constexpr char SInvLineNoCenterKinds[] =
    "رخدادهاي موجودي ابتداي دوره، موجودي انتهاي دوره، كسري يا مازاد انبارگرداني، اصلاح بهاي ابتداي دوره، نقل و "
    "انتقال  و طرف نقل و انتقال نبايد داراي مركز باشند.";
inline constexpr char SInvLineNoCenter[] = "مركز مصرف يا تامين كالا تعيين نشده است.";
inline constexpr char SInvLineRequestKinds[] =
    "فقط رخدادهاي ورود و خروج عادي و رخدادهاي برگشت ميتوانند مبتني بر درخواست باشند.";
inline constexpr char SInvLineNoMat[] = "كالا تعيين نشده است.";
inline constexpr char SInvLineNoStock[] = "انبار تعيين نشده است.";
// A facility the caller lacks (the client adds who and which).
inline constexpr char SInvLineNoRight[] = "امكان انجام اين كار در اختيارات شما تعريف نشده است.";

// Steps 1 to 11 of a line's validation, in their order: its kind, the
// references its kind needs, the estimate, the counterparty kind, the
// centre, the request and temporary-receipt facilities, goods and
// warehouse, and the references it may keep. A facility's refusal names
// the facility through noRight (the client's own text; the server's is
// SInvLineNoRight). Answers the refusal, or empty.
QString CheckInvLine(TInvLineValues& line, const TInvLineFacilities& has,
                     const std::function<QString(int facility)>& noRight = {});

// The facility a line of the kind needs when it names no goods request
// (0: none), and the one it needs without a temporary receipt.
int InvLineNoRequestFacility(int kind);
int InvLineNoQrtFacility(int kind);

// Whether a kind takes a price reference: always on returns of the
// current period and adjustments, on some issues and transfers only for
// specific identification (costing method 4).
bool InvKindTakesPriceRef(int kind, int priceMethod);
// Whether a kind needs the line it changes (the difference reference).
bool InvKindNeedsDiffRef(int kind);
// Whether the kind's line takes a price typed by the user.
bool InvKindTakesPrice(int kind);
// Whether the kind's line may split its price into parts (the net goods
// price, side costs and a discount): 0-5, 30-35, 37, 39-42, 47.
bool InvKindTakesPriceParts(int kind);
inline constexpr char SInvPricePartsNegative[] =
    "مجموع جبري اجزاء بهاي وارده (هزينههاي جانبي و تخفيف) از بهاي رخداد بيشتر است.";
inline constexpr char SInvPricePartsKind[] = "اجزاء بهاي وارده براي اين نوع رخداد قابل درج نيست.";
inline constexpr char SInvPricePartsTwice[] = "هر رخداد انبار فقط يك رديف اجزاء بهاي وارده دارد.";

// The refusal of a counterparty voucher line of a sheet by the turnover
// control of its account (accCtrl) and of its five details (detCtrl,
// 3 debit only, 4 credit only), or empty. A free line (free true) also
// refuses both amounts, and both amounts 0 unless the sheet is a draft.
struct TInvOppLineAmounts {
  qint64 Deb = 0, Cre = 0;  // ten-thousandths
  int AccCtrl = 0;
  int DetCtrl[5] = {0, 0, 0, 0, 0};
};
QString CheckInvOppLine(const TInvOppLineAmounts& line, bool free, bool draft);

inline constexpr char SInvFreeLineBothAmounts[] = "درج همزمان هر دو مبلغ بدهكار و بستانكار ميسر نيست.";
inline constexpr char SInvFreeLineNoAmount[] = "درج يكي از مبالغ بدهكار يا بستانكار الزامي است.";
inline constexpr char SInvOppAccDebOnly[] = "حساب، طبق تعريف فقط ميتواند داراي گردش بدهكار باشد.";
inline constexpr char SInvOppAccCreOnly[] = "حساب، طبق تعريف فقط ميتواند داراي گردش بستانكار باشد.";
inline constexpr char SInvOppDetDebOnly[] = "تفصيلي %d، طبق تعريف فقط ميتواند داراي گردش بدهكار باشد.";
inline constexpr char SInvOppDetCreOnly[] = "تفصيلي %d، طبق تعريف فقط ميتواند داراي گردش بستانكار باشد.";

// ---- the checks of a sheet's lines at its save ----

// The classes whose lines the save checks: receipts, issues, transfers.
bool InvClassChecksLinesAtSave(int sheetClass);
inline constexpr char SInvLineNeedsBatch[] = "در رخدادهاي انبار حاوي كالاهاي مبتني بر بچ، تعيين \"بچ\" الزامي است.";
inline constexpr char SInvLineNeedsSpDetRef[] =
    "تعيين \"مرجع\" براي رخدادهاي خروج كالاهاي \"شناسايي ويژه\" الزامي است.";
inline constexpr char SInvLineBatchExpired[] = "تاريخ انقضاي بچ کالا (%s) قبل از تاريخ برگه است.";
inline constexpr char SInvLineNoExpiredBatchRight[] =
    "استفاده از بچهاي منقضي شده در رخدادهاي خروج، در اختيارات شما تعريف نشده است.";
inline constexpr char SInvLineConfirmExpiredBatch[] = "آيا استفاده از اين بچ را تاييد ميکنيد؟";
// Facilities of expired batches on outgoing lines: use them after the
// question, use them unasked.
inline constexpr int FacInvLineExpiredBatch = 868, FacInvLineExpiredBatchUnasked = 869;

// The refusal of a line at the save of a sheet of a class that checks its
// lines: a batch-based goods item needs its batch, an outgoing line of
// specific identification its reference. Empty when it passes.
QString CheckInvLineAtSave(const TInvLineValues& line);
// The second half alone: the reference of an outgoing line of specific
// identification (the server's goods rules refuse a batch-based item's
// line without its batch in their own words).
QString CheckInvLineSpDetRef(const TInvLineValues& line);
// Whether the line's batch, expiring on expiry (0: never), has expired by
// the sheet's date on an outgoing line of kinds 6..11, 44, 45 (facility
// 869 lets it pass unasked, 868 after a question).
bool InvLineBatchExpired(const TInvLineValues& line, double sheetDate, double expiry);
