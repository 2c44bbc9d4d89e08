// The definition modules of the per-module user lists: a users row (read
// only) with its list of warehouses and of inventory centres
// (TInvUsersDD_DM), of departments (TUserDeptDD_DM) and of payroll event
// kinds (TWageUsersDD_DM). All four carry the users' data-definition id, so
// the server judges their rows as the users' rows. Choosing a row's object
// by key or code fills its joined columns; the ellipsis of a code opens the
// chooser its module lent (RegisterUserListPicker), and does nothing until
// one is lent.
//
//   TInvUsersDD_DM& m = InvUsersDD();   // made on first use, one per process
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>
#include <functional>

class TDataDef;
class TDataSetDef;
class TDDField;
class TField;

inline constexpr char SUserListStockNotFound[] = "انبار يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SUserListICNotFound[] = "مركز مصرف يا تامين كالا يافت نشد (يا حذف شده است).";
inline constexpr char SUserListWTRKNotFound[] = "نوع رخداد يافت نشد (يا حذف شده است).";
inline constexpr char SUserListDeptNotFound[] = "بخش يافت نشد (يا حذف شده است).";
inline constexpr char SAllInvCenters[] = "تمام مراكز";

// The objects a list ties a user to, whose modules lend the choosers.
enum class TUserListObject { Stocks, InvCenters, WTransKinds };

// What a module lends the lists of its objects. Choose: its chooser,
// opened on the typed code; true with the chosen key (the code may change).
// FindByCode: its code lookup, which may complete or correct the code;
// without one the code must match a row's code exactly.
struct TUserListPicker {
  std::function<bool(QVariant& code, int& key)> Choose;
  std::function<bool(QVariant& code, int& key)> FindByCode;
};
// A later registration replaces the earlier one; an empty one withdraws it.
void RegisterUserListPicker(TUserListObject object, TUserListPicker picker);

// The key, code and ellipsis handlers of one list's object.
class TUserListsDDBase : public TDataModule {
  VIVUR_CLASS(TUserListsDDBase)
 public:
  using TDataModule::TDataModule;

  // Joined columns of the user list, and what the handlers of an object
  // need of it.
  struct TSide {
    TUserListObject Object;
    const char *KeyField, *Table, *KeyColumn, *CodeColumn, *NotFound;
    bool TextCode;
  };

 protected:
  void KeyValidate(TField* Sender, const TSide& side);
  void CodeValidate(TField* Sender, const TSide& side);
  void CodeEditBtnClick(TObject* Sender, const TSide& side);
  // Gives the masters' u_NTName the application object's computation.
  void LinkUserNames(std::initializer_list<TDataSetDef*> masters);

 private:
  bool findByCode(const TSide& side, QVariant& code, int& key) const;
  int inKey_ = 0;
};

class TInvUsersDD_DM : public TUserListsDDBase {
  VIVUR_CLASS(TInvUsersDD_DM)
 public:
  explicit TInvUsersDD_DM(TComponent* owner);
  ~TInvUsersDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef *dd_UserStock = nullptr, *dd_UserInvCenter = nullptr;
  TDataSetDef *dsd_StockUsers = nullptr, *dsd_Stocks = nullptr, *dsd_ICUsers = nullptr, *dsd_InvCenters = nullptr;

  void DataModuleCreate(TObject* Sender);
  void st_KeyValidate(TField* Sender);
  void st_CodeValidate(TField* Sender);
  void st_CodeEditBtnClick(TObject* Sender);
  void ic_KeyValidate(TField* Sender);
  void ic_CodeValidate(TField* Sender);
  void ic_CodeEditBtnClick(TObject* Sender);
  void ic_NameCalc(TField* AField, TDDField* AFieldDef);
};

class TUserDeptDD_DM : public TUserListsDDBase {
  VIVUR_CLASS(TUserDeptDD_DM)
 public:
  explicit TUserDeptDD_DM(TComponent* owner);
  ~TUserDeptDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_UserDept = nullptr;
  TDataSetDef *dsd_DeptUsers = nullptr, *dsd_Depts = nullptr;

  void DataModuleCreate(TObject* Sender);
  void dpt_NumValidate(TField* Sender);
};

class TWageUsersDD_DM : public TUserListsDDBase {
  VIVUR_CLASS(TWageUsersDD_DM)
 public:
  explicit TWageUsersDD_DM(TComponent* owner);
  ~TWageUsersDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_UserWTransKind = nullptr;
  TDataSetDef *dsd_WTRKUsers = nullptr, *dsd_WTransKinds = nullptr;

  void DataModuleCreate(TObject* Sender);
  void trk_KeyValidate(TField* Sender);
  void trk_CodeValidate(TField* Sender);
  void trk_CodeEditBtnClick(TObject* Sender);
};

// The modules, made on first use and owned by the application object.
TInvUsersDD_DM& InvUsersDD();
TUserDeptDD_DM& UserDeptDD();
TWageUsersDD_DM& WageUsersDD();
