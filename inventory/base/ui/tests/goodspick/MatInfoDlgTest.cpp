// The goods information on both backends, in process and over
// vivur-server, offscreen: the line counts of a group over its
// descendants equal independent counts, a table the database lacks counts
// nothing, the goods sets of an item are listed and the item is taken out
// of all of them (or refused without the facility), and the tree shows only
// the item's branch; the print of a code range on the column set the system
// ships, each goods block over its warehouses with the figures worked out.
#include "MatPickFixture.h"
#include "admin/ShippedDefinitions.h"
#include "client/BaseSettings.h"
#include "client/Settings.h"
#include "designer/print/PrnDefServer.h"
#include "inventory/base/InvBaseServer.h"
#include "inventory/base/ui/MatInfoPrn.h"
#include "platform/testkit/TestEnv.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "server/tests/RegisteredShipped.h"
#include "ui/framework/PrnTemplate.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include "controls/OrvaFormatter.h"
#include "controls/ZfdDBImage.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/InvTreeRules.h"
#include "inventory/base/ui/InvBatchReportCDSFrame.h"
#include "inventory/base/ui/MatImageCDSFrame.h"
#include "inventory/base/ui/MatInfoDlg.h"
#include "inventory/base/ui/MatReplCDSFrame.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/FileChooser.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

QString miu(const char* s) { return QString::fromUtf8(s); }

// Answers the next Qt file chooser with the file, as a user gives it.
class ChooserAnswer {
 public:
  explicit ChooserAnswer(QString file) : file_(std::move(file)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!d || !d->isVisible())
        return;
      ++Shown;
      testkit::GiveFileToChooser(d, file_);
    });
    timer_.start();
  }
  int Shown = 0;

 private:
  QString file_;
  QTimer timer_;
};

class MatInfo : public MatPickTest {
 protected:
  void SetUp() override {
    MatPickTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name, ut_FracCount) values (1, 'عدد', 2)"));
    conn->execute(QStringLiteral("update _Mats set mat_Unit = (select ut_Num from _Units)"));
    // Requests: two lines of 0100101 in the first sheet, one of 0100103 in
    // the second, one of 0200101 elsewhere.
    conn->execute(QStringLiteral("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (91, 'k')"));
    for (int i = 0; i < 3; ++i)
      conn->execute(QStringLiteral("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Date, ipart_Dept) select "
                                   "ipak_Key, ?, 1 from _InvPreArtKinds"),
                    {DbValue::fromDateTime(EncodeDate(2024, 1, 1))});
    const QStringList arts = column(QStringLiteral("select ipart_Key from _InvPreArts order by ipart_Key"));
    const struct {
      int art;
      const char* code;
    } lines[] = {{0, "0100101"}, {0, "0100101"}, {1, "0100103"}, {2, "0200101"}};
    int order = 0;
    for (const auto& l : lines)
      conn->execute(QStringLiteral("insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, "
                                   "iptr_MatKey, iptr_Amount, iptr_Inserter) select ?, 1, ?, mat_Key, 10000, 1 from "
                                   "_Mats where mat_Code = ?"),
                    {DbValue(arts[l.art].toInt()), DbValue(++order), DbValue(QString::fromLatin1(l.code))});
    // Two sets hold 0100101.
    conn->execute(QStringLiteral("insert into _MatSets (ms_Name) values ('اداري'), ('انبار')"));
    conn->execute(
        QStringLiteral("insert into _MatSetLines (msl_SetKey, msl_MatKey, msl_Amount, msl_Desc) select "
                       "ms_Key, ?, 25000, case when ms_Name = 'انبار' then 'قفسه' else null end from _MatSets"),
        {DbValue(key("0100101"))});
  }
  // An inventory line of 0100101 in the warehouse of that code: kind 0
  // receives, kind 6 issues; amount and price in ten-thousandths.
  void invLine(int stockCode, int kind, qint64 amount, qint64 price, const char* code = "0100101") {
    if (number(QStringLiteral("select count(*) from _Arts")) == 0) {
      conn->execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')"));
      conn->execute(
          QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_Level) values (1, '1', 'a', 1)"));
      conn->execute(
          QStringLiteral("insert into _Arts (art_Date, art_Dept, art_Num, art_NumInDept) values (?, ?, 1, 1)"),
          {DbValue::fromDateTime(EncodeDate(2024, 2, 1)), DbValue(kUserDept)});
    }
    conn->execute(
        QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order) select max(art_Key), "
                       "max(acc_Key), 1 from _Arts, _Accs"));
    conn->execute(
        QStringLiteral("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_Order, itr_TransKind, "
                       "itr_MatKey, itr_StockKey, itr_InvCenterKey, itr_Amount, itr_Price, itr_OppKind) select "
                       "max(tr_Key), max(tr_ArtKey), ?, 1, ?, ?, (select st_Key from _Stocks where st_Code = ?), "
                       "max(ic_Key), ?, ?, 1 from _Transes, _InvCenters"),
        {DbValue::fromDateTime(EncodeDate(2024, 2, 1)), DbValue(kind), DbValue(key(code)), DbValue(stockCode),
         DbValue(amount), DbValue(price)});
  }
  static QString amountText(qint64 raw) {
    QString text;
    FormatAmountValue(2, dsNeutral, text, Currency::fromRaw(raw));
    return text.remove(QChar(31));
  }
  int key(const char* code) {
    return number(QStringLiteral("select mat_Key from _Mats where mat_Code = ?"), {DbValue(QString::fromLatin1(code))});
  }
  // The dialog of the item loaded, not shown; the caller frees it.
  TMatInfoDlg* loaded(const char* code) {
    auto* d = Create<TMatInfoDlg>(nullptr);
    d->MatKey = key(code);
    d->LoadInfo();
    return d;
  }
  // Opens the information of the item as the screens do and lets `look` read it.
  void show(const char* code, const std::function<void(TMatInfoDlg*)>& look) {
    bool shown = false;
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TMatInfoDlg*>(f);
      ASSERT_NE(d, nullptr);
      shown = true;
      look(d);
      f->SetModalResult(mrCancel);
    });
    TMatInfoDlg::Execute(key(code));
    EXPECT_TRUE(shown) << code;
  }
};

// A group counts the lines of its descendants, an item its own; the count
// of each equals the one read here directly; the sales and proforma lines,
// whose tables this database lacks, count nothing.
TEST_P(MatInfo, CountsCoverTheItemAndItsDescendants) {
  struct Case {
    const char* code;
    const char* level;
    bool operational;
  } cases[] = {{"01001", "سطح 2", false}, {"0100101", "سطح 3 - عملياتي", true}, {"02", "سطح 1", false}};
  for (const Case& c : cases) {
    const int lines = number(QStringLiteral("select count(*) from _InvPreTranses inner join _Mats on iptr_MatKey = "
                                            "mat_Key where mat_Code like ?"),
                             {DbValue(QString::fromLatin1(c.code) + QLatin1Char('%'))});
    const int sheets = number(QStringLiteral("select count(distinct iptr_InvPreArtKey) from _InvPreTranses inner join "
                                             "_Mats on iptr_MatKey = mat_Key where mat_Code like ?"),
                              {DbValue(QString::fromLatin1(c.code) + QLatin1Char('%'))});
    show(c.code, [&](TMatInfoDlg* d) {
      EXPECT_EQ(d->CountLabel(QStringLiteral("lbl_InvPreTrans_Count"))->Caption(),
                FormatV(miu(SMatInfoLines), lines, sheets))
          << c.code;
      for (const char* zero : {"lbl_InvTrans_Count", "lbl_SalesTrans_Count", "lbl_ProformaTrans_Count"})
        EXPECT_EQ(d->CountLabel(QString::fromLatin1(zero))->Caption(), FormatV(miu(SMatInfoLines), 0, 0)) << zero;
      EXPECT_TRUE(d->lbl_TreeState->Caption().startsWith(miu(c.level))) << d->lbl_TreeState->Caption().toStdString();
      EXPECT_EQ(d->Operational, c.operational);
      EXPECT_EQ(d->lbl_MFP_Code_Name->Caption(), miu(SMatInfoNotSet));
      EXPECT_EQ(d->PriceMethod, -1);
    });
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreTranses inner join _Mats on iptr_MatKey = mat_Key "
                                  "where mat_Code like '01001%'")),
            3)
      << "the fixture itself";
}

// The tree of the summary holds the item's ancestors, the item and its
// descendants, nothing beside them.
TEST_P(MatInfo, TheTreeShowsOnlyTheItemsBranch) {
  for (auto [code, branch] :
       {std::pair{"01001", "01 01001 0100101 0100102 0100103"}, {"0200101", "02 02001 0200101"}}) {
    TMatInfoDlg* d = loaded(code);
    EXPECT_EQ(treeCodes(d->SingleMatTreeFrame), QString::fromLatin1(branch)) << code;
    d->Free();
  }
}

// The sets of an item are listed with their amounts; the removal from all
// sets asks, empties the item's set lines and the list; without facility
// 409 nothing is removed.
TEST_P(MatInfo, AnItemIsTakenOutOfEveryGoodsSet) {
  withoutFacilities({409});
  TMatInfoDlg* d = loaded("0100101");
  ASSERT_EQ(d->lb_Sets->Items()->Count(), 2);
  EXPECT_TRUE(d->lb_Sets->Items()->Strings(0).startsWith(miu("اداري (مقدار: ")))
      << d->lb_Sets->Items()->Strings(0).toStdString();
  EXPECT_TRUE(d->lb_Sets->Items()->Strings(1).endsWith(miu(" - شرح: قفسه)")))
      << d->lb_Sets->Items()->Strings(1).toStdString();
  EXPECT_TRUE(d->btn_DelFromSets->Enabled());
  {
    ModalSteps denied;
    denied.Answer(mrOk);
    EXPECT_EQ(refusal([&] { d->btn_DelFromSetsClick(nullptr); }), QStringLiteral("abort"));
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatSetLines")), 2);
  withoutFacilities({});
  {
    ModalSteps yes;
    yes.Answer(mrYes);
    d->btn_DelFromSetsClick(nullptr);
    EXPECT_EQ(yes.Messages.value(0), miu(SMatInfoConfirmDelFromSets));
  }
  EXPECT_EQ(d->lb_Sets->Items()->Count(), 0);
  EXPECT_FALSE(d->btn_DelFromSets->Enabled());
  d->Free();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatSetLines")), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatSets")), 2) << "the sets stay";
  d = loaded("0100103");
  EXPECT_FALSE(d->btn_DelFromSets->Enabled()) << "in no set";
  d->Free();
}

// The stock tab of a goods item with price method 0: per warehouse the
// amount and price summed from its lines, the exitable price empty where a
// warehouse holds more than the total (negative stock in the other), the
// totals and derived figures equal to hand sums; a group has no stock tab.
TEST_P(MatInfo, TheStockTabShowsEachWarehouseAndTheDerivedFigures) {
  conn->execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (4, 'p', 0)"));
  conn->execute(
      QStringLiteral("update _Mats set mat_FinPatKey = (select mfp_Key from _MatFinPats) where mat_Code = "
                     "'0100101'"));
  // Warehouse 1: +10 at 1000; warehouse 2: +5 at 600, -8 at 400.
  invLine(1, 0, 100000, 10000000);
  invLine(2, 0, 50000, 6000000);
  invLine(2, 6, 80000, 4000000);
  // The two request lines of 0100101 are pending receipts once confirmed.
  conn->execute(
      QStringLiteral("update _InvPreTranses set iptr_Confirmed = 1, iptr_Confirmer = 1 where iptr_MatKey = ?"),
      {DbValue(key("0100101"))});
  TMatInfoDlg* d = loaded("0100101");
  ASSERT_NE(d->StocksFrame, nullptr);
  EXPECT_TRUE(d->ts_Stocks->Caption().startsWith(miu("انبارها (سال "))) << d->ts_Stocks->Caption().toStdString();
  TClientDataSet* ds = d->StocksFrame->LocalCDS();
  QStringList rows;
  for (ds->First(); !ds->Eof(); ds->Next())
    rows << QStringLiteral("%1:%2:%3:%4")
                .arg(ds->FieldByName(QStringLiteral("fldStCode"))->AsString(),
                     ds->FieldByName(QStringLiteral("fldCurrStAmount"))->AsCurrency().toString(),
                     ds->FieldByName(QStringLiteral("fldStPrice"))->AsString().isEmpty() ? QStringLiteral("-")
                                                                                         : QStringLiteral("p"),
                     ds->FieldByName(QStringLiteral("fldExitablePrice"))->AsString().isEmpty() ? QStringLiteral("-")
                                                                                               : QStringLiteral("x"));
  EXPECT_EQ(rows.join(QLatin1Char(' ')).toStdString(), "1:10:p:- 2:-3:p:x")
      << "warehouse 1 holds more than the total of 7";
  const qint64 total = 100000 + 50000 - 80000;
  EXPECT_EQ(d->StocksFrame->lbl_SumAmount->Caption(), amountText(total));
  EXPECT_EQ(d->StocksFrame->lbl_PreRcvRemAmount->Caption(), amountText(20000));
  EXPECT_EQ(d->StocksFrame->lbl_RemWithPreAll->Caption(), amountText(total + 20000));
  EXPECT_EQ(d->StocksFrame->lbl_SellableRem->Caption(), amountText(total));
  d->StocksFrame->cb_IncludePreRcv->SetChecked(true);
  d->StocksFrame->cb_IncludePreRcvClick(nullptr);
  EXPECT_EQ(d->StocksFrame->lbl_SellableRem->Caption(), amountText(total + 20000));
  d->Free();
  for (const char* code : {"01001", "0100102"}) {
    d = loaded(code);
    EXPECT_EQ(d->ts_Stocks, nullptr) << code << ": a group or a service has no stock tab";
    d->Free();
  }
}

// The print of a code range on the shipped column set: only operational
// goods, each over its warehouses; the exitable price the warehouse's share
// of the total price by its amount, empty where a warehouse holds more than
// the total; the counts, parents and stock figures worked out per item. A
// range without operational goods says so and prints nothing; the summary
// offers the print for an operational goods item only.
TEST_P(MatInfo, TheGoodsInformationPrintsEachGoodsItemOverItsWarehouses) {
  TRegisteredShipped shipped({{"print designer", PrnDefShippedPrints}, {"inventory/base", InvBaseShippedDefinitions}});
  {
    DbTransaction tr(*conn);
    ASSERT_FALSE(UpdateRegisteredShippedPrints(*conn).isEmpty());
    tr.commit();
  }
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  app->GetSettings()->SetUserMDDef(MatInfoPrnKind, 0, true);
  conn->execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (4, 'p', 0)"));
  conn->execute(QStringLiteral("update _Mats set mat_FinPatKey = (select mfp_Key from _MatFinPats) where mat_CDC = 0"));
  // 0100101: 10 at 1000 in warehouse 1, 30 at 2000 in warehouse 2;
  // 0100103: 10 at 1000 in warehouse 1, 4 out of warehouse 2.
  invLine(1, 0, 100000, 10000000);
  invLine(2, 0, 300000, 20000000);
  invLine(1, 0, 100000, 10000000, "0100103");
  invLine(2, 6, 40000, 0, "0100103");

  auto* t = Create<TMatInfoPrnTmpl>(nullptr);
  t->Params->StCode = QStringLiteral("01");
  t->Params->EndCode = QStringLiteral("0199999");
  // The figures read here, whether the shipped column set prints them or not.
  for (const char* f : {"mat_Code", "mat_InvTransCount", "mat_InvPreTransCount", "mat_Parents", "mat_TreeState",
                        "mat_SellableRem"})
    t->MatsDSD()->UseFieldByName(QString::fromLatin1(f), true);
  t->ApplyParams();
  t->PrepareTheReport(false);
  TClientDataSet* mats = t->DynCDS.get();
  TDataSet* stocks = TOrvaCDS::FindNestedDataSet(mats, QStringLiteral("StocksDS"));
  ASSERT_NE(stocks, nullptr);
  QStringList goods, warehouses;
  for (mats->First(); !mats->Eof(); mats->Next()) {
    goods << mats->FieldByName(QStringLiteral("mat_Code"))->AsString();
    for (stocks->First(); !stocks->Eof(); stocks->Next())
      warehouses << QStringLiteral("%1/%2:%3:%4")
                        .arg(goods.last(), stocks->FieldByName(QStringLiteral("st_Code"))->AsString(),
                             stocks->FieldByName(QStringLiteral("st_Amount"))->AsCurrency().toString(),
                             stocks->FieldByName(QStringLiteral("st_ExitablePrice"))->IsNull()
                                 ? QStringLiteral("-")
                                 : stocks->FieldByName(QStringLiteral("st_ExitablePrice"))->AsCurrency().toString());
  }
  EXPECT_EQ(goods, QStringList({"0100101", "0100103"})) << "operational goods only: no group, no service";
  ASSERT_EQ(warehouses.size(), 4) << warehouses.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(warehouses.mid(0, 3).join(QLatin1Char(' ')).toStdString(),
            "0100101/1:10:750 0100101/2:30:2250 0100103/1:10:-")
      << "warehouse 1 of 0100103 holds more than its total of 6";
  EXPECT_TRUE(warehouses[3].startsWith(QStringLiteral("0100103/2:-4:"))) << warehouses[3].toStdString();
  mats->First();
  EXPECT_EQ(mats->FieldByName(QStringLiteral("mat_InvTransCount"))->AsString(), FormatV(miu(SMatInfoLines), 2, 1));
  EXPECT_EQ(mats->FieldByName(QStringLiteral("mat_InvPreTransCount"))->AsString(), FormatV(miu(SMatInfoLines), 2, 1));
  EXPECT_EQ(mats->FieldByName(QStringLiteral("mat_Parents"))->AsString(),
            QStringLiteral("(01001) n01001 == ") + QChar(0x200F) + QStringLiteral("(01) n01"));
  EXPECT_TRUE(mats->FieldByName(QStringLiteral("mat_TreeState"))->AsString().startsWith(miu("سطح 3 - عملياتي")));
  EXPECT_EQ(mats->FieldByName(QStringLiteral("mat_SellableRem"))->AsCurrency(), Currency(40));
  EXPECT_EQ(t->DynCDS->ChangeCount(), 0) << "the worked-out figures leave nothing pending";
  t->Free();

  // To PDF: every goods block with its warehouses, in code order.
  t = Create<TMatInfoPrnTmpl>(nullptr);
  t->Params->StCode = QStringLiteral("01");
  t->Params->EndCode = QStringLiteral("0199999");
  t->ApplyParams();
  const QString pdf = testkit::tempDir() + QStringLiteral("/matinfo.pdf");
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);
  if (run)
    run->Free();
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QString text = cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n'));
  const qsizetype first = text.indexOf(QStringLiteral("0100101")), second = text.indexOf(QStringLiteral("0100103"));
  EXPECT_TRUE(first >= 0 && second > first) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("0100102"))) << "a service";
  for (const char* warehouse : {"st1", "st2"})
    EXPECT_GE(text.count(QString::fromLatin1(warehouse)), 2) << warehouse << ": under both goods";
  EXPECT_TRUE(text.contains(QStringLiteral("2,250"))) << text.toStdString();

  // A range of groups and services only.
  t = Create<TMatInfoPrnTmpl>(nullptr);
  t->Params->StCode = t->Params->EndCode = QStringLiteral("0100102");
  t->ApplyParams();
  EXPECT_EQ(refusal([&] { t->PrepareTheReport(false); }), miu(SMatInfoPrnNoGoods));
  t->Free();

  // The print dialog's code order; the summary's print button.
  t = Create<TMatInfoPrnTmpl>(nullptr);
  auto* dlg = Create<TMatInfoPrnDlg>(nullptr);
  dlg->LoadSetup(nullptr, t);
  dlg->edt_StCode->SetCode(QStringLiteral("02"));
  dlg->edt_EndCode->SetCode(QStringLiteral("01"));
  EXPECT_EQ(refusal([&] { dlg->CheckSetup(); }), miu("کد كالاي شروع بايد کوچکتر يا مساوي کد كالاي خاتمه باشد."));
  dlg->Free();
  t->Free();
  for (auto [code, printable] : {std::pair{"0100101", true}, {"01001", false}, {"0100102", false}}) {
    TMatInfoDlg* d = loaded(code);
    EXPECT_EQ(d->btn_Print->Visible(), printable) << code;
    d->Free();
  }
  withoutFacilities({432});
  {
    ModalSteps refused;
    refused.Answer(mrOk);
    EXPECT_EQ(refusal([] { Create<TMatInfoPrnTmpl>(nullptr)->Free(); }), QStringLiteral("abort"));
    EXPECT_EQ(refused.Messages, QStringList{app->GetNoRightText(432)});
  }
  SetPrnPageAnalyzer(nullptr);
}

// The picture and replacement tabs are named after the item's kind and
// read on their first show only; their frames are part of the dialog.
TEST_P(MatInfo, ThePictureAndReplacementTabsFollowTheKind) {
  for (auto [code, picture, replacements] :
       {std::tuple{"0100101", "تصوير کالا", "کالاهاي جايگزين"}, {"0100102", "تصوير خدمت", "خدمات جايگزين"}}) {
    TMatInfoDlg* d = loaded(code);
    EXPECT_EQ(d->ts_MatImage->Caption(), miu(picture)) << code;
    EXPECT_EQ(d->ts_MatRepl->Caption(), miu(replacements)) << code;
    EXPECT_EQ(d->ImageFrame, nullptr);
    EXPECT_EQ(d->ReplFrame, nullptr);
    d->pc_Info->SetActivePage(d->ts_MatImage);
    ASSERT_NE(d->ImageFrame, nullptr);
    TMatImageCDSFrame* first = d->ImageFrame;
    d->pc_Info->SetActivePage(d->ts_MainInfo);
    d->pc_Info->SetActivePage(d->ts_MatImage);
    EXPECT_EQ(d->ImageFrame, first) << "made once";
    d->pc_Info->SetActivePage(d->ts_MatRepl);
    ASSERT_NE(d->ReplFrame, nullptr);
    for (TChildFrame* f : {static_cast<TChildFrame*>(first), static_cast<TChildFrame*>(d->ReplFrame)})
      EXPECT_FALSE(f->pnl_Top->Visible()) << "a tab's frame has no title bar to close or float it by";
    const bool service = QString::fromLatin1(code) == QLatin1String("0100102");
    EXPECT_EQ(d->ReplFrame->btn_Insert->Hint(), miu(service ? "افزودن خدمت جديد (Ins)" : "افزودن کالاي جديد (Ins)"));
    d->Free();
  }
}

// A picture loaded from a file through the chooser is written with "ذخيره",
// read back by a new summary and cleared again; a file over 50 KB is
// refused by the picture with its own text before anything changes (the
// server's own refusal of a larger picture is the rights test's); without
// 1155 the picture does not change, without full use it cannot.
TEST_P(MatInfo, AGoodsPictureIsLoadedSavedAndCleared) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("goods.png"));
  QImage image(16, 12, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  ASSERT_TRUE(image.save(file));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  const QString stored = QStringLiteral("select mat_Image from _Mats where mat_Code = '0100101'");
  const auto pictureOf = [&](TMatInfoDlg* d) {
    d->pc_Info->SetActivePage(d->ts_MatImage);
    return d->ImageFrame;
  };
  const auto menu = [](TMatImageCDSFrame* p, int tag) {
    p->img_Main->CreateImageMenu();
    p->img_Main->UpdateImageMenu();
    p->img_Main->ImageMenuClick(p->img_Main->ImageMenuItem(tag));
  };

  TMatInfoDlg* d = loaded("0100101");
  TMatImageCDSFrame* p = pictureOf(d);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->img_Main->CanChangeField());
  {
    ChooserAnswer chooser(file);
    menu(p, 1);
    EXPECT_EQ(chooser.Shown, 1);
  }
  p->btn_OKClick(nullptr);
  EXPECT_EQ(conn->scalar(stored).toBytes(), bytes);
  d->Free();

  d = loaded("0100101");
  p = pictureOf(d);
  EXPECT_EQ(p->DynCDS->FieldByName(QStringLiteral("mat_Image"))->AsBytes(), bytes) << "read back";
  EXPECT_FALSE(p->img_Main->Picture().isNull()) << "and shown";
  menu(p, 6);
  p->btn_OKClick(nullptr);
  EXPECT_TRUE(conn->scalar(stored).toBytes().isEmpty()) << "cleared";

  // Over the limit from a file: the picture refuses before anything changes.
  const QString large = dir.filePath(QStringLiteral("large.bmp"));
  QImage wide(160, 120, QImage::Format_RGB32);
  wide.fill(Qt::darkBlue);
  ASSERT_TRUE(wide.save(large));
  ASSERT_GT(QFileInfo(large).size(), InvTrees::MaxMatImageKB * 1024);
  {
    ChooserAnswer chooser(large);
    EXPECT_EQ(refusal([&] { menu(p, 1); }), miu("اندازه فايل تصوير بيش از 50 كيلوبايت است."));
  }
  EXPECT_EQ(p->DynCDS->ChangeCount(), 0);
  p->btn_OKClick(nullptr);
  EXPECT_TRUE(conn->scalar(stored).toBytes().isEmpty());
  d->Free();

  withoutFacilities({1155});
  d = loaded("0100101");
  p = pictureOf(d);
  {
    ModalSteps denied;
    denied.Answer(mrOk);
    ChooserAnswer chooser(file);
    EXPECT_EQ(refusal([&] { menu(p, 1); }), QStringLiteral("abort"));
    EXPECT_EQ(denied.Messages, QStringList{app->GetNoRightText(1155)});
  }
  p->btn_OKClick(nullptr);
  EXPECT_TRUE(conn->scalar(stored).toBytes().isEmpty());
  d->Free();
  withoutFacilities({});
  setInventoryLevel(2);
  d = loaded("0100101");
  p = pictureOf(d);
  EXPECT_FALSE(p->img_Main->CanChangeField()) << "without full use";
  d->Free();
}

// A replacement item added in the grid by its code is written once for the
// item (the server's key in place of the placeholder), read back by a new
// summary and opened with Alt+F11; the same pair again is refused; delete
// asks; without 1156 nothing is added, without full use the list is only
// read.
TEST_P(MatInfo, ReplacementGoodsAreAddedReadBackOpenedAndDeleted) {
  const QString pairs = QStringLiteral("select count(*) from _MatRepl where mtrp_MatKey1 = %1 and mtrp_MatKey2 = %2")
                            .arg(key("0100101"))
                            .arg(key("0200101"));
  const auto replOf = [](TMatInfoDlg* d) {
    d->pc_Info->SetActivePage(d->ts_MatRepl);
    return d->ReplFrame;
  };
  const auto add = [](TMatReplCDSFrame* r, const char* code) {
    r->btn_Insert->Click();
    r->DynCDS->FieldByName(QStringLiteral("nmtrp_MatCode"))->SetAsString(QString::fromLatin1(code));
    r->DynCDS->Post();
  };
  const auto codes = [](TMatReplCDSFrame* r) {
    QStringList out;
    for (r->DynCDS->First(); !r->DynCDS->Eof(); r->DynCDS->Next())
      out << r->DynCDS->FieldByName(QStringLiteral("nmtrp_MatCode"))->AsString();
    return out.join(QLatin1Char(' '));
  };

  // A pair of other goods first, so that the placeholder key 1 is not the
  // one the server gives.
  conn->execute(QStringLiteral("insert into _MatRepl (mtrp_MatKey1, mtrp_MatKey2) values (?, ?)"),
                {DbValue(key("0100103")), DbValue(key("03"))});
  TMatInfoDlg* d = loaded("0100101");
  TMatReplCDSFrame* r = replOf(d);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->btn_GridEdit->Down());
  add(r, "0200101");
  EXPECT_EQ(number(pairs), 1);
  const int stored =
      number(QStringLiteral("select mtrp_Key from _MatRepl where mtrp_MatKey2 = ?"), {DbValue(key("0200101"))});
  EXPECT_GT(stored, 1);
  EXPECT_EQ(r->DynCDS->FieldByName(QStringLiteral("nmtrp_Key"))->AsInteger(), stored) << "the server's key";
  {
    ModalSteps refused;
    refused.Answer(mrOk);
    EXPECT_NE(refusal([&] { add(r, "0200101"); }), QString());
    EXPECT_EQ(refused.Messages.size(), 1) << "the same pair again";
  }
  r->DynCDS->CancelUpdates();
  EXPECT_EQ(number(pairs), 1);
  d->Free();

  d = loaded("0100101");
  r = replOf(d);
  EXPECT_EQ(codes(r), QStringLiteral("0200101")) << "read back";
  r->DynCDS->First();
  {
    ModalSteps info;
    int shown = 0;
    info.Then([&](TCustomForm* f) {
      auto* other = dynamic_cast<TMatInfoDlg*>(f);
      ASSERT_NE(other, nullptr);
      shown = other->MatKey;
      f->SetModalResult(mrCancel);
    });
    quint16 k = 122;
    d->FormKeyDown(nullptr, k, 1u << ssAlt);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(shown, key("0200101")) << "Alt+F11 opens the replacement's summary";
    shown = 0;
    info.Then([&](TCustomForm* f) {
      if (auto* other = dynamic_cast<TMatInfoDlg*>(f))
        shown = other->MatKey;
      f->SetModalResult(mrCancel);
    });
    r->btn_View->Click();
    EXPECT_EQ(shown, key("0200101")) << "and so does its button";
  }
  {
    // Insert on the tab begins a new pair, as on a docked list.
    quint16 k = 45;
    d->FormKeyDown(nullptr, k, 0);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(r->DynCDS->State(), TDataSetState::dsInsert);
    EXPECT_EQ(r->DynCDS->FieldByName(QStringLiteral("nmtrp_MatKey1"))->AsInteger(), key("0100101"));
    r->DynCDS->Cancel();
  }
  for (auto [answer, left] : {std::pair{mrNo, 1}, {mrYes, 0}}) {
    ModalSteps ask;
    ask.Answer(answer);
    refusal([&] { r->DynCDS->Delete(); });
    EXPECT_EQ(ask.Messages, QStringList{miu(SMatReplConfirmDelete)});
    EXPECT_EQ(number(pairs), left);
  }
  d->Free();

  withoutFacilities({1156});
  d = loaded("0100101");
  r = replOf(d);
  {
    ModalSteps denied;
    denied.Answer(mrOk);
    EXPECT_EQ(refusal([&] { r->DynCDS->Insert(); }), QStringLiteral("abort"));
    EXPECT_EQ(denied.Messages, QStringList{app->GetNoRightText(1156)});
  }
  d->Free();
  withoutFacilities({});
  setInventoryLevel(2);
  d = loaded("0100101");
  r = replOf(d);
  EXPECT_FALSE(r->btn_Insert->Enabled());
  EXPECT_TRUE(r->DynCDS->ReadOnly) << "without full use";
  d->Free();
}

// The stock tab's keys: F11 shows it; for a batch-based item Ctrl+F11 opens
// the batch list of the item in every warehouse and Alt+F11 in the current
// row's, both with remainders in the fiscal year; without batches the
// buttons are hidden and the two keys do nothing.
TEST_P(MatInfo, TheStockTabsBatchButtonsOpenTheBatchList) {
  invLine(1, 0, 100000, 10000000);
  invLine(2, 0, 50000, 6000000);
  const auto openLists = [] {
    std::vector<TInvBatchReportCDSFrame*> lists;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TInvBatchReportCDSFrame*>(w))
        lists.push_back(l);
    return lists;
  };
  const auto press = [](TMatInfoDlg* d, TShiftState shift) {
    quint16 k = 122;
    d->FormKeyDown(nullptr, k, shift);
    return k == 0;
  };
  TMatInfoDlg* d = loaded("0100101");
  ASSERT_NE(d->StocksFrame, nullptr);
  EXPECT_FALSE(d->StocksFrame->pnl_InvBatchBtns->Visible());
  EXPECT_TRUE(press(d, 0));
  EXPECT_EQ(d->pc_Info->ActivePage(), d->ts_Stocks);
  for (TShiftState shift : {1u << ssCtrl, 1u << ssAlt})
    EXPECT_FALSE(press(d, shift)) << "no batch buttons";
  EXPECT_TRUE(openLists().empty());
  d->Free();

  conn->execute(QStringLiteral("update _Mats set mat_BatchBased = 1 where mat_Code = '0100101'"));
  d = loaded("0100101");
  EXPECT_TRUE(d->StocksFrame->pnl_InvBatchBtns->Visible());
  TClientDataSet* rows = d->StocksFrame->LocalCDS();
  ASSERT_TRUE(rows->Locate(QStringLiteral("fldStCode"), 2));
  const struct {
    TShiftState shift;
    int stock;
  } cases[] = {{1u << ssCtrl, 0}, {1u << ssAlt, w2}};
  for (const auto& c : cases) {
    EXPECT_TRUE(press(d, c.shift));
    const std::vector<TInvBatchReportCDSFrame*> lists = openLists();
    ASSERT_EQ(lists.size(), 1u);
    const TBatchParams& p = lists[0]->BatchParams();
    EXPECT_EQ(p.MatKey, key("0100101"));
    EXPECT_EQ(p.MatCode, QStringLiteral("0100101"));
    EXPECT_EQ(p.StockKey, c.stock);
    EXPECT_EQ(p.States, int(bsHasRem));
    EXPECT_TRUE(p.FYRestricted);
    EXPECT_EQ(p.FYStartDate, d->StocksFrame->StartDate);
    lists[0]->Free();
  }
  d->Free();
}

VIVUR_ACC_ROADS(MatInfo);

}  // namespace
