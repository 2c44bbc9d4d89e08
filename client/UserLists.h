// What the per-module user lists (warehouses, inventory centres, departments
// and payroll event kinds of a user or group) share between their windows
// and the server's write path: the messages and the rules of the default
// centres. A centre row may mark the user's default consumption centre and
// default service centre; the server keeps the rules on every write, the
// centres window checks them before it posts, both through
// UserInvCenterDefaultError.
#pragma once

#include <QString>

// The centres' role bits (`ic_Roles`) a default needs.
inline constexpr int InvCenterRoleConsumer = 1;
inline constexpr int InvCenterRoleServicer = 32;

inline constexpr char SDefICForGroup[] = "مركز پيش فرض براي \"گروه كاربران\" قابل تعيين نيست.";
inline constexpr char SDefICNotOperational[] = "مراكز پيش فرض بايد \"عملياتي\" باشند.";
inline constexpr char SDefICNotConsumer[] = "مركز پيش فرض درخواست مصرف كالا فاقد نقش \"مصرف كالا\" ميباشد.";
inline constexpr char SDefICNotServicer[] = "مركز پيش فرض انجام خدمات فاقد نقش \"انجام دهنده خدمات\" ميباشد.";

// A centre row as the default rules see it: its user's kind and its centre
// (operational state `ic_CDC` and roles `ic_Roles`; 0 for a row without a
// centre).
struct TUserInvCenterRow {
  bool UserIsGroup = false;
  int CenterCDC = 0;
  int CenterRoles = 0;
  bool IsDefault = false;
  bool IsDefServicer = false;
};

// The first default rule the row breaks, in the order the rules are
// checked; empty when it keeps them all (or marks no default).
QString UserInvCenterDefaultError(const TUserInvCenterRow& row);
