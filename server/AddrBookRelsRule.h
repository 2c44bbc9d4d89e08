// The address-book relations are read through the view nv_AddrBookRels,
// which shows each stored relation from both sides: the stored row with its
// key and kind, the mirrored one with the negated key, the two entries
// swapped and the kind plus 15. Rows written to the view are stored here as
// the view's own triggers would: a kind of 15 or more with the entries
// swapped and the kind less 15; an update or a delete finds the stored row
// by the key or its negation. The key that goes back to the client is that
// of the row written (negated when stored mirrored), never a guess from the
// view's greatest or smallest key.
#pragma once

class TRowRules;

inline constexpr char AddrBookRelsView[] = "nv_AddrBookRels";
// The relation names and their reverse readings (check marks of kind 1, the
// reverse of number n at n + 15); writing a row renames both.
inline constexpr char AddrBookRelNamesView[] = "nv_AddrBookRelNames";

enum : int { AddrBookRelKindCount = 15 };

void AddAddrBookRelsRule(TRowRules& rules);

// An address-book entry names an operational geographic location (one
// without a sub-group) or none: an insert, or an update that changes the
// location, of a group is refused with "_AddressBookGeoLocShouldBeLeaf".
inline constexpr char SAddressBookGeoLocShouldBeLeaf[] = "_AddressBookGeoLocShouldBeLeaf";
void AddAddrBookGeoLocRule(TRowRules& rules);
