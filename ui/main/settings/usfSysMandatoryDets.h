// Two settings pages that are not report defaults: the detail levels that
// operational vouchers of a module must fill (a system page, once per
// module that keeps vouchers with detail accounts) and the department the
// user's sessions work in (a user page).
#pragma once

#include "ui/main/settings/AccSettingsDlg.h"

#include <vector>

class TLabel;
class TComboBox;
class TZfdCheckListBox;

inline constexpr char SMandatoryDetsMsg[] =
    "در اسناد %s عملياتي، درسطرهاي حاوي حسابهايي که داراي ارتباط با تفصيلي هستند، درج تفصيليهاي زير اجباري باشد:";
inline constexpr int MandatoryDetLevelCount = 5;

// The mandatory detail levels of one module (0 accounting, 1 receipts and
// payments, 4 payroll) as a bit mask of TAccSysSettings: bit n, level n + 1.
class TusfSysMandatoryDets : public TusfBase {
 public:
  explicit TusfSysMandatoryDets(TComponent* owner);
  // Once, after creation; another module number changes nothing.
  void SetModule(int module);
  int Module() const { return module_; }
  // 76, 77 or 82 by module; -1 for another.
  int GetPageId() const override;
  void LoadPage() override;
  void StorePage() override;

  TLabel* lbl_Msg = nullptr;
  TZfdCheckListBox* clb_Dets = nullptr;

 private:
  int* property() const;
  int module_ = -1;
};

// The user's default department among the departments permitted to him.
// A stored department no longer permitted is not replaced: nothing is
// selected and the stored number stays unless the user picks one.
class TusfUserDept : public TusfBase {
 public:
  explicit TusfUserDept(TComponent* owner);
  int GetPageId() const override { return 78; }
  void LoadPage() override;
  void StorePage() override;
  // The department number of each item of cb_Dept.
  const std::vector<int>& DeptNums() const { return deptNums_; }

  TLabel* msg_UserDept = nullptr;
  TLabel* lbl_Dept = nullptr;
  TComboBox* cb_Dept = nullptr;

 private:
  std::vector<int> deptNums_;
};

// Registers pages 76, 77, 82 and 78 with the settings dialog.
void RegisterMandatoryDetsSettingsPages();
