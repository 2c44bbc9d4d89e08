// What leaves the set reports, on both backends, in process and over HTTP:
// the prints of the set transactions, the set balance and the set date
// ledger read back from their PDFs with pdftotext (the set's name heading
// its block, a set without members printing its block all the same), and
// the set transactions' export into a prepared workbook read back by
// openpyxl, equal to the screen.
#include "SetPrintPdf.h"
#include "SetReportFixture.h"
#include "accounting/ledgers/ui/DateLedgerCalcer.h"
#include "accounting/ledgers/ui/SetBalMDRep.h"
#include "accounting/ledgers/ui/SetDateLedgerMDRep.h"
#include "accounting/ledgers/ui/SetTransMDRep.h"
#include "client/Settings.h"
#include "platform/data/Field.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/testkit/TestEnv.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/XLExport.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

namespace {

QString bare(const QString& s) { return cupsqueue::BareText(s); }

const char kPrepared[] = R"PY(
import sys
import openpyxl
from openpyxl.worksheet.table import Table
wb = openpyxl.Workbook()
sets = wb.active
sets.title = "Sets"
sets.append(["XKEY", "as_Name"])
sets.add_table(Table(displayName="OrvaATRAccSet", ref="A1:B2"))
lines = wb.create_sheet("Lines")
lines.append(["XKEY", "XMKEY", "tr_Desc", "tr_RemDebPos"])
lines.add_table(Table(displayName="OrvaATRAccSetDet", ref="A1:D2"))
wb.save(sys.argv[1])
)PY";

}  // namespace

class SetPrintTest : public SetReportTest {
 protected:
  void SetUp() override {
    SetReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    for (const char* l : {"L1", "L2", "L3", "L6"})
      conn->execute(QStringLiteral("update _Transes set tr_Desc = ? where tr_Key = ?"),
                    {u("شرح ") + QString::fromLatin1(l), key(l)});
    EmptySet = insertKey(QStringLiteral("insert into _AccSets (as_Name, as_Order) values (?, 40)"),
                         {u("مجموعه تهي")}, "as_Key", "_AccSets");
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    SetReportTest::TearDown();
  }
  QStringList print(TBaseTransMDRepPrnTmpl* t, const char* file) { return PrintSetReportPdf(t, file); }
  void columnSet(int kind, TDataSetDef* master, const char* masterField, TDataSetDef* lines, const char* f0,
                 const char* f1) {
    const QString dfm = MasterDetailColumnSetDfm({90, 40}, master, {masterField, masterField}, lines, {f0, f1});
    app->GetSettings()->SetUserMDDef(kind, StoreColumnSet(*conn, kind, "TMDTemplate", dfm), false);
  }
  int EmptySet = 0;
};

// Each print heads its block with the set's name; the lines, members and
// periods follow. A set without members prints its name alone.
TEST_P(SetPrintTest, ThePrintsShowTheSetAndItsRows) {
  {
    SCOPED_TRACE("set transactions");
    columnSet(AccSetTransKind, SetTransDD().dsd_AccSet, "as_Name", SetTransDD().dsd_AccSetTranses, "tr_Desc",
              "tr_RemDebPos");
    for (int set : {AccSet, EmptySet}) {
      auto* t = Create<TAccSetTransMDRepPrnTmpl>(nullptr);
      t->SetParams().ArtParams().Assign(*art);
      t->SetParams().Set().SetSetKey(set);
      const QString text = bare(print(t, "settrans.pdf").join(QLatin1Char('\n')));
      if (set == AccSet) {
        EXPECT_TRUE(text.contains(bare(u("مجموعه دارايي")))) << text.toStdString();
        for (const char* l : {"L1", "L2", "L3", "L6"})
          EXPECT_TRUE(text.contains(bare(u("شرح ") + QString::fromLatin1(l)))) << l;
        // The running remainder ends at the five lines' sum.
        EXPECT_TRUE(text.contains(QStringLiteral("500"))) << text.toStdString();
      } else {
        EXPECT_TRUE(text.contains(bare(u("مجموعه تهي")))) << text.toStdString();
      }
      t->Free();
    }
  }
  {
    SCOPED_TRACE("set balance");
    columnSet(AccSetBalKind, SetBalDD().dsd_AccSet, "as_Name", SetBalDD().dsd_AccSetBal, "bal_AccName", "bal_Deb");
    for (int set : {AccSet, EmptySet}) {
      auto* t = Create<TAccSetBalMDRepPrnTmpl>(nullptr);
      t->SetParams().ArtParams().Assign(*art);
      t->SetParams().MasterParams().SetSetKey(set);
      const QString text = bare(print(t, "setbal.pdf").join(QLatin1Char('\n')));
      if (set == AccSet) {
        EXPECT_TRUE(text.contains(bare(u("مجموعه دارايي")))) << text.toStdString();
        EXPECT_TRUE(text.contains(bare(u("دارايي")))) << text.toStdString();
        EXPECT_TRUE(text.contains(bare(u("گروه ويژه")))) << text.toStdString();
      } else {
        EXPECT_TRUE(text.contains(bare(u("مجموعه تهي")))) << text.toStdString();
      }
      t->Free();
    }
  }
  {
    SCOPED_TRACE("set date ledger");
    columnSet(AccSetDateLedgerKind, AccSetDateLedgerDD_DM->dsd_AccSet, "as_Name", AccSetDateLedgerDD_DM->dsd_Ledger,
              "tr_Desc", "bal_Deb");
    auto* t = Create<TAccSetDateLedgerMDRepPrnTmpl>(nullptr);
    t->DateParams().ArtParams().Assign(*art);
    t->DateParams().DateLedgerKind = dlkFiscalYears;
    t->DateParams().DateLedgerAppCtrl = dlaAll;
    static_cast<TMstSetParams&>(t->DateParams().MasterParams()).SetSetKey(AccSet);
    const QString text = bare(print(t, "setdl.pdf").join(QLatin1Char('\n')));
    EXPECT_TRUE(text.contains(bare(u("مجموعه دارايي")))) << text.toStdString();
    EXPECT_TRUE(text.contains(bare(u("سال مالي 1403")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("500"))) << text.toStdString();
    t->Free();
  }
}

// The export fills the tables named after the definition: the set, and
// under it its lines with the running remainders the screen shows.
TEST_P(SetPrintTest, TheExportEqualsTheScreen) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  // The screen with the columns the workbook takes.
  auto* screen = ShowAccSetTrans(
      [] {
        auto* made = Create<TAccSetTransMDRepCDSFrame>();
        for (QString name : {"tr_Desc", "tr_RemDebPos"})
          made->DetDSD->UseField(name, nullptr, QString());
        return made;
      },
      art.get(), nullptr, false, AccSet);
  QStringList descs;
  std::vector<double> rems;
  TOrvaCDS* l = screen->LinesCDS();
  for (l->First(); !l->Eof(); l->Next()) {
    descs << l->FieldByName(QStringLiteral("tr_Desc"))->AsString();
    rems.push_back(double(l->FieldByName(QStringLiteral("tr_RemDebPos"))->AsCurrency().raw()) / 100);
  }
  ASSERT_EQ(descs.size(), 5);
  const QString path = testkit::tempDir() + QStringLiteral("/settrans.xlsx");
  ASSERT_EQ(sheettest::RunPython(QString::fromUtf8(kPrepared), {path}), QString());
  {
    TXlsxEditor book;
    book.Open(path);
    auto x = CreateForExcel(
        [](IAppServer*, TDataDef*) -> TPrnTemplate* { return Create<TAccSetTransMDRepPrnTmpl>(nullptr); },
        SetTransDD().dd_AccSetTrans, book.Tables());
    EXPECT_EQ(x->ListObjectNames, QStringLiteral("OrvaATRAccSet;OrvaATRAccSetDet"));
    auto* t = static_cast<TAccSetTransMDRepPrnTmpl*>(x->Template);
    t->SetParams().ArtParams().Assign(*art);
    t->SetParams().Set().SetSetKey(AccSet);
    t->PrepareQuery();
    x->XL_Export({});
    book.Save();
  }
  const QJsonObject book = sheettest::ReadWorkbook(path);
  ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
  QMap<QString, QJsonObject> cells;
  for (const QJsonValue& s : book[QStringLiteral("sheets")].toArray()) {
    const QJsonObject sheet = s.toObject();
    cells[sheet[QStringLiteral("title")].toString()] = sheet[QStringLiteral("cells")].toObject();
  }
  auto value = [&](const char* sheet, const QByteArray& cell) {
    return cells[QString::fromLatin1(sheet)][QString::fromLatin1(cell)].toObject()[QStringLiteral("value")].toVariant();
  };
  EXPECT_EQ(value("Sets", "B2").toString(), u("مجموعه دارايي"));
  for (int r = 0; r < descs.size(); ++r) {
    SCOPED_TRACE(r);
    const QByteArray n = QByteArray::number(r + 2);
    EXPECT_EQ(value("Lines", "C" + n).toString(), descs[r]);
    EXPECT_DOUBLE_EQ(value("Lines", "D" + n).toDouble(), rems[size_t(r)]);
  }
}

VIVUR_CDSFRAME_ROADS(SetPrintTest);
