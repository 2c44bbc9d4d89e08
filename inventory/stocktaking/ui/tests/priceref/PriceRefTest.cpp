// The price reference of a stock-taking line picked from the inventory
// event list, on both backends, in process and over vivur-server: only the
// incoming lines of the line's goods in the sheet's warehouse up to the
// sheet date are offered, the typed series/number positions the picker,
// the chosen line's batch goes with it (none clears a batch typed before),
// and a line without goods is refused before the picker opens.
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvTransListCDSFrame.h"
#include "inventory/stocktaking/ui/tests/InvCntScreenFixture.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ModalSteps.h"

#include <functional>

namespace {

const char kPriceRefLinesGrid[] =
    "object Det: TZfdFrame\n  Width = 640\n  Height = 300\n  object dbg_Lines: TZfdDBGrid\n    Left = 0\n    Top = 0\n"
    "    Width = 640\n    Height = 300\n    Align = alClient\n    DataSetDef = InvCntArtsDD_DM.dsd_InvCntTranses\n"
    "    Columns = <\n      item\n        Width = 70\n        _FieldName = 'ictr_MatCode'\n      end\n"
    "      item\n        Width = 60\n        _FieldName = 'ictr_InvBatchCode'\n      end\n"
    "      item\n        Width = 80\n        _FieldName = 'ictr_PriceRefSeriesNum'\n      end>\n  end\nend\n";

class CntPriceRef : public InvCntScreenTest {
 protected:
  static void SetUpTestSuite() {
    InvCntScreenTest::SetUpTestSuite();
    // The event list reads the inventory sheets' definitions.
    RegisterVouchersDDModules();
    RegisterInvArtsDDModule();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    InvCntScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    giveEditorForms(kPriceRefLinesGrid);
    exec("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (8, 'specific', 4)");
    for (const char* code : {"01", "13"})
      exec(
          "insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_BatchBased, mat_FinPatKey) select ?, 'bolt', 0, "
          "1, mfp_Key from "
          "_MatFinPats where mfp_Code = 8",
          {DbValue(QString::fromLatin1(code))});
    main = key("select st_Key from _Stocks where st_Code = 3");
    east = key("select st_Key from _Stocks where st_Code = 4");
    exec("insert into _InvCntArts (icart_Code, icart_StockKey, icart_Date) values (1, ?, ?)",
         {DbValue(main), DbValue::fromDateTime(EncodeDate(2022, 12, 31))});
    sheet = key("select icart_Key from _InvCntArts");
    exec("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')");
    exec("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_Level) values (1, '1', 'a', 1)");
    exec("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'receipt', 0)");
    exec("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (7, ?, 'b')",
         {DbValue::fromDateTime(EncodeDate(2022, 1, 5))});
    batch = key("select ib_Key from _InvBatches");
    const TDateTime feb = EncodeDate(2022, 2, 1);
    r5 = refLine(5, "01", main, 0, feb, batch);
    r6 = refLine(6, "01", main, 1, feb, 0);
    refLine(7, "01", main, 6, feb, 0);                      // an issue
    refLine(8, "13", main, 0, feb, 0);                      // other goods
    refLine(9, "01", east, 0, feb, 0);                      // another warehouse
    refLine(10, "01", main, 0, EncodeDate(2023, 1, 2), 0);  // after the sheet
    exec(
        "insert into _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey) select ?, mat_Key from _Mats where mat_Code = "
        "'01'",
        {DbValue(sheet)});
  }
  // A line of its own sheet 1/num; its key.
  int refLine(int num, const char* code, int stock, int transKind, TDateTime date, int batchKey) {
    const int art = sheetForLine(num, stock, date);
    exec(
        "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_Order, itr_TransKind, itr_MatKey, "
        "itr_StockKey, itr_InvCenterKey, itr_InvBatchKey, itr_Amount, itr_Price, itr_OppKind) select max(tr_Key), ?, "
        "?, 1, ?, (select mat_Key from _Mats where mat_Code = ?), ?, (select min(ic_Key) from _InvCenters), ?, ?, 0, "
        "2 from _Transes",
        {DbValue(art), DbValue::fromDateTime(date), DbValue(transKind), DbValue(QString::fromLatin1(code)),
         DbValue(stock), batchKey > 0 ? DbValue(batchKey) : DbValue(), DbValue(Currency(2).raw())});
    return key("select max(itr_Key) from _InvTranses");
  }
  TInvCntArtCDSFrame* openEditor() {
    TInvCntArtListCDSFrame* list = openFromMenu();
    if (!list)
      return nullptr;
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    EXPECT_TRUE(list->ClickButton(list->btn_CancelUpdates));
    return FindInvCntArtEditor(sheet, 0);
  }
  // The picker's rows and its current one, then the user's choice.
  static void onPicker(ModalSteps& steps, QList<int>& rows, int& current, bool choose) {
    steps.Then([&rows, &current, choose](TCustomForm* form) {
      auto* hostForm = dynamic_cast<TFloatChildForm*>(form);
      ASSERT_NE(hostForm, nullptr);
      auto* l = dynamic_cast<TInvTransListCDSFrame*>(hostForm->Frame);
      ASSERT_NE(l, nullptr);
      TDataSet* ds = l->DynCDS.get();
      current = ds->FieldByName(QStringLiteral("itr_Key"))->AsInteger();
      const TBookmark at = ds->GetBookmark();
      for (ds->First(); !ds->Eof(); ds->Next())
        rows << ds->FieldByName(QStringLiteral("itr_Key"))->AsInteger();
      ds->GotoBookmark(at);
      if (choose)
        l->btn_SelectClick(nullptr);
      else
        form->SetModalResult(mrCancel);
    });
  }
  static TField* f(TDataSet* ds, const char* name) { return ds->FieldByName(QString::fromLatin1(name)); }
  static int intOf(TDataSet* ds, const char* name) { return f(ds, name)->IsNull() ? 0 : f(ds, name)->AsInteger(); }

  int main = 0, east = 0, sheet = 0, batch = 0, r5 = 0, r6 = 0;
};

// The typed "1/6" opens the picker on that line among the goods' incoming
// lines of the warehouse; choosing it stores the reference and clears the
// batch typed before; the ellipsis then picks 1/5 with its batch.
TEST_P(CntPriceRef, ThePickerOffersTheGoodsIncomingLinesAndBringsTheBatch) {
  TInvCntArtCDSFrame* editor = openEditor();
  ASSERT_NE(editor, nullptr);
  TOrvaCDS* lines = editor->LinesCDS();
  ASSERT_EQ(lines->RecordCount(), 1);
  lines->Edit();
  f(lines, "ictr_InvBatchKey")->SetAsInteger(batch);
  QList<int> rows;
  int current = 0;
  {
    ModalSteps steps;
    onPicker(steps, rows, current, true);
    EXPECT_TRUE(RequireInvCntArtsDD().SelectPriceRef(lines, QStringLiteral("1/6")));
  }
  EXPECT_EQ(rows, QList<int>({r5, r6}));
  EXPECT_EQ(current, r6);
  EXPECT_EQ(intOf(lines, "ictr_PriceRefKey"), r6);
  EXPECT_EQ(intOf(lines, "ictr_InvBatchKey"), 0) << "the reference has no batch";
  EXPECT_EQ(f(lines, "ictr_PriceRefSeriesNum")->AsString(), QStringLiteral("1/6"));

  rows.clear();
  {
    ModalSteps steps;
    steps.Then([this](TCustomForm* form) {
      auto* l = dynamic_cast<TInvTransListCDSFrame*>(static_cast<TFloatChildForm*>(form)->Frame);
      ASSERT_NE(l, nullptr);
      ASSERT_TRUE(l->DynCDS->Locate(QStringLiteral("itr_Key"), r5));
      l->btn_SelectClick(nullptr);
    });
    RequireInvCntArtsDD().ictr_PriceRefEditBtnClick(f(lines, "ictr_PriceRefSeriesNum"));
  }
  EXPECT_EQ(intOf(lines, "ictr_PriceRefKey"), r5);
  EXPECT_EQ(intOf(lines, "ictr_InvBatchKey"), batch);
  EXPECT_EQ(f(lines, "ictr_PriceRefSeriesNum")->AsString(), QStringLiteral("1/5"));
  lines->Post();
  EXPECT_EQ(key("select ictr_PriceRefKey from _InvCntTranses"), r5);

  // Cancelled: nothing changes.
  {
    ModalSteps steps;
    onPicker(steps, rows, current, false);
    EXPECT_FALSE(RequireInvCntArtsDD().SelectPriceRef(lines, QString()));
  }
  EXPECT_EQ(intOf(lines, "ictr_PriceRefKey"), r5);
}

// A series/number typed into the field opens the picker there and gives
// way to the chosen line's own text; an emptied field clears the reference.
TEST_P(CntPriceRef, TypingASeriesNumberPicksAndEmptyingClears) {
  TInvCntArtCDSFrame* editor = openEditor();
  ASSERT_NE(editor, nullptr);
  TOrvaCDS* lines = editor->LinesCDS();
  lines->Edit();
  QList<int> rows;
  int current = 0;
  bool aborted = false;
  {
    ModalSteps steps;
    onPicker(steps, rows, current, true);
    try {
      f(lines, "ictr_PriceRefSeriesNum")->SetAsString(QStringLiteral("1/6"));
    } catch (const EAbort&) {
      aborted = true;
    }
  }
  EXPECT_TRUE(aborted) << "the typed text gives way";
  EXPECT_EQ(current, r6);
  EXPECT_EQ(intOf(lines, "ictr_PriceRefKey"), r6);
  EXPECT_EQ(f(lines, "ictr_PriceRefSeriesNum")->AsString(), QStringLiteral("1/6"));
  f(lines, "ictr_PriceRefSeriesNum")->SetAsString(QString());
  EXPECT_EQ(intOf(lines, "ictr_PriceRefKey"), 0);
  lines->Cancel();
}

// A line without goods is refused before the picker opens.
TEST_P(CntPriceRef, ALineWithoutGoodsIsRefused) {
  TInvCntArtCDSFrame* editor = openEditor();
  ASSERT_NE(editor, nullptr);
  TOrvaCDS* lines = editor->LinesCDS();
  lines->Append();
  ModalSteps none;
  QString said;
  try {
    RequireInvCntArtsDD().SelectPriceRef(lines, QString());
  } catch (const Exception& e) {
    said = e.Message;
  }
  EXPECT_EQ(said, QString::fromUtf8(SCntPriceRefNeedsMat));
  lines->Cancel();
}

VIVUR_ACC_ROADS(CntPriceRef);

}  // namespace
