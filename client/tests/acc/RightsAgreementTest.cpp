// The client and the server judge a user's facilities by one evaluation:
// the session's, made on the server from the users table and handed to the
// client at login and with every re-read of the user record. For a table of
// users (grants, denials, software levels) the client's answer equals the
// server's, through the in-process server and over HTTP, on both backends,
// also after the user's row changed under a running session.
#include "client/tests/AccAppServerFixture.h"

#include "client/AccRequestEval.h"

namespace {

// A request of the tests' own: the server's answer for facility F.
constexpr int kAskFacility = 990;
// System settings: refused without facility 12.
constexpr int kSaveSysSettings = 22;

class RightsAgreementTest : public AccAppServerTest {
 protected:
  void registerTestRequests(TOrvaVQSrvDM& dm) override {
    AccAppServerTest::registerTestRequests(dm);
    TOrvaVQSrvDM* m = &dm;
    dm.RegisterXMLRequest(kAskFacility, [m](int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
      const int f = GetXMLAttrInt(req.documentElement(), QStringLiteral("F"));
      rep.documentElement().setAttribute(QStringLiteral("Has"), m->RequestEval().HasFacility(f) ? 1 : 0);
    });
  }
  bool serverHas(int facility) {
    auto doc = app->CreateRequestDoc();
    doc->documentElement().setAttribute(QStringLiteral("F"), facility);
    app->SendRequest(kAskFacility, *doc);
    return GetXMLAttrInt(doc->documentElement(), QStringLiteral("Has")) == 1;
  }
  // Whether the server takes the system settings from this user.
  bool serverSavesSettings() {
    auto doc = app->CreateRequestDoc();
    doc->documentElement().setAttribute(QStringLiteral("Setts"), QString());
    doc->documentElement().setAttribute(QStringLiteral("SettsVer"), app->Settings->SysSettingsVersion);
    try {
      app->SendRequest(kSaveSysSettings, *doc);
      app->Settings->SysSettingsVersion = GetXMLAttrInt(doc->documentElement(), QStringLiteral("SettsVer"));
      return true;
    } catch (const EXMLError&) {
      return false;
    }
  }
  static QString setOf(std::initializer_list<int> facilities) {
    TExtSet set(FacilitySetCount);
    for (int f : facilities)
      set.Include(f);
    return set.ToHex();
  }
  void setUser(std::initializer_list<int> grant, std::initializer_list<int> deny, int accounting, int sales) {
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?, u_DenySet = ?, u_SWCtrl0 = ?, u_SWCtrl4 = ?"),
                  {DbValue(setOf(grant)), DbValue(setOf(deny)), DbValue(accounting), DbValue(sales)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
};

// The answers on both roads: the in-process server serves the second kind
// (payroll, 4) as the remote one does.
struct UserCase {
  const char* name;
  std::initializer_list<int> grant, deny;
  int accounting, sales;  // software levels: 1 none, 2 reports, 3 full
  bool has12, has13;
};

const UserCase kUsers[] = {
    {"full accounting holding 12", {12, 13}, {}, 3, 3, true, true},
    {"accounting closed, sales in full use", {12}, {}, 1, 3, true, false},
    {"no software usable", {12, 13}, {}, 1, 1, false, false},
    {"reports only", {12}, {}, 2, 1, true, false},
    {"12 granted and denied", {12, 13}, {12}, 3, 3, false, true},
    {"full accounting again", {12, 13}, {}, 3, 3, true, true},
    {"without 12", {13}, {}, 3, 3, false, true},
};

TEST_P(RightsAgreementTest, ClientAndServerJudgeEveryUserAlike) {
  for (const UserCase& u : kUsers) {
    SCOPED_TRACE(u.name);
    // The row changes under the running session; the client re-reads it
    // as it does when told that users changed.
    setUser(u.grant, u.deny, u.accounting, u.sales);
    app->UserChanged(app->GetUserNum(), true);
    const bool has12 = u.has12, has13 = u.has13;
    for (const auto& [facility, expected] : {std::pair{12, has12}, std::pair{13, has13}}) {
      EXPECT_EQ(serverHas(facility), expected) << "server, facility " << facility;
      EXPECT_EQ(app->RequestEval()->HasFacility(facility), expected) << "client, facility " << facility;
    }
    EXPECT_EQ(serverSavesSettings(), has12);

    // A login of the same user now gives the same answers.
    if (u.accounting == 1 && u.sales == 1)
      continue;  // no usable software: the login is refused
    TTestAccApp* fresh = second();
    EXPECT_EQ(fresh->RequestEval()->HasFacility(12), has12) << "fresh login";
    EXPECT_EQ(fresh->RequestEval()->HasFacility(13), has13) << "fresh login";
    fresh->LogoutCurrent();
    fresh->SetLocalBroker(nullptr);
    fresh->Free();
    app2 = nullptr;
  }
}

VIVUR_ACC_ROADS(RightsAgreementTest);

}  // namespace
