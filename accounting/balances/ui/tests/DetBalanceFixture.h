// The balance books with details: the range books' chart (group 1 with the
// leaves cash 101 and bank 102) plus group 2 with the leaf other 201, the
// details P 10 (children p1 1001, p2 1002), Q 20 (child q1 2001) and the
// leaf R 30, and vouchers of accounting whose lines carry details in the
// detail numbers 1 to 5, the same detail twice in some lines. Each line is
// kept here too, so a test can sum it on its own.
#pragma once

#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/tests/ranges/RangeFixture.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"

#include <array>
#include <map>
#include <set>

// Debit and credit in ten-thousandths.
struct DetSums {
  int64_t deb = 0, cre = 0;
  bool operator==(const DetSums& o) const { return deb == o.deb && cre == o.cre; }
};

inline std::ostream& operator<<(std::ostream& os, const DetSums& s) {
  return os << "(" << s.deb << ", " << s.cre << ")";
}

// The main window the reports a test opens dock in, shown and made the
// reports' main window; dropped after the test.
inline TParentForm* ShowReportHost() {
  auto* host = Create<TParentForm>(nullptr);
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  TReportParams::MainWindow = host;
  return host;
}

inline void DropReportHost(TParentForm*& host) {
  TReportParams::MainWindow = nullptr;
  if (host)
    host->Free();
  host = nullptr;
}

class DetBalanceBooks : public RangeTest {
 protected:
  struct Line {
    QString date;
    int kind, acc;
    int64_t deb, cre;  // ten-thousandths
    std::array<int, 5> dets;
  };
  using Sums = DetSums;

  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RangeTest::SetUpTestSuite();
  }
  void SetUp() override {
    RangeTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    group2 = account({{"acc_num", 2}, {"acc_name", "ساير"}, {"acc_childrendigitcount", 2}});
    other = account({{"acc_parentkey", group2}, {"acc_num", 1}, {"acc_name", "ساير حسابها"}});
    P = detail({{"det_num", 10}, {"det_name", "اشخاص"}, {"det_childrendigitcount", 2}});
    p1 = detail({{"det_parentkey", P}, {"det_num", 1}, {"det_name", "p1"}});
    p2 = detail({{"det_parentkey", P}, {"det_num", 2}, {"det_name", "p2"}});
    Q = detail({{"det_num", 20}, {"det_name", "پروژه"}, {"det_childrendigitcount", 2}});
    q1 = detail({{"det_parentkey", Q}, {"det_num", 1}, {"det_name", "q1"}});
    R = detail({{"det_num", 30}, {"det_name", "R"}});
    // date, kind, then the lines: account, debit, credit, details 1 to 5
    struct Art {
      const char* date;
      int kind;
      std::vector<std::tuple<int, int, int, std::array<int, 5>>> lines;
    } arts[] = {
        {"2024-01-01", 1, {{cash, 7, 0, {R, 0, 0, 0, 0}}, {bank, 0, 7, {0, R, 0, 0, 0}}}},  // R: opening only
        {"2024-02-10", 0, {{cash, 100, 0, {p1, q1, p1, 0, 0}}, {bank, 0, 100, {p2, 0, 0, 0, 0}}}},
        {"2024-03-15", 0, {{cash, 40, 0, {0, p2, q1, 0, 0}}, {bank, 0, 40, {q1, 0, 0, p1, 0}}}},
        {"2024-03-20", 0, {{cash, 25, 0, {p1, p1, p1, 0, 0}}, {bank, 0, 25, {0, 0, p2, 0, q1}}}},
        {"2024-03-22", 0, {{other, 3, 0, {p2, 0, 0, 0, 0}}, {cash, 0, 3, {p2, q1, 0, 0, 0}}}},
        {"2024-05-01", 0, {{cash, 5, 0, {0, q1, 0, 0, 0}}, {bank, 0, 5, {p1, 0, 0, 0, 0}}}},
    };
    int num = 0;
    for (const Art& a : arts) {
      ++num;
      conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, "
                                   "art_OwnerSW, art_Kind, art_Desc) values (?, ?, '%1 00:00:00.000', 1, 1, 0, ?, 'x')")
                        .arg(QString::fromLatin1(a.date)),
                    {DbValue(num), DbValue(num), DbValue(a.kind)});
      const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
      int order = 0;
      for (const auto& [acc, deb, cre, dets] : a.lines) {
        QVector<DbValue> values{DbValue(art), DbValue(++order * 1024), DbValue(acc), DbValue(int64_t(deb) * 10000),
                                DbValue(int64_t(cre) * 10000)};
        for (int d : dets)
          values << (d ? DbValue(d) : DbValue());
        conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, "
                                     "tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key, tr_Desc) values "
                                     "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'x')"),
                      values);
        books.push_back({QString::fromLatin1(a.date), a.kind, acc, int64_t(deb) * 10000, int64_t(cre) * 10000, dets});
      }
    }
    codes = {{p1, QStringLiteral("1001")},
             {p2, QStringLiteral("1002")},
             {q1, QStringLiteral("2001")},
             {R, QStringLiteral("30")}};
  }
  // Every module's vouchers in every state and kind, all departments.
  void chooseAll(TArtParams& p) {
    for (int sw = 0; sw < ArtSWSlotCount; ++sw) {
      p.SWParams(sw).StateSet = sw == 0 ? 15 : 0;
      p.SWParams(sw).KindSet = ArtKindAll;
    }
    p.AllDepts = true;
  }
  // The independent sums per detail code: each line once for every
  // distinct detail among the chosen numbers, when `keep` takes it.
  template <class Keep>
  std::map<QString, Sums> expected(int mask, Keep keep) const {
    std::map<QString, Sums> sums;
    for (const Line& l : books) {
      if (!keep(l))
        continue;
      std::set<int> dets;
      for (int n = 0; n < 5; ++n)
        if ((mask & (1 << n)) && l.dets[size_t(n)])
          dets.insert(l.dets[size_t(n)]);
      for (int d : dets) {
        Sums& s = sums[codes.at(d)];
        s.deb += l.deb;
        s.cre += l.cre;
      }
    }
    return sums;
  }

  std::vector<Line> books;
  std::map<int, QString> codes;
  int group2 = 0, other = 0, P = 0, p1 = 0, p2 = 0, Q = 0, q1 = 0, R = 0;
};
