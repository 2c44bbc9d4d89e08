// The client calculators of the analyses by receipt and payment
// instruments: the groups of lines by instrument and due state with their
// sum, remainder and compensating rows, and the subtotals of instrument rows
// per instrument detail account. Whatever they insert, every column adds up
// to the real rows.
#include "accounting/ledgers/ui/DocAnalysis.h"
#include "accounting/ledgers/ui/DocAnalysisCalcers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "ui/framework/MstParams.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// Feeds hand-filled in-memory datasets to the two calculators and compares every row they leave
// behind, with no connection, server or screen involved. TLines and TDocs each define the columns
// a calculator works on; a test adds rows in report order, runs the calculator over that same
// dataset, then walks it from the first row. The parameter subclasses pass null definitions to
// their bases and supply account parameters as the master. Rows have to be added before the run,
// because the calculators insert theirs in place and the one for instrument rows leaves its
// datasets read-only.
class TCalcTransDocParams : public TTransDocAnalysisParams {
 public:
  TCalcTransDocParams() : TTransDocAnalysisParams(nullptr, nullptr, false, 0, 0) {}
  std::unique_ptr<TBaseMstParams> CreateMstParams() override { return std::make_unique<TMstAccParams>(); }
};

// The counterpart for instrument rows. Its base names the factory CreateMasterParams, where the
// base of the class above says CreateMstParams; the override keyword turns a mix-up into a compile
// error.
class TCalcDocParams : public TDocAnalysisParams {
 public:
  TCalcDocParams() : TDocAnalysisParams(nullptr, nullptr, false, 0, 0) {}
  std::unique_ptr<TBaseMstParams> CreateMasterParams() override { return std::make_unique<TMstAccParams>(); }
  // The mask comes in by reference, so an empty body hands it back unchanged.
  void AdjustJoinMask(int&) override {}
};

// The raw value counts ten-thousandths: units(5) holds 50000. unitsOf divides by the same factor,
// so whole amounts survive the round trip.
Currency units(qint64 n) { return Currency::fromRaw(n * 10000); }
// Null reads as 0, so a comparison through this function can't tell the two apart; where that
// matters, a test asks IsNull itself.
qint64 unitsOf(TField* f) { return f->IsNull() ? 0 : f->AsCurrency().raw() / 10000; }
std::string text(TField* f) { return f->IsNull() ? std::string() : f->AsString().toStdString(); }

// Lines of one master as the server returns them: instrument key (0 none),
// instrument number, due state, debit, credit, voucher number.
struct TLines {
  TClientDataSet ds;
  TLines() {
    // The definitions have to be complete before CreateDataSet, which builds the empty table from
    // them.
    auto& d = ds.FieldDefs();
    for (const char* n : {"tr_CFCDocKey", "tr_DueState", "art_NumInDept", "art_CalcNum", "cfcd_RepOrder", "tr_LineKind"})
      d.Add(QString::fromLatin1(n), TFieldType::ftInteger);
    for (const char* n : {"tr_Deb", "tr_Cre"})
      d.Add(QString::fromLatin1(n), TFieldType::ftBCD);
    for (const char* n : {"cfcd_Num", "tr_Desc", "tr_OtherDesc"})
      d.Add(QString::fromLatin1(n), TFieldType::ftWideString, 200);
    ds.CreateDataSet();
  }
  void add(int doc, const char* num, int state, qint64 deb, qint64 cre, int artNum = 7) {
    ds.Append();
    // Instrument 0 leaves the key null instead of storing 0, and an empty number is likewise left
    // null, which is how a line without an instrument looks.
    if (doc)
      ds.FieldByName(QStringLiteral("tr_CFCDocKey"))->SetAsInteger(doc);
    if (*num)
      ds.FieldByName(QStringLiteral("cfcd_Num"))->SetAsString(QString::fromLatin1(num));
    ds.FieldByName(QStringLiteral("tr_DueState"))->SetAsInteger(state);
    ds.FieldByName(QStringLiteral("tr_Deb"))->SetAsCurrency(units(deb));
    ds.FieldByName(QStringLiteral("tr_Cre"))->SetAsCurrency(units(cre));
    ds.FieldByName(QStringLiteral("art_NumInDept"))->SetAsInteger(artNum);
    ds.Post();
  }
  // kind, description, debit, credit, in the calculator's order.
  std::vector<std::tuple<int, std::string, qint64, qint64>> rows() {
    // Walking the rows moves the dataset's own cursor and leaves it at the end, so a test has to
    // call First or Last before it reads single fields afterwards.
    std::vector<std::tuple<int, std::string, qint64, qint64>> out;
    for (ds.First(); !ds.Eof(); ds.Next())
      out.emplace_back(ds.FieldByName(QStringLiteral("tr_LineKind"))->AsInteger(),
                       text(ds.FieldByName(QStringLiteral("tr_Desc"))), unitsOf(ds.FieldByName(QStringLiteral("tr_Deb"))),
                       unitsOf(ds.FieldByName(QStringLiteral("tr_Cre"))));
    return out;
  }
};

std::string bytes(const char* s) { return std::string(s); }
// Builds the expected caption of a sum row: the text of the due state, a dash, then the
// instrument's number or the words for none. The state is used directly as an index into
// SDueStateSums.
std::string sumOf(int state, const char* doc) {
  return bytes(SDueStateSums[state]) + " - " +
         (*doc ? QString::fromUtf8(SDocNum).arg(QString::fromLatin1(doc)).toStdString() : bytes(SNoDoc));
}
const std::string kRemain = SRemainRow;

}  // namespace

// A group ends when the due state or the instrument changes. The sum row repeats the group's
// totals, the remainder row puts the difference on the larger side, and the compensating row
// negates both added together. For 100 and 40 that is 100/40, then 60/0, then -160/-40, so the
// three rows cancel out in each column.
TEST(TransDocAnalysisCalcer, EachInstrumentAndDueStateClosesWithThreeRows) {
  TLines t;
  // The input is already in report order: by due state, and within a state the line without an
  // instrument first.
  t.add(0, "", 0, 0, 15);
  t.add(3, "101", 0, 5, 0);
  t.add(0, "", 2, 20, 0);
  t.add(3, "101", 2, 100, 0);
  t.add(3, "101", 2, 0, 40);
  t.add(4, "102", 2, 50, 50);
  TCalcTransDocParams p;
  TTransDocAnalysisCalcer c(nullptr, &t.ds, p);
  c.Run();
  using R = std::tuple<int, std::string, qint64, qint64>;
  const std::vector<R> want = {
      {0, "", 0, 15},
      {tdlSum, sumOf(0, ""), 0, 15},
      {tdlRemain, kRemain, 0, 15},
      {tdlComp, "", 0, -30},
      // The instrument of due state 0 is a group of its own.
      {0, "", 5, 0},
      {tdlSum, sumOf(0, "101"), 5, 0},
      {tdlRemain, kRemain, 5, 0},
      {tdlComp, "", -10, 0},
      {0, "", 20, 0},
      {tdlSum, sumOf(2, ""), 20, 0},
      {tdlRemain, kRemain, 20, 0},
      {tdlComp, "", -40, 0},
      // One instrument in due state 2: its two lines, then the rows.
      {0, "", 100, 0},
      {0, "", 0, 40},
      {tdlSum, sumOf(2, "101"), 100, 40},
      {tdlRemain, kRemain, 60, 0},
      {tdlComp, "", -160, -40},
      // Equal sides: a remainder of 0 on both.
      {0, "", 50, 50},
      {tdlSum, sumOf(2, "102"), 50, 50},
      {tdlRemain, kRemain, 0, 0},
      {tdlComp, "", -50, -50},
  };
  EXPECT_EQ(t.rows(), want);
  // Adding up all rows, inserted ones included, must give the real lines alone: 5 + 20 + 100 + 50
  // = 175 debit and 15 + 40 + 50 = 105 credit.
  qint64 deb = 0, cre = 0;
  for (const R& r : t.rows()) {
    deb += std::get<2>(r);
    cre += std::get<3>(r);
  }
  EXPECT_EQ(deb, 175);
  EXPECT_EQ(cre, 105);
  // The real lines keep their numbers 5, 10, ... and their voucher number.
  t.ds.First();
  // Steps of five leave room for the three inserted rows after a real line. The sixth and last
  // line has 30, so its group rows take 31, 32 and the 33 checked below.
  EXPECT_EQ(t.ds.FieldByName(QStringLiteral("cfcd_RepOrder"))->AsInteger(), 5);
  // The fixture fills only art_NumInDept; the 7 found here was put into art_CalcNum by the
  // calculator.
  EXPECT_EQ(t.ds.FieldByName(QStringLiteral("art_CalcNum"))->AsInteger(), 7);
  t.ds.Last();
  EXPECT_EQ(t.ds.FieldByName(QStringLiteral("cfcd_RepOrder"))->AsInteger(), 33);
  EXPECT_EQ(t.ds.FieldByName(QStringLiteral("tr_OtherDesc"))->AsString(), QString());
}

TEST(TransDocAnalysisCalcer, OtherLanguageCaptionsAndEmptyResult) {
  TLines t;
  TCalcTransDocParams p;
  // With no lines there is no group to close, so not even a zero sum row may appear. The same
  // dataset is then reused with one line, which grows to four rows.
  TTransDocAnalysisCalcer(nullptr, &t.ds, p).Run();
  EXPECT_EQ(t.ds.RecordCount(), 0);
  t.add(9, "77", 3, 10, 0);
  TTransDocAnalysisCalcer(nullptr, &t.ds, p).Run();
  ASSERT_EQ(t.ds.RecordCount(), 4);
  t.ds.First();
  t.ds.Next();
  EXPECT_EQ(t.ds.FieldByName(QStringLiteral("tr_OtherDesc"))->AsString(),
            QStringLiteral("Sum of transactions not dued yet - document No. 77"));
  t.ds.Next();
  EXPECT_EQ(t.ds.FieldByName(QStringLiteral("tr_OtherDesc"))->AsString(), QStringLiteral("Balance (Remain)"));
}

// A list cut at the read limit: the group rows carry the server's sums of
// the whole group, not the sums of the lines that were read.
TEST(TransDocAnalysisCalcer, GroupRowsOfACutListTakeTheServersSums) {
  TLines t;
  t.add(3, "101", 2, 100, 0);
  t.add(3, "101", 2, 0, 40);
  TCalcTransDocParams p;
  // The key is the instrument key followed by the due state, here instrument 3 in state 2. The
  // debit of 500 differs on purpose from the 100 that was read, while the credit agrees.
  const TDocGroupSums sums = {{{3, 2}, {units(500), units(40)}}};
  TTransDocAnalysisCalcer c(nullptr, &t.ds, p);
  // The calculator gets a pointer, so the map has to outlive Run.
  c.GroupSums = &sums;
  c.Run();
  const auto rows = t.rows();
  ASSERT_EQ(rows.size(), 5u);
  // The sum shows the server's 500, the remainder 500 - 40 = 460, and the compensating row -(500 +
  // 460) = -960. The inserted rows still cancel out, so the debit column adds up to the 100 that
  // was read.
  EXPECT_EQ(std::get<2>(rows[2]), 500);
  EXPECT_EQ(std::get<2>(rows[3]), 460);
  EXPECT_EQ(std::get<2>(rows[4]), -960);
  EXPECT_EQ(std::get<3>(rows[4]), -40);
}

namespace {

// Document rows of one master: row kind, due state, detail code and name,
// debit, credit.
struct TDocs {
  TClientDataSet master, ds;
  TDocs() {
    master.FieldDefs().Add(QStringLiteral("acc_Key"), TFieldType::ftInteger);
    master.CreateDataSet();
    // Run takes the master dataset too, so it gets one row to stand on.
    master.AppendRecord({1});
    auto& d = ds.FieldDefs();
    for (const char* n : {"cfcd_LineKind", "cfcd_DueState", "cfcd_RepOrder"})
      d.Add(QString::fromLatin1(n), TFieldType::ftInteger);
    for (const char* n : {"cfcd_Deb", "cfcd_Cre", "cfcd_RemDeb", "cfcd_RemCre", "cfcd_RemDebPos", "cfcd_RemCrePos"})
      d.Add(QString::fromLatin1(n), TFieldType::ftBCD);
    for (const char* n : {"cfcd_DetCode", "cfcd_DetName", "cfccb_Desc"})
      d.Add(QString::fromLatin1(n), TFieldType::ftWideString, 200);
    ds.CreateDataSet();
  }
  void add(int kind, int state, const char* code, qint64 deb, qint64 cre) {
    ds.Append();
    ds.FieldByName(QStringLiteral("cfcd_LineKind"))->SetAsInteger(kind);
    ds.FieldByName(QStringLiteral("cfcd_DueState"))->SetAsInteger(state);
    // An empty code leaves both detail fields null; such instruments form a group of their own,
    // captioned as having no detail account.
    if (*code) {
      ds.FieldByName(QStringLiteral("cfcd_DetCode"))->SetAsString(QString::fromLatin1(code));
      ds.FieldByName(QStringLiteral("cfcd_DetName"))->SetAsString(QStringLiteral("نام ") + QString::fromLatin1(code));
    }
    ds.FieldByName(QStringLiteral("cfcd_Deb"))->SetAsCurrency(units(deb));
    ds.FieldByName(QStringLiteral("cfcd_Cre"))->SetAsCurrency(units(cre));
    ds.Post();
  }
};

}  // namespace

// Only drkDoc rows are grouped, by due state and detail; state totals and the row without an
// instrument pass through untouched. For detail 1001 in state 2, 100 + 30 = 130 debit and 40
// credit leave a remainder of 90, and the row after it negates all three figures.
TEST(GroupByDocDetCalcer, InstrumentRowsSubtotalledPerDueStateAndDetail) {
  TDocs t;
  t.add(drkStateSum, 0, "", 5, 15);
  t.add(drkNoDoc, 2, "", 20, 0);
  t.add(drkDoc, 2, "1001", 100, 40);
  t.add(drkDoc, 2, "1001", 30, 0);
  t.add(drkDoc, 2, "", 10, 10);
  t.add(drkDoc, 3, "1001", 70, 0);
  t.add(drkStateSum, 3, "", 1, 1);
  TCalcDocParams p;
  TGroupByDocDetCalcer::Run(p, &t.master, nullptr, &t.ds);
  // Run leaves both datasets read-only, the master as well as the rows it has just extended.
  EXPECT_TRUE(t.ds.ReadOnly);
  EXPECT_TRUE(t.master.ReadOnly);
  struct R {
    int kind;
    std::string caption;
    qint64 deb, cre, remDeb, remCre;
    // Tells an absent remainder from an amount: real rows and balanced groups must hold null here,
    // not a stored 0.
    bool remNull;
  };
  const std::string sum2 = "جمع مدارك " + bytes(SDueStateNames[2]);
  const std::string sum3 = "جمع مدارك " + bytes(SDueStateNames[3]);
  const std::vector<R> want = {
      {drkStateSum, "", 5, 15, 0, 0, true},
      {drkNoDoc, "", 20, 0, 0, 0, true},
      {drkDoc, "", 100, 40, 0, 0, true},
      {drkDoc, "", 30, 0, 0, 0, true},
      {drkDetSum, sum2 + " تفصيلي 1001  نام 1001", 130, 40, 90, 0, false},
      {drkDetComp, "", -130, -40, -90, 0, false},
      // Debit equals credit: no remainder on either side.
      {drkDoc, "", 10, 10, 0, 0, true},
      {drkDetSum, sum2 + " فاقد تفصيلي", 10, 10, 0, 0, true},
      {drkDetComp, "", -10, -10, 0, 0, true},
      // The same detail in another due state is a group of its own, closed
      // before the total row of the state.
      {drkDoc, "", 70, 0, 0, 0, true},
      {drkDetSum, sum3 + " تفصيلي 1001  نام 1001", 70, 0, 70, 0, false},
      {drkDetComp, "", -70, 0, -70, 0, false},
      {drkStateSum, "", 1, 1, 0, 0, true},
  };
  ASSERT_EQ(t.ds.RecordCount(), int(want.size()));
  qint64 deb = 0;
  int i = 0;
  for (t.ds.First(); !t.ds.Eof(); t.ds.Next(), ++i) {
    SCOPED_TRACE(i);
    const R& w = want[size_t(i)];
    EXPECT_EQ(t.ds.FieldByName(QStringLiteral("cfcd_LineKind"))->AsInteger(), w.kind);
    EXPECT_EQ(text(t.ds.FieldByName(QStringLiteral("cfccb_Desc"))), w.caption);
    EXPECT_EQ(unitsOf(t.ds.FieldByName(QStringLiteral("cfcd_Deb"))), w.deb);
    EXPECT_EQ(unitsOf(t.ds.FieldByName(QStringLiteral("cfcd_Cre"))), w.cre);
    EXPECT_EQ(t.ds.FieldByName(QStringLiteral("cfcd_RemDeb"))->IsNull(), w.remNull && w.remDeb == 0);
    EXPECT_EQ(unitsOf(t.ds.FieldByName(QStringLiteral("cfcd_RemDeb"))), w.remDeb);
    // This picks the two inserted kinds by their order in the enumeration. Their cfcd_RemDebPos
    // carries the signed difference, 130 - 40 = 90 on the subtotal and -90 on its compensating
    // row, and their due state stays null.
    if (w.kind >= drkDetSum) {
      EXPECT_EQ(unitsOf(t.ds.FieldByName(QStringLiteral("cfcd_RemDebPos"))), w.deb - w.cre);
      EXPECT_TRUE(t.ds.FieldByName(QStringLiteral("cfcd_DueState"))->IsNull());
    }
    deb += unitsOf(t.ds.FieldByName(QStringLiteral("cfcd_Deb")));
  }
  // Only the seven rows added above count, 236 in all: each subtotal is cancelled by the
  // compensating row behind it.
  EXPECT_EQ(deb, 5 + 20 + 100 + 30 + 10 + 70 + 1);
}

// The master has its one record but no document rows. Nothing is inserted, yet the dataset still
// ends up read-only.
TEST(GroupByDocDetCalcer, MasterWithoutRowsGetsNothing) {
  TDocs t;
  TCalcDocParams p;
  TGroupByDocDetCalcer::Run(p, &t.master, nullptr, &t.ds);
  EXPECT_EQ(t.ds.RecordCount(), 0);
  EXPECT_TRUE(t.ds.ReadOnly);
}

TEST(DocAnalysisTexts, CaptionsAndTitles) {
  EXPECT_EQ(DocNumText(QString(), false), QString::fromUtf8(SNoDoc));
  // The number "0" counts as no instrument, just like a null string. The second argument switches
  // to the English wording.
  EXPECT_EQ(DocNumText(QStringLiteral("0"), true), QStringLiteral("with no document"));
  EXPECT_EQ(DocNumText(QStringLiteral("12"), true), QStringLiteral("document No. 12"));
  EXPECT_EQ(DocNumText(QStringLiteral("12"), false), QStringLiteral("مدرك شماره 12"));
  // The caption is passed by reference and an instrument row must leave it alone, so it starts
  // with a text that would show any change.
  QString s = QStringLiteral("keep");
  TDocAnalysisParams::SumRowCaption(drkDoc, 1, s);
  EXPECT_EQ(s, QStringLiteral("keep"));
  TDocAnalysisParams::SumRowCaption(drkNoRem, 1, s);
  EXPECT_EQ(s, QStringLiteral("جمع عمليات سرسيد گذشته - فاقد مانده"));
  TDocAnalysisParams::SumRowCaption(drkStateSum, 3, s);
  EXPECT_EQ(s, QStringLiteral("جمع عمليات سررسيد آينده"));
  EXPECT_EQ(TDocAnalysisParams::DocTransTitle(QStringLiteral("9"), drkDoc), QStringLiteral("عمليات مدرك شماره 9"));
  EXPECT_EQ(TDocAnalysisParams::DocTransTitle(QStringLiteral("9"), drkNoDoc), QStringLiteral("عمليات فاقد مدرك"));
  // A state total stands for no single instrument, so it has no title for a list of lines.
  EXPECT_EQ(TDocAnalysisParams::DocTransTitle(QStringLiteral("9"), drkStateSum), QString());
}
