// The dialog shown before a payroll import into a worksheet: the stored
// import definition of the kind, the file, and whether the run only shows
// its changes in the worksheet (a preview) or saves them.
//
//   if (TWImpDefSelDlg::Execute(kind, marked, preview, path, defKey)) run(...);
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

class TBitBtn;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TZfdDateEdit;

inline constexpr char SWImpSelMsg[] =
    "فراخواني فايل منجر به اصلاح اطلاعات موجود در کاربرگ خواهد شد.\r\rرکوردهايي که شماره پرسنلي (يا شماره کارت حضور و "
    "غياب) آنها در فايل ورودي درج نشده باشد اصلاح نخواهند شد.\rرکوردهايي که تحت تاثير پارامترها (يا شرايط) کاربرگ "
    "بازنمايي نشده باشند اصلاح نخواهند شد.";
inline constexpr char SWImpSelMarkedNote[] =
    "\r\rتوجه: اصلاح رکوردها بدون توجه به سطرهاي \"انتخاب شده\" کاربرگ انجام خواهد شد.";
inline constexpr char SWImpSelNoPath[] = "مسير و نام فايل تعيين نشده است.";
inline constexpr char SWImpSelNoFile[] = "فايل \"%s\" يافت نشد.";
inline constexpr char SWImpSelNoDef[] = "روش فراخواني تعيين نشده است.";
inline constexpr char SWTRImpSelMsg[] =
    "در صورتي که در روش فراخواني رخدادها، تاريخ و سري تعريف نشده باشند (وجود نداشته باشند) براي همه رخدادهاي افزوده "
    "شده از مقادير زير استفاده خواهد شد.";
inline constexpr char SWTRImpSelNoDate[] =
    "در تعريف روش فراخواني، تاريخ رخداد تعريف نشده است (وجود ندارد).\rدر اين شرايط، تعيين تاريخ رخداد در اين محاوره "
    "الزامي است.";
inline constexpr char SWTRImpSelNoSeries[] =
    "در تعريف روش فراخواني، سري رخداد تعريف نشده است (وجود ندارد).\rدر صورتي که سري مورد نظر را در اين محاوره تعيين "
    "نکرده باشيد، رخدادهاي جديد با سري \"صفر\" ايجاد ميشوند.\rآيا تاييد ميکنيد؟";

class TWImpDefSelDlg : public TForm {
  VIVUR_CLASS(TWImpDefSelDlg)
 public:
  explicit TWImpDefSelDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_Msg = nullptr;
  TLabel* lbl_ImpDef = nullptr;
  TComboBox* cb_ImpDef = nullptr;
  TButton* btn_ImpDef = nullptr;
  TLabel* lbl_FilePath = nullptr;
  TEdit* edt_FilePath = nullptr;
  TButton* btn_Browse = nullptr;
  TLabel* msg_Preview = nullptr;
  TCheckBox* cb_Preview = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // The definitions of the kind in their order, the given key chosen (else
  // the first).
  void Prepare(int kind, bool rowsMarked, bool preview, const QString& path, int defKey);
  int DefKey() const;
  // Reads the definitions again, on `key`.
  void LoadDefs(int key);
  void ChooseDef();
  void Browse();
  // Raises the refusal of an entry that cannot be run.
  void CheckInput() const;

  static bool Execute(int kind, bool rowsMarked, bool& preview, QString& path, int& defKey);

 protected:
  virtual void defChanged();
  int kind_ = 0;
  // The event kind whose definitions are listed; 0 for all of the kind.
  int transKind_ = 0;
  bool hasDate_ = true, hasSeries_ = true;
  std::vector<int> keys_;
  // The path the last chosen definition offered.
  QString offered_;
};

// The import of new events of one kind: the definitions of the event kind,
// and the date and series of every event added when the definition has
// none of its own.
class TWTRImpDefSelDlg : public TWImpDefSelDlg {
  VIVUR_CLASS(TWTRImpDefSelDlg)
 public:
  explicit TWTRImpDefSelDlg(TComponent* owner) : TWImpDefSelDlg(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_TRDate = nullptr, *lbl_TRSeries = nullptr;
  TZfdDateEdit* edt_TRDate = nullptr;
  TEdit* edt_TRSeries = nullptr;

  void PrepareTR(int transKind, int defKey, bool preview, const QString& path, TDateTime date, int series);
  // The checks of the base, then a date when the definition has none; a
  // definition without a series and no series given asks (No keeps the
  // dialog, as a refusal raised silently).
  void CheckTRInput() const;

  static bool Execute(int transKind, int& defKey, bool& preview, QString& path, TDateTime& date, int& series);

 protected:
  void defChanged() override;
};
