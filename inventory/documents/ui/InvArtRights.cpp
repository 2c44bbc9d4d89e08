/*
 * Turns an action on an inventory sheet into the facilities the user must hold and asks the
 * application for them one after another. The sheet's class picks a row of a constant table for
 * viewing, inserting, editing and deleting, while state changes use a separate pair of facilities.
 * Further facilities may follow for another department's sheet or for goods amounts. The Require
 * functions return no result, so a caller goes on simply because the call came back.
 */
#include "inventory/documents/ui/InvArtRights.h"

#include "client/ui/AccCltApp.h"
#include "inventory/documents/InvArtStateRequests.h"
#include "platform/rtl/Exception.h"

namespace {

// Receipt, issue, opening, closing, count, transfer, incoming-price
// correction, amount adjustment.
constexpr TInvArtClassFacilities invArtFacilities[InvArtClassCount] = {
    {463, 464, 465, 466}, {467, 468, 469, 470}, {483, 484, 485, 486}, {487, 488, 0, 489},
    {490, 491, 492, 493}, {479, 480, 481, 482}, {475, 476, 477, 478}, {471, 472, 473, 474},
};

TAccCltApp& invRightsApp() {
  TAccCltApp* app = AccCltApp();
  if (!app)
    throw Exception(QStringLiteral("Sys Error: no application object - InvArtRights"));
  return *app;
}

// The class's facilities; a class outside 0..7 aborts silently.
const TInvArtClassFacilities& classFacilities(int cls) {
  if (cls < 0 || cls >= InvArtClassCount)
    Abort();
  return invArtFacilities[cls];
}

// A department of zero or less counts as another one. For a user of department 3, dept 3 gives
// false, while 0 and 5 give true.
bool otherDept(TAccCltApp& app, int dept) { return dept <= 0 || dept != app.GetUserInf().Dept; }

void requireOwn(TAccCltApp& app, int facility) {
  app.RequireRight(facility);
  app.RequireIndependentUser(facility);
}

}  // namespace

const TInvArtClassFacilities& InvArtClassFacilities(int cls) { return classFacilities(cls); }

void RequireInvArtViewRight(int cls, int dept) {
  const TInvArtClassFacilities& f = classFacilities(cls);
  TAccCltApp& app = invRightsApp();
  app.RequireRight(f.View);
  if (otherDept(app, dept))
    app.RequireRight(FacInvArtOtherDeptView);
}

void RequireInvArtInsertRight(int cls) {
  const TInvArtClassFacilities& f = classFacilities(cls);
  TAccCltApp& app = invRightsApp();
  // Class 6, the incoming-price correction, is exempt from the goods amounts facility, here and
  // when deleting.
  if (cls != 6)
    app.RequireRight(FacInvArtGoodsAmounts);
  requireOwn(app, f.New);
}

void RequireInvArtEditRight(int cls, int dept) {
  const TInvArtClassFacilities& f = classFacilities(cls);
  // A zero facility means the class cannot be edited; in the table that is class 3, closing.
  if (f.Edit == 0)
    Abort();
  TAccCltApp& app = invRightsApp();
  requireOwn(app, f.Edit);
  if (otherDept(app, dept))
    app.RequireRight(FacInvArtOtherDeptEdit);
}

void RequireInvArtDeleteRight(int cls, int dept) {
  const TInvArtClassFacilities& f = classFacilities(cls);
  TAccCltApp& app = invRightsApp();
  if (cls != 6)
    app.RequireRight(FacInvArtGoodsAmounts);
  requireOwn(app, f.Delete);
  if (otherDept(app, dept))
    app.RequireRight(FacInvArtOtherDeptDelete);
}

void RequireInvArtStateRight(bool toOperational, int dept) {
  TAccCltApp& app = invRightsApp();
  using namespace InvArtStateRequests;
  const int facility = toOperational ? FacInvArtOperationalize : FacInvArtDeoperationalize;
  app.RequireRight(facility);
  if (otherDept(app, dept))
    app.RequireRight(toOperational ? FacInvArtOtherDeptOperationalize : FacInvArtOtherDeptDeoperationalize);
  // The independence check covers the main facility, not the other-department one asked for above.
  app.RequireIndependentUser(facility);
}
