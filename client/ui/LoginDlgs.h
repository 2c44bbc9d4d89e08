// The login dialogs: the choice of server and information system
// (TLoginForm), a database named freely (TFreeDBNameDlg), the program
// password (TGetPasswordDlg) and the machine account of a vivur-server
// (TServerLoginDlg). Their forms are DFM resources of the program; the
// login operations of the application object that drive them are in
// LoginDlgs.cpp too.
#pragma once

#include "platform/ui/Forms.h"

#include <memory>

class TButton;
class TCheckBox;
class TEdit;
class TImageList;
class TLabel;
class TOrvaCltApp;
class TOrvaDBList;
class TPageControl;
class TRequestEval;
class TScrollBox;
class TTabSheet;
class TTreeNode;
class TTreeView;

inline constexpr char SNotSetNode[] = "<< تعيين نشده >>";
inline constexpr char SNoDBSelected[] = "سيستم اطلاعاتي انتخاب نشده است.";
inline constexpr char SDBNameNotLatin[] =
    "نام پايگاه بايد فقط از حروف لاتين A تا Z يا ارقام صفر تا نه تشكيل شده باشد.";
inline constexpr char SDBNameEmpty[] = "\"نام پايگاه اطلاعاتي\" تعيين نشده است.";
inline constexpr char SAskPassword[] = "لطفا کلمه عبور خود را وارد کنيد:";
inline constexpr char SAskNewPassword[] = "لطفا کلمه عبور خود را تعيين کنيد:";
inline constexpr char SPasswordsDiffer[] = "تکرار کلمه عبور با کلمه عبور يکي نميباشد.";
inline constexpr char SServerAccountPrompt[] = "نام كاربر و کلمه عبور خود را در رايانه سرور [%s] وارد کنيد:";

class TLoginForm : public TForm {
  VIVUR_CLASS(TLoginForm)
 public:
  explicit TLoginForm(TComponent* owner);
  ~TLoginForm() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TLabel* lbl_Server = nullptr;
  TEdit* edt_Server = nullptr;
  TButton* btn_SelectServer = nullptr;
  TButton* btn_Refresh = nullptr;
  TButton* btn_OK = nullptr;
  TButton* btn_Cancel = nullptr;
  TPageControl* PageCtrl = nullptr;
  TTabSheet* ts_DBs = nullptr;
  TTreeView* trv_DBs = nullptr;
  TTabSheet* ts_Options = nullptr;
  TScrollBox* sb_Options = nullptr;
  TCheckBox* cb_ReportOnly = nullptr;
  TCheckBox* cb_Soap = nullptr;
  TImageList* imgl_DBs = nullptr;

  // The application object the dialog works for (set by CreateLoginForm).
  TOrvaCltApp* App = nullptr;
  TOrvaDBList& DBList() const { return *dbList_; }

  virtual QString GetDBName();
  virtual void SetDBName(const QString& name);
  virtual void ReadRequestLevels(TRequestEval* eval);
  virtual void WriteRequestLevels(TRequestEval* eval);
  // The dialog's modal run; a derived dialog may answer without showing.
  virtual TModalResult ShowLoginModal() { return ShowModal(); }

  // Puts the name in and fetches the database list at once.
  void SetServerName(const QString& name);
  QString GetServerName() const;
  void DisableServerChoice();
  // The refresh of the database list; freeName: then ask a name freely.
  void Refresh(bool freeName);
  // The tree from the list: the "not set" node, the groups in order of
  // first appearance with their databases, the databases without a group
  // at the top level; the first database selected.
  void BuildTree();

  void btn_RefreshClick(TObject* Sender);
  void btn_SelectServerClick(TObject* Sender);
  void edt_ServerChange(TObject* Sender);
  void cb_SoapClick(TObject* Sender);
  void trv_DBsDblClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  void clearList();
  TTreeNode* addDBNode(int index);
  void setOKDefault(bool okDefault);

  std::unique_ptr<TOrvaDBList> dbList_;
  bool filling_ = false;
};

class TFreeDBNameDlg : public TForm {
  VIVUR_CLASS(TFreeDBNameDlg)
 public:
  explicit TFreeDBNameDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;
  TLabel* lbl_DBName = nullptr;
  TLabel* lbl_AppPrefix = nullptr;
  TEdit* edt_DBName = nullptr;
  TButton* btn_OK = nullptr;
  TButton* btn_Cancel = nullptr;
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  // The refusal of the name, empty when it is acceptable.
  static QString CheckName(const QString& name);
};

// Shows TFreeDBNameDlg with the prefix; true on OK with the typed name.
bool AskFreeDBName(const QString& prefix, QString& name);

class TGetPasswordDlg : public TForm {
  VIVUR_CLASS(TGetPasswordDlg)
 public:
  explicit TGetPasswordDlg(TComponent* owner) : TForm(owner) {}
  // confirm: with the confirmation row.
  static TGetPasswordDlg* CreateDlg(bool confirm, const QString& prompt);
  QStringList DfmResources() const override;
  TLabel* lbl_Desc = nullptr;
  TLabel* lbl_Password = nullptr;
  TEdit* edt_Password = nullptr;
  TLabel* lbl_Confirm = nullptr;
  TEdit* edt_Confirm = nullptr;
  TButton* btn_OK = nullptr;
  TButton* btn_Cancel = nullptr;
  bool Confirm = false;
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  static bool AskPassword(QString& password);
  static bool AskNewPassword(QString& password);
};

class TServerLoginDlg : public TForm {
  VIVUR_CLASS(TServerLoginDlg)
 public:
  explicit TServerLoginDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;
  TLabel* lbl_Desc = nullptr;
  TLabel* lbl_UserName = nullptr;
  TEdit* edt_UserName = nullptr;
  TLabel* lbl_Password = nullptr;
  TEdit* edt_Password = nullptr;
  TButton* btn_OK = nullptr;
  TButton* btn_Cancel = nullptr;

  // The account (offered: `user`, else the one running the program) and
  // password of the server `host`; false on Cancel.
  static bool AskAccount(const QString& host, QString& user, QString& password);
};
