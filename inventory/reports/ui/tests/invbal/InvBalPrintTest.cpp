// The inventory balance's print on both backends, in process and over
// vivur-server: the centre balance to a PDF read back with pdftotext, the
// export of a quantity-only user without values, the user prices the
// screen carries into the print (and the refusals when they cannot go),
// and the facilities the template needs.
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/reports/ui/InvBalDlg.h"
#include "inventory/reports/ui/InvBalPrnDlg.h"
#include "inventory/reports/ui/InvBalPrnTmpl.h"
#include "inventory/reports/ui/MatTransReport.h"
#include "inventory/reports/ui/tests/invbal/InvBalFixture.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/SimpleColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/XLExport.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <map>
#include <set>

namespace {

QString ibpRaised(const std::function<void()>& f) {
  try {
    f();
  } catch (const EAbort&) {
    return QStringLiteral("<silent>");
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

const char kInvBalBook[] = R"PY(
import sys
import openpyxl
from openpyxl.worksheet.table import Table
wb = openpyxl.Workbook()
rows = wb.active
rows.title = "Rows"
rows.append(["XKEY", "mat_Key", "bal_DebPosAmount", "bal_DebPrice"])
rows.add_table(Table(displayName="OrvaIBMat", ref="A1:D2"))
wb.save(sys.argv[1])
)PY";

class InvBalPrint : public InvBalServed {
 protected:
  void SetUp() override {
    InvBalServed::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    InvBalServed::TearDown();
  }
  // The column set of a settings index: one column per field.
  void storeColumnSet(int index, int kind, const std::vector<std::pair<const char*, double>>& columns) {
    TDataSetDef* dsd = RequireInvBalDD().ReportOfKind(kind)->_DataSetDef();
    const int num = StoreColumnSet(*conn, index, "TInvBalPrnTmpl", SimpleColumnSetDfm(dsd, 402, columns));
    app->GetSettings()->SetUserMDDef(index, num, false);
  }
  // Prints to a PDF and answers its text, empty when nothing was printed.
  QString print(TInvBalPrnTmpl* t, const char* name) {
    const QString pdf = testkit::tempDir() + QStringLiteral("/%1.pdf").arg(QLatin1String(name));
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    return QFileInfo::exists(pdf) ? cupsqueue::PdfPageTexts(pdf, true).join(QStringLiteral("\n")) : QString();
  }
  // The printed line that shows a text.
  static QString lineOf(const QString& text, const QString& what) {
    const QString want = cupsqueue::BareText(cupsqueue::PersianLetters(what));
    for (const QString& line : text.split(QLatin1Char('\n')))
      if (cupsqueue::BareText(cupsqueue::PersianLetters(line)).contains(want))
        return line;
    return QString();
  }
  struct TFree {
    TPrnTemplate* t;
    ~TFree() {
      if (t)
        t->Free();
    }
  };
};

// The centre balance prints the centre's Persian name with its lines'
// balance and receipts' value an independent sum gives.
TEST_P(InvBalPrint, TheCentreBalancePrintsItsPersianRows) {
  const QString name = QString::fromUtf8("مرکز پخش تهران");
  conn->execute(QStringLiteral("update _InvCenters set ic_Name = ? where ic_Key = ?"),
                {DbValue(name), DbValue(center)});
  storeColumnSet(450, ibkCenter, {{"ic_Name", 70}, {"bal_DebPosAmount", 30}, {"bal_DebPrice", 40}});
  auto* t = Create<TInvBalPrnTmpl>(nullptr, nullptr, ibkCenter);
  TFree guard{t};
  EXPECT_EQ(t->Kind, 450);
  restrictNoBalance(t->Params->BalParams);
  const QString text = print(t, "invbal-centre");
  const QString line = lineOf(text, name);
  ASSERT_FALSE(line.isEmpty()) << text.toStdString();
  Currency qty, value;
  for (const auto& [mat, s] : sumsByGoods()) {
    qty += s.deb - s.cre;
    value += s.debPrice;
  }
  const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  EXPECT_TRUE(words.contains(qty.toString())) << line.toStdString();
  EXPECT_TRUE(words.contains(value.toString() + QStringLiteral("/00"))) << line.toStdString();
}

// The print dialog shows the report's parameters on its pages, refuses a
// bad entry with its message and prints the rows it is set to: a goods
// item without remains is printed until the dialog hides such rows.
TEST_P(InvBalPrint, ThePrintDialogSetsThePrintedRows) {
  const QString name = QString::fromUtf8("کالاي تمام شده");
  conn->execute(QStringLiteral("update _Mats set mat_Name = ? where mat_Key = ?"), {DbValue(name), DbValue(gC)});
  line(6, gC, 6, 3, 10000);
  storeColumnSet(448, ibkMat, {{"mat_Name", 70}, {"bal_DebPosAmount", 30}});
  struct Case {
    bool hideNoRemains, printed;
  } cases[] = {{false, true}, {true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hideNoRemains);
    auto* t = Create<TInvBalPrnTmpl>(nullptr, nullptr, ibkMat);
    TFree guard{t};
    restrictNoBalance(t->Params->BalParams);
    std::unique_ptr<TInvBalPrnDlg> d(Create<TInvBalPrnDlg>(nullptr));
    d->LoadSetup(nullptr, t);
    EXPECT_EQ(d->GetText(), QString::fromUtf8("گردش و موجودي كالاها"));
    EXPECT_TRUE(d->ts_BalFilter->TabVisible());
    EXPECT_TRUE(d->ContentFrame->cb_GroupByUnit->Checked());
    EXPECT_FALSE(d->ContentFrame->cb_HideNoRemains->Checked());
    // A level outside 1 to 20 is refused.
    d->ContentFrame->cb_MatMode->SetItemIndex(1);
    d->ContentFrame->edt_MatLevel->SetAsInteger(21);
    EXPECT_EQ(ibpRaised([&] { d->CheckSetup(); }), QString::fromUtf8(SInvBalLevelRange));
    d->ContentFrame->cb_MatMode->SetItemIndex(0);
    d->ContentFrame->cb_HideNoRemains->SetChecked(c.hideNoRemains);
    EXPECT_EQ(ibpRaised([&] { d->CheckSetup(); }), QString());
    d->ApplySetup(t);
    EXPECT_EQ(t->Params->BalParams.HideNoRemains, c.hideNoRemains);
    const QString text = print(t, "invbal-dialog");
    ASSERT_FALSE(lineOf(text, QStringLiteral("A_1")).isEmpty()) << text.toStdString();
    EXPECT_EQ(!lineOf(text, name).isEmpty(), c.printed) << text.toStdString();
  }
}

// A quantity-only user prints by the quantity-only column set, and a
// value column in it prints nothing.
TEST_P(InvBalPrint, AQuantityOnlyUserPrintsNoValues) {
  withoutFacilities({FacInvMonetaryReps});
  storeColumnSet(454, ibkCenter, {{"ic_Name", 70}, {"bal_DebPosAmount", 30}, {"bal_DebPrice", 40}});
  auto* t = Create<TInvBalPrnTmpl>(nullptr, nullptr, ibkCenter);
  TFree guard{t};
  EXPECT_EQ(t->Kind, 454);
  restrictNoBalance(t->Params->BalParams);
  const QString text = print(t, "invbal-centre-qty");
  const QString line = lineOf(text, QStringLiteral("shop"));
  ASSERT_FALSE(line.isEmpty()) << text.toStdString();
  Currency qty;
  for (const auto& [mat, s] : sumsByGoods())
    qty += s.deb - s.cre;
  EXPECT_TRUE(line.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(qty.toString())) << line.toStdString();
  EXPECT_FALSE(line.contains(QLatin1Char('/'))) << line.toStdString();
}

// A quantity-only user's export reads the quantity-only column set's
// index and leaves the value cells empty; with the monetary reports the
// same workbook gets the values.
TEST_P(InvBalPrint, AQuantityOnlyUsersExportHasNoValues) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  const std::map<int, TSums> sums = sumsByGoods();
  for (const bool money : {true, false}) {
    SCOPED_TRACE(money ? "with values" : "quantity-only");
    if (!money)
      withoutFacilities({FacInvMonetaryReps});
    const QString path = testkit::tempDir() + QStringLiteral("/invbal.xlsx");
    ASSERT_EQ(sheettest::RunPython(QString::fromUtf8(kInvBalBook), {path}), QString());
    {
      TXlsxEditor book;
      book.Open(path);
      auto x = TInvBalPrnTmpl::CreateForExcel(RequireInvBalDD().dd_MatBal, book.Tables());
      auto* t = static_cast<TInvBalPrnTmpl*>(x->Template);
      EXPECT_EQ(t->Kind, money ? 448 : 452);
      restrictNoBalance(t->Params->BalParams);
      x->XL_Export({});
      book.Save();
    }
    const QJsonObject book = sheettest::ReadWorkbook(path);
    ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
    QJsonObject cells;
    for (const QJsonValue& sv : book[QStringLiteral("sheets")].toArray())
      if (sv.toObject()[QStringLiteral("title")].toString() == QLatin1String("Rows"))
        cells = sv.toObject()[QStringLiteral("cells")].toObject();
    auto value = [&](char col, int row) {
      return cells[QStringLiteral("%1%2").arg(QLatin1Char(col)).arg(row)]
          .toObject()[QStringLiteral("value")]
          .toVariant();
    };
    // The operational goods, each once with its own sums.
    std::set<int> left{gA1, gB1, gC};
    int row = 2;
    for (; value('B', row).toInt() > 0; ++row) {
      const int key = value('B', row).toInt();
      SCOPED_TRACE(key);
      ASSERT_EQ(left.erase(key), 1u);
      const TSums& s = sums.at(key);
      EXPECT_EQ(Currency(value('C', row).toDouble()), s.deb - s.cre);
      const QVariant price = value('D', row);
      if (money)
        EXPECT_EQ(Currency(price.toDouble()), s.debPrice);
      else
        EXPECT_TRUE(price.toString().isEmpty()) << price.toString().toStdString();
    }
    EXPECT_TRUE(left.empty()) << "every operational goods item exported";
    EXPECT_EQ(row, 5);
  }
}

// The user prices the screen's rows hold go into the print row by row;
// a form without the user price and a list that changed since are refused
// with their messages.
TEST_P(InvBalPrint, TheScreensUserPricesGoIntoThePrint) {
  // The screen's rows, read and ordered as the screen reads them.
  TInvBalRepParams p(ibkMat);
  restrictNoBalance(p.BalParams);
  TDynamicCDS screen;
  bind(screen, RequireInvBalDD().dd_MatBal);
  TDataSetDef* d = screen.GetDataSetDef();
  d->OnUseField = [&p](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                       bool& changed) { p.BalParams.UseField(name, sql, xml, changed); };
  for (auto [name, xml] : plain({"mat_Key", "mat_Code", "bal_DebPosAmount", "bal_UserPrice"}))
    d->UseField(name, nullptr, xml);
  p.ApplyToDataSet(d, false);
  screen.OpenOrCreate();
  ASSERT_EQ(screen.RecordCount(), 3);
  screen.SetLogChanges(false);
  std::map<QString, Currency> prices;
  int n = 0;
  for (screen.First(); !screen.Eof(); screen.Next()) {
    screen.FieldByName(QStringLiteral("bal_UserPrice"))->ReadOnly = false;
    screen.Edit();
    const Currency price(4321 + 1000 * ++n);
    screen.FieldByName(QStringLiteral("bal_UserPrice"))->SetAsCurrency(price);
    screen.Post();
    // The goods' balances differ: each row is known by its quantity.
    prices[screen.FieldByName(QStringLiteral("bal_DebPosAmount"))->AsCurrency().toString()] = price;
  }
  auto run = [&](const char* name) {
    auto* t = Create<TInvBalPrnTmpl>(nullptr, &screen, ibkMat);
    TFree guard{t};
    restrictNoBalance(t->Params->BalParams);
    QString text;
    const QString raised = ibpRaised([&] { text = print(t, name); });
    return std::pair{raised, text};
  };
  storeColumnSet(448, ibkMat, {{"mat_Code", 50}, {"bal_DebPosAmount", 30}});
  EXPECT_EQ(run("invbal-noprice").first, QString::fromUtf8(SInvBalFormNoUserPrice));
  storeColumnSet(448, ibkMat, {{"bal_DebPosAmount", 30}, {"bal_UserPrice", 40}});
  const auto [raised, text] = run("invbal-prices");
  ASSERT_EQ(raised, QString());
  ASSERT_EQ(prices.size(), 3u);
  for (const auto& [qty, price] : prices) {
    const QString line = lineOf(text, price.toString() + QStringLiteral("/00"));
    ASSERT_FALSE(line.isEmpty()) << qty.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(line.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(qty)) << line.toStdString();
  }
  // Another goods item, first in code order, has lines now: the print's
  // rows no longer match the screen's.
  const int gD =
      mat("0D", 0, 1, 0,
          conn->scalar(QStringLiteral("select mat_FinPatKey from _Mats where mat_Key = ?"), {DbValue(gC)}).toInt());
  line(2, gD, 0, 1, 10);
  EXPECT_EQ(run("invbal-changed").first, QString::fromUtf8(SInvBalGoodsChanged));
}

// The template needs facility 237 and the kind's; refused, nothing is
// made. A definition of no balance report makes no parameters; without
// 237 the designer's parameters are an error.
TEST_P(InvBalPrint, TheTemplateFollowsTheFacilities) {
  EXPECT_EQ(ibpRaised([] { Create<TInvBalPrnTmpl>(nullptr, nullptr, 7)->Free(); }), QStringLiteral("<silent>"));
  for (int facility : {FacPrintInvBalances, FacInvBalBase + ibkCenter}) {
    SCOPED_TRACE(facility);
    withoutFacilities({facility});
    ModalSteps refused;
    refused.Answer(mrOk);
    EXPECT_EQ(ibpRaised([] { Create<TInvBalPrnTmpl>(nullptr, nullptr, ibkCenter)->Free(); }),
              QStringLiteral("<silent>"));
  }
  withoutFacilities({});
  TDataDef* centres = RequireInvBalDD().dd_InvCenterBal;
  auto* design = Create<TInvBalPrnTmpl>(nullptr, centres);
  TFree guard{design};
  EXPECT_EQ(ibpRaised([&] { design->CreateParams(RequireInvTransRepDD().dd_MatTranses); }), QStringLiteral("<silent>"));
  EXPECT_EQ(design->Params, nullptr);
  design->CreateParams(centres);
  ASSERT_NE(design->Params, nullptr);
  EXPECT_EQ(design->Params->Kind, ibkCenter);
  withoutFacilities({FacPrintInvBalances});
  const QString error = ibpRaised([&] { design->CreateParams(centres); });
  EXPECT_FALSE(error.isEmpty());
  EXPECT_NE(error, QStringLiteral("<silent>"));
}

VIVUR_ACC_ROADS(InvBalPrint);

}  // namespace
