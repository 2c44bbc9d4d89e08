// The summary of one consumption or supply centre: its main data with its
// branch of the centre tree, the address-book entry of its detail account,
// how many sheets and lines of each module name it or a centre below it,
// the users linked to it (with the command that unlinks them all), and the
// sales rules, tariffs and personnel records that name it.
//
//   ShowInvCenterInfo(key);              // key <= 0: the centre picker first
//   ShowActiveCenterInfo(mainForm);      // the active screen's centre (0x8072)
//
// A count or group whose table this database does not hold (a module not
// installed) reads "0" or is left out.
#pragma once

#include "platform/ui/Forms.h"

#include <vector>

class TABInfoFrame;
class TBitBtn;
class TLabel;
class TListBox;
class TPageControl;
class TParentForm;
class TSingleInvCenterTreeFrame;
class TTabSheet;
class TTreeView;

inline constexpr char SICInfoCaption[] = "خلاصه اطلاعات مرکز";
inline constexpr char SICInfoNotFound[] = "مركز مصرف يا تامين كالا يافت نشد (يا حذف شده است).";
inline constexpr char SICInfoNotSet[] = "تعيين نشده";
inline constexpr char SICInfoLines[] = "%d (در %d برگه)";
inline constexpr char SICConfirmDelFromUsers[] = "تاييد حذف ارتباط مرکز تامين و مصرف کالا با تمام کاربران.";

// The message by which the main window asks the active screen for its
// current centre key.
inline constexpr unsigned WM_ASK_IC_KEY = 0x8072;

class TICInfoDlg : public TForm {
  VIVUR_CLASS(TICInfoDlg)
 public:
  explicit TICInfoDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TPageControl* pc_Info = nullptr;
  TTabSheet *ts_MainInfo = nullptr, *ts_AB = nullptr, *ts_ArtUsage = nullptr, *ts_Users = nullptr,
            *ts_OtherUsage = nullptr;
  TLabel *lbl_Code_Name = nullptr, *lbl_OtherName = nullptr, *lbl_TreeState = nullptr, *lbl_Det_Code_Name = nullptr,
         *lbl_Roles = nullptr, *lbl_SCG_Code_Name = nullptr, *lbl_SalesCredit = nullptr, *lbl_SalesDebSide = nullptr;
  TSingleInvCenterTreeFrame* SingleICTreeFrame = nullptr;
  TABInfoFrame* ABFrame = nullptr;
  // The usage counts, in the order of their page (lbl_InvArtIC first).
  std::vector<TLabel*> UsageLabels;
  TListBox* lb_Users = nullptr;
  TLabel* msg_DelFromUsers = nullptr;
  TBitBtn* btn_DelFromUsers = nullptr;
  TTreeView* trv_OtherUsage = nullptr;
  TBitBtn* btn_Close = nullptr;

  int InvCenterKey = 0;
  QString InvCenterCode;

  // Fills the pages for InvCenterKey: main data, usage counts, users,
  // other usage; then the branch of the centre.
  void LoadInfo();
  // The usage label of that name (lbl_InvArtIC ... lbl_SalesADTransAdj).
  TLabel* UsageLabel(const QString& name) const;
  void btn_DelFromUsersClick(TObject* Sender);

 private:
  void loadMain();
  void loadCounts();
  void loadUsers();
  void loadOtherUsage();
};

// Facility 440; a key not above 0 asks for a centre with the tree dialog
// first and ends quietly on cancel.
void ShowInvCenterInfo(int key);
// The same for the current centre of the active screen.
void ShowActiveCenterInfo(TParentForm* mainForm);
