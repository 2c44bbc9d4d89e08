// The voucher list's print, on both backends, in process and over
// vivur-server: a column set of the list's kind printed to a PDF file and
// read back with pdftotext (the module's name, the Persian states and the
// descriptions; an inventory print keeps the finalized vouchers its list
// leaves out), and the print facility each module's print asks for.
#include "../VoucherScreenFixture.h"
#include "accounting/vouchers/ui/ArtBaseDD_DM.h"
#include "accounting/vouchers/ui/ArtListCDSFrame.h"
#include "accounting/vouchers/ui/ArtListPrnTmpl.h"
#include "client/Settings.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DfmStream.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/PrnTemplate.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class ArtListPrint : public VoucherScreenTest {
 protected:
  void prepareDatabase() override {
    VoucherScreenTest::prepareDatabase();
    // Inventory vouchers of 2024 (the session's year), operational and
    // finalized, and an accounting voucher.
    const char* rows[][3] = {{"1", "1", "رسيد انبار"}, {"2", "3", "حواله نهايي"}, {"3", "2", "برگشت تاييد شده"}};
    for (const auto& r : rows)
      conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, "
                                   "art_OwnerSW, art_Desc) values (?, ?, '2024-03-01 00:00:00.000', 1, ?, 2, ?)"),
                    {DbValue(QString::fromLatin1(r[0]).toInt()), DbValue(QString::fromLatin1(r[0]).toInt()),
                     DbValue(QString::fromLatin1(r[1]).toInt()), DbValue(u(r[2]))});
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    VoucherScreenTest::TearDown();
  }
  // The list's kind: the module's name (variable 107) in the header, the
  // number, the description and the state in the rows.
  int columnSet() {
    RegisterZpdMetaDataClasses();
    TDataSetDef* dsd = ArtBaseDD_DM->dsd_Art;
    auto* md = Create<TZpdMetaData>(nullptr, false);
    md->SetName(QStringLiteral("MD"));
    for (double w : {20.0, 80.0, 40.0})
      md->AppendColumn()->SetWidth(w);
    auto row = [&](const char* band, TZpdMetaDataBandType type) {
      TZpdRow* r = md->Rows()->Add();
      for (int i = 0; i < md->Cols()->Count(); ++i)
        r->Cells()->Add();
      r->SetBandName(QString::fromLatin1(band));
      r->SetBandType(type);
      r->SetHeight(6);
      return r;
    };
    TZpdRow* hdr = row("HdrBand", btHdr);
    hdr->Cell(1)->SetCellContentKind(ckVField);
    hdr->Cell(1)->SetContentId(107);
    hdr->Cell(1)->SetDataSetDef(dsd);
    TZpdRow* det = row("DetailBand", btSubDet);
    const char* fields[] = {"art_CalcNum", "art_Desc", "art_State"};
    for (int i = 0; i < 3; ++i) {
      det->Cell(i)->SetCellContentKind(ckField);
      det->Cell(i)->SetDataSetDef(dsd);
      det->Cell(i)->SetFieldName(QString::fromLatin1(fields[i]));
    }
    const QString text = TDfmWriter().WriteRoot(md, nullptr);
    md->Free();
    return StoreColumnSet(*conn, ArtListKind, "TSimpleTemplate", text);
  }
  static QString bare(QString s) {
    return s.remove(QRegularExpression(QStringLiteral("\\s"))).normalized(QString::NormalizationForm_KC);
  }
};

}  // namespace

TEST_P(ArtListPrint, TheInventoryListPrintsStatesAndDescriptionsToPdf) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  app->GetSettings()->SetUserMDDef(ArtListKind, columnSet(), false);
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  TArtListFrameParams p;
  p.InitDefaults(2, false);
  p.List.AllDepts = true;
  p.List.StatesMask = 10;  // operational and finalized
  TPrnTemplate* run = TArtListPrnTmpl::Make(nullptr, false);
  auto* t = static_cast<TArtListPrnTmpl*>(run);
  struct Free {
    TPrnTemplate*& t;
    ~Free() {
      if (t)
        t->Free();
    }
  } free{run};
  t->SetParams(p);
  t->ApplyParams();
  const QString pdf = testkit::tempDir() + QStringLiteral("/artlist.pdf");
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  const QString printedWhere = t->DynCDS->GetDataSetDef()->WhereClause;
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_TRUE(QFileInfo::exists(pdf));
  // Compared without spaces: pdftotext breaks some Persian words apart.
  const QString text = bare(cupsqueue::PdfPageTexts(pdf).join(QString()));
  EXPECT_TRUE(text.contains(bare(app->GetSWName(2)))) << text.toStdString();
  for (const char* shownText : {"رسيد انبار", "عملياتي", "حواله نهايي", "نهايي شده"})
    EXPECT_TRUE(text.contains(bare(u(shownText)))) << shownText << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(bare(u("برگشت تاييد شده")))) << "the verified voucher is not asked for";
  // The list of the same parameters leaves the finalized voucher out.
  EXPECT_TRUE(printedWhere.contains(QLatin1String("art_State in (1, 3)"))) << printedWhere.toStdString();
  EXPECT_TRUE(p.List.Where(conn->dialect(), QString(), QString(), TArtListParams::ForList)
                  .contains(QLatin1String("art_State in (1)")));
}

// Each module's list print asks for its own facility: the refusal message
// and a silent stop, or an error for the spreadsheet.
TEST_P(ArtListPrint, EachModulesPrintFacility) {
  const struct { int SW, Facility; } cases[] = {{0, 117}, {1, 313}, {2, 458}, {3, 616}, {4, 885}};
  for (const auto& c : cases) {
    withoutFacilities({c.Facility});
    TArtListFrameParams p;
    p.InitDefaults(c.SW, false);
    for (bool excel : {false, true}) {
      TArtListPrnTmpl* t = TArtListPrnTmpl::Make(nullptr, excel);
      ModalSteps modal;
      if (!excel)
        modal.Answer(mrOk);
      try {
        t->SetParams(p);
        ADD_FAILURE() << c.Facility << " is required";
      } catch (const EAbort&) {
        EXPECT_FALSE(excel) << c.Facility;
      } catch (const Exception& e) {
        EXPECT_TRUE(excel) << c.Facility << ": " << e.message().toStdString();
      }
      t->Free();
    }
  }
  withoutFacilities({});
  TArtListFrameParams p;
  p.InitDefaults(7, false);
  TArtListPrnTmpl* t = TArtListPrnTmpl::Make(nullptr, false);
  EXPECT_THROW(t->SetParams(p), Exception);
  t->Free();
}

VIVUR_ACC_ROADS(ArtListPrint);
