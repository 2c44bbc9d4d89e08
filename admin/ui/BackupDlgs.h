// The dialogs of backup and restore and of the definition refresh: the
// backup's title and restrictions (TBackupDlg), what a backup file holds
// and whether it may be restored here (TBaseBackupIdentifyDlg, with the
// accounting rows in TBackupIdentifyDlg), and the kinds of definitions a
// refresh overwrites (TRefreshDefDlg).
#pragma once

#include "admin/DbAdmin.h"
#include "platform/ui/Forms.h"

class TButton;
class TCheckBox;
class TEdit;
class TGroupBox;
class TLabel;
class TPanel;
class TValueListEditor;

inline constexpr char SPasswordNotSet[] = "کلمه عبور تعيين نشده است.";
inline constexpr char SPasswordRepeatDiffers[] = "کلمه عبور وارد شده و \"تکرار\" آن با هم متفاوت هستند.";
inline constexpr char SIdentifyCaption[] = "شناسايي پشتيبان";
inline constexpr char SVerifyCaption[] = "آزمايش صحت پشتيبان";
inline constexpr char SRestoreCaption[] = "بازيابي پشتيبان";
inline constexpr char SVerifyQuestion[] = "آيا آزمايش صحت پشتيبان را تاييد مي کنيد؟";
inline constexpr char SRestoreQuestion[] = "آيا بازيابي پشتيبان را تاييد مي کنيد؟";
inline constexpr char SAppVersion[] = "%s نسخه %d";
inline constexpr char SThisAppName[] = "مالي اروا VQ";
inline constexpr char SNoRestriction[] = "بدون محدوديت";
inline constexpr char SSameServerOnly[] = "فقط روي همان سرور";
inline constexpr char SWithPassword[] = "با کلمه عبور";
inline constexpr char SOtherProgramBackup[] = "اين پشتيبان مربوط به نرم افزار ديگري است و قابل بازيابي نميباشد.";
inline constexpr char SOtherServerBackup[] =
    "اين پشتيبان مربوط به رايانه سرور ديگري است و برروي اين\rسرور قابل بازيابي نميباشد.";
inline constexpr char SOtherDatabaseQuestion[] =
    "اين پشتيبان مربوط به پايگاه %s است و با پايگاه جاري مطابقت ندارد. آيا عمل بازيابي را تاييد ميکنيد؟";
inline constexpr char SReplaceQuestion[] =
    "بازيابي پشتيبان منجر به حذف اطلاعات موجود در پايگاه و جايگزيني اطلاعات پشتيبان خواهد شد. آيا تاييد ميکنيد؟";
inline constexpr char SNoRefreshOption[] = "هيچيك از انواع عمليات علامتگذاري نشدهاند.";
inline constexpr char SRefreshCompany[] = "سيستم اطلاعاتي: %s";

// The name of an application of the maker by its identifier.
QString BackupAppName(int progId);

class TBackupDlg : public TForm {
  VIVUR_CLASS(TBackupDlg)
 public:
  explicit TBackupDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel *lbl_Name = nullptr, *lbl_Password = nullptr, *lbl_repeatPassword = nullptr;
  TEdit *edt_Name = nullptr, *edt_Password = nullptr, *edt_RepeatPassword = nullptr;
  TCheckBox *cb_SeverNameSence = nullptr, *cb_PasswordProtected = nullptr;
  TButton *btn_OK = nullptr, *btn_Cancel = nullptr;

  void cb_PasswordProtectedClick(TObject* Sender);
  void btn_OKClick(TObject* Sender);
  // The title, the restrictions and the password as the user chose them.
  TBackupRequest Request() const;
};

class TBaseBackupIdentifyDlg : public TForm {
  VIVUR_CLASS(TBaseBackupIdentifyDlg)
 public:
  explicit TBaseBackupIdentifyDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TPanel *pnl_Top = nullptr, *pnl_Bottom = nullptr, *pnl_Restore = nullptr, *pnl_Password = nullptr,
         *pnl_Mismatch = nullptr;
  TValueListEditor* ValueList = nullptr;
  TLabel *lbl_ConfirmRestore = nullptr, *lbl_Password = nullptr, *lbl_Mismatch = nullptr;
  TEdit* edt_Password = nullptr;
  TButton *btn_OK = nullptr, *btn_Yes = nullptr, *btn_No = nullptr;

  // 0 identify, 1 verify, 2 restore.
  int Mode = 0;
  QString FileName, BackupDBName;
  bool SameServerOnly = false, PasswordProtected = false;
  int ProgId = -1, DBVersion = -1;
  bool ServerDiffers = false, DatabaseDiffers = false, Restorable = false;

  void Fill(const TBackupIdentity& id, int mode, const QString& fileName);
  virtual void UpdateRestrictions();
  virtual void ShowDescriptionRows(const QStringList& lines) {}
  // The close query of Yes in restore mode: true to close.
  bool ConfirmRestore();
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  // A row's value by its key.
  QString Row(const QString& key) const;

 protected:
  void AddRow(const QString& key, const QString& value);
};

class TBackupIdentifyDlg : public TBaseBackupIdentifyDlg {
  VIVUR_CLASS(TBackupIdentifyDlg)
 public:
  explicit TBackupIdentifyDlg(TComponent* owner) : TBaseBackupIdentifyDlg(owner) {}
  void ShowDescriptionRows(const QStringList& lines) override;
  // A date of the description as the dialog shows it.
  QString DateText(const QString& text) const;

  bool ChristianStart = false;
};

class TRefreshDefDlg : public TForm {
  VIVUR_CLASS(TRefreshDefDlg)
 public:
  explicit TRefreshDefDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel *lbl_Msg = nullptr, *lbl_CoName = nullptr;
  TGroupBox* gb_Options = nullptr;
  TCheckBox *cb_Add = nullptr, *cb_ModifyZfd = nullptr, *cb_ModifyMD = nullptr, *cb_ModifyGenZpd = nullptr,
            *cb_ModifyZpd = nullptr;
  TButton *btn_OK = nullptr, *btn_Cancel = nullptr;

  void SetOptions(const QString& companyName, int options);
  int GetOptions() const;
  void btn_OKClick(TObject* Sender);
};
