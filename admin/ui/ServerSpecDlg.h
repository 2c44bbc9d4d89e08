// The server options dialog: the idle users' and the multiple logins'
// rules of vivur-server's parameters, and the account the service runs as.
// The service's own account stands where a desktop server would run as the
// user logged in at the server (a daemon never does); any other account of
// the machine comes from the accounts picker. No password is asked: the
// service needs none.
#pragma once

#include "platform/ui/Forms.h"

#include <memory>

class TButton;
class TCheckBox;
class TEdit;
class TGroupBox;
class TLabel;
class TPageControl;
class TRadioButton;
class TRadioGroup;
class TServerParams;
class TTabSheet;
class TZfdNumEdit;

inline constexpr char SServerSpecCaption[] = "تنظيمات سرور";
inline constexpr char SIdleHoursMissing[] = "زمان قطع اتصال كاربران بدون فعاليت تعيين نشده است.";
inline constexpr char SNeedsRestart[] = "توجه: اعمال اين تغييرات مستلزم قطع و وصل فعاليت سرور (Restart) ميباشد.";

class TServerSpecDlg : public TForm {
  VIVUR_CLASS(TServerSpecDlg)
 public:
  explicit TServerSpecDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_IdleUser = nullptr, *ts_MultiLogin = nullptr, *ts_Account = nullptr;
  TLabel *lbl_IdleMessage = nullptr, *lbl_IdleUserHours = nullptr, *lbl_TimeOut = nullptr;
  TCheckBox *cb_DisconnectIdleUsers = nullptr, *cb_OwnersAllowedIdle = nullptr, *cb_AUAInDBL = nullptr;
  TZfdNumEdit *edt_IdleUserHours = nullptr, *edt_TimeOut = nullptr;
  TRadioGroup *rg_MultiLoginControl = nullptr, *rg_MultiLoginReject = nullptr;
  TCheckBox* cb_OwnersAllowedMultiLogin = nullptr;
  TLabel *lbl_Message = nullptr, *lbl_NeedsRestart = nullptr, *lbl_UserName = nullptr;
  TGroupBox* gb_Account = nullptr;
  TRadioButton *rb_InteractiveUser = nullptr, *rb_ThisUser = nullptr;
  TEdit* edt_UserName = nullptr;
  TButton *btn_User = nullptr, *btn_OK = nullptr, *btn_Cancel = nullptr;

  // ---- virtual operations, in slot order ----
  // The parameters object for a settings key (none without one).
  virtual std::unique_ptr<TServerParams> CreateParams(const QString& key);
  // account: the account the service runs as; params: null without a key.
  virtual void LoadFrom(const QString& account, TServerParams* params);
  virtual void SaveTo(QString& account, TServerParams* params);

  // ---- handlers ----
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void cb_DisconnectIdleUsersClick(TObject* Sender);
  void rg_MultiLoginControlClick(TObject* Sender);
  void rb_AccountClick(TObject* Sender);
  void btn_UserClick(TObject* Sender);

 private:
  void updateAccountControls();
  bool hasParams_ = false;
};
