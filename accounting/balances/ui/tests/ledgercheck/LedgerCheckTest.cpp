// The four-column trial balances against Debian's `ledger`, on both
// backends, in process and over vivur-server: the test writes the books'
// voucher lines as a ledger journal (accounts named by their code path,
// debits positive), and ledger's own remainders per account and its debit
// and credit turnover totals must equal the report's.
#include "accounting/balances/ui/tests/BalanceBooks.h"
#include "accounting/balances/ui/tests/LedgerBal.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

class LedgerCheck : public BalanceBooksTest {
 protected:
  // The voucher lines as a journal, one transaction per voucher.
  QString writeJournal() {
    const QString path = testkit::tempDir() + QStringLiteral("/books.ledger");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    auto c =
        conn->query(QStringLiteral("select t.tr_ArtKey, p.acc_Code, a.acc_Code, t.tr_Deb, t.tr_Cre from _Transes t "
                                   "inner join _Accs a on a.acc_Key = t.tr_AccKey "
                                   "inner join _Accs p on p.acc_Key = a.acc_ParentKey "
                                   "order by t.tr_ArtKey, t.tr_Order"));
    int art = -1;
    QByteArray text;
    while (c->next()) {
      if (c->value(0).toInt() != art) {
        art = c->value(0).toInt();
        text += QStringLiteral("2024/03/10 voucher %1\n").arg(art).toUtf8();
      }
      const int64_t amount = c->value(3).toInt64() - c->value(4).toInt64();
      text +=
          QStringLiteral("    %1:%2    %3\n").arg(c->value(1).toString(), c->value(2).toString()).arg(amount).toUtf8();
    }
    f.write(text);
    return path;
  }
  // The report's remainders (debit positive) of the accounts not balanced,
  // by code or by code path under the two general accounts.
  static std::map<QString, int64_t> remainders(TAccBalRepFrame* f, bool withParent) {
    std::map<QString, int64_t> out;
    for (const auto& [code, a] : rows(f)) {
      if (a.remDeb == a.remCre)
        continue;  // ledger leaves balanced accounts out
      const QString parent = code.left(1);
      out[withParent ? parent + QLatin1Char(':') + code : code] = a.remDeb - a.remCre;
    }
    return out;
  }
};

}  // namespace

TEST_P(LedgerCheck, TheTrialBalancesEqualLedgersRemaindersAndTurnover) {
  VIVUR_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("ledger")).isEmpty(), "ledger");
  open(0);
  const QString journal = writeJournal();
  auto* leaves = report<TRep4CDSFrame>(brkOperational, conds(2));
  auto* general = report<TRep4CDSFrame>(brkGeneral, conds(2));
  const QStringList flat{QStringLiteral("--flat"), QStringLiteral("--no-total")};
  // Remainders: per operational account by its path, per general account
  // at depth 1.
  EXPECT_EQ(remainders(leaves, true), ledgerBal(journal, flat));
  EXPECT_EQ(remainders(general, false),
            ledgerBal(journal, {QStringLiteral("--depth"), QStringLiteral("1"), QStringLiteral("--no-total")}));
  // Turnover: the debit total is ledger's total of positive postings, the
  // credit total that of the negative ones, and the two are equal.
  for (TAccBalRepFrame* f : {leaves, general}) {
    int64_t deb = 0, cre = 0;
    for (const auto& [code, a] : rows(f)) {
      deb += a.deb;
      cre += a.cre;
    }
    const auto debits =
        ledgerBal(journal, {QStringLiteral("--flat"), QStringLiteral("--limit"), QStringLiteral("amount > 0")});
    const auto credits =
        ledgerBal(journal, {QStringLiteral("--flat"), QStringLiteral("--limit"), QStringLiteral("amount < 0")});
    // The total line has an empty account name.
    EXPECT_EQ(deb, debits.at(QString()));
    EXPECT_EQ(-cre, credits.at(QString()));
    EXPECT_EQ(deb, cre);
  }
}

VIVUR_ACC_ROADS(LedgerCheck);
