// The settings of the six fixed sheet kinds (opening and closing stock,
// stock count, transfer, incoming price correction, amount adjustment) on
// the server: request 189 writes one kind's Latin name, default line kind,
// default series and numbering by warehouse.
//
// The caller needs facility 427 and full use of inventory; the kind must
// be of classes 2 to 7, its default line kind one its class allows and its
// series above 0. Numbering by warehouse does not change under a kind that
// has sheets (the kinds' row rule says the same for the kinds' list).
#pragma once

#include <initializer_list>
#include <vector>

class TModuleSeam;

namespace InvKindRequests {

enum : int { OtherKindSaveReqNo = 189, FacOtherKinds = 427 };

inline constexpr char SKindNotFound[] = "نوع برگه يافت نشد (يا حذف شده است).";
inline constexpr char SDefTransKindNotAllowed[] = "نوع رخداد پيشفرض ازبين رخدادهاي قابل قبول انتخاب نشده است.";
inline constexpr char SNoDefSeries[] = "پيش فرض سري برگهها تعيين نشده است.";

// The default line kinds a fixed kind's class allows (none for receipt
// and issue kinds, which are edited in their own lists).
std::vector<int> AllowedDefaultTransKinds(int cls);

void Register(TModuleSeam& seam);

}  // namespace InvKindRequests
