// The two dialogs that ask the name of a database: a new or attached one
// (TAttachDBDlg) and a new name for one (TChangeDBNameDlg). Both show the
// window's prefix before the part the user types, and refuse on OK, with
// the dialog kept open, a part that is empty, holds other characters than
// Latin letters, digits, "_" and "$", or holds a "$" the user does not
// confirm (it hides the database from the users' list).
#pragma once

#include "platform/ui/Forms.h"

class TButton;
class TComboBox;
class TEdit;
class TLabel;

inline constexpr char SDBNameCaption[] = "نام پايگاه اطلاعاتي";
inline constexpr char SDBNameNotSet[] = " تعيين نشده است.";
inline constexpr char SDBNameNotSQL[] = "نام پايگاه بايد فقط از حروف لاتين A تا Z يا ارقام صفر تا نه تشكيل شده باشد.";
inline constexpr char SDBNameHiddenQuestion[] =
    "درج علامت $ در نام پايگاه اطلاعاتي منجر به مخفي شدن اين پايگاه اطلاعاتي از ديد كاربران خواهد شد. استفاده از اين "
    "سيستم اطلاعاتي فقط با درج عبارت لاتين نام پايگاه در برنامه client ميسر خواهد بود. آيا تاييد ميكنيد؟";
inline constexpr char SSelectedFileName[] = "نام فايل انتخاب شده: %s";
inline constexpr char SOldDBName[] = "نام قبلي پايگاه اطلاعاتي: %s";

// Only "$", digits, Latin letters and "_".
bool IsSQLName(const QString& name);
// The checks of both dialogs' OK; false when the name is refused (the
// user was told).
bool CheckDBNamePart(const QString& part);

class TAttachDBDlg : public TForm {
  VIVUR_CLASS(TAttachDBDlg)
 public:
  explicit TAttachDBDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel *lbl_Message = nullptr, *lbl_DBName = nullptr, *lbl_AppPrefix = nullptr, *lbl_FileName = nullptr;
  TEdit* edt_DBName = nullptr;
  TButton *btn_OK = nullptr, *btn_Cancel = nullptr;
  // The detached databases a PostgreSQL server offers (hidden otherwise).
  TComboBox* cb_Detached = nullptr;

  QString Prefix, DataDir;
  // The file label follows the typed name (no file was chosen).
  bool FollowName = false;

  void edt_DBNameChange(TObject* Sender);
  void btn_OKClick(TObject* Sender);

  // fileName: the chosen file, or empty; the label then shows the file a
  // new database of the typed name gets. True on OK, namePart then typed.
  static bool Execute(const QString& prefix, const QString& fileName, QString& namePart, const QString& dataDir);
  // The choice among a server's detached databases: each proposes its name
  // after the prefix. True on OK, chosen then the database to attach.
  static bool ExecuteDetached(const QString& prefix, const QStringList& detached, QString& chosen, QString& namePart);
};

class TChangeDBNameDlg : public TForm {
  VIVUR_CLASS(TChangeDBNameDlg)
 public:
  explicit TChangeDBNameDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel *lbl_Message = nullptr, *lbl_DBName = nullptr, *lbl_AppPrefix = nullptr;
  TEdit* edt_DBName = nullptr;
  TButton *btn_OK = nullptr, *btn_Cancel = nullptr;

  void btn_OKClick(TObject* Sender);

  static bool Execute(const QString& prefix, QString& namePart);
};
