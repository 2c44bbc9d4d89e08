// The user's rights over inventory sheets by class, checked before a sheet
// is shown, made, changed or deleted: the class's view, new, edit and
// delete facilities, the facility for sheets of other departments and the
// one for changing goods amounts. A facility the user lacks shows the
// refusal and aborts silently; the new, edit and delete facilities must
// also be held by the user himself, not only through his groups. These
// checks guide the user; the server decides every write.
//
//   RequireInvArtViewRight(1, dept);   // issue sheets of dept
#pragma once

inline constexpr int InvArtClassCount = 8;
// Sheets of other departments: view, new, edit, delete.
inline constexpr int FacInvArtOtherDeptView = 504, FacInvArtOtherDeptNew = 505, FacInvArtOtherDeptEdit = 506,
                     FacInvArtOtherDeptDelete = 507;
inline constexpr int FacInvArtGoodsAmounts = 497;

struct TInvArtClassFacilities {
  int View, New, Edit, Delete;  // Edit 0: editing refused
};
// The facilities of class 0..7.
const TInvArtClassFacilities& InvArtClassFacilities(int cls);

void RequireInvArtViewRight(int cls, int dept);
void RequireInvArtInsertRight(int cls);
void RequireInvArtEditRight(int cls, int dept);
void RequireInvArtDeleteRight(int cls, int dept);
// Turning a sheet operational (379) or back into a draft (380), held by the
// user himself; 381 (382) besides for another department's sheet.
void RequireInvArtStateRight(bool toOperational, int dept);
