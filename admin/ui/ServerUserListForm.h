// The users connected to vivur-server, as the stand-alone administration
// window lists them (request 16): account, computer, database with its
// company name, access kind and last request; a user's session is ended
// with request 10. The accounting window's form adds the four modules'
// access kinds.
#pragma once

#include "platform/ui/Forms.h"

#include <functional>
#include <memory>

class TButton;
class TDataSource;
class TDBGrid;
class TDOMDocument;
class TDOMNode;
class TLabel;
class TOrvaCDS;
class TOrvaDBList;
class TPanel;

inline constexpr char SServerUserListCaption[] = "فهرست كاربران سرور";
inline constexpr char SUserCountFmt[] = "تعداد كاربران: %d";
inline constexpr char SDeleteUserQuestion[] = "حذف كاربر منجر به قطع عمليات وي خواهد شد. آيا تاييد ميكنيد؟";
inline constexpr char SUserListNeedsRequest[] = "ServerUserList requires AnXMLRequest...";
inline constexpr char SLoginKindReports[] = "گزارش گيري";
inline constexpr char SLoginKindEntry[] = "ورود اطلاعات";
inline constexpr char SLoginKindNone[] = "غيرفعال";

// Sends a numbered request to the server; the document takes the answer.
using TServerRequestCallback = std::function<void(int reqNo, TDOMDocument& doc)>;

// 2 "گزارش گيري", 3 "ورود اطلاعات", anything else "غيرفعال".
QString LoginKindText(int level);

class TServerUserListCDSForm : public TForm {
  VIVUR_CLASS(TServerUserListCDSForm)
 public:
  explicit TServerUserListCDSForm(TComponent* owner);
  ~TServerUserListCDSForm() override;
  QStringList DfmResources() const override;

  TDBGrid* dbg_UserList = nullptr;
  TDataSource* UserListDSrc = nullptr;
  TPanel* pnl_Footer = nullptr;
  TLabel* lbl_Count = nullptr;
  TButton *btn_Delete = nullptr, *btn_Refresh = nullptr, *btn_Close = nullptr;
  TOrvaCDS* UserListCDS() const { return cds_.get(); }

  // The window's databases (kept, not owned) and the road of the requests.
  void Execute(const TOrvaDBList* dbList, TServerRequestCallback request);
  void Reload();

  // ---- virtual operations ----
  // Fills the current row from one USR element.
  virtual void AddUser(const TDOMNode& usr);

  void btn_DeleteClick(TObject* Sender);
  void btn_RefreshClick(TObject* Sender);

 protected:
  virtual void CreateFields();

 private:
  void finishReload();
  std::unique_ptr<TOrvaCDS> cds_;
  const TOrvaDBList* dbList_ = nullptr;
  TServerRequestCallback request_;
};

class TAccServerUserListCDSForm : public TServerUserListCDSForm {
  VIVUR_CLASS(TAccServerUserListCDSForm)
 public:
  explicit TAccServerUserListCDSForm(TComponent* owner) : TServerUserListCDSForm(owner) {}
  void AddUser(const TDOMNode& usr) override;

 protected:
  void CreateFields() override;
};
