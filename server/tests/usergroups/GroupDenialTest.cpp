// A denial on a group row reaches its members: the clerk, whose own row
// grants facility 101 and who belongs to a group that denies it, lacks 101
// once he logs in again (in process and over HTTP, on both backends).
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

class GroupDenialTest : public ServerRequestsTest {
 protected:
  // Whether the set the server gives the session (request 11) holds the
  // facility: element n is bit n mod 8 of byte n div 8.
  static bool holds(const Reply& r, int facility) {
    const QString hex = r.Attr("FSet");
    const int byte = facility / 8;
    return hex.size() >= 2 * byte + 2 && (hex.mid(2 * byte, 2).toInt(nullptr, 16) >> (facility % 8) & 1);
  }
};

TEST_P(GroupDenialTest, AGroupsDenialTakesTheFacilityFromItsMemberAtHisNextLogin) {
  Client clerk = clients[1];
  ASSERT_TRUE(holds(request(clerk, 11), 101));
  TExtSet denied(FacilitySetCount);
  denied.Include(101);
  conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_DenySet) "
                               "values (?, ?, 1, 0, ?)"),
                {DbValue(TSid::ForGid(clerkToken().GroupIds.first()).ToHexText()), DbValue(QStringLiteral("گروه")),
                 DbValue(denied.ToHex())});
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  clerk.Sid = login(*clerk.Server);
  ASSERT_GT(clerk.Sid, 0);
  const Reply r = request(clerk, 11);
  ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
  EXPECT_FALSE(holds(r, 101));
  // His other facilities stay.
  EXPECT_TRUE(holds(r, 102));
  // The local user is no member of the group: he keeps it.
  EXPECT_TRUE(holds(request(clients[0], 11), 101));
}

VIVUR_DB_BACKENDS(GroupDenialTest);

}  // namespace
