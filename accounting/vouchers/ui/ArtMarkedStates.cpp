/*
 * Sorts each marked voucher under the first reason that bars its state change, or none, and turns
 * the running counts into the confirmation text, so Count has to see the rows before Message is
 * called.
 */
#include "accounting/vouchers/ui/ArtMarkedStates.h"

#include "platform/rtl/Literal.h"

// Posting starts from state 2, the other change from state 1. The order of the tests matters: a
// row in the wrong state and of another department counts only as WrongState.
TArtSkip TArtMarkedStates::Skip(const TArtMarkedRow& row) const {
  if (row.State != (rules_.Post ? 2 : 1))
    return TArtSkip::WrongState;
  if (rules_.SkipOtherDepts && row.Dept != rules_.UserDept)
    return TArtSkip::OtherDept;
  if (rules_.IsEdited && rules_.IsEdited(row.Key))
    return TArtSkip::Edited;
  // Whole days are compared and the lock day itself is included: a voucher dated on LckDate is
  // Protected. A LckDate of 0 sets no lock.
  if ((rules_.LckDate != 0 && int(row.Date) <= int(rules_.LckDate)) ||
      (rules_.DateAllowed && !rules_.DateAllowed(row.Date)))
    return TArtSkip::Protected;
  if (rules_.PDate != 0 && int(row.Date) <= int(rules_.PDate))
    return TArtSkip::Posted;
  return TArtSkip::None;
}

void TArtMarkedStates::Count(const TArtMarkedRow& row) {
  ++marked_;
  ++counts_[size_t(Skip(row))];
}

QString TArtMarkedStates::Message() const {
  QString text = rules_.Post
                     ? u("تبديل اسناد علامتگذاري شده به وضعيت \"نهايي شده\"\rتعداد اسناد علامتگذاري شده: %1\r\r")
                     : u("تبديل اسناد علامتگذاري شده به وضعيت \"تاييد شده\"\rتعداد اسناد علامتگذاري شده: %1\r\r");
  text = text.arg(marked_);
  const std::pair<TArtSkip, QString> lines[] = {
      {TArtSkip::WrongState, rules_.Post ? u("%1 سند در وضعيت \"تاييد شده\" قرار ندارند.\r\r")
                                         : u("%1 سند در وضعيت \"عملياتي\" قرار ندارند.\r\r")},
      {TArtSkip::OtherDept, u("%1 سند مربوط به بخش (شعبه) ديگري ميباشند.\r\r")},
      {TArtSkip::Edited, u("%1 سند توسط كاربران براي اصلاح انتخاب شدهاند.\r\r")},
      {TArtSkip::Protected, u("%1 سند نسبت به اصلاح محافظت شدهاند.\r\r")},
      {TArtSkip::Posted, u("%1 سند ثبت قطعي شدهاند.\r\r")},
  };
  for (const auto& [why, line] : lines)
    if (Counted(why) != 0)
      text += line.arg(Counted(why));
  if (Convertible() == 0)
    return text + u("هيچيك از اسناد علامتگذاري شده قابل تبديل نميباشند.");
  return text + u("آيا تبديل %1 سند را تاييد ميكنيد؟").arg(Convertible());
}
