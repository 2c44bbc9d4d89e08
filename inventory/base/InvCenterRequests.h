// The centre tree's numbered requests on the server: move (165), copy
// (166), delete with the subtree (167), the detail account, sales
// calculation group and roles of a subtree (168, 219, 220), operational
// detail accounts copied as centres (232), renumbering of a group's
// children (238) and the unlinking of a centre from every user (190).
//
// Each asks for its facility and for full use of inventory or of sales,
// and every centre it names must be in the caller's own centre list (an
// unrestricted caller, or a list entry without a centre, allows all).
// Every row is written through the tree's rule, so codes and levels are
// formed below the changed rows and a parent below the row itself, an
// over-wide number or a 21st level is refused; a refusal leaves the
// request's transaction, and so the tree, as it was.
#pragma once

class TModuleSeam;

namespace InvCenterRequests {

enum : int {
  FacMove = 551,
  FacCopy = 552,
  FacDelete = 553,
  FacSetDet = 554,
  FacSetSCG = 633,
  FacSetRoles = 634,
  FacDetsToCenters = 836,
  FacRenumber = 846,
  FacUnlinkUsers = 7
};

inline constexpr char SNoOperationalDets[] = "هيچ تفصيلي عملياتي براي كپي يافت نشد.";
inline constexpr char SGroupCenterOnDetNum[] =
    "يك مركز \"غيرعملياتي\" از قبل با شماره متناظر با يكي از تفصيليهاي عملياتي در سيستم موجود است. انجام عمليات در "
    "اين شرايط ميسر نيست.\r\rكد مركز موجود: %1\rنام مركز موجود: %2";
inline constexpr char SCenterNotFound[] = "مركز مورد نظر يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";

void Register(TModuleSeam& seam);

}  // namespace InvCenterRequests
