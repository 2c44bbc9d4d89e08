// The carry-over of the previous fiscal year's open goods requests and
// temporary receipts (the main window's command, facility 571): refused in
// the books' first fiscal year; the dialog's choices go to the server as
// request 207 under a wait form, and the sheets it made are listed.
//
//   TInvPreTransPrevFYImporter::Run();
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

#include <QString>

class TBitBtn;
class TCheckBox;
class TComboBox;
class TDOMNode;
class TEdit;
class TLabel;
class TMemo;
class TSpinEdit;
class TZfdDateEdit;

inline constexpr char SPrevFYImportFirstFY[] =
    "سال مالي جاري، نخستين سال مالي سيستم است. انتقال درخواستها و رسيدهاي موقت سال مالي قبل ميسر نيست.";
inline constexpr char SPrevFYImportWait[] = "سيستم در حال تشكيل برگه(هاي) درخواست و رسيد موقت است";
inline constexpr char SPrevFYImportCaption[] = "انتقال درخواستها و رسیدهای موقت جاري از سال مالي قبل";
inline constexpr char SPrevFYImportMsg[] = "درخواستهاي جاري داراي مانده از سال مالي %s به سال مالي %s منتقل خواهند شد.";
inline constexpr char SPrevFYImportNoLimit[] = "حداکثر تعداد سطرهاي هر برگه درج نشده است.";
inline constexpr char SPrevFYImportPreDate[] = "تاريخ برگه درخواست بايد در محدوده سال مالي جاري (%s تا %s) باشد.";
inline constexpr char SPrevFYImportQrtDate[] = "تاريخ برگه رسيد موقت بايد در محدوده سال مالي جاري (%s تا %s) باشد.";
inline constexpr char SPrevFYImportNoClose[] =
    "گزينه \"خاتمه يافتن\" درخواستهاي جاري سال قبل را علامتگذاري نكردهايد. اين وضعيت منجر به باقي ماندن درخواستهاي "
    "مزبور و دو برابر شدن مانده درخواست كالاها در كل سيستم خواهد شد. آيا اين وضعيت را تاييد ميكنيد؟";
inline constexpr char SPrevFYImportNoDept[] = "\"بخش\" تعيين نشده است.";
inline constexpr char SGeneratedInvPreArtsCaption[] = "مشخصات برگههاي ايجاد شده";
inline constexpr char SGeneratedInvPreArtsNone[] = "شرايط تعيين شده منجر به ايجاد هيچ برگهاي نشد.";
inline constexpr char SGeneratedShortReserves[] =
    "تعداد %d رخداد درخواست رزرو، به علت كسر موجودي به صورت تاييد نشده فراخواني شدند.";
inline constexpr char SGeneratedInvPreArt[] = "برگه درخواست %s:\rنوع برگه: %s\rسري برگه: %d\rشماره برگه: %d";
inline constexpr char SGeneratedInvQrtArt[] = "برگه رسيد موقت %s:\rسري برگه: %d\rشماره برگه: %d";

class TInvPreTransPrevFYImporter {
 public:
  // The defaults: the current fiscal year's first day, the user's
  // department, finishing the old requests, 1000 lines a sheet.
  TInvPreTransPrevFYImporter();

  TDateTime PreDate = 0, QrtDate = 0;
  QString PreDesc, QrtDesc;
  bool ImportUnconfirmed = false, ClosePrevFYImported = true;
  int Limit = 1000;
  bool KeepPreDept = true, KeepQrtDept = true;
  int PreDept = 0, QrtDept = 0;

  // Facility 571, the dialog, then Send; refused in the first fiscal year.
  static void Run();
  // Request 207 under the wait form, then the sheets it made.
  void Send();
  // The request's attributes, in their order.
  void WriteRequest(const TDOMNode& root) const;
};

class TInvPreTransPrevFYImportDlg : public TForm {
  VIVUR_CLASS(TInvPreTransPrevFYImportDlg)
 public:
  explicit TInvPreTransPrevFYImportDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;
  // The importer's values in, the facilities' limits applied; OK checks
  // the choices and writes them into the importer Execute was given.
  void LoadFrom(const TInvPreTransPrevFYImporter& im);
  void SaveTo(TInvPreTransPrevFYImporter& im) const;
  static bool Execute(TInvPreTransPrevFYImporter& im);

  TLabel* lbl_Msg = nullptr;
  TZfdDateEdit *edt_PreDate = nullptr, *edt_QrtDate = nullptr;
  TEdit *edt_PreDesc = nullptr, *edt_QrtDesc = nullptr;
  TCheckBox *cb_ImportUnconfirmed = nullptr, *cb_ClosePrevFYImported = nullptr, *cb_KeepInvPreArtDept = nullptr,
            *cb_KeepInvQrtArtDept = nullptr, *cb_LimitedTransCount = nullptr;
  TComboBox *cb_PreDepts = nullptr, *cb_QrtDepts = nullptr;
  TSpinEdit* edt_TransCount = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void UpdateEnabling();
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  bool preDepts_ = false, qrtDepts_ = false;
  // What OK fills once its checks passed.
  TInvPreTransPrevFYImporter* target_ = nullptr;
};

// The request and temporary-receipt sheets a reply of 207 names, as the
// dialog shows them; raises when it names none.
QString GeneratedInvPreArtsText(const TDOMNode& reply);

class TGeneratedInvPreArtsDlg : public TForm {
  VIVUR_CLASS(TGeneratedInvPreArtsDlg)
 public:
  explicit TGeneratedInvPreArtsDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;
  static void Execute(const TDOMNode& reply);
  TMemo* mm_Text = nullptr;
  TBitBtn* btn_Close = nullptr;
};

void RegisterInvPreTransPrevFYImportCommand();
