// Sets renumbered by the server (requests 104 and 105) on both backends,
// in process and over vivur-server: the lines come back in the chosen
// order 1024 apart, so that a line fits between two of them, and a
// database made with the sets' former columns is brought to the present
// form with its names kept.
#include "AccountsFixture.h"

#include "accounting/accounts/SetLineOrder.h"
#include "platform/db/DbBulkRows.h"
#include "platform/rtl/Exception.h"

namespace {

class SetReorder : public AccountsTest {
 protected:
  // An account or detail set of `count` lines whose stored order is the
  // reverse of their names' order (names "n0000", "n0001", ...).
  int makeSet(bool details, int count) {
    const QString prefix = details ? QStringLiteral("ds") : QStringLiteral("as");
    const QString table = details ? QStringLiteral("_DetSets") : QStringLiteral("_AccSets");
    conn->execute(QStringLiteral("insert into %1 (%2_Name) values ('big')").arg(table, prefix));
    const int set = number(QStringLiteral("select max(%1_Key) from %2").arg(prefix, table));
    const int parent = details ? detail({{"det_num", 90}, {"det_name", "گروه"}, {"det_childrendigitcount", 4}})
                               : account({{"acc_num", 9}, {"acc_name", "گروه"}, {"acc_childrendigitcount", 4}});
    DbBulkRows rows(details ? QStringList{"dsl_SetKey", "dsl_DetKey", "dsl_Order"}
                            : QStringList{"asl_SetKey", "asl_AccKey", "asl_Order"});
    for (int i = 0; i < count; ++i) {
      const QString name = QStringLiteral("n%1").arg(i, 4, 10, QLatin1Char('0'));
      const int key = details ? detail({{"det_parentkey", parent}, {"det_num", i + 1}, {"det_name", name}})
                              : account({{"acc_parentkey", parent}, {"acc_num", i + 1}, {"acc_name", name}});
      rows.append({DbValue(set), DbValue(key), DbValue(count - i)});
    }
    conn->bulkInsert(details ? QStringLiteral("_DetSetLines") : QStringLiteral("_AccSetLines"), rows);
    return set;
  }
  // "name:order" of the lines in stored order.
  QStringList lines(bool details, int set) {
    return column(
        details ? QStringLiteral("select det_Name || ':' || cast(dsl_Order as varchar(12)) from _DetSetLines "
                                 "inner join _Dets on dsl_DetKey = det_Key where dsl_SetKey = ? order by dsl_Order")
                : QStringLiteral("select acc_Name || ':' || cast(asl_Order as varchar(12)) from _AccSetLines "
                                 "inner join _Accs on asl_AccKey = acc_Key where asl_SetKey = ? order by asl_Order"),
        {DbValue(set)});
  }
  QVector<int> orders(bool details, int set) {
    QVector<int> out;
    for (const QString& s :
         column(details ? QStringLiteral("select dsl_Order from _DetSetLines where dsl_SetKey = ? order by dsl_Order")
                        : QStringLiteral("select asl_Order from _AccSetLines where asl_SetKey = ? order by asl_Order"),
                {DbValue(set)}))
      out << s.toInt();
    return out;
  }
};

TEST_P(SetReorder, TheServerNumbersTheLinesOfBothKindsOfSets1024Apart) {
  for (bool details : {false, true}) {
    SCOPED_TRACE(details ? "detail set" : "account set");
    const int set = makeSet(details, 1500);
    if (details)
      app->ReorderDetSet(set, QStringLiteral("det_Name,dsl_Order"));
    else
      app->ReorderAccSet(set, QStringLiteral("acc_Name,asl_Order"));
    const QStringList got = lines(details, set);
    ASSERT_EQ(got.size(), 1500);
    for (int i : {0, 1, 749, 1499})
      EXPECT_EQ(got[i], QStringLiteral("n%1:%2").arg(i, 4, 10, QLatin1Char('0')).arg((i + 1) * 1024));
    // A line put between the first two after the server's renumbering
    // takes the midpoint and moves nothing.
    const SetLines::TSetLinePlace p = SetLines::PlaceSetLine(orders(details, set), 1);
    EXPECT_TRUE(p.Given);
    EXPECT_EQ(p.Order, 1536);
    EXPECT_TRUE(p.Moved.isEmpty());
  }
}

// Set lines are renumbered only under the set rights; voucher lines keep
// their own numbering (1, 2, ...).
TEST_P(SetReorder, RenumberingASetNeedsItsRight) {
  const int set = makeSet(false, 3);
  withoutFacilities({211});
  EXPECT_THROW(app->ReorderAccSet(set, QStringLiteral("acc_Name")), Exception);
  EXPECT_EQ(orders(false, set), (QVector<int>{1, 2, 3}));
}

// A set of the former form (a required numbered code, the Latin name under
// another column) is brought to the present one; a set made without a code
// can then be stored.
TEST_P(SetReorder, ASetTableOfTheFormerFormIsReshapedKeepingItsNames) {
  conn->execute(QStringLiteral("delete from _AccSets"));
  conn->execute(QStringLiteral("DROP INDEX IF EXISTS \"IX__AccSetLines_Acc\""));
  conn->execute(QStringLiteral("ALTER TABLE _AccSets RENAME COLUMN as_OtherName TO as_OName"));
  conn->execute(QStringLiteral("ALTER TABLE _AccSets ADD COLUMN as_Code INTEGER NOT NULL DEFAULT 0"));
  conn->execute(QStringLiteral("CREATE UNIQUE INDEX \"IX__AccSets_Code\" ON _AccSets (as_Code)"));
  conn->execute(QStringLiteral("CREATE INDEX \"IX__AccSetLines_AccKey\" ON _AccSetLines (asl_AccKey)"));
  conn->execute(QStringLiteral("insert into _AccSets (as_Code, as_Name, as_OName) values (1, 'banks', 'Banks')"));
  // A different digest stands for the scripts of the earlier build.
  conn->execute(QStringLiteral("update _SchemaDigest set sd_Digest = 'earlier'"));
  QVector<DbSchemaGap> repairs;
  ServerSchema::upgrade(*conn, nullptr, &repairs);
  EXPECT_TRUE(ServerSchema::missingObjects(*conn).isEmpty());
  EXPECT_EQ(text(QStringLiteral("select as_OtherName from _AccSets where as_Name = 'banks'")), QStringLiteral("Banks"));
  // Two new sets: the former unique code would have refused the second.
  conn->execute(QStringLiteral("insert into _AccSets (as_Name) values ('new')"));
  conn->execute(QStringLiteral("insert into _AccSets (as_Name) values ('newer')"));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _AccSets")), 3);
}

}  // namespace

VIVUR_ACC_ROADS(SetReorder);
