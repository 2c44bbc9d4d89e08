// The per-module lists of one users row, each in a small modal window over
// the row (read only) and its list, every saved change sent at once:
// warehouses (form kind 351), inventory centres with the default
// consumption and service centres (352), departments for data entry or for
// reports only (785) and payroll event kinds (902). The users window opens
// them for its current row.
//
//   ShowUserStocks(userNum);
//   ShowUserDepts(userNum, true);   // the report-only departments
#pragma once

#include "ui/framework/ReportCDSFrame.h"

#include <vector>

class TLabel;
class TPanel;
class TZfdDBGrid;

inline constexpr int UserStocksFormKind = 351;
inline constexpr int UserInvCentersFormKind = 352;
inline constexpr int UserDeptsFormKind = 785;
inline constexpr int UserWTransKindsFormKind = 902;

inline constexpr char SUserListNoStock[] = "انبار تعيين نشده است.";
inline constexpr char SUserListNoWTRK[] = "نوع رخداد تعيين نشده است.";
inline constexpr char SUserListNoDept[] = "\"بخش\" تعيين نشده است.";
inline constexpr char SReportOnlyDeptsCaption[] = " (فقط براي اخذ گزارش)";
inline constexpr char SReportOnlyDeptsNote[] =
    "بخشهایی که در این فهرست معرفی میشوند، در صورتی به عنوان بخشهای مجاز کاربر لحاظ خواهند شد که کاربر از هیچیک از "
    "نرمافزارها برای ورود اطلاعات استفاده نکند. نحوه استفاده از نرمافزارها در صفحه تنظیمات محاوره اتصال (و نيز در "
    "هنگام تغيير سيستم اطلاعاتي، Alt+=) تعيين ميشود.";

// What tells one list window from another.
struct TUserListSpec {
  int FormKind;
  TDataDef* DataDef;
  TDataSetDef *MasterDef, *ListDef;
  const char* KeyField;   // the object's key in the list
  const char* CodeField;  // the list's order
  const char* ItemName;   // of the delete question
  const char* NoKey;      // the post refusal of a row without its object; null: none
  const char* DenyField;  // false on a new row; null: none
  std::vector<const char*> Columns;
};

class TUserListCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TUserListCDSFrame)
 public:
  TUserListCDSFrame(const TUserListSpec& spec, int userNum);
  void AfterConstruction() override;

  TZfdDBGrid *dbg_User = nullptr, *dbg_List = nullptr;
  int UserNum = 0;

  // The list of the users row (none before the data is open).
  TOrvaCDS* ListCDS() { return GetDetCDS(); }

  // ---- report-frame virtuals ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool ExecuteReportDlg() override { return false; }
  bool PrepareReport(bool askParams) override;
  void DoCreate() override;

 protected:
  // The post check of a list row; raises to keep it in edit.
  virtual void CheckListRow(TDataSet* list);
  virtual void ListAfterInsert(TDataSet*) {}

 private:
  TUserListSpec spec_;
  QStringList columns_;
};

class TUserStockCDSFrame : public TUserListCDSFrame {
  VIVUR_CLASS(TUserStockCDSFrame)
 public:
  explicit TUserStockCDSFrame(int userNum);
};

class TUserInvCenterCDSFrame : public TUserListCDSFrame {
  VIVUR_CLASS(TUserInvCenterCDSFrame)
 public:
  explicit TUserInvCenterCDSFrame(int userNum);
  bool PrepareReport(bool askParams) override;
  void Activate() override;

 protected:
  // The default rules, in their order (client/UserLists.h).
  void CheckListRow(TDataSet* list) override;
  void ListAfterInsert(TDataSet* list) override;
};

class TUserDeptCDSFrame : public TUserListCDSFrame {
  VIVUR_CLASS(TUserDeptCDSFrame)
 public:
  TUserDeptCDSFrame(int userNum, bool reportOnly);
  void AfterConstruction() override;
  void ApplyParams() override;
  void DoCreate() override;

  bool ReportOnly = false;
  TPanel* pnl_Message = nullptr;
  TLabel* lbl_Message = nullptr;

 protected:
  void ListAfterInsert(TDataSet* list) override;
};

class TUserWTransKindCDSFrame : public TUserListCDSFrame {
  VIVUR_CLASS(TUserWTransKindCDSFrame)
 public:
  explicit TUserWTransKindCDSFrame(int userNum);
};

// Each prepares its window without a dialog and shows it modally; the
// window is freed afterwards, also when preparing raises.
void ShowUserStocks(int userNum);
void ShowUserInvCenters(int userNum);
void ShowUserWTransKinds(int userNum);
void ShowUserDepts(int userNum, bool reportOnly);

// The lists' form kinds (351, 352, 785, 902) in the definition dialogs.
void RegisterUserListKinds();
