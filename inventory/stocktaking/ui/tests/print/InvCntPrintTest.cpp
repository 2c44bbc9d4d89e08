// The stock-taking editor's two prints on both backends, in process and
// over vivur-server, with the templates and column sets a fresh system
// ships: the tags one per goods item by default and one per line without
// it, the sheet's lines with only the marked rows (none marked: no line),
// the counts' conditions, the lines' order, the content page's checks and
// the print facility; pdftotext reads the PDF.
#include "admin/ShippedDefinitions.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "designer/print/PrnDefServer.h"
#include "inventory/stocktaking/InvCntServer.h"
#include "inventory/stocktaking/ui/InvCntArtPrn.h"
#include "inventory/stocktaking/ui/tests/InvCntScreenFixture.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString icpt(const char* s) { return QString::fromUtf8(s); }

class InvCntPrint : public InvCntScreenTest {
 protected:
  void SetUp() override {
    InvCntScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The general template, the module's forms and its prints, as a fresh
    // system holds them.
    WriteShippedDefinitions(*conn, PrnDefShippedPrints());
    WriteShippedDefinitions(*conn, InvCntShippedDefinitions());
    exec("insert into _Units (ut_Code, ut_Name) values (6, 'each')");
    for (const char* goods : {"BOLTX", "PAINTX", "NUTX"})
      conn->execute(QStringLiteral("insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_Unit) select ?, ?, 0, "
                                   "ut_Num from _Units"),
                    {DbValue(QStringLiteral("0%1").arg(++goodsCount)), DbValue(QString::fromLatin1(goods))});
    const int stock = key("select st_Key from _Stocks where st_Code = 3");
    exec("insert into _InvCntArts (icart_Code, icart_StockKey, icart_Date, icart_Desc) values (1, ?, ?, 'SHEETX')",
         {DbValue(stock), DbValue::fromDateTime(EncodeDate(2022, 12, 31))});
    sheet = key("select icart_Key from _InvCntArts");
    for (int code : {7, 8})
      exec("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (?, ?, 'b')",
           {DbValue(code), DbValue::fromDateTime(EncodeDate(2022, 1, 5))});
    // BOLTX twice (two batches, count 1 only on the first), PAINTX counted
    // once, NUTX not counted.
    line("01", 7, 5);
    line("01", 8, 0, true);
    line("02", 0, 3);
    line("03", 0, 0, true);
  }
  void line(const char* code, int batchCode, int cnt1, bool empty = false) {
    exec(
        "insert into _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey, ictr_InvBatchKey, ictr_Cnt1) select ?, "
        "mat_Key, (select ib_Key from _InvBatches where ib_Code = ?), ? from _Mats where mat_Code = ?",
        {DbValue(sheet), DbValue(batchCode), empty ? DbValue() : DbValue(Currency::fromDouble(cnt1).raw()),
         DbValue(QString::fromLatin1(code))});
  }
  // The first counts' editor as the list's button opens it.
  TInvCntArtCDSFrame* openEditor() {
    TInvCntArtListCDSFrame* list = openFromMenu();
    if (!list)
      return nullptr;
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    EXPECT_TRUE(list->ClickButton(list->btn_CancelUpdates));
    return FindInvCntArtEditor(sheet, 0);
  }
  // The print command's template and dialog as the menu item makes them,
  // the dialog changed by `change` and applied.
  TPrnTemplate* prepared(TInvCntArtCDSFrame* editor, TMenuItem* command,
                         const std::function<void(TInvCntArtPrnDlg*)>& change = {}) {
    editor->CntParams().PrnKind = command == editor->mi_PrintInvCntTags ? 1 : 0;
    TPrnTemplate* t = editor->CreatePrnTemplate();
    EXPECT_LT(t->MDNum, 0) << "the preset of the kind: the shipped column set";
    editor->PreparePrnTemplate(t);
    auto* dlg = static_cast<TInvCntArtPrnDlg*>(editor->CreatePrnDlg());
    dlg->LoadSetup(editor, t);
    if (change)
      change(dlg);
    dlg->CheckSetup();
    dlg->ApplySetup(t);
    dlg->Free();
    return t;
  }
  // The text of the PDF the template prints (all pages); the template goes.
  QString print(TPrnTemplate* t) {
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    const QString pdf = testkit::tempDir() + QStringLiteral("/invcnt.pdf");
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    {
      // Any message the print shows is a failure of the print.
      ModalSteps steps;
      RunPrnTemplate(run, PrnModePrint);
      EXPECT_EQ(steps.Messages, QStringList());
    }
    if (run)
      run->Free();
    SetPrnPageAnalyzer({});
    EXPECT_TRUE(QFileInfo::exists(pdf));
    QString all;
    for (const QString& p : cupsqueue::PdfPageTexts(pdf))
      all += cupsqueue::BareText(p);
    return all;
  }
  static int times(const QString& text, const char* what) { return int(text.count(QString::fromLatin1(what))); }
  static QString persian(const char* s) { return cupsqueue::PersianLetters(cupsqueue::BareText(icpt(s))); }

  int sheet = 0, goodsCount = 0;
};

// The tags: preset to one per goods item (BOLTX once for its two lines);
// the box cleared prints a tag per line.
TEST_P(InvCntPrint, TagsOnePerGoodsItemByDefaultAndOnePerLineWithoutIt) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  TInvCntArtCDSFrame* editor = openEditor();
  ASSERT_NE(editor, nullptr);
  bool preset = false;
  QString text = print(prepared(editor, editor->mi_PrintInvCntTags, [&](TInvCntArtPrnDlg* d) {
    preset = d->ContentFrame->cb_PrnPerMat->Checked();
    EXPECT_EQ(d->Caption(), icpt(SInvCntTagsPrnCaption));
  }));
  EXPECT_TRUE(preset);
  EXPECT_EQ(times(text, "BOLTX"), 1) << text.toStdString();
  EXPECT_EQ(times(text, "PAINTX"), 1);
  EXPECT_EQ(times(text, "NUTX"), 1);
  text = print(prepared(editor, editor->mi_PrintInvCntTags,
                        [](TInvCntArtPrnDlg* d) { d->ContentFrame->cb_PrnPerMat->SetChecked(false); }));
  EXPECT_EQ(times(text, "BOLTX"), 2) << text.toStdString();
  EXPECT_EQ(times(text, "PAINTX"), 1);
  EXPECT_FALSE(editor->CntParams().PrnPerMat) << "the print's choice stays the print's";
}

// The sheet's lines: the header and its Persian column captions; only the
// marked rows (one marked: its line; none: no line, the header still);
// the count-1 condition of the content page.
TEST_P(InvCntPrint, TheSheetsLinesByMarkedRowsAndByTheCountsState) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  TInvCntArtCDSFrame* editor = openEditor();
  ASSERT_NE(editor, nullptr);
  QString text = print(prepared(editor, editor->mi_PrintInvCntArt, [](TInvCntArtPrnDlg* d) {
    EXPECT_EQ(d->Caption(), icpt(SInvCntArtPrnCaption));
    EXPECT_FALSE(d->ContentFrame->cb_PrnPerMat->Checked());
  }));
  EXPECT_GE(times(text, "SHEETX"), 1) << text.toStdString();
  EXPECT_EQ(times(text, "BOLTX"), 2);
  EXPECT_EQ(times(text, "NUTX"), 1);
  const QString read = cupsqueue::PersianLetters(text);
  for (const char* caption : {"نام كالا", "شمارش اول", "شمارش دوم"})
    EXPECT_TRUE(read.contains(persian(caption))) << caption << "\n" << text.toStdString();

  const auto marked = [](TInvCntArtPrnDlg* d) {
    d->ContentFrame->cb_PrnSelRows->SetChecked(true);
    d->ContentFrame->cb_PrnSelRowsClick(d->ContentFrame->cb_PrnSelRows);
    EXPECT_FALSE(d->ContentFrame->clb_Count1->Enabled());
    // Only the marked rows: the conditions are not checked.
    d->ContentFrame->clb_Batch->SetChecked(0, false);
    d->ContentFrame->clb_Batch->SetChecked(1, false);
  };
  text = print(prepared(editor, editor->mi_PrintInvCntArt, marked));
  EXPECT_GE(times(text, "SHEETX"), 1);
  for (const char* goods : {"BOLTX", "PAINTX", "NUTX"})
    EXPECT_EQ(times(text, goods), 0) << "no row marked, no line: " << goods;

  TOrvaCDS* lines = editor->LinesCDS();
  ASSERT_TRUE(lines->Locate(QStringLiteral("ictr_MatCode"), QStringLiteral("02"), {}));
  editor->GetDetGrid()->SelectedRows()->SetCurrentRowSelected(true);
  text = print(prepared(editor, editor->mi_PrintInvCntArt, marked));
  EXPECT_EQ(times(text, "PAINTX"), 1) << text.toStdString();
  EXPECT_EQ(times(text, "BOLTX") + times(text, "NUTX"), 0);
  editor->GetDetGrid()->SelectedRows()->Clear();

  // One line per goods item: BOLTX's first line in the print's order.
  text = print(prepared(editor, editor->mi_PrintInvCntArt,
                        [](TInvCntArtPrnDlg* d) { d->ContentFrame->cb_PrnPerMat->SetChecked(true); }));
  EXPECT_EQ(times(text, "BOLTX"), 1) << text.toStdString();
  EXPECT_EQ(times(text, "PAINTX") + times(text, "NUTX"), 2);

  // Lines without a first count: BOLTX's second line and NUTX.
  text = print(prepared(editor, editor->mi_PrintInvCntArt,
                        [](TInvCntArtPrnDlg* d) { d->ContentFrame->clb_Count1->SetChecked(1, false); }));
  EXPECT_EQ(times(text, "BOLTX"), 1) << text.toStdString();
  EXPECT_EQ(times(text, "NUTX"), 1);
  EXPECT_EQ(times(text, "PAINTX"), 0);
}

// The final count's print in the error rows' mode asks the server's check
// again: the lines of the goods with errors, each with its description;
// once the errors were mended on the server, the same goods print without
// a description.
TEST_P(InvCntPrint, TheErrorRowsPrintWithTheServersDescriptionsOfNow) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  // PAINTX keeps batches, but its final count names none (error 2).
  exec("update _Mats set mat_BatchBased = 1 where mat_Name = 'PAINTX'");
  exec(
      "update _InvCntTranses set ictr_CntFinal = ? where ictr_MatKey = (select mat_Key from _Mats where "
      "mat_Name = 'PAINTX')",
      {DbValue(Currency::fromDouble(3).raw())});
  TInvCntArtListCDSFrame* list = openFromMenu();
  ASSERT_NE(list, nullptr);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    EXPECT_TRUE(list->ClickButton(list->btn_ApplyUpdates));
  }
  TInvCntArtCDSFrame* editor = FindInvCntArtEditor(sheet, 1);
  ASSERT_NE(editor, nullptr);
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrYes);
    EXPECT_FALSE(editor->CheckCountErrors());
  }
  ASSERT_EQ(editor->Mode(), 2);
  const QString word = persian("بچپذير");
  QString text = print(prepared(editor, editor->mi_PrintInvCntArt,
                                [](TInvCntArtPrnDlg* d) { EXPECT_TRUE(d->ContentFrame->clb_FinalCount->Visible()); }));
  EXPECT_EQ(times(text, "PAINTX"), 1) << text.toStdString();
  EXPECT_EQ(times(text, "BOLTX") + times(text, "NUTX"), 0) << "only the goods with errors";
  EXPECT_TRUE(cupsqueue::PersianLetters(text).contains(word)) << text.toStdString();

  exec("update _Mats set mat_BatchBased = 0 where mat_Name = 'PAINTX'");
  text = print(prepared(editor, editor->mi_PrintInvCntArt));
  EXPECT_EQ(times(text, "PAINTX"), 1) << "the editor's goods list is kept: " << text.toStdString();
  EXPECT_FALSE(cupsqueue::PersianLetters(text).contains(word)) << text.toStdString();
}

// The content page refuses an empty choice list with its own message, in
// order, and nothing while only the marked rows print; the final count's
// list is hidden in the first counts' print and adds nothing there.
TEST_P(InvCntPrint, TheContentPagesChecks) {
  TInvCntArtCDSFrame* editor = openEditor();
  ASSERT_NE(editor, nullptr);
  editor->CntParams().PrnKind = 0;
  TPrnTemplate* t = editor->CreatePrnTemplate();
  editor->PreparePrnTemplate(t);
  auto* dlg = static_cast<TInvCntArtPrnDlg*>(editor->CreatePrnDlg());
  dlg->LoadSetup(editor, t);
  TInvCntArtPrnContentFrame* c = dlg->ContentFrame;
  EXPECT_FALSE(c->clb_FinalCount->Visible());
  const auto refusal = [&]() -> QString {
    try {
      dlg->CheckSetup();
    } catch (const Exception& e) {
      return e.Message;
    }
    return QString();
  };
  const std::pair<TCheckListBox*, const char*> cases[] = {
      {c->clb_Batch, SInvCntNoBatchChoice},    {c->clb_MFPSpecialDetect, SInvCntNoSpecialChoice},
      {c->clb_DiffCount, SInvCntNoDiffChoice}, {c->clb_Count1, SInvCntNoCnt1Choice},
      {c->clb_Count2, SInvCntNoCnt2Choice},    {c->clb_Count3, SInvCntNoCnt3Choice}};
  for (const auto& [list, message] : cases) {
    list->SetChecked(0, false);
    list->SetChecked(1, false);
    EXPECT_EQ(refusal(), icpt(message));
    list->SetChecked(1, true);
  }
  EXPECT_EQ(refusal(), QString());
  c->edt_StMatCode->SetCode(QStringLiteral("03"));
  c->edt_EndMatCode->SetCode(QStringLiteral("01"));
  c->clb_Batch->SetChecked(0, false);
  c->clb_Batch->SetChecked(1, false);
  EXPECT_EQ(refusal(), icpt(SInvCntCodeRange)) << "the code range is the first check";
  c->cb_PrnSelRows->SetChecked(true);
  EXPECT_EQ(refusal(), QString());
  c->cb_PrnSelRows->SetChecked(false);
  c->edt_EndMatCode->SetCode(QString());
  c->clb_Batch->SetChecked(0, true);
  c->clb_FinalCount->SetChecked(0, false);
  c->clb_FinalCount->SetChecked(1, false);
  EXPECT_EQ(refusal(), QString()) << "the hidden final-count list";
  dlg->ApplySetup(t);
  auto* sheetPrint = static_cast<TInvCntArtPrnTmpl*>(t);
  EXPECT_FALSE(sheetPrint->LinesDef()->WhereClause.contains(QStringLiteral("ictr_CntFinal")))
      << sheetPrint->LinesDef()->WhereClause.toStdString();
  dlg->Free();
  t->Free();
}

// A user order by goods name still ends with goods code, batch code and
// reference; one holding the goods code (descending) does not repeat it.
TEST_P(InvCntPrint, TheUsersOrderEndsWithGoodsBatchAndReference) {
  TInvCntArtCDSFrame* editor = openEditor();
  ASSERT_NE(editor, nullptr);
  auto* t = static_cast<TInvCntArtPrnTmpl*>(prepared(editor, editor->mi_PrintInvCntArt));
  TDataSetDef* lines = t->LinesDef();
  const struct {
    const char* field;
    int dir;
    const char* first;
    QStringList rest;
  } cases[] = {
      {"ictr_MatName", 0, "(mat_Name)", {"(mat_Code)", "(ib_Code)", "ictr_PriceRefSeriesNum"}},
      {"ictr_MatCode", SortDescending, "(mat_Code)", {"(ib_Code)", "ictr_PriceRefSeriesNum"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.field);
    const int index = lines->IndexOfField(QString::fromLatin1(k.field));
    ASSERT_GE(index, 0);
    t->Params->SortDef->SetSortList(QString::number(index + k.dir), lines);
    t->PrepareQuery();
    QStringList got;
    for (const QString& item : lines->OrderByClause.split(QLatin1Char(','), Qt::SkipEmptyParts))
      got << item.trimmed();
    ASSERT_FALSE(got.isEmpty());
    EXPECT_TRUE(got.takeFirst().startsWith(QString::fromLatin1(k.first))) << lines->OrderByClause.toStdString();
    EXPECT_EQ(got, k.rest) << lines->OrderByClause.toStdString();
  }
  t->Free();
}

// The commands as the user gives them: the print button and the sheet's
// menu item open the lines' print dialog, the tags' item the tags' one
// (preset to one tag per goods item); cancelled, nothing prints.
TEST_P(InvCntPrint, ThePrintCommandsOpenTheirDialogs) {
  TInvCntArtCDSFrame* editor = openEditor();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->btn_Print->Enabled());
  const struct {
    TObject* sender;
    const char* caption;
    bool perMat;
  } cases[] = {{editor->btn_Print, SInvCntArtPrnCaption, false},
               {editor->mi_PrintInvCntArt, SInvCntArtPrnCaption, false},
               {editor->mi_PrintInvCntTags, SInvCntTagsPrnCaption, true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.caption);
    QString caption;
    bool perMat = !k.perMat;
    {
      ModalSteps steps;
      steps.Then([&](TCustomForm* f) {
        caption = f->GetText();
        if (auto* d = dynamic_cast<TInvCntArtPrnDlg*>(f))
          perMat = d->ContentFrame->cb_PrnPerMat->Checked();
        f->SetModalResult(mrCancel);
      });
      if (auto* item = dynamic_cast<TMenuItem*>(k.sender))
        item->Click();
      else
        EXPECT_TRUE(editor->ClickButton(editor->btn_Print));
    }
    EXPECT_EQ(caption, icpt(k.caption));
    EXPECT_EQ(perMat, k.perMat);
  }
}

// Without 525 the sheet print is refused before its dialog; the tags need
// no facility of their own.
TEST_P(InvCntPrint, TheSheetPrintNeedsItsFacility) {
  TInvCntArtCDSFrame* editor = openEditor();
  ASSERT_NE(editor, nullptr);
  withoutFacilities({FacInvCntPrint});
  bool refused = false;
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    try {
      editor->CntParams().PrnKind = 0;
      editor->CreatePrnTemplate()->Free();
    } catch (const Exception&) {
      refused = true;
    }
  }
  EXPECT_TRUE(refused);
  editor->CntParams().PrnKind = 1;
  TPrnTemplate* tags = editor->CreatePrnTemplate();
  EXPECT_NE(dynamic_cast<TInvCntTagsPrnTmpl*>(tags), nullptr);
  tags->Free();
}

VIVUR_ACC_ROADS(InvCntPrint);

}  // namespace
