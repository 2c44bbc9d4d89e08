// A page designed on a paper's size keeps that size to the tenth of a
// millimetre although the report shows it in whole screen pixels, reads
// back the same from its stored form (and an older stored form that went
// through the pixels reads the whole millimetres it was designed with),
// and page fitting finds that very paper on a printer that offers it.
#include "ui/framework/PageAnalyzer.h"

#include "platform/ui/DfmStream.h"
#include "platform/ui/Forms.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct PaperCase {
  const char* name;
  int code;           // the printer's code for the paper
  int width, length;  // tenths of a millimetre
};

const PaperCase kPapers[] = {
    {"A4", 9, 2100, 2970},      {"A5", 11, 1480, 2100},      {"A3", 8, 2970, 4200},
    {"B5", 13, 1820, 2570},     {"Letter", 1, 2159, 2794},   {"Legal", 5, 2159, 3556},
    {"envelope DL", 27, 1100, 2200}, {"receipt roll", 300, 800, 2000},
};

// The printer side: one paper, no custom sizes; every feed question counted.
class OnePaperAnalyzer : public TPageAnalyzer {
 public:
  OnePaperAnalyzer(TCustomBandReport* r, const PaperCase& p) : TPageAnalyzer(r) {
    caps_.Codes << p.code;
    caps_.Sizes << QSize(p.width, p.length);
  }
  mutable int Asked = 0;

 protected:
  QStringList InstalledPrinters() const override { return {QStringLiteral("stub")}; }
  TPaperCaps ReadCaps(const QString&) const override { return caps_; }
  QString ReadPort(const QString&) const override { return QStringLiteral("stub:"); }
  bool AskFeed(int&) const override {
    ++Asked;
    return true;
  }

 private:
  TPaperCaps caps_;
};

struct Design {
  TForm* form = Create<TForm>(nullptr);
  TBandReport* report = Create<TBandReport>(form);
  Design() {
    RegisterBandReportClasses();
    form->SetName(QStringLiteral("F"));
    report->SetName(QStringLiteral("Report"));
    report->SetParent(form);
  }
  ~Design() { form->Free(); }
  TBRPage* page() const { return report->Page(); }
  void custom(double widthMM, double lengthMM, TPrinterOrientation o = poPortrait) {
    page()->SetPaperSize(TBRPaperSize::Custom);
    page()->SetOrientation(o);
    page()->SetWidth(widthMM);
    page()->SetLength(lengthMM);
    for (int m : {TBRPage::LeftMargin, TBRPage::RightMargin, TBRPage::TopMargin, TBRPage::BottomMargin})
      page()->SetValue(m, 10);
  }
};

TEST(PageSize, APapersSizeIsKeptWhileShownInPixels) {
  for (const PaperCase& p : kPapers) {
    SCOPED_TRACE(p.name);
    Design d;
    d.custom(p.width / 10.0, p.length / 10.0);
    EXPECT_EQ(d.page()->Native(TBRPage::Width), p.width);
    EXPECT_EQ(d.page()->Native(TBRPage::Length), p.length);
    EXPECT_EQ(d.report->Width(), int(std::nearbyint(p.width * 96 / 254.0))) << "shown in whole pixels";
    // Stored and read back into a new report: the same tenths.
    const QString text = TDfmWriter().WriteRoot(d.form, nullptr);
    TForm* back = Create<TForm>(nullptr);
    TDfmReader().ReadRoot(text, back);
    auto* read = dynamic_cast<TBandReport*>(back->FindComponent(QStringLiteral("Report")));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Page()->Native(TBRPage::Width), p.width);
    EXPECT_EQ(read->Page()->Native(TBRPage::Length), p.length);
    back->Free();
  }
}

TEST(PageSize, AResizeOfTheShownPageTakesWholeTenths) {
  Design d;
  d.custom(210, 297);
  d.report->SetBounds(0, 0, 800, d.report->Height());
  EXPECT_EQ(d.page()->Native(TBRPage::Width), 2117) << "800 pixels are 211.67 mm";
  EXPECT_EQ(d.page()->Native(TBRPage::Length), 2970) << "the side not resized keeps its size";
}

TEST(PageSize, AnOlderStoredSizeReadsItsWholeMillimetres) {
  const struct {
    const char* stored;
    double width;  // read, tenths of a millimetre
  } cases[] = {
      {"2100.875", 2100},  // 210 mm through 794 pixels
      {"1479.0208333", 1480},  // 148 mm through 559 pixels
      {"1481.67", 1481.67},    // 560 pixels: more than half a pixel from 148 mm
      {"2159", 2159},      // whole tenths stay
      {"2116.67", 2116.67},  // a size dragged in the designer, far from a whole millimetre
      {"2101", 2101},
  };
  RegisterBandReportClasses();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    TForm* form = Create<TForm>(nullptr);
    TDfmReader().ReadRoot(QStringLiteral("object F: TForm\n"
                                         "  object Report: TBandReport\n"
                                         "    Page.PaperSize = Custom\n"
                                         "    Page.Values = (\n      100\n      2970\n      100\n      %1\n"
                                         "      100\n      100\n      0)\n"
                                         "  end\n"
                                         "end\n")
                              .arg(QLatin1String(c.stored)),
                          form);
    auto* r = dynamic_cast<TBandReport*>(form->FindComponent(QStringLiteral("Report")));
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->Page()->Native(TBRPage::Width), c.width, 1e-9);
    EXPECT_EQ(r->Page()->Native(TBRPage::Length), 2970);
    form->Free();
  }
}

TEST(PageSize, PageFittingFindsThePaperTheDesignHasTheSizeOf) {
  for (const PaperCase& p : kPapers) {
    for (const TPrinterOrientation o : {poPortrait, poLandscape}) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(p.name), o == poPortrait ? "portrait" : "landscape").toStdString());
      Design d;
      // A landscape page is designed with its long side across.
      if (o == poPortrait) d.custom(p.width / 10.0, p.length / 10.0, o);
      else d.custom(p.length / 10.0, p.width / 10.0, o);
      OnePaperAnalyzer a(d.report, p);
      ASSERT_NO_THROW(a.Analyze());
      EXPECT_EQ(a.Asked, 0) << "the sheet is as wide as the page";
      EXPECT_EQ(d.page()->FitPrinterPaper, p.code);
      for (int m : {TBRPage::FitLeftMargin, TBRPage::FitRightMargin, TBRPage::FitTopMargin, TBRPage::FitBottomMargin})
        EXPECT_NEAR(d.page()->GetFitValue(m), 10, 1e-9) << "the margins stay as designed";
    }
  }
}

}  // namespace
