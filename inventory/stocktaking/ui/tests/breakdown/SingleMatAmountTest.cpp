// The stock breakdown of one goods item read through its definition on both
// backends, in process and over vivur-server: a batch-based goods item held
// in two warehouses gives one row per batch with a positive remainder (one
// warehouse, or every warehouse for key 0); a goods item priced by
// specific identification gives one row per incoming line with its
// remainder after the lines that took from it, net of their difference
// lines, with the line's series/number and serial number; lines outside the
// dates do not count; without the sheets' reading facility it is refused.
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/stocktaking/ui/SingleMatAmountRepCDSFrame.h"
#include "inventory/stocktaking/ui/tests/InvCntScreenFixture.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QApplication>
#include <QPointer>
#include "platform/data/Field.h"

#include <unistd.h>
#include <map>
#include <tuple>

namespace {

const char kSmaLinesGrid[] =
    "object Det: TZfdFrame\n  Width = 640\n  Height = 300\n  object dbg_Lines: TZfdDBGrid\n    Left = 0\n    Top = 0\n"
    "    Width = 640\n    Height = 300\n    Align = alClient\n    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses\n"
    "    Columns = <\n      item\n        Width = 70\n        _FieldName = 'ictr_MatCode'\n      end>\n  end\nend\n";

// The breakdown windows open now.
std::vector<TSingleMatAmountRepCDSFrame*> smaOpenFrames() {
  std::vector<TSingleMatAmountRepCDSFrame*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* form = dynamic_cast<TFloatChildForm*>(w))
      if (auto* f = dynamic_cast<TSingleMatAmountRepCDSFrame*>(form->Frame))
        out.push_back(f);
  return out;
}

TClientDataSet* smaNested(TDataSet& ds, const char* name) {
  auto* f = dynamic_cast<TDataSetField*>(ds.FindField(QString::fromLatin1(name)));
  return f ? f->NestedDataSet() : nullptr;
}

// One breakdown row: batch code (0 none), series/number ("" none), amount.
using SmaRow = std::tuple<int, QString, Currency>;

class SingleMatAmount : public InvCntScreenTest {
 protected:
  void SetUp() override {
    InvCntScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    exec("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (7, 'average', 1)");
    exec("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (8, 'specific', 4)");
    exec(
        "insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_BatchBased, mat_FinPatKey) select '01', 'bolt', "
        "0, 1, mfp_Key from _MatFinPats where mfp_Code = 7");
    exec(
        "insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_BatchBased, mat_FinPatKey) select '02', 'gear', "
        "0, 0, mfp_Key from _MatFinPats where mfp_Code = 8");
    bolt = key("select mat_Key from _Mats where mat_Code = '01'");
    gear = key("select mat_Key from _Mats where mat_Code = '02'");
    main = key("select st_Key from _Stocks where st_Code = 3");
    east = key("select st_Key from _Stocks where st_Code = 4");
    exec("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')");
    exec("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_Level) values (1, '1', 'a', 1)");
    exec("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'receipt', 0)");
    for (int code : {7, 9})
      exec("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (?, ?, 'b')",
           {DbValue(code), DbValue::fromDateTime(EncodeDate(2022, 1, 5))});
    b7 = key("select ib_Key from _InvBatches where ib_Code = 7");
    b9 = key("select ib_Key from _InvBatches where ib_Code = 9");
    const TDateTime feb = EncodeDate(2022, 2, 1), mar = EncodeDate(2022, 3, 1);
    // The bolt: batch 7 in both warehouses, batch 9 used up in the main one,
    // one receipt after the period.
    line(1, bolt, main, 0, feb, b7, 10);
    line(2, bolt, main, 6, mar, b7, 4);
    line(3, bolt, east, 0, feb, b7, 5);
    line(4, bolt, main, 0, feb, b9, 3);
    line(5, bolt, main, 6, mar, b9, 3);
    line(6, bolt, main, 0, EncodeDate(2023, 1, 2), b7, 50);
    // The gear: receipts 1/11 and 1/12; an issue takes 6 of 1/11, its
    // difference line gives 1 back; 1/12 is fully taken by another issue.
    r11 = line(11, gear, main, 0, feb, 0, 8, "S-11");
    r12 = line(12, gear, main, 0, feb, 0, 2, "S-12");
    const int issue = line(13, gear, main, 6, mar, 0, 6, "", r11);
    line(14, gear, main, 18, mar, 0, 1, "", 0, issue);  // its difference line
    line(15, gear, main, 6, mar, 0, 2, "", r12);
  }
  // A line of its own sheet 1/num; its key.
  int line(int num, int mat, int stock, int transKind, TDateTime date, int batchKey, int amount,
           const char* serial = "", int priceRef = 0, int diffRef = 0) {
    const int art = sheetForLine(num, stock, date);
    exec(
        "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_Order, itr_TransKind, itr_MatKey, "
        "itr_StockKey, itr_InvCenterKey, itr_InvBatchKey, itr_Amount, itr_Price, itr_OppKind, itr_SerialNum, "
        "itr_PriceRefKey, itr_DiffRefKey) select max(tr_Key), ?, ?, 1, ?, ?, ?, (select min(ic_Key) from "
        "_InvCenters), ?, ?, 0, 2, ?, ?, ? from _Transes",
        {DbValue(art), DbValue::fromDateTime(date), DbValue(transKind), DbValue(mat), DbValue(stock),
         batchKey > 0 ? DbValue(batchKey) : DbValue(), DbValue(Currency(amount)),
         *serial ? DbValue(QString::fromLatin1(serial)) : DbValue(), priceRef > 0 ? DbValue(priceRef) : DbValue(),
         diffRef > 0 ? DbValue(diffRef) : DbValue()});
    return key("select max(itr_Key) from _InvTranses");
  }
  // The breakdown's rows as its screen reads them.
  std::vector<SmaRow> breakdown(int mat, int stock, QString* serialOf11 = nullptr) {
    TDynamicCDS ds;
    ds.SetDataDef(RequireSingleMatAmountDD().dd_SingleMatAmount);
    ds.ProviderName = QString::fromLatin1(TheDSPName);
    ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds.Host = app;
    TDataSetDef* head = ds.GetDataSetDef(nullptr);
    TDataSetDef* rows = ds.GetDataSetDef(RequireSingleMatAmountDD().dsd_MatAmount);
    QString code = QStringLiteral("mat_Code");
    head->UseField(code, nullptr, QString());
    for (QString f : {"sma_BatchCode", "sma_PriceRefSeriesNum", "sma_SerialNum", "sma_MatEffAmount"})
      rows->UseField(f, nullptr, QString());
    TSingleMatAmountParams p;
    p.MatKey = mat;
    p.StockKey = stock;
    p.StartDate = EncodeDate(2022, 1, 1);
    p.EndDate = EncodeDate(2022, 12, 31);
    p.Apply(head, rows);
    ds.OpenOrCreate();
    std::vector<SmaRow> out;
    EXPECT_EQ(ds.RecordCount(), 1);
    TClientDataSet* det = smaNested(ds, "MatAmountDS");
    EXPECT_NE(det, nullptr);
    if (!det)
      return out;
    for (det->First(); !det->Eof(); det->Next()) {
      TField* batch = det->FieldByName(QStringLiteral("sma_BatchCode"));
      out.emplace_back(batch->IsNull() ? 0 : batch->AsInteger(),
                       det->FieldByName(QStringLiteral("sma_PriceRefSeriesNum"))->AsString(),
                       det->FieldByName(QStringLiteral("sma_MatEffAmount"))->AsCurrency());
      if (serialOf11 && std::get<1>(out.back()) == QStringLiteral("1/11"))
        *serialOf11 = det->FieldByName(QStringLiteral("sma_SerialNum"))->AsString();
    }
    return out;
  }
  // The positive remainders by batch code of a goods item's lines of 2022
  // that consume no reference and are no difference lines: an independent
  // statement.
  std::vector<SmaRow> remaindersByBatch(int mat, int stock) {
    auto q = conn->query(
        QStringLiteral("select ib_Code, sum(case when itr_TransKind < 6 then itr_Amount else -itr_Amount end) from "
                       "_InvTranses left outer join _InvBatches on ib_Key = itr_InvBatchKey where itr_MatKey = ? and "
                       "(itr_StockKey = ? or ? = 0) and itr_Date >= ? and itr_Date <= ? and itr_PriceRefKey is null "
                       "and itr_DiffRefKey is null group by ib_Code order by ib_Code"),
        {DbValue(mat), DbValue(stock), DbValue(stock), DbValue::fromDateTime(EncodeDate(2022, 1, 1)),
         DbValue::fromDateTime(EncodeDate(2022, 12, 31))});
    std::vector<SmaRow> out;
    while (q->next())
      if (q->value(1).toCurrency() > Currency())
        out.emplace_back(q->value(0).isNull() ? 0 : q->value(0).toInt(), QString(), q->value(1).toCurrency());
    return out;
  }

  int bolt = 0, gear = 0, main = 0, east = 0, b7 = 0, b9 = 0, r11 = 0, r12 = 0;
};

// By batch: the main warehouse holds 6 of batch 7 (batch 9 is used up),
// every warehouse 11; the receipt of 2023 is outside the dates.
TEST_P(SingleMatAmount, ABatchBasedGoodsItemShowsItsPositiveBatchRemainders) {
  struct Case {
    const char* name;
    bool everyStock;
    std::vector<SmaRow> want;
  };
  for (const Case& c : {Case{"main", false, {{7, QString(), Currency(6)}}},
                        Case{"every warehouse", true, {{7, QString(), Currency(11)}}}}) {
    SCOPED_TRACE(c.name);
    const int stock = c.everyStock ? 0 : main;
    const std::vector<SmaRow> got = breakdown(bolt, stock);
    EXPECT_EQ(got, remaindersByBatch(bolt, stock));
    EXPECT_EQ(got, c.want);
  }
}

// By incoming line: 1/11 keeps 8 - (6 - 1) = 3 with its serial number;
// 1/12, fully taken, is no row; the issue and its difference line are not
// rows of their own.
TEST_P(SingleMatAmount, ASpecificIdentificationGoodsItemShowsEachIncomingLineRemainder) {
  QString serial;
  const std::vector<SmaRow> got = breakdown(gear, main, &serial);
  const std::vector<SmaRow> want{{0, QStringLiteral("1/11"), Currency(3)}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(serial, QStringLiteral("S-11"));
  // Giving 1/12 one more unit makes it a row after 1/11.
  exec("update _InvTranses set itr_Amount = ? where itr_Key = ?", {DbValue(Currency(3)), DbValue(r12)});
  const std::vector<SmaRow> again = breakdown(gear, main);
  const std::vector<SmaRow> want2{{0, QStringLiteral("1/11"), Currency(3)}, {0, QStringLiteral("1/12"), Currency(1)}};
  EXPECT_EQ(again, want2);
}

// A goods item whose stock is used up gives no row.
TEST_P(SingleMatAmount, NoRemainderNoRow) {
  exec(
      "insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_BatchBased, mat_FinPatKey) select '03', 'nut', 0, "
      "0, mfp_Key from _MatFinPats where mfp_Code = 7");
  const int nut = key("select mat_Key from _Mats where mat_Code = '03'");
  line(21, nut, main, 0, EncodeDate(2022, 2, 1), 0, 4);
  EXPECT_EQ(breakdown(nut, main), (std::vector<SmaRow>{{0, QString(), Currency(4)}}));
  line(22, nut, main, 6, EncodeDate(2022, 3, 1), 0, 4);
  EXPECT_TRUE(breakdown(nut, main).empty());
}

// Without the sheets' reading facility the server refuses the breakdown;
// in process the tests run as root, who holds every right.
TEST_P(SingleMatAmount, WithoutTheReadingFacilityTheBreakdownIsRefused) {
  if (!isHttp() && geteuid() == 0)
    GTEST_SKIP() << "root holds every right in process";
  withoutFacilities({518});
  EXPECT_ANY_THROW(breakdown(bolt, main));
}

// From a stock-count sheet of the main warehouse dated 31 December 2022,
// Ctrl+D and the line bar's button show the current line's goods item
// from the start of the fiscal year to the sheet date, floating; Esc
// closes the window unless rows are marked.
TEST_P(SingleMatAmount, TheKeyAndTheButtonOpenTheBreakdownFromTheSheet) {
  giveEditorForms(kSmaLinesGrid);
  exec("insert into _InvCntArts (icart_Code, icart_StockKey, icart_Date) values (1, ?, ?)",
       {DbValue(main), DbValue::fromDateTime(EncodeDate(2022, 12, 31))});
  const int sheet = key("select icart_Key from _InvCntArts");
  exec("insert into _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey) values (?, ?)", {DbValue(sheet), DbValue(bolt)});
  TInvCntArtListCDSFrame* list = openFromMenu();
  ASSERT_NE(list, nullptr);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    ASSERT_TRUE(list->ClickButton(list->btn_CancelUpdates));
  }
  TInvCntArtCDSFrame* editor = FindInvCntArtEditor(sheet, 0);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->btn_DetView->Enabled());
  const std::vector<SmaRow> want = breakdown(bolt, main);
  ASSERT_FALSE(want.empty());
  for (const char* road : {"Ctrl+D", "button"}) {
    SCOPED_TRACE(road);
    ASSERT_TRUE(smaOpenFrames().empty());
    if (QLatin1String(road) == QLatin1String("button")) {
      editor->btn_DetView->Click();
    } else {
      quint16 k = 'D';
      editor->FrameKeyDown(k, 1u << ssCtrl);
      EXPECT_EQ(k, 0);
    }
    const std::vector<TSingleMatAmountRepCDSFrame*> open = smaOpenFrames();
    ASSERT_EQ(open.size(), 1u);
    TSingleMatAmountRepCDSFrame* f = open.front();
    EXPECT_TRUE(f->Floating);
    EXPECT_EQ(f->SmaParams().MatKey, bolt);
    EXPECT_EQ(f->SmaParams().StockKey, main);
    EXPECT_EQ(f->SmaParams().StartDate, EncodeDate(2022, 1, 1));
    EXPECT_EQ(f->SmaParams().EndDate, EncodeDate(2022, 12, 31));
    TOrvaCDS* rows = f->AmountCDS();
    ASSERT_NE(rows, nullptr);
    std::vector<SmaRow> got;
    for (rows->First(); !rows->Eof(); rows->Next())
      got.emplace_back(rows->FieldByName(QStringLiteral("sma_BatchCode"))->AsInteger(), QString(),
                       rows->FieldByName(QStringLiteral("sma_MatEffAmount"))->AsCurrency());
    EXPECT_EQ(got, want);
    if (const char* shot = getenv("VIVUR_SHOT_DIR"); shot && QLatin1String(road) == QLatin1String("button"))
      f->grab().save(QString::fromLocal8Bit(shot) + QStringLiteral("/single-mat-amount.png"));
    QPointer<QWidget> alive(f);
    // With a row marked Esc leaves the window open; unmarked it closes.
    ASSERT_NE(f->GetDetGrid(), nullptr);
    f->GetDetGrid()->SelectedRows()->SetCurrentRowSelected(true);
    quint16 marked = 27;
    f->FrameKeyDown(marked, 0);
    for (int i = 0; i < 5; ++i)
      ProcessMessages();
    EXPECT_TRUE(alive && alive->isVisible()) << "Esc closed the window over marked rows";
    if (!alive)
      continue;
    f->GetDetGrid()->SelectedRows()->SetCurrentRowSelected(false);
    quint16 esc = 27;
    f->FrameKeyDown(esc, 0);
    EXPECT_EQ(esc, 0);
    for (int i = 0; i < 20 && alive && alive->isVisible(); ++i)
      ProcessMessages();
    EXPECT_TRUE(alive.isNull() || !alive->isVisible()) << "Esc left the window open";
    for (TSingleMatAmountRepCDSFrame* left : smaOpenFrames())
      left->Free();
  }
}

VIVUR_ACC_ROADS(SingleMatAmount);

}  // namespace
