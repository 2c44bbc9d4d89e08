// The check of a voucher's lines before its editor saves it, and of the
// remainders before it deletes a voucher that is not a draft: mandatory
// details and tags per account, amounts, currency and unit pairs,
// debit-before-credit order and the remaining-balance control of controlled
// accounts (and of their controlled combinations of details and tags). Each
// problem is shown on its line; the user confirms what his facilities let
// him confirm, and the save stops (silently) when anything stays refused.
// The receipt and payment editor's validator adds the checks of a line's
// link to its receipt or payment document.
//
// The validator reaches the editor only through IArtValidationHost: its
// header and lines datasets, its module index and its busy window.
//
//   TTransValidator::TResult r = TTransValidator::CheckLines<TTransValidator>(host, checkOrder);
//   r.Confirmations.WriteTo(applyRequest);   // the server checks again
//   TTransValidator::CheckDelete<TTransValidator>(host, artKey);
#pragma once

#include "accounting/vouchers/ArtApplyCheck.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"

#include <QString>
#include <map>
#include <memory>
#include <set>
#include <vector>

class TDOMDocument;
class TField;
class TOrvaCDS;

inline constexpr char SValLinesProgress[] = "بررسي درستي اطلاعات سطرهاي سند (تعداد = %d)";
inline constexpr char SValCheckingRems[] = "سيستم در حال بررسي مانده حسابها است.";
inline constexpr char SValVerbSave[] = "ذخيره";
inline constexpr char SValVerbDelete[] = "حذف";
inline constexpr char SValNoAmount[] = "درج يكي از مبالغ بدهكار يا بستانكار الزامي است.";
inline constexpr char SValNoCurr[] = "مبلغ ارز درج شده ولي نوع ارز تعيين نشده است.";
inline constexpr char SValNoUnit[] = "مقدار يا تعداد درج شده ولي واحد آن تعيين نشده است.";
inline constexpr char SValMissedDetTag[] = "تفصيليها و برچسبهاي زير در سطر سند درج نشدهاند\r\r%s";
inline constexpr char SValDetLevel[] = "تفصيلي %d";
inline constexpr char SValTagNum[] = "برچسب شماره %d";
inline constexpr char SValConfirmMissed[] = "\r\rآيا عدم درج تفصيليها يا برچسبها را تاييد ميکنيد؟";
inline constexpr char SValGoOnAfterRefusal[] =
    "سند داراي خطا است و قابل ذخيره نميباشد. بررسي درستي ساير سطرها ادامه يابد؟";
inline constexpr char SValLineError[] =
    "يکي از سطرهاي سند داراي خطا است.\r\rپيغام خطا: %s\r\rسند قابل ذخيره نميباشد. بررسي درستي ساير سطرها ادامه يابد؟";
inline constexpr char SValRemMismatch[] =
    "%s سند منجر به بروز مغايرت در مانده حساب (يا ترکيب حساب، تفصيليها و برچسبها) خواهد شد.\r\r%s\r\r";
inline constexpr char SValRemByDelete[] = "ممکن است مغايرت در اثر حذف يک يا چند سطر از سند بوجود آمده باشد.\r\r";
inline constexpr char SValConfirmRem[] = "آيا بروز مغايرت در مانده را تاييد ميکنيد؟";
inline constexpr char SValGoOnAfterRem[] = "سند داراي خطا است و قابل %s نميباشد. بررسي درستي ساير سطرها ادامه يابد؟";
inline constexpr char SValRemError[] = "سند قابل %s نميباشد. بررسي درستي ساير سطرها ادامه يابد؟";
inline constexpr char SValAccount[] = "حساب: ";
inline constexpr char SValDetOf[] = "تفصيلي %d: ";
inline constexpr char SValEmptyPart[] = "خالي (وارد نشده)";
inline constexpr char SValNoCodeField[] = "کد در فرم تعريف نشده است";
inline constexpr char SValNoNameField[] = "نام در فرم تعريف نشده است";
inline constexpr char SValDocCashOnly[] =
    "مدرك دريافت و پرداخت داراي ماهيت دريافت نقدي يا پرداخت نقدي است. در اين حالت، ارتباط سطر سند با مدرك بايد از نوع "
    "نقدي (يا نقد شده) باشد.";
inline constexpr char SValDocNoneWithDoc[] =
    "ارتباط سطر سند با مدرك دريافت و پرداخت از نوع \"بدون مدرك\" است. در اين حالت، تعيين مدرك دريافت و پرداخت مجاز نيست.";
inline constexpr char SValDocCashWithDue[] =
    "ارتباط سطر سند با مدرك دريافت و پرداخت از نوع نقدي (يا نقد شده) است. در اين حالت، درج تاريخ سررسيد غيرمجاز است.";
inline constexpr char SValDocCashNoDoc[] =
    "ارتباط سطر سند با مدرك دريافت و پرداخت از نوع \"نقدي يا نقد شده\" است. در اين حالت، تعيين مدرك دريافت و پرداخت "
    "اجباري است.";
inline constexpr char SValDocDueNoDate[] =
    "ارتباط سطر سند با مدرك دريافت و پرداخت از نوع \"سررسيدي\" است. در اين حالت، درج تاريخ سررسيد اجباري است.";
inline constexpr char SValDocDueNoDoc[] =
    "ارتباط سطر سند با مدرك دريافت و پرداخت از نوع \"سررسيدي\" است. در اين حالت، تعيين مدرك دريافت و پرداخت اجباري است.";

// What a validator needs of a voucher editor.
class IArtValidationHost {
 public:
  virtual ~IArtValidationHost();
  // The header (art_Key, art_State with its last-read value, art_Dept) and
  // its nested lines.
  virtual TOrvaCDS* ValidationHeadCDS() = 0;
  virtual TOrvaCDS* ValidationLinesCDS() = 0;
  // 0 accounting, 1 receipt and payment, 2 inventory, 3 sales, 4 payroll.
  virtual int ValidationOwnerSW() const = 0;
  // The busy window: nested opening, its text, its first gauge, and hiding
  // it while a question is asked.
  virtual void BeginBusy(bool withGauge) = 0;
  virtual void EndBusy() = 0;
  virtual void SetBusyText(const QString& text) = 0;
  virtual void StepBusyGauge(int max, int position) = 0;
  virtual void HideBusy() = 0;
  virtual void ShowBusy() = 0;
};

// The mandatory-details check's error.
class EMissedDetTag : public Exception {
 public:
  using Exception::Exception;
  [[noreturn]] void raise() const override { throw *this; }
  Exception* clone() const override { return new EMissedDetTag(*this); }
};

class TTransValidator {
 public:
  struct TManInf {
    int ManDets = 0;
    int ManTags = 0;
  };
  struct TRemCtrlInf {
    int RemCtrl = 0;
    Currency Remainder;
    bool Touched = false;
    Currency Change;
    QString KeyDesc;
    int LineOrder = 0;
    int DelLineOrder = 0;
    bool Passes() const;
  };
  // What the check hands back to the save.
  struct TResult {
    int InsertedCount = 0;
    bool OrderBroken = false;
    // The problems the user accepted; the apply carries them to the server.
    TArtConfirmations Confirmations;
  };

  TTransValidator(IArtValidationHost& host, bool checkOrder);
  virtual ~TTransValidator();

  // The save check: a silent abort when it stops the save.
  template <class V>
  static TResult CheckLines(IArtValidationHost& host, bool checkOrder) {
    V v(host, checkOrder);
    v.Validate();
    return v.result();
  }
  // The delete check of a voucher that is not a draft (accounting, receipt
  // and payment, payroll); a silent abort when it stops the delete. The
  // confirmations are handed back likewise.
  template <class V>
  static TArtConfirmations CheckDelete(IArtValidationHost& host, int artKey) {
    if (!deleteNeedsCheck(host))
      return {};
    V v(host, false);
    v.ArtKey = artKey;
    v.ValidateDelete();
    return v.result().Confirmations;
  }
  // Adds the confirmations to an apply's request (ArtConfirm under its root).
  static void WriteConfirmations(const TArtConfirmations& c, TDOMDocument& request);

  // Server queries the last check ran (the remainder and detail-relation
  // queries), for the tests and the benchmark.
  static int LastQueryCount();

  // ---- virtual operations, in slot order ----
  virtual void Validate();
  virtual void ValidateDelete();
  virtual void ValidateLine();
  virtual void BindFields();
  virtual void CheckOrder();
  virtual void CheckAmounts();
  virtual void CheckCurrAndUnit();

  // ---- state ----
  IArtValidationHost& Frame;
  bool CheckOrderOn = false;
  int ArtKey = 0;
  int InsertedCount = 0;
  bool OrderBroken = false;
  bool IsDraft = false;
  bool IsNewArt = false;
  bool PatternsOn = true;
  int RemCtrlMode = 0;
  int MandatoryDets = 0;
  bool CanSkipMandatory = false;
  bool CanConfirmRem = false;
  std::map<int, TManInf> ManInfs;
  std::map<QString, TRemCtrlInf> RemInfs;
  std::unique_ptr<TOrvaCDS> Lines;
  int LastOrder = -1;
  bool HasErrors = false;

 protected:
  // Runs a check: an ordinary error shows on its line and asks whether to
  // go on; the answers decide.
  void lineError(void (TTransValidator::*check)());
  TField* field(const QString& name) const;
  TField* optField(const QString& name) const;
  void addInternalCalc(TOrvaCDS* trans, const QString& name);
  int swIndex() const { return Frame.ValidationOwnerSW(); }

 private:
  void setModeAndRights();
  void prepare();
  void runDetRelQuery(std::vector<int>& keys);
  void runRemQuery(const QString& keyList);
  void AddRemEffect(int status);
  void applyRemValues(bool current, bool add);
  QString remKey(bool current) const;
  QString keyDesc(bool current) const;
  void checkMandatory();
  void ReportRemErrors(const QString& verb, bool saving);
  void locateLine(int order);
  void askGoOn(const QString& text, int type);
  TResult result() const;
  static bool deleteNeedsCheck(IArtValidationHost& host);
  QString remSelectList(QStringList* groupList, const QString& sum) const;

  struct TFields;
  std::unique_ptr<TFields> f_;
  bool manConfirmed_ = false, remConfirmed_ = false;
};

// The receipt and payment editor's validator: a line's document link.
class TCFCTransValidator : public TTransValidator {
 public:
  using TTransValidator::TTransValidator;
  void ValidateLine() override;
  void BindFields() override;
  void CheckDocLink();

 private:
  TField *docKey_ = nullptr, *docRel_ = nullptr, *dueDate_ = nullptr, *docType_ = nullptr;
};
