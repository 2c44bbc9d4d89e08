// The journal on both backends, in process and over HTTP, over balanced
// vouchers: each kind balances, kind 0 sums a voucher's lines per account
// with debit and credit apart, the accounts roll up by level kind, the
// opening and summary rows stand where the till-sum state puts them (on
// the first or the last page of a paged journal), the day journal has no
// voucher to open, the account command reads the row's account, and the
// dialog refuses a bad level.
#include "JrnlFixture.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/Jrnl.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/sheet/SheetCellRef.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/ui/DB.h"
#include "platform/ui/DesktopServices.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/GridToExcel.h"

#include <QJsonArray>
#include <QJsonObject>

#include <set>
#include <tuple>

class JrnlTest : public JrnlReportTest {
 protected:
  int send(unsigned msg) {
    TMessage m;
    m.Msg = msg;
    frame->WndProc(m);
    return int(m.Result);
  }
};

TEST_P(JrnlTest, EachKindBalancesOverBalancedVouchers) {
  for (int kind : {jkAggArt, jkAggDay, jkLines})
    for (int levelKind : {0, 1}) {
      open(kind, levelKind, 2);
      const auto [deb, cre] = sums(rows());
      EXPECT_EQ(deb, 145) << kind << "/" << levelKind;
      EXPECT_EQ(deb, cre) << kind << "/" << levelKind;
      EXPECT_EQ(frame->Totals().Deb.raw(), 145) << kind;
      EXPECT_EQ(frame->Totals().Cre.raw(), 145) << kind;
      frame->Free();
      frame = nullptr;
    }
}

TEST_P(JrnlTest, KindZeroSumsAVouchersLinesPerAccountWithDebitAndCreditApart) {
  open(jkAggArt, 0, 2);
  // A3's two credit lines on 101 are one row; no voucher has two debit or
  // two credit rows of one account.
  EXPECT_EQ(rows(), (std::vector<TJrnlRow>{
                        {"102", 50, 0}, {"2", 0, 50}, {"102", 70, 0}, {"101", 0, 70}, {"101", 25, 0}, {"2", 0, 25}}));
  std::set<std::tuple<int, int, int>> seen;
  TDynamicCDS* ds = frame->DynCDS.get();
  for (ds->First(); !ds->Eof(); ds->Next())
    EXPECT_TRUE(
        seen.insert({ds->GetFieldInt(QStringLiteral("tr_EffArtKey")), ds->GetFieldInt(QStringLiteral("tr_AccKeyEx")),
                     ds->GetFieldInt(QStringLiteral("oa_IsCre"))})
            .second);
}

TEST_P(JrnlTest, KindZeroSumsALineWithTheVoucherItCountsUnder) {
  // A line of A2 whose auxiliary voucher is A6 counts under A6 (the
  // accounting module's own vouchers are chosen): its debit on 101 joins
  // A6's own in one row, the credit that balances it joins A6's on 2.
  line("A6", "2", 0, 10);
  line("A2", "101", 10, 0);
  conn->execute(QStringLiteral("update _Transes set tr_AuxArtKey = ? where tr_Key = (select max(tr_Key) from _Transes)"),
                {Arts.at("A6")});
  for (int levelKind : {0, 1}) {
    open(jkAggArt, levelKind, 2);
    const QString acc = levelKind == 0 ? QStringLiteral("101") : QStringLiteral("1");
    const QString other = levelKind == 0 ? QStringLiteral("102") : QStringLiteral("1");
    EXPECT_EQ(rows(), (std::vector<TJrnlRow>{
                          {other, 50, 0}, {"2", 0, 50}, {other, 70, 0}, {acc, 0, 70}, {acc, 35, 0}, {"2", 0, 35}}))
        << levelKind;
    frame->Free();
    frame = nullptr;
  }
}

TEST_P(JrnlTest, LevelKindsRollTheAccountsUp) {
  struct Case {
    int kind, levelKind;
    std::vector<TJrnlRow> expected;
  };
  const std::vector<Case> cases = {
      // General accounts: 101 and 102 under 1, never under "1_".
      {jkAggArt, 1, {{"1", 50, 0}, {"2", 0, 50}, {"1", 70, 0}, {"1", 0, 70}, {"1", 25, 0}, {"2", 0, 25}}},
      {jkLines, 1, {{"1", 50, 0}, {"2", 0, 50}, {"1", 70, 0}, {"1", 0, 30}, {"1", 0, 40}, {"1", 25, 0}, {"2", 0, 25}}},
      {jkLines,
       0,
       {{"102", 50, 0}, {"2", 0, 50}, {"102", 70, 0}, {"101", 0, 30}, {"101", 0, 40}, {"101", 25, 0}, {"2", 0, 25}}},
  };
  for (const Case& c : cases) {
    open(c.kind, c.levelKind, 2);
    EXPECT_EQ(rows(), c.expected) << c.kind << "/" << c.levelKind;
    frame->Free();
    frame = nullptr;
  }
}

TEST_P(JrnlTest, OpeningAndSummaryRowsFollowTheTillSumState) {
  const std::vector<TJrnlRow> lines = {{"102", 50, 0}, {"2", 0, 50},   {"102", 70, 0},
                                       {"101", 0, 70}, {"101", 25, 0}, {"2", 0, 25}};
  struct Case {
    int state;
    TDateTime stDate, from;
    std::vector<TJrnlRow> head, tail;
    qint64 footer;
  };
  const std::vector<Case> cases = {
      {0, 0, EncodeDate(2024, 4, 1), {{"-2", 5300, 5300}, {"-4", 0, 0}}, {}, 5445},
      {1, 0, EncodeDate(2024, 4, 1), {}, {{"-4", -145, -145}, {"-2", 5300, 5300}, {"-3", 145, 145}}, 5445},
      {2, 0, EncodeDate(2024, 4, 1), {}, {}, 145},
      // From a start date only A1 is before the range.
      {0, EncodeDate(2024, 1, 1), EncodeDate(2024, 4, 1), {{"-2", 300, 300}, {"-4", 0, 0}}, {}, 445},
      // Nothing before the range: no rows whatever the state.
      {0, 0, EncodeDate(2023, 1, 1), {}, {}, -1},
      {1, 0, EncodeDate(2023, 1, 1), {}, {}, -1},
  };
  for (const Case& c : cases) {
    open(jkAggArt, 0, c.state, 0, c.stDate, c.from);
    std::vector<TJrnlRow> got = rows();
    if (c.footer < 0) {
      for (const TJrnlRow& r : got)
        EXPECT_FALSE(r.acc.startsWith('-')) << c.state;
      EXPECT_TRUE(frame->OpeningSums().IsZero());
    } else {
      std::vector<TJrnlRow> expected = c.head;
      expected.insert(expected.end(), lines.begin(), lines.end());
      expected.insert(expected.end(), c.tail.begin(), c.tail.end());
      EXPECT_EQ(got, expected) << c.state;
      // The column sums and the footers: the opening plus the range.
      EXPECT_EQ(sums(got).first, c.footer) << c.state;
      EXPECT_EQ(frame->FooterSums().Deb.raw(), c.footer) << c.state;
      EXPECT_EQ(frame->FooterSums().Cre.raw(), c.footer) << c.state;
    }
    frame->Free();
    frame = nullptr;
  }
}

TEST_P(JrnlTest, TheOpeningRowCarriesItsCaptions) {
  open(jkAggArt, 0, 0, 0, EncodeDate(2024, 1, 1));
  TDynamicCDS* ds = frame->DynCDS.get();
  ds->First();
  EXPECT_EQ(ds->GetFieldInt(QStringLiteral("tr_AccKeyEx")), JrnlOpeningRow);
  EXPECT_TRUE(ds->GetFieldStr(QStringLiteral("tr_AccName")).startsWith(QString::fromUtf8("جمع عمليات از ")));
  EXPECT_TRUE(
      ds->GetFieldStr(QStringLiteral("tr_AccOtherName")).startsWith(QStringLiteral("Sum of transactions from ")));
}

TEST_P(JrnlTest, APagedJournalPutsTheOpeningOnTheFirstPageAndTheSummaryAfterTheLastRow) {
  // Two rows a page: three pages of lines.
  open(jkAggArt, 0, 0, 2);
  EXPECT_EQ(rows(), (std::vector<TJrnlRow>{{"-2", 5300, 5300}, {"-4", 0, 0}, {"102", 50, 0}, {"2", 0, 50}}));
  frame->DynCDS->GotoPage(3);
  EXPECT_EQ(rows(), (std::vector<TJrnlRow>{{"101", 25, 0}, {"2", 0, 25}}));
  EXPECT_EQ(frame->FooterSums().Deb.raw(), 5445);
  frame->Free();
  frame = nullptr;

  open(jkAggArt, 0, 1, 2);
  EXPECT_EQ(rows(), (std::vector<TJrnlRow>{{"102", 50, 0}, {"2", 0, 50}}));
  frame->DynCDS->GotoPage(3);
  EXPECT_EQ(rows(), (std::vector<TJrnlRow>{
                        {"101", 25, 0}, {"2", 0, 25}, {"-4", -145, -145}, {"-2", 5300, 5300}, {"-3", 145, 145}}));
  // The totals are the server's over every page, not the page's.
  EXPECT_EQ(frame->Totals().Deb.raw(), 145);
  EXPECT_EQ(frame->FooterSums().Cre.raw(), 5445);
}

TEST_P(JrnlTest, TheDayJournalHasNoVoucherToOpen) {
  open(jkAggDay, 0, 2);
  ASSERT_NE(frame->btn_View, nullptr);
  EXPECT_FALSE(frame->btn_View->Visible());
  frame->DynCDS->First();
  frame->btn_ViewClick(frame);  // does nothing
  EXPECT_EQ(frame->DynCDS->FindField(QStringLiteral("tr_EffArtKey")), nullptr);
  frame->Free();
  frame = nullptr;
  open(jkAggArt, 0, 2);
  EXPECT_TRUE(frame->btn_View->Visible());
}

TEST_P(JrnlTest, TheAccountCommandReadsTheRowsAccount) {
  open(jkAggArt, 0, 0);
  frame->DynCDS->First();
  EXPECT_EQ(send(tmmAskAccKey), JrnlOpeningRow);
  frame->DynCDS->Next();
  frame->DynCDS->Next();
  EXPECT_EQ(send(tmmAskAccKey), Accs.at(QStringLiteral("102")));
}

TEST_P(JrnlTest, TheDialogRefusesABadLevelAndAMissingForm) {
  auto* dlg = Create<TJrnlDlg>(nullptr);
  TArtParams p;
  rangeParams(p);
  TJ_StatusRec rec;
  rec.LevelKind = 2;
  struct Case {
    int level;
    const char* error;
  };
  for (const Case& c : {Case{0, SJrnlBadLevel}, Case{21, SJrnlBadLevel}, Case{1, nullptr}, Case{20, nullptr}}) {
    rec.Level = c.level;
    dlg->Load(rec, 0, -1, p);
    try {
      dlg->ContentFrame->Check();
      EXPECT_EQ(c.error, nullptr) << c.level;
    } catch (const Exception& e) {
      ASSERT_NE(c.error, nullptr) << c.level;
      EXPECT_EQ(e.Message, QString::fromUtf8(c.error));
    }
  }
  // The level only counts for the accounts of one level.
  rec.LevelKind = 1;
  rec.Level = 0;
  dlg->Load(rec, 0, -1, p);
  EXPECT_NO_THROW(dlg->ContentFrame->Check());
  EXPECT_FALSE(dlg->ContentFrame->edt_Level->Enabled());
  // The choice comes back as it went in.
  rec = TJ_StatusRec{2, 3, false, 1, EncodeDate(2024, 1, 1)};
  dlg->Load(rec, 2, -1, p);
  TJ_StatusRec back;
  int kind = 0, form = -1;
  TArtParams p2;
  dlg->Save(back, kind, form, p2);
  EXPECT_EQ(std::tie(back.LevelKind, back.Level, back.IncludePrevLeaves, back.TillSumState),
            std::make_tuple(2, 3, false, 1));
  EXPECT_EQ(back.TillSumStDate, EncodeDate(2024, 1, 1));
  EXPECT_EQ(kind, 2);
  dlg->Free();
}

TEST_P(JrnlTest, TheSpreadsheetLeavesTheBlankRowOutAndColoursTheSums) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  QStringList files;
  SetExcelExportFolder(testkit::tempDir());
  SetOpenUrlHook([&files](const QUrl& url) {
    files << url.toLocalFile();
    return true;
  });
  open(jkAggArt, 0, 1);
  // A grid of the account's code and the amounts over the journal's rows.
  auto* form = Create<TForm>(nullptr);
  auto* src = Create<TDataSource>(form);
  src->SetDataSet(frame->DynCDS.get());
  auto* grid = Create<TZfdDBGrid>(form);
  grid->SetParent(form);
  grid->SetDataSetDef(frame->MainDSD);
  for (const char* name : {"tr_AccCode", "bal_Deb", "bal_Cre"}) {
    auto* c = static_cast<TZfdColumn*>(grid->Columns()->Add());
    c->SetFieldName(QString::fromLatin1(name));
    c->SetDefFieldDef(frame->MainDSD->FindField(QString::fromLatin1(name)));
  }
  grid->SetDataSource(src);
  ExportGridToExcel(frame, grid);
  form->Free();
  SetOpenUrlHook(nullptr);
  SetExcelExportFolder(QString());
  ASSERT_EQ(files.size(), 1);
  const QJsonObject book = sheettest::ReadWorkbook(files[0]);
  ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
  const QJsonObject cells = book[QStringLiteral("sheets")].toArray()[0].toObject()[QStringLiteral("cells")].toObject();
  // Titles on row 2, then the six lines, the opening and the in-range
  // row; the blank row is not written.
  const QString green = QStringLiteral("C0DCC0");
  auto fillOf = [&](int row) { return cells[SheetCellName(2, row)].toObject()[QStringLiteral("fill")].toString(); };
  for (int r = 3; r <= 8; ++r)
    EXPECT_NE(fillOf(r), green) << r;
  EXPECT_EQ(fillOf(9), green);
  EXPECT_EQ(fillOf(10), green);
  int greenRows = 0;
  for (auto it = cells.begin(); it != cells.end(); ++it)
    if (it.key().startsWith(QLatin1Char('B')) && it.value().toObject()[QStringLiteral("fill")].toString() == green)
      ++greenRows;
  EXPECT_EQ(greenRows, 2);
}

VIVUR_CDSFRAME_ROADS(JrnlTest);
