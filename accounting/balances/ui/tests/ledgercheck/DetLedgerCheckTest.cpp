// The four-column detail trial balance against Debian's `ledger`, on both
// backends, in process and over vivur-server: the test writes one posting
// per distinct (voucher line, detail) of the chosen detail numbers, the
// detail named by its code path, debits positive; ledger's remainders per
// detail and its debit and credit turnover totals must equal the report's.
#include "accounting/balances/ui/tests/DetReportsFixture.h"
#include "accounting/balances/ui/tests/LedgerBal.h"

#include <QFile>
#include <QStandardPaths>

namespace {

class DetLedgerCheck : public DetReportsBooks {
 protected:
  // The voucher lines as a journal of unbalanced (virtual) postings, one
  // per distinct detail among the detail numbers of `mask`.
  QString writeJournal(int mask) {
    std::map<int, QString> paths;
    auto d = conn->query(QStringLiteral(
        "select d.det_Key, d.det_Code, p.det_Code from _Dets d left join _Dets p on p.det_Key = d.det_ParentKey"));
    while (d->next())
      paths[d->value(0).toInt()] = d->value(2).isNull()
                                       ? d->value(1).toString()
                                       : d->value(2).toString() + QLatin1Char(':') + d->value(1).toString();
    auto c = conn->query(
        QStringLiteral("select tr_ArtKey, tr_Deb, tr_Cre, tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key "
                       "from _Transes order by tr_ArtKey, tr_Order"));
    QByteArray text;
    while (c->next()) {
      std::set<int> dets;
      for (int n = 0; n < 5; ++n)
        if ((mask & (1 << n)) && !c->value(3 + n).isNull())
          dets.insert(c->value(3 + n).toInt());
      if (dets.empty())
        continue;
      text += QStringLiteral("2024/03/10 voucher %1\n").arg(c->value(0).toInt()).toUtf8();
      const int64_t amount = c->value(1).toInt64() - c->value(2).toInt64();
      for (int det : dets)
        text += QStringLiteral("    (%1)    %2\n").arg(paths.at(det)).arg(amount).toUtf8();
    }
    const QString path = testkit::tempDir() + QStringLiteral("/details.ledger");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    return path;
  }
};

}  // namespace

TEST_P(DetLedgerCheck, TheDetailBalanceEqualsLedgersRemaindersAndTurnover) {
  VIVUR_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("ledger")).isEmpty(), "ledger");
  for (int mask : {7, 31}) {
    openDet(0, mask);
    const QString journal = writeJournal(mask);
    auto* leaves = detReport<TDRep4CDSFrame>(brkOperational, conds(2));
    const auto got = rows(leaves->DynCDS.get(), "det_Key", "det_Code");
    ASSERT_FALSE(got.empty());
    // Remainders of the details not balanced, by code path.
    std::map<QString, int64_t> remainders;
    int64_t deb = 0, cre = 0;
    for (const auto& [code, s] : got) {
      deb += s.deb;
      cre += s.cre;
      if (s.deb != s.cre)
        remainders[code.length() > 2 ? code.left(2) + QLatin1Char(':') + code : code] = s.deb - s.cre;
    }
    EXPECT_EQ(remainders, ledgerBal(journal, {QStringLiteral("--flat"), QStringLiteral("--no-total")})) << mask;
    // Turnover: the positive postings are the debits, the negative ones
    // the credits.
    EXPECT_EQ(deb, ledgerBal(journal, {QStringLiteral("--flat"), QStringLiteral("--limit"),
                                       QStringLiteral("amount > 0")})
                       .at(QString()))
        << mask;
    EXPECT_EQ(-cre, ledgerBal(journal, {QStringLiteral("--flat"), QStringLiteral("--limit"),
                                        QStringLiteral("amount < 0")})
                        .at(QString()))
        << mask;
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    detWindow->Free();
    detWindow = nullptr;
  }
}

VIVUR_ACC_ROADS(DetLedgerCheck);
