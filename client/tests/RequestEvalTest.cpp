/*
 * Checks how user rights are combined and how usage levels for the software kinds travel between
 * client and server as XML. Levels run from 0, not set, through 1, no access, and 2, reports only,
 * to 3, full use. Rights from groups are merged into the user first, and Finish then settles the
 * result. In the login test the client writes its wishes, the server reads them and sets its own
 * levels, and the client compares the reply with its wishes before taking it over.
 */
#include "client/RequestEval.h"
#include "platform/xml/DOMDocument.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the host program. The active set decides which kinds take part, and tests shrink
// it to play a server that offers fewer; the names are plain so that refusal texts can be
// predicted.
class TestEnv : public IRequestEnv {
 public:
  std::set<int> active{0, 1, 2, 3, 4};
  std::unique_ptr<TUserInf> CreateUserInf() override { return std::make_unique<TUserInf>(); }
  bool IsSWActive(int kind) override { return active.count(kind) > 0; }
  QString GetSWName(int kind) override { return QStringLiteral("SW%1").arg(kind); }
};

}  // namespace

TEST(TUserAuxList, TextFormAndNormalize) {
  TUserAuxList l;
  // Entries are separated by "\r" and read as code=key,text, with a minus before the key marking a
  // grant. "bad line" has no "=" and "7=x,1" no numeric key, so both are dropped and four of six
  // remain.
  l.FromText("105=12,\r105=-12,\rbad line\r7=x,1\r103=0,12\r103=-0,A");
  ASSERT_EQ(l.Count(), 4);
  EXPECT_TRUE(l[1].Grant);
  EXPECT_FALSE(l[3].Grant);  // a grant with key 0 reads back as no grant
  EXPECT_EQ(l.ToText(), "105=12,\r105=-12,\r103=0,12\r103=0,A");
  l.Normalize();
  // The grant of 105/12 cancels both entries; the centre codes stay.
  EXPECT_EQ(l.ToText(), "103=0,12\r103=0,A");

  TUserAuxList t;
  t.FromText(QStringLiteral("103=0,") + QString(150, 'x'));
  // Longer text is cut to 100 characters when read.
  EXPECT_EQ(t[0].Text.size(), 100);
}

TEST(TUserAuxList, GrantOfOneCodeKeepsTheOtherCodes) {
  // A granted centre code must not cancel the denials of other codes.
  TUserInf u;
  u.AddAuxItem(std::make_unique<TUserAuxInf>(false, auxInvCenters, 0, "12"));
  u.AddAuxItem(std::make_unique<TUserAuxInf>(false, auxInvCenters, 0, "13"));
  u.AddAuxItem(std::make_unique<TUserAuxInf>(true, auxInvCenters, 0, "13"));
  // The grant of "13" removes the denial of "13" and itself, leaving the denial of "12".
  u.AuxList.Normalize();
  ASSERT_EQ(u.AuxList.Count(), 1);
  EXPECT_EQ(u.AuxList[0].Text, "12");
}

TEST(TUserInf, AuxLookups) {
  TUserInf u;
  u.AuxList.FromText("105=12,");
  EXPECT_TRUE(u.HasAuxItem(105, 12));
  EXPECT_FALSE(u.HasAuxItem(105, 13));
  struct Case {
    const char* entry;
    bool accepted;
  } cases[] = {{"12", true}, {"", true}, {"13", false}, {"1234", true}, {"12345", false}};
  for (const Case& c : cases) {
    TUserInf v;
    v.AddAuxItem(std::make_unique<TUserAuxInf>(false, 103, 0, QString::fromLatin1(c.entry)));
    // With the last argument true an entry matches when the searched text starts with it, so an
    // empty entry matches "1234" and the longer "12345" does not.
    EXPECT_EQ(v.HasAuxText(103, "1234", true), c.accepted) << c.entry;
  }
  TUserInf exact;
  exact.AddAuxItem(std::make_unique<TUserAuxInf>(false, 103, 0, "12"));
  EXPECT_FALSE(exact.HasAuxText(103, "1234", false));
  exact.IsOwner = true;
  // An owner passes without a matching entry.
  EXPECT_TRUE(exact.HasAuxText(103, "99", false));
}

TEST(TUserInf, MergeGroupsAndFinish) {
  TUserInf u, g1, g2;
  u.SetLevel(2, 0);
  g1.SetLevel(0, 3);
  g2.SetLevel(0, 1);  // no access beats full use
  g1.SetLevel(1, 2);
  g2.SetLevel(1, 3);  // full use beats reports only
  g1.Dept = 4;
  g1.GrantSet.Include(10);
  g2.GrantSet.Include(11);
  g2.DenySet.Include(10);
  u.MergeGroup(g1);
  // The second group leaves Dept at 4 because it has none of its own to give.
  u.MergeGroup(g2);
  EXPECT_EQ(u.GroupCount, 2);
  EXPECT_EQ(u.Dept, 4);
  u.Finish("sid", "nt\\user");
  EXPECT_EQ(u.Level(0), 1);
  EXPECT_EQ(u.Level(1), 3);
  EXPECT_EQ(u.Level(2), 1);  // left at 0: no access
  // Group 1 grants 10 and group 2 denies it. Finish takes denied elements out of the grants, so
  // the order of the groups does not matter here.
  EXPECT_FALSE(u.GrantSet.Contains(10));
  EXPECT_TRUE(u.GrantSet.Contains(11));
  EXPECT_EQ(u.NTName, "nt\\user");

  TUserInf owner;
  owner.IsOwner = true;
  owner.MergeGroup(g1);  // owners take nothing from groups
  EXPECT_EQ(owner.GroupCount, 0);
  owner.DenySet.Include(5);
  owner.AuxList.FromText("105=1,");
  owner.Finish("s", "n");
  // For an owner Finish grants the whole set up to its last element, 1248, and drops denials and
  // auxiliary entries.
  EXPECT_TRUE(owner.GrantSet.Contains(1248));
  EXPECT_FALSE(owner.DenySet.Contains(5));
  EXPECT_EQ(owner.AuxList.Count(), 0);
}

TEST(TRequestEval, FacilitiesFollowUsableKinds) {
  TestEnv env;
  TRequestEval e(&env);
  e.UserInf().IsOwner = true;
  for (unsigned char level : {0, 1})
    for (int k = 0; k < SWKindCount; ++k)
      e.SetSWLevel(k, level);
  // Even an owner has no facility while no kind is above level 1.
  EXPECT_FALSE(e.HasFacility(7));
  e.SetSWLevel(3, 2);
  EXPECT_TRUE(e.HasFacility(7));
  EXPECT_FALSE(e.IsSWFullUse(3));
  EXPECT_THROW(e.GetSWInf(16), Exception);
  auto c = e.Clone();
  // Clone gives a fresh object without the levels; Assign is what copies the state.
  EXPECT_FALSE(c->HasUsableSW());
  c->Assign(e);
  EXPECT_TRUE(c->UserInf().IsOwner);
  EXPECT_TRUE(c->HasUsableSW());
}

TEST(TRequestEval, LoginLevelsThroughXML) {
  TestEnv client;
  TRequestEval req(&client);
  req.SetSWLevel(0, 3);
  req.SetSWLevel(1, 3);
  req.SetSWLevel(2, 2);
  req.SetSWLevel(3, 0);
  req.SetSWLevel(4, 1);
  TDOMDocument request;
  ASSERT_TRUE(request.loadXML("<_RQST No=\"9\"/>"));
  req.WriteXML(request);
  // Five active kinds give five elements, so kinds at level 0 or 1 are sent too.
  EXPECT_EQ(request.documentElement().selectNodes("SWS/SW").size(), 5u);

  // The server serves kinds 0 to 2 and grants 2, 1 and 3.
  TestEnv server;
  server.active = {0, 1, 2};
  TRequestEval srv(&server);
  srv.ReadXML(request);
  EXPECT_EQ(srv.GetSWInf(1).Level, 3);
  srv.SetSWLevel(0, 2);
  srv.SetSWLevel(1, 1);
  srv.SetSWLevel(2, 3);
  TDOMDocument reply;
  ASSERT_TRUE(reply.loadXML("<_RSLT/>"));
  srv.WriteXML(reply);

  // Must run before ReadXML, which overwrites the requested levels the reply is compared with.
  // Kind 0 asked for 3 and got 2, kind 1 got 1, and kind 2 got more than it asked for, so only the
  // first two are reported.
  const QString refusal = req.GetRefusalText(reply);
  EXPECT_EQ(refusal, QStringLiteral("استفاده از SW0 فقط به منظور اخذ گزارش در اختيارات شما تعريف شده است.\r\r"
                                    "استفاده از SW1 در اختيارات شما تعريف نشده است.\r\r"));
  req.ReadXML(reply);
  EXPECT_EQ(req.GetSWInf(2).Level, 3);
  EXPECT_EQ(req.GetSWInf(4).Level, 0);  // not served: unusable

  TDOMDocument empty;
  ASSERT_TRUE(empty.loadXML("<_RSLT><SWS/></_RSLT>"));
  EXPECT_EQ(req.GetRefusalText(empty),
            QStringLiteral("هيچيك از نرمافزارهاي درخواست شده در \"سرور\" فعال نميباشند.\r\r"));

  TDOMDocument hostile;
  ASSERT_TRUE(hostile.loadXML("<_RSLT><SWS><SW Idx=\"16\" Ctrl=\"3\"/><SW Idx=\"-1\" Ctrl=\"3\"/>"
                              "<SW Idx=\"x\" Ctrl=\"3\"/><SW Idx=\"0\" Ctrl=\"2\"/></SWS></_RSLT>"));
  // Indexes 16 and -1 have to be skipped without an exception, although GetSWInf throws for 16.
  req.ReadXML(hostile);
  EXPECT_EQ(req.GetSWInf(0).Level, 2);  // "x" reads as 0, then the later element wins
}
