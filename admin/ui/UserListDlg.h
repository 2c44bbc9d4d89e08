// The warning before an operation that disturbs the users of a database or
// of the server: who is working, and whether to go on anyway.
#pragma once

#include "platform/ui/Forms.h"

class TButton;
class TLabel;
class TMemo;

inline constexpr char SUserListCaption[] = "اخطار";
inline constexpr char SUserListWarning[] =
    "کاربر(ان) زير در حال کار با سيستم ميباشند. %s ممکن است منجر به بروز اختلال در فعاليت آنها شود. \rآيا تاييد "
    "ميکنيد؟";

class TUserListDlg : public TForm {
  VIVUR_CLASS(TUserListDlg)
 public:
  explicit TUserListDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel* lbl_Message = nullptr;
  TMemo* mem_UserList = nullptr;
  TButton* btn_Yes = nullptr;
  TButton* btn_No = nullptr;

  // names: one user a line (each after a carriage return); true on Yes.
  static bool Execute(const QString& names, const QString& operationCaption);
};
