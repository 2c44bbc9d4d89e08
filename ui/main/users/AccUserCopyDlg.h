// The copy of another user's rights onto the users window's current row:
// the connection levels and the facility sets are written into the row and
// posted; the per-module lists (stocks, centres, departments, payroll
// event kinds) are replaced or added to on the server by request 280.
//
//   TAUCParams params(usersFrame);      // one per window: keeps the choices
//   if (ShowUserCopyDlg(params)) params.Run();
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>
#include <array>
#include <vector>

class TBitBtn;
class TCheckBox;
class TComboBox;
class TLabel;
class TListBox;
class TUsersFrame;

inline constexpr char SUserCopyCaption[] = "کپی امکانات کاربر";
inline constexpr char SUserCopyTarget[] = "کاربر مقصد کپي: %s";
inline constexpr char SUserCopyNoSource[] = "کاربر مبداء کپي انتخاب نشده است.";
inline constexpr char SUserCopyNothing[] = "هيچ موردي براي کپي انتخاب نشده است.";
inline constexpr char SUserCopyDone[] = "کپي امکانات کاربر به انجام رسيد.";
inline constexpr char SUserCopySrcMissing[] = "SysError: SrcUser not found in TAUCParams.Run!";
// Request 280: the server's copy of a user's lists.
inline constexpr int ReqCopyUserLists = 280;

// A candidate source of the copy.
struct TUser {
  int Num = 0;
  QString Name, GrantSet, DenySet;
  std::array<QVariant, 16> Levels;
};

class TAUCParams {
 public:
  enum TListMode : int { lmNone = 0, lmReplace = 1, lmAdd = 2 };

  explicit TAUCParams(TUsersFrame* usersFrame) : UsersFrame(usersFrame) {}

  TUsersFrame* UsersFrame;
  std::vector<TUser> Users;
  int SrcUserNum = -1;
  bool CopySWs = true, CopyFascs = true;
  int Stocks = lmNone, ICs = lmNone, Depts = lmNone, WTransKinds = lmNone;
  bool DefIC = false, DefServicer = false;

  // The candidates: every row of the list but the current one, in order.
  void ReadUsers();
  // The target row (the window's current one) is a group.
  bool TargetIsGroup() const;
  QString TargetName() const;
  // Levels and sets into the row (posted), then the lists through request
  // 280 when any is chosen, then the message.
  void Run();
};

class TAccUserCopyDlg : public TForm {
  VIVUR_CLASS(TAccUserCopyDlg)
 public:
  explicit TAccUserCopyDlg(TComponent* owner);
  void AfterConstruction() override;

  TLabel *lbl_Target = nullptr, *lbl_Users = nullptr, *lbl_Stocks = nullptr, *lbl_ICs = nullptr, *lbl_Depts = nullptr,
         *lbl_WTransKinds = nullptr;
  TListBox* lb_Users = nullptr;
  TCheckBox *cb_SWs = nullptr, *cb_Fascs = nullptr, *cb_DefIC = nullptr, *cb_DefServicer = nullptr;
  TComboBox *cb_Stocks = nullptr, *cb_ICs = nullptr, *cb_Depts = nullptr, *cb_WTransKinds = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // The parameters into the controls, enabled by the logged-in user's
  // levels and by a group target.
  void Prepare(TAUCParams& params);
  // The choices back; the default marks only for a target that is no group.
  void Take(TAUCParams& params) const;

  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void cb_ICsChange(TObject* Sender);

 private:
  bool targetIsGroup_ = false;
  std::vector<int> userNums_;
};

// Shows the dialog modally; on OK stores the choices into the parameters.
bool ShowUserCopyDlg(TAUCParams& params);
