// An account set editor against the accounting server: leaves under one
// group, sets written straight into the database, and the stored lines read
// back as "code:order".
#pragma once

#include "AccountsFixture.h"

#include "accounting/accounts/ui/AccSetLinesCDSFrame.h"
#include "platform/db/DbBulkRows.h"

class SetEditorTest : public AccountsTest {
 protected:
  void TearDown() override {
    if (editor)
      editor->Free();
    editor = nullptr;
    AccountsTest::TearDown();
  }
  // `count` leaves under one group (codes 90001, 90002, ...), named in the
  // reverse of their codes.
  std::vector<int> leaves(int count) {
    const int group = account({{"acc_num", 9}, {"acc_name", "گروه"}, {"acc_childrendigitcount", 4}});
    std::vector<int> keys;
    for (int i = 0; i < count; ++i)
      keys.push_back(account({{"acc_parentkey", group},
                              {"acc_num", i + 1},
                              {"acc_name", QStringLiteral("n%1").arg(count - i, 4, 10, QLatin1Char('0'))}}));
    return keys;
  }
  int makeSet(const std::vector<int>& accs, const QVector<int>& orders = {}) {
    conn->execute(QStringLiteral("insert into _AccSets (as_Name, as_Order) values ('s', 1)"));
    const int set = number(QStringLiteral("select max(as_Key) from _AccSets"));
    DbBulkRows rows({"asl_SetKey", "asl_AccKey", "asl_Order"});
    for (size_t i = 0; i < accs.size(); ++i)
      rows.append({DbValue(set), DbValue(accs[i]), DbValue(orders.isEmpty() ? int(i + 1) * 1024 : orders[int(i)])});
    conn->bulkInsert(QStringLiteral("_AccSetLines"), rows);
    return set;
  }
  void open(int set) {
    editor = Create<TAccSetLinesCDSFrame>(false);
    editor->OpenSet(set);
  }
  // "code:order" of the stored lines in order.
  QStringList stored(int set) {
    return column(
        QStringLiteral("select acc_Code || ':' || cast(asl_Order as varchar(12)) from _AccSetLines inner join "
                       "_Accs on asl_AccKey = acc_Key where asl_SetKey = ? order by asl_Order"),
        {DbValue(set)});
  }
  TAccSetLinesCDSFrame* editor = nullptr;
};
