// The books of the analyses by receipt and payment instruments: an account
// (301) whose lines refer to five instruments of several types, kinds,
// detail accounts and waiting days, in several due dates, lines without an
// instrument, and another account's line of one of them; with parameter
// objects of an account's analyses whose master is that account.
#pragma once

#include "LedgerReportFixture.h"
#include "accounting/ledgers/ui/CFCDocAnalysisDD_DM.h"
#include "accounting/ledgers/ui/DocAnalysis.h"
#include "core/DataSetDef.h"
#include "platform/db/DbConnection.h"
#include "server/TransesBySW.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// An account's analysis: the account is the master, bound as a number.
class TProbeDocParams : public TDocAnalysisParams {
 public:
  TProbeDocParams(TDataDef* dd = nullptr, TDataSetDef* docs = nullptr)
      : TDocAnalysisParams(dd, docs, false, 0, 0) {}
  std::unique_ptr<TBaseMstParams> CreateMasterParams() override { return std::make_unique<TMstAccParams>(); }
  void AdjustJoinMask(int&) override {}
};

class TProbeTransDocParams : public TTransDocAnalysisParams {
 public:
  TProbeTransDocParams(TDataDef* dd = nullptr, TDataSetDef* lines = nullptr)
      : TTransDocAnalysisParams(dd, lines, false, 0, 0) {}
  std::unique_ptr<TBaseMstParams> CreateMstParams() override { return std::make_unique<TMstAccParams>(); }
};

// A document row: instrument label ("" for none), due state, row kind,
// debit and credit in whole units.
using TDocRow = std::tuple<std::string, int, int, qint64, qint64>;

}  // namespace

class DocAnalysisTest : public LedgerReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterCFCDocAnalysisDDModule();
    LedgerReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    conn->beginTransaction();
    acc = addAcc(QStringLiteral("301"), 1, 0, QStringLiteral("اسناد دريافتني"));
    other = addAcc(QStringLiteral("302"), 1, 0, QStringLiteral("ساير"));
    // label, type, kind, number, detail, waiting days
    addDoc("A", 0, 1, "101", Dets["1001"], -1);
    addDoc("B", 1, 3, "102", 0, -1);
    addDoc("C", 0, 1, "103", Dets["1002"], -1);
    addDoc("D", 0, 1, "104", Dets["1001"], 30);
    addDoc("E", 0, 2, "105", 0, -1);
    const int art = addArt("DA", 50, 50, EncodeDate(2024, 4, 10), D1, 0, 2, 0);
    // instrument, due date (0: none), debit, credit
    addLine(art, acc, "A", EncodeDate(2024, 5, 1), 100, 0);
    addLine(art, acc, "A", EncodeDate(2024, 5, 1), 0, 40);
    addLine(art, acc, "A", 0, 5, 0);
    addLine(art, acc, "B", EncodeDate(2024, 6, 1), 50, 0);
    addLine(art, acc, "B", EncodeDate(2024, 6, 1), 0, 50);
    addLine(art, acc, "E", EncodeDate(2024, 6, 10), 10, 0);
    addLine(art, acc, "E", EncodeDate(2024, 6, 10), 0, 10);
    addLine(art, acc, "C", EncodeDate(2024, 8, 1), 70, 0);
    addLine(art, acc, "D", EncodeDate(2024, 7, 20), 30, 0);
    addLine(art, acc, "", EncodeDate(2024, 5, 15), 20, 0);
    addLine(art, acc, "", 0, 0, 15);
    // Another account's line of the same instrument counts nowhere here.
    addLine(art, other, "A", EncodeDate(2024, 5, 1), 999, 0);
    conn->commit();
  }

  void addDoc(const char* label, int type, int kind, const char* num, int det, int waitDays) {
    // The days to cash are always stored; -1 leaves the table's default.
    Docs[label] = insertKey(QStringLiteral("insert into _CFCDocs (cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_DetKey, "
                                           "cfcd_Date, cfcd_WaitDays) values (?, ?, ?, ?, ?, ?)"),
                            {type, kind, QString::fromLatin1(num).toInt(), det ? DbValue(det) : DbValue(),
                             DbValue::fromDateTime(EncodeDate(2024, 1, 1)), DbValue(waitDays >= 0 ? waitDays : 0)},
                            "cfcd_Key", "_CFCDocs");
    DocLabels[Docs[label]] = label;
  }
  // Each line takes the next order, as the voucher editor numbers them: the
  // reports break their ties by the line's order, never by the storage's.
  void addLine(int art, int account, const char* doc, TDateTime due, qint64 deb, qint64 cre) {
    lineOrder += 1024;
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_OwnerSW, tr_TotalState, tr_Order, "
                                 "tr_Deb, tr_Cre, tr_DueDate, tr_CFCDocKey) values (?, ?, 0, 0, ?, ?, ?, ?, ?)"),
                  {art, account, lineOrder, DbValue(Currency::fromRaw(deb * 10000)), DbValue(Currency::fromRaw(cre * 10000)),
                   due > 0 ? DbValue::fromDateTime(due) : DbValue(), *doc ? DbValue(Docs.at(doc)) : DbValue()});
  }

  // The voucher choice that takes the books' current year, every module,
  // kind, state and department.
  void chooseYear(TArtParams& a) {
    a.PeriodKind = 4;
    a.FromDate = FY1403();
    a.ToDate = FY1404() - 1;
    a.AllDepts = true;
  }

  QString run(QString sql) {
    sql.replace(QStringLiteral(":acc_Key"), QString::number(acc));
    return conn->dialect().translate(sql, {}, TransesBySWFunctions(*conn));
  }

  std::vector<TDocRow> docRows(TProbeDocParams& p) {
    auto* docs = Create<TDataSetDef>(holder());
    p.MasterParams().MstKey = acc;
    p.SetDetailTableSQL(docs);
    std::vector<TDocRow> rows;
    auto cur = conn->query(run(QStringLiteral("select tr_EffDocKey, cfcd_DueState, cfcd_LineKind, cfcd_Deb, "
                                              "cfcd_Cre from ") +
                               docs->TableSQL));
    while (cur->next())
      rows.emplace_back(cur->value(0).isNull() ? std::string() : DocLabels.at(cur->value(0).toInt()),
                        cur->value(1).toInt(), cur->value(2).toInt(), cur->value(3).toInt64() / 10000,
                        cur->value(4).toInt64() / 10000);
    std::sort(rows.begin(), rows.end());
    return rows;
  }

  TComponent* holder() {
    if (!holder_)
      holder_ = Create<TComponent>(nullptr);
    return holder_;
  }
  void TearDown() override {
    if (holder_)
      holder_->Free();
    LedgerReportTest::TearDown();
  }

  int acc = 0, other = 0, lineOrder = 0;
  std::map<std::string, int> Docs;
  std::map<int, std::string> DocLabels;
  TComponent* holder_ = nullptr;
};

