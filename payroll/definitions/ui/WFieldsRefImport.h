// The import of reference fields into the main salary fields: the user picks
// personnel and monthly-variable fields, and each becomes a main field that
// takes its value from it, appended through the main-field screen's own
// dataset so that it passes the screen's checks and is applied at once.
// Currency and unit fields come first, so that an amount picked with its
// currency finds the currency's new reference in the same run.
//
//   TWFieldsRefImport::Run(screen);   // behind btn_ImportRefs
#pragma once

#include <QList>
#include <memory>

class TWDDMngr;
class TWFieldDef;
class TWMainFieldDefCDSFrame;

inline constexpr char SWRefImportConfirm[] = "%d فيلد به منظور ايجاد فيلد ارجاعي در اطلاعات اصلي حقوق انتخاب شدند.";
inline constexpr char SWRefImportAsk[] = "آيا تاييد ميكنيد؟";
inline constexpr char SWRefImportWait[] = "فراخواني فيلدهاي ارجاعي";
inline constexpr char SWRefImportProgress[] = "ميزان انجام كار";
inline constexpr char SWRefCurrFieldNotFound[] = "فيلد واحد پول (ارز) مرجع يافت نشد.";
inline constexpr char SWRefAmntFieldNotFound[] = "فيلد واحد مقدار مرجع يافت نشد.";
inline constexpr char SWRefImportFieldError[] =
    "خطا در فيلد \"(%d) %s\" از فيلدهاي انتخاب شده\r\rپيغام خطا: %s\r\rفراخواني ساير فيلدها ادامه يابد؟";
inline constexpr char SWRefImportFailed[] = "ايجاد %d فيلد ارجاعي با خطا مواجه شد.";
inline constexpr char SWRefImportAlready[] = "%d فيلد مرجع انتخاب شده از قبل در فيلدهاي اصلي حقوق تعريف شدهاند.";
inline constexpr char SWRefImportCurrMissing[] =
    "در %d فيلد انتخاب شده، فيلد واحد پول (ارز) مربوط از قبل به عنوان فيلد ارجاعي تعريف (فراخواني) نشده است.";
inline constexpr char SWRefImportAmntMissing[] =
    "در %d فيلد انتخاب شده، فيلد واحد مقدار مربوط از قبل به عنوان فيلد ارجاعي تعريف (فراخواني) نشده است.";
inline constexpr char SWRefImportCreated[] = "%d فيلد ارجاعي جديد ايجاد شد.";
inline constexpr char SWRefImportNone[] = "هيچ فيلد جديدي ايجاد نشد.";

class TWFieldsRefImport {
 public:
  explicit TWFieldsRefImport(TWMainFieldDefCDSFrame* screen);
  ~TWFieldsRefImport();
  TWFieldsRefImport(const TWFieldsRefImport&) = delete;
  TWFieldsRefImport& operator=(const TWFieldsRefImport&) = delete;

  // Picks, asks and appends; a stop ends it at once, without the summary.
  void Execute();
  static void Run(TWMainFieldDefCDSFrame* screen);

  int Created = 0, Failed = 0, AlreadyDefined = 0, CurrMissing = 0, AmntMissing = 0;

 private:
  bool pick();
  void importOne(const TWFieldDef* field);
  // The main reference field of that type referring to the field of the
  // key (of the picked field's record kind); 0 when none.
  int findReference(int dataType, int refKey) const;
  void showSummary() const;

  TWMainFieldDefCDSFrame* screen_;
  std::unique_ptr<TWDDMngr> mngr_;
  QList<const TWFieldDef*> picked_;
  int recKind_ = 0;  // of the field at hand: 1 personnel, 2 monthly variable
};
