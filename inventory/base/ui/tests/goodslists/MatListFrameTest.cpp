// The goods and services list on both backends, in process and over
// vivur-server: the list lists exactly the goods an independent query
// gives for the edge cases of its conditions, its dialog refuses bad
// entries, it picks for the goods tree picker, and it finds the bar codes
// more than one goods item carries (read through its definition, so its
// joins are translated for the backend).
#include "InvBaseFixture.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/MatListCDSFrame.h"
#include "inventory/base/ui/MatTreeBaseCDSFrame.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/tests/ExportedWorkbook.h"
#include "ui/framework/tests/ModalSteps.h"

#include <algorithm>
#include <functional>

namespace {

// The Persian literals in this file are UTF-8 bytes; reading them with fromLatin1, as the codes
// are, would turn them into other characters and the comparisons would fail.
QString mlf(const char* s) { return QString::fromUtf8(s); }

// Frames made during a test are collected in frames and freed in TearDown, so a test that stops at
// a failed ASSERT still leaves none behind.
class MatListFrame : public InvBaseTest {
 protected:
  void SetUp() override {
    InvBaseTest::SetUp();
    // A skip or a fatal failure inside the base SetUp ends that function alone; without this check
    // the inserts below would run on a fixture that was not set up.
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (77, 'u')"));
    // The units were written by plain SQL, past the app, so it has to read them again before a
    // screen uses them.
    app->RefreshUnits();
    // Codes of one digit at the root, two more at each level below.
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_MatRootDigitCount = 1"));
    app->RefreshSysInf();
    conn->execute(
        QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod, mfp_HasStd) values "
                       "(1, 'avg', 0, 0)"));
    conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 'main'), (2, 'shop')"));
    mainStock = number(QStringLiteral("select st_Key from _Stocks where st_Code = 1"));
    RequireStocksDD().RefreshStocksCache();
    // In these rows cdc is the number of direct children, 0 marking an operational item, and kind
    // is 0 for a group, 1 for goods and 2 for a service. Bar codes B1 and B3 are on two items
    // each, B2 and B4 on one, which the bar code test counts on.
    struct Row {
      const char* code;
      int level, cdc, kind;
      const char* name;
      const char* barCode;
    } goods[] = {{"1", 1, 2, 0, "tools", nullptr},    {"101", 2, 2, 0, "hand tools", nullptr},
                 {"10101", 3, 0, 1, "hammer", "B1"},  {"10102", 3, 0, 1, "O'Brien saw", "B1"},
                 {"102", 2, 0, 1, "drill", "B2"},     {"2", 1, 0, 2, "repair", "B3"},
                 {"3", 1, 2, 0, "services", nullptr}, {"301", 2, 0, 2, "installation", "B3"},
                 {"302", 2, 0, 2, "training", "B4"}};
    // Parents stand before their children in the table, because the insert looks the parent's key
    // up by its code. A child placed first would get a null parent.
    for (const Row& r : goods) {
      // The parent is the code without its last level's digits.
      const QString code = QString::fromLatin1(r.code);
      // For 10102 at level 3 the parent is 101 and the remaining 02 becomes mat_Num 2; for 102 at
      // level 2 the parent is 1. A root has an empty parent code, which finds no row, so its
      // parent key is null.
      const QString parent = r.level == 1 ? QString() : code.left(r.level == 2 ? 1 : 3);
      conn->execute(QStringLiteral("insert into _Mats (mat_ParentKey, mat_Num, mat_Code, mat_Level, mat_CDC, "
                                   "mat_IsService, mat_Name, mat_BarCode, mat_FinPatKey, mat_Unit) select (select "
                                   "mat_Key from _Mats where mat_Code = ?), ?, ?, ?, ?, ?, ?, ?, min(mfp_Key), "
                                   "(select min(ut_Num) from _Units) from _MatFinPats"),
                    {DbValue(parent), DbValue(code.mid(parent.size()).toInt()), DbValue(code), DbValue(r.level),
                     DbValue(r.cdc), DbValue(r.kind), DbValue(QString::fromLatin1(r.name)),
                     r.barCode ? DbValue(QString::fromLatin1(r.barCode)) : DbValue()});
    }
    // The group 1 and its group 101 in the main warehouse, and 10101 by
    // itself as well.
    for (const char* code : {"1", "101", "10101"})
      conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) select mat_Key, ? from _Mats "
                                   "where mat_Code = ?"),
                    {DbValue(mainStock), DbValue(QString::fromLatin1(code))});
  }
  // The frames go before the base fixture is torn down, since they were created within it and
  // their datasets should not outlive it.
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    InvBaseTest::TearDown();
  }
  // Gives a list frame whose parameters were changed by set and whose data is then loaded. The
  // frame is registered in frames before set runs, so it is freed even when preparing it fails. A
  // failed PrepareReport is recorded without stopping the test, as a function that returns a value
  // cannot use ASSERT.
  TMatListCDSFrame* prepared(const std::function<void(TMatListParams&)>& set) {
    auto* f = Create<TMatListCDSFrame>(false, false, false, 0);
    frames.push_back(f);
    set(f->MatParams());
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // Keeps the order of the list, so a comparison with the result checks sorting and duplicates as
  // well as membership. The dataset is left after its last row.
  static QStringList codes(TMatListCDSFrame* f) {
    QStringList out;
    TDynamicCDS& ds = *f->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next())
      out << ds.FieldByName(QStringLiteral("mat_Code"))->AsString();
    return out;
  }
  // The expected side of the comparison: plain SQL on _Mats that shares nothing with the list's
  // own condition building. The condition may use the alias m for the goods row, as the warehouse
  // case does.
  QStringList codesWhere(const QString& cond) {
    return column(QStringLiteral("select mat_Code from _Mats m where %1 order by mat_Code").arg(cond));
  }
  int keyOf(const char* code) {
    return number(QStringLiteral("select mat_Key from _Mats where mat_Code = ?"), {DbValue(QString::fromLatin1(code))});
  }
  int mainStock = 0;
  std::vector<TChildFrame*> frames;
};

// The level case sets LevelMode and leaves Level at its default, which has to be 2 for the query
// to agree. It then expects 101, 102, 301 and 302 from level 2 and the childless root 2 from level
// 1, but not the groups 1 and 3.
TEST_P(MatListFrame, TheListHoldsExactlyTheGoodsOfAnIndependentQuery) {
  struct Case {
    const char* what;
    std::function<void(TMatListParams&)> set;
    QString independent;
  } cases[] = {
      {"every price method: no pattern condition", [](TMatListParams&) {}, QStringLiteral("1 = 1")},
      {"level 2 with the earlier operational ones", [](TMatListParams& p) { p.LevelMode = 2; },
       QStringLiteral("mat_Level = 2 or (mat_Level < 2 and mat_CDC = 0)")},
      {"one warehouse through a group, each once",
       [this](TMatListParams& p) {
         // The main warehouse holds 1, 101 and 10101. Group 1 alone brings in 1, 101, 10101, 10102
         // and 102, so 10101 is reached three ways; a join that was not made distinct would repeat
         // it, while the exists query gives it once.
         p.SingleStock = true;
         p.StockKey = mainStock;
       },
       QStringLiteral("exists (select 1 from _MatStock s inner join _Mats g on s.mst_MatKey = g.mat_Key where "
                      "s.mst_StockKey = %1 and (g.mat_Key = m.mat_Key or (g.mat_CDC > 0 and m.mat_Code like "
                      "g.mat_Code || '%')))")
           .arg(mainStock)},
      {"services keep the groups of no kind", [](TMatListParams& p) { p.IsServiceCond = 2; },
       QStringLiteral("mat_IsService = 2 or (mat_CDC > 0 and mat_IsService = 0)")},
      {"a quote in the search text", [](TMatListParams& p) { p.SearchText = QStringLiteral("O'Brien"); },
       QStringLiteral("mat_Name like '%O''Brien%'")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMatListCDSFrame* f = prepared(c.set);
    // Both sides are in code order, so a wrong sort fails here just as a missing or repeated item
    // does.
    EXPECT_EQ(codes(f), codesWhere(c.independent));
    EXPECT_EQ(f->GetMatListVData(300).toString(), f->MatParams().Title) << "the screen's report texts";
  }
}

// The list's workbook holds the rows the list shows: the goods of one
// warehouse, once each, and no other.
TEST_P(MatListFrame, TheWorkbookHoldsTheListedRows) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  // Prices are stored multiplied by 10000, so 125000000 stands for 12500. The update comes before
  // the frame is prepared, because the list reads its rows then.
  conn->execute(QStringLiteral("update _Mats set mat_NormalUnitPrice = 125000000 where mat_Code = '10101'"));
  TMatListCDSFrame* f = prepared([this](TMatListParams& p) {
    p.SingleStock = true;
    p.StockKey = mainStock;
  });
  const QStringList listed = codes(f);
  // Checked against fixed codes first, so that a list which is itself wrong cannot agree with an
  // equally wrong workbook. The codes compare as text, which puts 10102 before 102.
  ASSERT_EQ(listed, QStringList({"1", "101", "10101", "10102", "102"}));
  const QJsonObject cells = ExportedSheetCells([&] { ExportGridToExcel(f, f->GetMstGrid()); });
  ASSERT_FALSE(cells.isEmpty());
  // Column A numbers the rows; B holds the codes below their title.
  QStringList exported;
  QList<double> numbers;
  // The cells are keyed by their address and come in the text order of the keys, where B10
  // precedes B2, so the codes are gathered in any order and sorted below. Numbers are gathered
  // from whichever column they stand in.
  for (auto it = cells.begin(); it != cells.end(); ++it) {
    const QJsonValue v = it.value().toObject()[QStringLiteral("value")];
    if (it.key().startsWith(QLatin1Char('B')) && v.isString() && v.toString() != mlf("كد كالا"))
      exported << v.toString();
    if (v.isDouble())
      numbers << v.toDouble();
  }
  std::sort(exported.begin(), exported.end());
  EXPECT_EQ(exported, listed);
  // The scaled value 12500 must be in the sheet and the stored 125000000 must not; checking one
  // alone would miss a sheet that carries the raw amount in another cell.
  EXPECT_TRUE(numbers.contains(12500.0)) << "the normal price at its scale";
  EXPECT_FALSE(numbers.contains(125000000.0));
}

TEST_P(MatListFrame, TheDialogRefusesBadEntriesAndKeepsTheChoice) {
  auto* frame = Create<TMatListCDSFrame>(false, false, false, 0);
  frames.push_back(frame);
  auto* dlg = Create<TMatListDlg>(nullptr);
  // Frees the dialog when the test leaves its scope, also after an early return. The frame it was
  // filled from is freed later, in TearDown.
  struct Free {
    TMatListDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  dlg->ParamsToControls(frame);
  TMatListContentFrame& c = *dlg->ContentFrame;
  EXPECT_FALSE(c.edt_MatLevel->Enabled()) << "the level only for one level";
  EXPECT_FALSE(c.edt_Location->Enabled()) << "the location only with one warehouse";
  EXPECT_EQ(c.clb_PriceMethod->Items()->Count(), 5);
  // The cases build on one another: each enter first mends the entry the previous case was refused
  // for and then spoils one more. Their order therefore matters, and a case taken out or moved
  // would meet another message than its own.
  struct Case {
    std::function<void()> enter;
    const char* message;
  } cases[] = {
      {[&] {
         // Item 2 is the choice of one level, and 21 lies just past the upper limit of 20 named in
         // the message.
         c.cb_MatMode->SetItemIndex(2);
         c.edt_MatLevel->SetAsInteger(21);
       },
       "شماره \"سطح\" بايد بين يک و 20 باشد."},
      {[&] {
         // Level 3 settles the previous refusal; then the range runs from 2 down to 1, with the
         // start after the end.
         c.edt_MatLevel->SetAsInteger(3);
         c.edt_MatStCode->SetCode(QStringLiteral("2"));
         c.edt_MatEndCode->SetCode(QStringLiteral("1"));
       },
       SMatListBadCodeRange},
      {[&] {
         c.edt_MatEndCode->SetCode(QString());
         for (int i = 0; i < c.clb_PriceMethod->Items()->Count(); ++i)
           c.clb_PriceMethod->SetChecked(i, false);
       },
       SMatListNoPriceMethod},
      {[&] {
         // Item 3 is the one method left checked, and it is what the final parameters must show as
         // bit 3, that is 8.
         c.clb_PriceMethod->SetChecked(3, true);
         c.rb_SingleUnit->SetChecked(true);
         c.cb_Unit->SetItemIndex(-1);
       },
       SMatListNoUnit},
      {[&] {
         c.cb_Unit->SetItemIndex(0);
         c.rb_SingleStock->SetChecked(true);
         c.cb_Stocks->SetItemIndex(-1);
       },
       SMatListNoStock},
      {[&] {
         c.cb_Stocks->SetItemIndex(0);
         // The form is asked for once the box has an item to choose, so one is added and left
         // unselected.
         dlg->cb_Zfd->Items()->Add(QStringLiteral("form"));
         dlg->cb_Zfd->SetItemIndex(-1);
       },
       "فرم گزارش انتخاب نشده است."},
  };
  for (const Case& k : cases) {
    k.enter();
    EXPECT_EQ(refusal([&] { dlg->CheckParams(); }), mlf(k.message));
  }
  // With no forms in the box there is nothing to choose and the check no longer asks. The
  // following CheckParams has to pass without raising, since nothing here catches an exception.
  dlg->cb_Zfd->Items()->Clear();
  c.edt_SrchStr->SetText(QStringLiteral("x'y"));
  dlg->CheckParams();
  dlg->ControlsToParams(frame);
  const TMatListParams& p = frame->MatParams();
  EXPECT_EQ(p.LevelMode, 2);
  EXPECT_EQ(p.Level, 3);
  EXPECT_EQ(p.PriceMethods, 1 << 3);
  EXPECT_TRUE(p.SingleUnit);
  EXPECT_TRUE(p.SingleStock);
  EXPECT_GT(p.StockKey, 0);
  // The quote arrives as typed; doubling it for SQL is left to the building of the condition and
  // must not happen in the dialog.
  EXPECT_EQ(p.SearchText, QStringLiteral("x'y"));
}

// The tree picker's list button opens the list as a picker with the
// picker's options; the chosen row's code is found in the tree.
TEST_P(MatListFrame, TheTreePickersListButtonPicksFromTheList) {
  // The three steps nest instead of following one another: the first is still inside its Click
  // while the second answers the parameter dialog and the third picks in the list. SelectMatByTree
  // below sets them off.
  ModalSteps steps;
  QString shownInTree;
  steps.Then([&](TCustomForm* f) {
    auto* tree = dynamic_cast<TSelectMatByTreeDlg*>(f);
    ASSERT_TRUE(tree);
    ASSERT_TRUE(tree->Tree->btn_EditChildren->Visible());
    EXPECT_EQ(tree->Tree->btn_EditChildren->Hint(), mlf("انتخاب از فهرست کالاها"));
    tree->Tree->btn_EditChildren->Click();
    // Click comes back after the list has closed, so the selected node is by now the one found for
    // the picked code. No selection gives an empty string, which fails the comparison at the end.
    shownInTree = tree->Tree->SelectedNode() ? tree->Tree->SelectedNode()->Code : QString();
    f->SetModalResult(mrOk);
  });
  steps.Then([](TCustomForm* f) {
    auto* dlg = dynamic_cast<TMatListDlg*>(f);
    // If a message box comes up instead of the dialog, its text goes into the failure, which tells
    // why the dialog did not open.
    auto* m = dynamic_cast<TMessageForm*>(f);
    ASSERT_TRUE(dlg) << (m ? m->Message->GetText() : f->GetText()).toStdString();
    EXPECT_EQ(dlg->ContentFrame->cb_MatMode->ItemIndex(), 1) << "operational only";
    f->SetModalResult(mrOk);
  });
  steps.Then([](TCustomForm* f) {
    auto* host = dynamic_cast<TFloatChildForm*>(f);
    ASSERT_TRUE(host);
    auto* list = dynamic_cast<TMatListCDSFrame*>(host->Frame);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->btn_Select->Visible());
    EXPECT_FALSE(list->btn_MatInfo->Visible()) << "no goods information registered";
    // The items without children are 10101, 10102, 102, 2, 301 and 302.
    EXPECT_EQ(list->DynCDS->RecordCount(), 6) << "the operational goods";
    ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("mat_Code"), QStringLiteral("10102")));
    // The frame answers this message with the key of its current row in Result, so the row has to
    // be located first.
    TMessage m{WM_ASKMATKEY, 0, 0, 0};
    list->WndProc(m);
    EXPECT_EQ(m.Result, list->CurrentMatKey());
    // 13 is the Enter key. The handler sets it to 0 when it has used it, and here it also has to
    // make the choice and close the list, as this step gives no modal result itself.
    quint16 k = 13;
    list->FrameKeyDown(k, 0);
    EXPECT_EQ(k, 0);
  });
  // Both variables go in and come out: the search starts at group 1, which is not a leaf and so
  // cannot be the answer, and the key starts at a value no item has.
  QString code = QStringLiteral("1");
  int key = -1;
  EXPECT_TRUE(SelectMatByTree(nullptr, MatPickLeaf, code, false, 0, MatKindAll, key));
  EXPECT_EQ(shownInTree, QStringLiteral("10102"));
  EXPECT_EQ(code, QStringLiteral("10102"));
  EXPECT_EQ(key, keyOf("10102"));
}

// The shared bar codes of the list's conditions, each once with its mark;
// a bar code of one goods item is not listed. Without 1165 the dialog does
// not open.
TEST_P(MatListFrame, TheRepeatedBarCodesAreListedWithTheirMark) {
  // B1 is on 10101 and 10102, B3 on 2 and 301. Services alone leave B3, and the main warehouse
  // leaves B1, because neither 2 nor 301 lies under its group 1.
  struct Case {
    const char* what;
    std::function<void(TMatListParams&)> set;
    QStringList lines;
  } cases[] = {
      {"every goods item", [](TMatListParams&) {}, {"B1 (تکراري)", "B3 (تکراري)"}},
      {"services only", [](TMatListParams& p) { p.IsServiceCond = 2; }, {"B3 (تکراري)"}},
      {"one warehouse: through its groups, each goods item counted once",
       [this](TMatListParams& p) {
         p.SingleStock = true;
         p.StockKey = mainStock;
       },
       {"B1 (تکراري)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMatListCDSFrame* f = prepared(c.set);
    QStringList shown;
    {
      // The inner block ends these steps before the next case puts up its own.
      ModalSteps steps;
      steps.Then([&](TCustomForm* form) {
        auto* dlg = dynamic_cast<TMatBarCodeMissingDlg*>(form);
        ASSERT_TRUE(dlg);
        EXPECT_EQ(dlg->Caption(), mlf(SMatBarCodesCaption));
        EXPECT_FALSE(dlg->edt_StNum->Visible());
        EXPECT_FALSE(dlg->cb_ShowRepeatedNumbers->Enabled());
        // The handler is called directly, so the result memo is filled while the dialog stays open
        // and can be read. The modal result set afterwards closes it.
        dlg->btn_OKClick(nullptr);
        for (int i = 0; i < dlg->mem_Result->Lines()->Count(); ++i)
          shown << dlg->mem_Result->Lines()->Strings(i);
        form->SetModalResult(mrCancel);
      });
      f->btn_ViewClick(nullptr);
    }
    QStringList expected;
    for (const QString& l : c.lines)
      expected << l;
    EXPECT_EQ(shown, expected);
  }
  withoutFacilities({FacGoodsBarCodes});
  ModalSteps steps;
  steps.Answer(mrOk);
  // The dialog gives up with an abort while it is being created, after its message was answered,
  // so Free is not reached and nothing is left to release.
  EXPECT_EQ(refusal([] { Create<TMatBarCodeMissingDlg>(nullptr)->Free(); }), QStringLiteral("abort"));
  EXPECT_EQ(steps.Messages, QStringList{app->GetNoRightText(FacGoodsBarCodes)});
}

// Parameterised tests run only once they are instantiated; without this line the ones above would
// not be executed.
VIVUR_ACC_ROADS(MatListFrame);

}  // namespace
