// The inventory base lists printed to PDF on the column sets the system
// ships, as a user prints them from each list on both backends, in process
// and over vivur-server: pdftotext shows the Persian captions of the
// columns, the rows and the page number; the posting patterns' print keeps
// the patterns of the chosen pricing methods, each with its main accounts
// and then its rules, and leaves out a list the dialog hides.
#include "InvPrintsFixture.h"
#include "admin/ShippedDefinitions.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "inventory/base/InvBaseServer.h"
#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"
#include "inventory/base/ui/InvBatchReportCDSFrame.h"
#include "inventory/base/ui/InvCenterListCDSFrame.h"
#include "inventory/base/ui/InvCenterTreeCDSFrame.h"
#include "inventory/base/ui/InvCenterTreePrn.h"
#include "inventory/base/ui/InvDescRulesCDSFrame.h"
#include "inventory/base/ui/MatFinPatsCDSFrame.h"
#include "inventory/base/ui/MatFinPatsDD_DM.h"
#include "inventory/base/ui/MatFinPatsMDPrnTmpl.h"
#include "inventory/base/ui/MatListCDSFrame.h"
#include "inventory/base/ui/MatListCDSFrames.h"
#include "inventory/base/ui/MatListParams.h"
#include "inventory/base/ui/MatListPrnTmpls.h"
#include "inventory/base/ui/MatTreeBaseCDSFrame.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "server/AccTreeProcs.h"
#include "server/tests/RegisteredShipped.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/PrnTemplate.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <memory>

namespace {

// Inserts rows through the shared connection, opens a list frame or a print template on them, and
// compares the text read back from the resulting PDF with what should and should not appear. Most
// tests pass a freshly opened list to printed(), which selects the built-in column set, creates
// the template, lets the test change its parameters, prints it and returns the text for
// expectShown(). The tests of dialogs, margins and conditions work on the template, page or
// parameter objects directly. Rows go in before the list is opened, and parameters are changed
// before they are applied to the template.
class InvBasePrints : public InvPrintsTest {
 protected:
  // The list's print on the kind's built-in column set, as one text of
  // Persian letters and digits.
  QString printed(TBaseCDSFrame* list, int kind, const char* file,
                  const std::function<void(TPrnTemplate*)>& adjust = nullptr) {
    // Frees the list on the way out, also when the adjustment or the print throws. It must outlive
    // the print step because some adjustments capture the list and call it.
    struct Free {
      TBaseCDSFrame* f;
      ~Free() { f->Free(); }
    } freeList{list};
    // The column set is chosen before the template is created. The check after it relies on
    // built-in sets having negative numbers, so a user's own set would be noticed here.
    app->GetSettings()->SetUserMDDef(kind, 0, true);
    EXPECT_LT(app->GetSettings()->GetMDDefNum(kind), 0) << "the shipped column set of " << kind;
    TPrnTemplate* t = list->CreatePrnTemplate();
    // Runs between creation and printing, so changes to the parameters can still reach the output.
    // A fatal assertion inside the callback only leaves the callback: the print still goes ahead
    // with the template as it is then.
    if (adjust)
      adjust(t);
    // toPdf frees the template, so t must not be touched after this call. The pages are joined
    // into one text, so an expected string may stand on any page.
    const QString pdf = toPdf(t, file);
    return letters(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')));
  }
  // Inserts a centre and returns its key, which a child row then takes as its parent; a null
  // QVariant makes a root. A cdc above 0 marks a group and 0 an operational centre. The order
  // number and the role mask are fixed at 1.
  int centre(QVariant parent, const char* code, int level, int cdc, const char* name) {
    conn->execute(QStringLiteral("insert into _InvCenters (ic_ParentKey, ic_Num, ic_Code, ic_Level, ic_CDC, ic_DCC, "
                                 "ic_Roles, ic_Name) values (?, 1, ?, ?, ?, 0, 1, ?)"),
                  {DbValue::fromVariant(parent), DbValue(QString::fromLatin1(code)), DbValue(level), DbValue(cdc),
                   DbValue(u8(name))});
    // The key is looked up by code, so a code may be used only once within a test.
    return number(QStringLiteral("select ic_Key from _InvCenters where ic_Code = ?"),
                  {DbValue(QString::fromLatin1(code))});
  }

  // The text comes from printed() already reduced to bare letters, so the expected strings get the
  // same reduction before the comparison. The match is by substring: a hidden string must not be
  // part of anything that is rightly printed, and a short shown string is also found inside a
  // longer one.
  void expectShown(const QString& text, const QStringList& shown, const QStringList& hidden = {}) {
    for (const QString& s : shown)
      EXPECT_TRUE(text.contains(letters(s))) << s.toStdString() << "\n" << text.toStdString();
    for (const QString& s : hidden)
      EXPECT_FALSE(text.contains(letters(s))) << s.toStdString() << "\n" << text.toStdString();
  }

  // Two patterns, average and FIFO; the FIFO one with a main account and a
  // rule.
  void patterns() {
    // The two accounts have different names and different uses: the first is only the main
    // account, the second only the rule's account. Their names in a print therefore tell which of
    // the two detail lists was printed.
    const int stockAcc =
        AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 1}, {"acc_name", "موجودي كالاي تجاري"}});
    const int costAcc =
        AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 2}, {"acc_name", "بهاي تمام شده فروش"}});
    conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (7, ?)"), {DbValue(u8("انبار قطعات"))});
    const int stock = number(QStringLiteral("select st_Key from _Stocks where st_Code = 7"));
    // The patterns differ in both filtered columns, method 0 without the standard flag against
    // method 3 with it, so a filter on either column alone separates them.
    conn->execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod, mfp_HasStd) values "
                                 "(1, ?, 0, 0), (2, ?, 3, 1)"),
                  {DbValue(u8("الگوي ميانگين")), DbValue(u8("الگوي فايفو"))});
    const int fifo = number(QStringLiteral("select mfp_Key from _MatFinPats where mfp_Code = 2"));
    // Main account and rule both hang on the FIFO pattern; the average pattern has no details of
    // its own.
    conn->execute(QStringLiteral("insert into _MatFinPatStock (mfpst_MatFinPatKey, mfpst_StockKey, mfpst_Kind, "
                                 "mfpst_AccKey, mfpst_UseStockDet, mfpst_ErrorOnNoStockDet, mfpst_UseCenterDet, "
                                 "mfpst_ErrorOnNoCenterDet) values (?, ?, 0, ?, 0, 0, 0, 0)"),
                  {DbValue(fifo), DbValue(stock), DbValue(stockAcc)});
    // The rule's warehouse range 3 to 9 includes warehouse 7 inserted above.
    conn->execute(QStringLiteral("insert into _MatFinPatOppRules (mfpor_MatFinPatKey, mfpor_Order, mfpor_TransKinds, "
                                 "mfpor_AccKey, mfpor_StStockCode, mfpor_EndStockCode) values (?, 1, 2, ?, 3, 9)"),
                  {DbValue(fifo), DbValue(costAcc)});
  }
};

TEST_P(InvBasePrints, EachListPrintsItsTitleCaptionsAndRows) {
  conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (4, ?)"),
                {DbValue(u8("انبار مواد اوليه"))});
  // The names of the article kinds come from the database rather than being spelled out here. The
  // query orders by code and scalar() takes the first row, so the choice is stable.
  const QString rcvKind = conn->scalar(QStringLiteral("select iak_Name from _InvArtKinds where iak_Class = 0 order by "
                                                      "iak_Code"))
                              .toString();
  const QString extKind = conn->scalar(QStringLiteral("select iak_Name from _InvArtKinds where iak_Class = 1 order by "
                                                      "iak_Code"))
                              .toString();
  // An empty name would be found in any text and the check on the print would prove nothing, so
  // the test stops here instead.
  ASSERT_FALSE(rcvKind.isEmpty());
  ASSERT_FALSE(extKind.isEmpty());
  // Takes the next free code after the existing rows; on an empty table coalesce makes it 0 + 1 =
  // 1.
  conn->execute(QStringLiteral("insert into _InvPreArtKinds (ipak_Code, ipak_Name) select coalesce(max(ipak_Code), 0) "
                               "+ 1, ? from _InvPreArtKinds"),
                {DbValue(u8("درخواست خريد قطعات"))});
  const int opp = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 8}, {"acc_name", "طرف حساب انتقال"}});
  // The rule stores only the account's key, while the print is expected to show the account's
  // name.
  conn->execute(QStringLiteral("insert into _InvArtDescRules (iadr_Code, iadr_Name, iadr_InvArtClass, iadr_AccKey) "
                               "values (1, ?, 5, ?)"),
                {DbValue(u8("قانون انتقال قطعات")), DbValue(opp)});
  conn->execute(QStringLiteral("insert into _InvTransDescRules (itdr_Code, itdr_Name, itdr_TransKinds, itdr_TransDesc) "
                               "select coalesce(max(itdr_Code), 0) + 1, ?, 2, ? from _InvTransDescRules"),
                {DbValue(u8("قانون شرح خروج")), DbValue(u8("خروج قطعات"))});
  const struct {
    // A function rather than a frame, so each list is opened only when its turn comes and
    // printed() has freed it before the next one opens.
    std::function<TBaseCDSFrame*()> open;
    int kind;
    const char* file;
    // Captions and row values expected in the PDF; the word for the page number is added to them
    // in the loop for every case.
    QStringList shown;
  } cases[] = {
      {[] { return OpenStocksList(-1); },
       StocksFormKind,
       "stocks.pdf",
       {u8("كد انبار"), u8("نام انبار"), u8("انبار مواد اوليه")}},
      {[] { return OpenInvArtKindsList(0, -1); }, RcvKindsFormKind, "rcvkinds.pdf", {rcvKind}},
      {[] { return OpenInvArtKindsList(1, -1); }, ExtKindsFormKind, "extkinds.pdf", {extKind}},
      {[] { return OpenInvPreArtKindsList(-1); }, PreKindsFormKind, "prekinds.pdf", {u8("درخواست خريد قطعات")}},
      {[] { return OpenInvArtDescRules(-1); },
       InvArtDescRulesFormKind,
       "artrules.pdf",
       {u8("كلاس برگه انبار"), u8("نقل و انتقال"), u8("قانون انتقال قطعات"), u8("طرف حساب انتقال")}},
      {[] { return OpenInvTransDescRules(-1); },
       InvTransDescRulesFormKind,
       "linerules.pdf",
       {u8("شرح رخداد"), u8("قانون شرح خروج"), u8("خروج قطعات")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    expectShown(printed(c.open(), c.kind, c.file), c.shown + QStringList{u8("صفحه")});
  }
}

// The per-goods lists print a code range of goods, each over its rows, on
// their shipped column sets; with the goods without details hidden an item
// without rows prints nothing, not even its name.
TEST_P(InvBasePrints, TheGoodsListsPrintTheirRangeAndLeaveOutGoodsWithoutRows) {
  conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (901, ?), (902, ?)"),
                {DbValue(u8("عدد")), DbValue(u8("جعبه"))});
  // Other tables refer to a unit by ut_Num, not by the code it was inserted with, so both numbers
  // are read back.
  const int each = number(QStringLiteral("select ut_Num from _Units where ut_Code = 901"));
  const int box = number(QStringLiteral("select ut_Num from _Units where ut_Code = 902"));
  // Comes after the inserts and before any list opens, so that the application knows the two new
  // units.
  app->RefreshUnits();
  const char* names[] = {"پيچ", "مهره", "واشر"};
  QList<int> mats;
  // Creates goods 01, 02 and 03 at level 1. Their keys are kept in the same order, so mats[0] is
  // item 01.
  for (int i = 0; i < 3; ++i) {
    conn->execute(QStringLiteral("insert into _Mats (mat_Num, mat_Code, mat_Level, mat_CDC, mat_DCC, mat_Name, "
                                 "mat_Unit, mat_IsService) values (?, ?, 1, 0, 0, ?, ?, 0)"),
                  {DbValue(i + 1), DbValue(QStringLiteral("0%1").arg(i + 1)), DbValue(u8(names[i])), DbValue(each)});
    mats << number(QStringLiteral("select mat_Key from _Mats where mat_Num = ?"), {DbValue(i + 1)});
  }
  // Only item 01 gets a minor unit. Item 02 gets the warehouse and the price below, and item 03
  // gets nothing, so it appears only when empty goods are printed.
  conn->execute(QStringLiteral("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_PerMainUnit, mmu_Factor, "
                               "mmu_Approx, mmu_Tolerance) values (?, ?, 0, 120000, 0, 0)"),
                {DbValue(mats[0]), DbValue(box)});
  conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (7, ?)"), {DbValue(u8("انبار قطعات"))});
  // The select relates item 02 to every warehouse in the table, among them the one just inserted.
  conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey, mst_Location) select ?, st_Key, ? "
                               "from _Stocks"),
                {DbValue(mats[1]), DbValue(u8("قفسه سوم"))});
  // Amounts are stored in ten-thousandths: 4560000 / 10000 = 456, the number looked for in the
  // price list.
  conn->execute(
      QStringLiteral("insert into _MatStdPrices (msp_MatKey, msp_UnitPrice, msp_Date) values (?, 4560000, ?)"),
      {DbValue(mats[1]), DbValue::fromDateTime(45000)});
  const struct {
    TMatRelListScreen screen;
    int kind;
    // The minor units list runs with both values on the same data, so the two extra names in the
    // second run can come only from this switch.
    bool printEmpty;
    QStringList shown, hidden;
  } cases[] = {
      {TMatRelListScreen::MinorUnits, MatMinorUnitsFormKind, false, {u8("پيچ"), u8("جعبه")}, {u8("مهره"), u8("واشر")}},
      {TMatRelListScreen::MinorUnits, MatMinorUnitsFormKind, true, {u8("پيچ"), u8("مهره"), u8("واشر")}, {}},
      {TMatRelListScreen::StockRels,
       MatStockFormKind,
       false,
       {u8("مهره"), u8("انبار قطعات"), u8("قفسه سوم")},
       {u8("پيچ"), u8("واشر")}},
      {TMatRelListScreen::StdPrices,
       MatStdPricesFormKind,
       false,
       {u8("مهره"), QStringLiteral("456")},
       {u8("پيچ"), u8("واشر")}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(n);
    const QString file = QStringLiteral("goodslist%1.pdf").arg(n++);
    // The frame is opened on item 01 for every screen, even where the rows belong to item 02, so
    // the range has to be widened in the callback. The temporary byte array behind the file name
    // lives until the whole expression ends, which covers the print.
    const QString text =
        printed(CreateMatListFrame(c.screen, mats[0]), c.kind, file.toLatin1().constData(), [&](TPrnTemplate* t) {
          auto* p = dynamic_cast<TMatRelListPrnTmpl*>(t);
          ASSERT_NE(p, nullptr);
          EXPECT_TRUE(p->Params->RangeMode);
          EXPECT_EQ(p->Params->Mst.StCode, QStringLiteral("01")) << "the screen's item";
          // The start code 01 came from the screen's item; only the end is moved, giving the range
          // 01 to 03.
          p->Params->Mst.EndCode = QStringLiteral("03");
          p->Params->PrintEmptyMats = c.printEmpty;
          // Must follow the parameter changes, since it carries them into the template.
          p->ApplyParams();
        });
    expectShown(text, c.shown, c.hidden);
  }
}

// The batch list prints the batches its parameters list.
// The centre list prints the rows its parameters choose on its shipped
// column set: operational centres only, the groups left out.
TEST_P(InvBasePrints, TheCentreListPrintsTheChosenCentres) {
  // Centre 01 counts as a group because its cdc is 2. Centres 0101 and 02 are operational at
  // different levels, so the filter cannot be mistaken for one on the level.
  const int group = centre(QVariant(), "01", 1, 2, "گروه انبارها");
  centre(group, "0101", 2, 0, "انبار مواد اوليه");
  centre(QVariant(), "02", 1, 0, "فروشگاه مركزي");
  auto* list = Create<TInvCenterListCDSFrame>(false, -1, false);
  // Set before PrepareReport, so that the list is prepared with operational centres only.
  list->ICParams().ICMode = 1;
  ASSERT_TRUE(list->PrepareReport(false));
  const QString text = printed(list, InvCenterListKind, "centrelist.pdf", [list](TPrnTemplate* t) {
    // printed() only creates the template. The list hands over its parameters here, and the next
    // call applies them, so the order matters.
    list->PreparePrnTemplate(t);
    static_cast<TInvCenterListPrnTmpl*>(t)->ApplyParamsToTemplate();
  });
  expectShown(text,
              {u8("كد مركز"), u8("نام مركز"), u8("انبار مواد اوليه"), u8("فروشگاه مركزي"), QStringLiteral("0101")},
              {u8("گروه انبارها")});
}

// The goods list prints the rows and the title of the print run's own
// parameters (the operational goods), not those of the screen (every goods
// item), with its amounts at their scale.
TEST_P(InvBasePrints, TheGoodsListPrintsTheRowsAndTitleOfItsPrintRun) {
  conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (77, ?)"), {DbValue(u8("عدد"))});
  app->RefreshUnits();
  struct Row {
    const char* code;
    int level, cdc;
    const char* name;
    // Stored in ten-thousandths: 125000000 should print as 12,500. The hidden strings rule out the
    // raw number and the value divided by only 100, which is 1,250,000.
    qint64 price;
  } goods[] = {{"1", 1, 2, "ابزارها", 0}, {"101", 2, 0, "چكش", 125000000}, {"2", 1, 0, "پيچ گوشتي", 0}};
  for (const Row& r : goods)
    conn->execute(QStringLiteral("insert into _Mats (mat_Code, mat_Level, mat_CDC, mat_Name, mat_Unit, "
                                 "mat_NormalUnitPrice) select ?, ?, ?, ?, min(ut_Num), ? from _Units"),
                  {DbValue(QString::fromLatin1(r.code)), DbValue(r.level), DbValue(r.cdc), DbValue(u8(r.name)),
                   DbValue(r.price)});
  auto* list = Create<TMatListCDSFrame>(false, false, false, 0);
  ASSERT_TRUE(list->PrepareReport(false));
  // The screen holds the group and both items; the print below must drop the group, which shows
  // that it does not simply repeat the screen.
  EXPECT_EQ(list->DynCDS->RecordCount(), 3);
  // The print dialog shows the screen's choice and applies its own.
  const QString text = printed(list, MatListReportKind, "goodslist.pdf", [list](TPrnTemplate* t) {
    list->PreparePrnTemplate(t);
    auto* dlg = static_cast<TMatListPrnDlg*>(list->CreatePrnDlg());
    // The dialog is freed when the callback returns, before printing starts, so its choices must
    // have reached the template by then.
    struct Free {
      TMatListPrnDlg* d;
      ~Free() { d->Free(); }
    } free{dlg};
    EXPECT_EQ(dlg->Caption(), u8(SMatListPrintCaption));
    // Loading takes over the screen's choice, entry 0. The test then selects entry 1, and
    // ApplySetup moves it into the parameters as LevelMode 1.
    dlg->LoadSetup(list, t);
    EXPECT_EQ(dlg->ContentFrame->cb_MatMode->ItemIndex(), 0);
    dlg->ContentFrame->cb_MatMode->SetItemIndex(1);
    dlg->CheckSetup();
    dlg->ApplySetup(t);
    EXPECT_EQ(static_cast<TMatListPrnTmpl*>(t)->Params->LevelMode, 1);
  });
  // The title's parentheses come mirrored out of a right-to-left page.
  expectShown(text,
              {u8("فهرست كالاهاي عملياتي"), u8("سطح آخر"), u8("نام كالا"), u8("چكش"), u8("پيچ گوشتي"),
               QStringLiteral("12,500")},
              {u8(SMatListAllTitle), u8("ابزارها"), QStringLiteral("125,000,000"), QStringLiteral("1,250,000")});
}

// The centre tree from level 2 with an indent of 5 mm, to PDF on its
// shipped column set: the level range above, level 1 left out, level-3
// names 5 mm further in than level-2 names.
TEST_P(InvBasePrints, TheCentreTreePrintsIndentedByLevel) {
  const int g = centre(QVariant(), "01", 1, 2, "گروه مركزي");
  const int g2 = centre(g, "0101", 2, 2, "انبار مواد");
  centre(g2, "010101", 3, 0, "انبار مواد اوليه");
  centre(QVariant(), "02", 1, 0, "دفتر فروش");
  // The template is created directly, without a list and without printed(), so the column set has
  // to be selected here.
  app->GetSettings()->SetUserMDDef(InvCenterTreeFormKind, 0, true);
  auto* t = Create<TInvCenterTreePrnTmpl>(nullptr, ICPrnTree);
  t->Params->StLevel = 2;
  t->Params->Indent = 5;
  t->ApplyParamsToTemplate();
  // The first printed level stands at 1 mm and each further level adds the indent: level 2 gives
  // 1, level 3 gives 1 + 5 = 6. These checks come before toPdf, which frees the template.
  EXPECT_DOUBLE_EQ(t->Params->MarginOf(2), 1);
  EXPECT_DOUBLE_EQ(t->Params->MarginOf(3), 6);
  const QString pdf = toPdf(t, "centretree.pdf");
  const QString text = letters(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')));
  expectShown(text, {u8("درخت مراكز - از سطح 2 به بعد"), u8("انبار مواد"), u8("انبار مواد اوليه")},
              {u8("گروه مركزي"), u8("دفتر فروش")});
  // Each name is located by the code printed beside it; the second value of the result is the
  // name's right edge.
  const auto l2 = cupsqueue::PdfSpanLeftOf(pdf, QStringLiteral("0101")),
             l3 = cupsqueue::PdfSpanLeftOf(pdf, QStringLiteral("010101"));
  // Both lookups are dereferenced next, so a missing span must end the test. A PDF point is 1/72
  // inch, so 5 mm come to 5 * 72 / 25.4, about 14.17 points, with half a point allowed.
  ASSERT_TRUE(l2 && l3);
  // Right-to-left names: their right edges move left by the indent.
  EXPECT_NEAR(l2->second - l3->second, 5 * 72.0 / 25.4, 0.5);
  TInvCenterPrnParams whole(nullptr, ICPrnTree);
  EXPECT_DOUBLE_EQ(whole.MarginOf(1), 1) << "without a start level, level 1 takes 1 mm";
}

// The content page's refusals, the whole millimetres of the indent, the
// sort page hidden for the tree and the role condition only for some roles.
TEST_P(InvBasePrints, TheCentrePrintDialogChecksItsEntries) {
  auto* t = Create<TInvCenterTreePrnTmpl>(nullptr, ICPrnTree);
  auto* dlg = Create<TInvCentersTreePrnDlg>(nullptr, ICPrnTree);
  // Frees the dialog before the template it was loaded from.
  struct Free {
    TPrnTemplate* t;
    TInvCentersTreePrnDlg* d;
    ~Free() {
      d->Free();
      t->Free();
    }
  } free{t, dlg};
  dlg->LoadSetup(nullptr, t);
  EXPECT_FALSE(dlg->ts_Order->TabVisible()) << "the tree prints in code order";
  TInvCenterPrnContentFrame& c = *dlg->ContentFrame;
  struct Case {
    // The steps build on one another: each repairs the entry refused before it and then makes the
    // next one wrong. Reordering them would change which message comes first.
    std::function<void()> enter;
    QString message;
  } cases[] = {
      {[&] {
         c.edt_StLevel->SetAsInteger(3);
         c.edt_EndLevel->SetAsInteger(2);
       },
       u8(SBadTreePrnLevelRange)},
      {[&] {
         // End level 4 is again above start level 3, which leaves the indent of 51, one over the
         // limit of 50, as the only bad entry.
         c.edt_EndLevel->SetAsInteger(4);
         c.edt_Indent->SetAsInteger(51);
       },
       Format(u8(SBadTreePrnIndent), {0, 50})},
      {[&] {
         c.edt_Indent->SetAsInteger(4);
         c.edt_StCode->SetCode(QStringLiteral("02"));
         c.edt_EndCode->SetCode(QStringLiteral("01"));
       },
       u8(SICPrnBadCodes)},
      {[&] {
         // An empty end code leaves the range open, so start code 02 is no longer refused and the
         // missing roles are reached.
         c.edt_EndCode->SetCode(QString());
         for (int i = 0; i < c.clb_Roles->Items()->Count(); ++i)
           c.clb_Roles->SetChecked(i, false);
       },
       u8(SICPrnNoRoles)},
  };
  for (const Case& k : cases) {
    k.enter();
    try {
      // Must throw; if it returns, the next line records the failure and the loop goes on with the
      // following case.
      c.CheckInput();
      ADD_FAILURE() << "accepted: " << k.message.toStdString();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, k.message);
    }
  }
  for (int i = 0; i < c.clb_Roles->Items()->Count(); ++i)
    c.clb_Roles->SetChecked(i, true);
  // With all roles ticked again nothing is left to refuse, so an exception here fails the test.
  c.CheckInput();
  c.edt_Indent->SetAsFloat(4.6);
  c.SaveToParams(*t->Params);
  EXPECT_EQ(t->Params->Indent, 5) << "whole millimetres";
  TDataSetDef* dsd = t->MainDSD();
  EXPECT_FALSE(t->Params->WhereText(dsd).contains(QStringLiteral("ic_Roles"))) << "every role: no condition";
  // Roles is a bit mask: 4 selects the single role of bit 2 and brings back the condition that was
  // dropped while all roles were chosen.
  t->Params->Roles = 4;
  EXPECT_TRUE(t->Params->WhereText(dsd).contains(QStringLiteral("(ic_Roles & 4) <> 0")));
  EXPECT_EQ(t->Params->OrderText(dsd), QStringLiteral("ic_Code")) << "the tree ignores the sort";
}

TEST_P(InvBasePrints, TheBatchListPrintsItsBatches) {
  // The rows give no state, and both are expected in a list restricted to bsNew.
  conn->execute(
      QStringLiteral("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (1, ?, ?), (2, ?, ?)"),
      {DbValue::fromDateTime(45000), DbValue(u8("بچ بهاره")), DbValue::fromDateTime(45001), DbValue(u8("بچ پاييزه"))});
  // Passed by address and declared in the test body, so it outlives the list and its print.
  TBatchParams params;
  params.States = bsNew;
  const QString text = printed(OpenBatchReport(&params, 0), BatchListFormKind, "batches.pdf", [](TPrnTemplate* t) {
    EXPECT_TRUE(t->PreviewModal);
    auto* p = dynamic_cast<TInvBatchesPrnTmpl*>(t);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Params->States, bsNew) << "the list's parameters";
  });
  expectShown(text, {u8("بچ بهاره"), u8("بچ پاييزه"), u8("صفحه")});
}

// The content page: the level and the codes' order are checked; the
// restart of page numbers holds only with a new page per goods item.
TEST_P(InvBasePrints, TheGoodsContentPageChecksLevelAndCodes) {
  auto* page = Create<TMatMDRepPrnContentFrame>(nullptr);
  struct Free {
    TMatMDRepPrnContentFrame* p;
    ~Free() { p->Free(); }
  } freePage{page};
  page->HideIndent();
  // Reused for all cases; the loop sets all four fields each time, so nothing carries over from
  // the case before.
  TMstMatParams mst;
  const struct {
    bool byLevel;
    int level;
    const char* from;
    const char* to;
    // Null means the entries are accepted. Level 20 passes and 21 does not, equal codes pass, and
    // an empty end code passes after any start. Level 0 is refused only when the choice is by
    // level.
    const char* refusal;
  } cases[] = {{true, 0, "", "", SMatLevelRange},
               {true, 21, "", "", SMatLevelRange},
               {false, 0, "02", "01", SMatCodeRangeOrder},
               {true, 20, "01", "01", nullptr},
               {false, 0, "01", "", nullptr}};
  for (const auto& c : cases) {
    mst.ByLevel = c.byLevel;
    mst.Level = c.level;
    mst.StCode = QString::fromLatin1(c.from);
    mst.EndCode = QString::fromLatin1(c.to);
    page->LoadFrom(mst, true, false, true);
    QString refused;
    try {
      page->CheckSetup();
    } catch (const Exception& e) {
      refused = e.message();
    }
    EXPECT_EQ(refused, c.refusal ? u8(c.refusal) : QString()) << c.level << c.from << c.to;
  }
  // From here on the page still holds the last case of the table, start code 01 and not by level.
  // The checks below depend on that, so a new case belongs before it.
  EXPECT_FALSE(page->cb_ResetPageNum->Enabled()) << "without a new page per item";
  TMstMatParams out;
  // All three start as true, so that a false afterwards proves ApplyTo wrote it. The check box
  // says hide, so ticking it must give printEmpty false.
  bool printEmpty = true, newPage = true, reset = true;
  page->cb_HideEmptyMats->SetChecked(true);
  page->ApplyTo(out, printEmpty, newPage, reset);
  EXPECT_FALSE(printEmpty);
  EXPECT_FALSE(newPage);
  EXPECT_FALSE(reset);
  EXPECT_EQ(out.StCode, QStringLiteral("01"));
  EXPECT_FALSE(out.ByLevel);
}

TEST_P(InvBasePrints, ThePatternsPrintKeepsTheChosenMethodsWithTheirMainAccountsAndRules) {
  patterns();
  const QString all = printed(OpenMatFinPatsList(-1), MatFinPatsFormKind, "patterns.pdf");
  // Method names and column captions are taken from the data module, so the test follows their
  // wording instead of repeating it.
  TMatFinPatsDD_DM& dd = RequireMatFinPatsDD();
  expectShown(all,
              {u8("الگوي ميانگين"), u8("الگوي فايفو"), dd.GetPriceMethodCaption(0), dd.GetPriceMethodCaption(3),
               dd.dsd_MatFinPatStock->FindField(QStringLiteral("mfpst_StockName"))->Desc, u8("انبار قطعات"),
               u8("موجودي كالاي تجاري"), dd.dsd_MatFinPatOppRules->FindField(QStringLiteral("mfpor_TransKinds"))->Desc,
               u8("بهاي تمام شده فروش")});
  const QString fifo = printed(OpenMatFinPatsList(-1), MatFinPatsFormKind, "patterns-fifo.pdf", [](TPrnTemplate* t) {
    EXPECT_TRUE(t->PreviewModal) << "the list is also a modal picker: its preview holds it";
    auto* p = static_cast<TMatFinPatsMDPrnTmpl*>(t);
    // One bit per pricing method: 1 << 3 = 8 keeps only method 3, the FIFO pattern.
    p->Params->PriceMethods = 1 << 3;
    // The cost account occurs only in the rule, so its absence from the text shows that the rules
    // were left out.
    p->Params->HideOppRules = true;
    p->ApplyParams();
  });
  expectShown(fifo, {u8("الگوي فايفو"), u8("موجودي كالاي تجاري")}, {u8("الگوي ميانگين"), u8("بهاي تمام شده فروش")});
  const QString nonStd =
      printed(OpenMatFinPatsList(-1), MatFinPatsFormKind, "patterns-nonstd.pdf", [](TPrnTemplate* t) {
        auto* p = static_cast<TMatFinPatsMDPrnTmpl*>(t);
        // Keeps the average pattern, the one with mfp_HasStd 0; the main account belongs to the
        // other pattern and must go with it.
        p->Params->StdFilter = mfsNonStdOnly;
        p->Params->HideMainAccs = true;
        p->ApplyParams();
      });
  expectShown(nonStd, {u8("الگوي ميانگين")}, {u8("الگوي فايفو"), u8("موجودي كالاي تجاري")});
}

// The main accounts are read in purpose and warehouse order whatever the
// column set prints: the warehouse's code comes from its join.
TEST_P(InvBasePrints, ThePatternsDataReadsWithoutAColumnSet) {
  patterns();
  TMatFinPatsMDPrnTmpl* t = CreateMatFinPatsPrnTmpl();
  // Nothing is printed here, so toPdf does not free the template and the test has to.
  struct Free {
    TPrnTemplate* t;
    ~Free() { t->Free(); }
  } freeTemplate{t};
  ASSERT_NO_THROW(t->OpenData(false));
  EXPECT_EQ(t->DynCDS->RecordCount(), 2);
  EXPECT_EQ(t->DynCDS->FieldByName(QStringLiteral("mfp_Code"))->AsInteger(), 1) << "the patterns in code order";
}

TEST_P(InvBasePrints, ThePatternsDialogRefusesNoMethodAndAddsOnlyTheConditionsChosen) {
  // Without a dataset definition: no condition set, the choices alone.
  TMatFinPatsParams params;
  // Bit m of the mask stands for method m. 31 sets all five bits and needs no condition; with 8,
  // FIFO gives power(2,3) & 8 = 8 and is kept, while average gives 1 & 8 = 0 and is dropped.
  const struct {
    int methods;
    TMatFinPatStdFilter std;
    const char* where;
  } cases[] = {
      {31, mfsBoth, ""},
      {8, mfsBoth, "(power(2,mfp_PriceMethod) & 8 <> 0)"},
      {31, mfsStdOnly, "(mfp_HasStd = 1)"},
      {3, mfsNonStdOnly, "(power(2,mfp_PriceMethod) & 3 <> 0) AND (mfp_HasStd = 0)"},
  };
  for (const auto& c : cases) {
    params.PriceMethods = c.methods;
    params.StdFilter = c.std;
    // simplified() collapses white space, so the comparison does not depend on how the condition
    // is laid out.
    EXPECT_EQ(params.WhereText(nullptr).simplified().toStdString(), c.where);
  }
  EXPECT_EQ(params.OrderText(nullptr), QStringLiteral("mfp_Code"));
  auto* dlg = Create<TMatFinPatPrnDlg>(nullptr);
  struct Free {
    TMatFinPatPrnDlg* d;
    ~Free() { d->Free(); }
  } freeDlg{dlg};
  EXPECT_EQ(dlg->Caption(), u8(SMatFinPatsPrintTitle));
  TMatFinPatsPrnContentFrame* content = dlg->ContentFrame;
  // Fatal because entries 3 and 4 are used below. The position in the list is also the method's
  // bit, so the order of the entries matters.
  ASSERT_EQ(content->clb_PriceMethods->Items()->Count(), 5);
  EXPECT_EQ(content->clb_PriceMethods->Items()->Strings(3), QStringLiteral("FIFO"));
  // Goes through the page and back: LoadFrom ticks the entries, ApplyTo reads them into a fresh
  // object. Method 4 alone gives the mask 16.
  TMatFinPatsParams chosen;
  chosen.PriceMethods = 1 << 4;
  chosen.StdFilter = mfsStdOnly;
  content->LoadFrom(chosen);
  EXPECT_NO_THROW(content->CheckSetup());
  TMatFinPatsParams back;
  content->ApplyTo(back);
  EXPECT_EQ(back.PriceMethods, 1 << 4);
  EXPECT_EQ(back.StdFilter, mfsStdOnly);
  // Unticks the only chosen method, which leaves the empty mask that CheckSetup must refuse.
  content->clb_PriceMethods->SetChecked(4, false);
  try {
    content->CheckSetup();
    ADD_FAILURE() << "an empty choice of methods passed";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), u8(SNoPriceMethodChosen));
  }
}

// TEST_P bodies run only once the suite is instantiated with parameter values, which is done here
// for the whole class.
VIVUR_ACC_ROADS(InvBasePrints);

}  // namespace
