// The books of the request 129 benchmarks: accounts, two detail levels and
// three lines of every group on one voucher, and the request run in a
// transaction of its own. Header only, for the benchmarks of this folder.
#pragma once

#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/DateTime.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccTreeProcs.h"
#include "server/AutoArtMngr.h"

#include <QElapsedTimer>
#include <functional>
#include <vector>

namespace AutoArtBenchBooks {

constexpr int kAccounts = 100, kDets1 = 10;

// groups = accounts x level-1 details x level-2 details, three lines each.
inline void fill(DbConnection& c, int groups) {
  const int dets2 = std::max(1, groups / (kAccounts * kDets1));
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral(
      "insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0) values ('S-1-22-1-999999', 'bench', 0, 3)"));
  c.execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
            {DbValue::fromDateTime(EncodeDate(2024, 1, 1))});
  auto tree = [&](const TAccTreeSpec& spec, const char* prefix, int parentNum, int children) {
    const QString p = QString::fromLatin1(prefix);
    const int parent = AccTrees::InsertRow(c, spec,
                                           {{p + QStringLiteral("_num"), parentNum},
                                            {p + QStringLiteral("_name"), QStringLiteral("parent")},
                                            {p + QStringLiteral("_childrendigitcount"), 4}});
    std::vector<int> keys;
    for (int i = 1; i <= children; ++i)
      keys.push_back(AccTrees::InsertRow(c, spec,
                                         {{p + QStringLiteral("_parentkey"), parent},
                                          {p + QStringLiteral("_num"), i},
                                          {p + QStringLiteral("_name"), QStringLiteral("n%1").arg(i)}}));
    return keys;
  };
  const std::vector<int> accs = tree(AccTrees::Accs(), "acc", 1, kAccounts);
  const std::vector<int> d1 = tree(AccTrees::Dets(), "det", 1, kDets1);
  const std::vector<int> d2 = tree(AccTrees::Dets(), "det", 2, dets2);
  c.execute(QStringLiteral(
                "insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) values (1, 1, ?, 1, 1)"),
            {DbValue::fromDateTime(EncodeDate(2024, 3, 20))});
  const int art = c.scalar(QStringLiteral("select max(art_Key) from _Arts")).toInt();
  DbCommand ins(
      c, QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Det1Key, tr_Det2Key, tr_Order, tr_Deb, tr_Cre) "
                        "values (?, ?, ?, ?, ?, ?, ?)"));
  int order = 0;
  for (int a : accs)
    for (int x : d1)
      for (int y : d2)
        for (int k = 0; k < 3; ++k) {
          // Debit groups and credit groups alternate by account.
          const bool credit = (a % 2) == 0;
          ins.bindAll({DbValue(art), DbValue(a), DbValue(x), DbValue(y), DbValue(++order), DbValue(credit ? 0 : 10000),
                       DbValue(credit ? 10000 : 0)});
          ins.execute();
        }
}

// Runs request 129 (closing by account and two detail levels up to
// 2024-12-01) in a transaction that is rolled back; the seconds it took,
// the lines it wrote and the bytes of rows it buffered. `written` sees the
// transaction before the rollback.
inline double build(DbConnection& c, DbConnection& read, const TRowRules& rules, int maxTrans, int& lines,
                    size_t& bytes, const std::function<void(int firstKey)>& written = {}) {
  TDOMDocument req;
  req.loadXML(QStringLiteral("<_RQST Date=\"%1\" Desc=\"closing\" Dept=\"1\" DNums=\"3\" MaxTrans=\"%2\" BalAcc=\"%3\" "
                             "TransesBySW=\"zsf_TransesBySW(1)\" Where=\"art_Date &lt; '2024-12-01'\"/>")
                  .arg(double(EncodeDate(2024, 12, 29)))
                  .arg(maxTrans)
                  .arg(c.scalar(QStringLiteral("select min(tr_AccKey) from _Transes")).toInt()));
  const int before = c.scalar(QStringLiteral("select count(*) from _Transes")).toInt();
  const int lastKey = c.scalar(QStringLiteral("select coalesce(max(tr_Key), 0) from _Transes")).toInt();
  QElapsedTimer t;
  c.beginTransaction();
  read.beginTransaction(DbTransactionMode::ReadOnly);
  t.start();
  TAutoArtMngr m(c, read, rules, c.scalar(QStringLiteral("select max(u_Num) from _Users")).toInt(),
                 req.documentElement());
  m.Run();
  const double s = t.nsecsElapsed() / 1e9;
  bytes = m.BufferedBytes();
  lines = c.scalar(QStringLiteral("select count(*) from _Transes")).toInt() - before;
  if (written)
    written(lastKey + 1);
  read.rollback();
  c.rollback();
  return s;
}

}  // namespace AutoArtBenchBooks
