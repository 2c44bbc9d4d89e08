// The deletion of every document of one fiscal year, or of all years, of
// the listed database: the dialog offers the fiscal years from the start
// date up to the latest document, asks about protection and final posting,
// shows what will be deleted and asks once more; the server then works out
// the chosen year's range itself and deletes in one transaction.
#pragma once

#include "admin/DbAdmin.h"
#include "platform/ui/Forms.h"

class TAdminClient;
class TButton;
class TComboBox;
class TLabel;
class TRadioButton;

inline constexpr char SNoDocumentsInSystem[] = "هيچ سند يا برگهاي در اين سيستم اطلاعاتي وجود ندارد.";
inline constexpr char SNoDocumentsInRange[] = "هيچ سند يا برگهاي با مشخصات موردنظر يافت نشد.";
inline constexpr char SDocumentsLockedQuestion[] =
    "اسناد اين سيستم اطلاعاتي تا تاريخ %s از اصلاح محافظت شدهاند. آيا حذف اسناد را عليرغم اين وضعيت تاييد ميكنيد؟";
inline constexpr char SDocumentsPostedQuestion[] =
    "اسناد اين سيستم اطلاعاتي تا تاريخ %s ثبت قطعي شدهاند. \r\rآيا حذف اسناد را عليرغم اين وضعيت تاييد ميكنيد؟";
inline constexpr char SDeleteDocumentsQuestion[] =
    "برگهها و اسناد زير حذف خواهند شد: \r\rتعداد اسناد: %d\rتعداد پيشفاكتورها و قراردادها: %d\rتعداد فاكتورهاي باطل "
    "شده: %d\rتعداد برگههاي درخواست كالا: %d\rتعداد برگههاي رسيد موقت: %d\rتعداد برگههاي درخواست خدمات: %d\rتعداد "
    "برگههاي انجام خدمات: %d\rتعداد برگههاي هزينه: %d\rتعداد قراردادهاي خريد (هزينه): %d\r\rآيا تاييد ميكنيد؟";
inline constexpr char SDocumentsDeleted[] = "اسناد (و برگههاي) موردنظر حذف شدند.";
inline constexpr char SDeleteDocumentsFailed[] = "خطا حين حذف اسناد سيستم اطلاعاتي";

class TArtDelDlg : public TForm {
  VIVUR_CLASS(TArtDelDlg)
 public:
  explicit TArtDelDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel *lbl_CompanyNameCaption = nullptr, *lbl_CompanyName = nullptr, *lbl_DBNameCaption = nullptr,
         *lbl_DBName = nullptr, *lbl_FY = nullptr;
  TRadioButton *rb_SingleFY = nullptr, *rb_AllFYs = nullptr;
  TComboBox* cb_FY = nullptr;
  TButton *btn_OK = nullptr, *btn_Cancel = nullptr;

  TAdminClient* Client = nullptr;
  QString DBName;
  TDocumentYears Years;
  // What the closing counted: the chosen year's index (-1: all years), the
  // range and the counts of DocumentTables().
  int YearIndex = -1;
  TDocumentRange Range;
  QVector<qint64> Counts;

  // Reads the years; raises SNoDocumentsInSystem without a document.
  void Prepare(TAdminClient& client, const QString& dbName);
  void rb_FYClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

// The dialog for the database, created and prepared; true when it closed
// with OK (yearIndex then says what to delete).
bool ShowArtDelDlg(TAdminClient& client, const QString& dbName, int& yearIndex);
