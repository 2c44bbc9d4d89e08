// Messages that the account and detail screens share.
#pragma once

inline constexpr char SAccNotFound[] = "حساب مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SDetNotFound[] = "تفصيلي مورد نظر يافت نشد (يا حذف شده است)";
