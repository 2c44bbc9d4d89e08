// The fixture of the print tests over a real server: the units list of the
// screen-framework fixture (both backends, in process and over HTTP), stored
// templates and column sets, the test queue and the tools that read back
// what was printed.
#pragma once

#include "CDSFrameFixture.h"

#include "core/DataDef.h"
#include "platform/data/ServerModule.h"
#include "platform/net/HttpConnection.h"
#include "platform/ui/DfmStream.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/PrintConnection.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdWaitForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>
#include <atomic>

inline QString norm(const QString& s) { return s.normalized(QString::NormalizationForm_KC); }

// Each template of the chain adds or changes labels on the title band.
// Labels sit 45 mm wide in a row under the title (native units: 0.1 mm).
inline QString label(const char* name, const char* caption, int left) {
  return QStringLiteral(
             "      object %1: TBRLabel\n"
             "        Size.Values = (\n          40\n          %3\n          55\n          450)\n"
             "        Caption = '%2'\n"
             "      end\n")
      .arg(QLatin1String(name), QLatin1String(caption))
      .arg(left);
}
// The report's title (the data definition's print description), on top.
inline QString titleExpr() {
  return QStringLiteral(
      "      object exTitle: TBRExpr\n"
      "        Size.Values = (\n          40\n          0\n          5\n          1800)\n"
      "        Expression = 'REPORTTITLE'\n"
      "      end\n");
}
inline QString changed(const char* name, const char* caption) {
  return QStringLiteral("      inherited %1: TBRLabel\n        Caption = '%2'\n      end\n")
      .arg(QLatin1String(name), QLatin1String(caption));
}
inline QString onTitle(const QString& body) {
  return QStringLiteral(
             "inherited PrnTemplate: TSimpleTemplate\n"
             "  inherited Report: TBandReport\n"
             "    inherited TitleBnd: TBRBand\n%1"
             "    end\n"
             "  end\n"
             "end\n")
      .arg(body);
}

class PrintDbTest : public CDSFrameTest {
 protected:
  void SetUp() override {
    CDSFrameTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
    insertUnits(40);
    savedTitle = app->dd_Units->DescZpd;
    app->LocalModuleFactory = [this]() -> std::unique_ptr<TServerModule> {
      ++modulesMade;
      return std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
    };
    // The page analyzer runs as it would, counted.
    SetPrnPageAnalyzer([this](TCustomBandReport* r) {
      ++analyzed;
      AnalyzePage(r);
    });
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    if (app) app->dd_Units->DescZpd = savedTitle;
    CDSFrameTest::TearDown();
  }

  // A job title no other run prints under.
  QString newTitle(const char* what) {
    static int n = 0;
    const QString t = QStringLiteral("%1-%2-%3-%4")
                          .arg(QLatin1String(what),
                               QString::fromStdString(CDSFrameParamName(
                                   ::testing::TestParamInfo<std::tuple<DbBackend, Road>>(GetParam(), 0))))
                          .arg(getpid())
                          .arg(++n);
    app->dd_Units->DescZpd = t;
    return t;
  }
  int insertTemplate(const QString& dfm, const QString& desc, int parent) {
    DbCommand cmd(*conn, QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_Order, pt_Dfm, pt_ParentNum) "
                                        "values (?, 7, 1, ?, ?) returning pt_Num"));
    cmd.bindAll({DbValue(desc), DbValue(dfm), parent ? DbValue(parent) : DbValue()});
    return int(cmd.executeReturningKey());
  }
  int insertColumnSet(const QString& dfm, const QString& desc, int templateNum, int orvaId = 0) {
    DbCommand cmd(*conn, QStringLiteral("insert into _PrnMetaData (pmd_OrvaId, pmd_TemplateNum, pmd_Desc, pmd_Kind, "
                                        "pmd_Order, pmd_Dfm) values (?, ?, ?, 7, 1, ?) returning pmd_Num"));
    cmd.bindAll({orvaId ? DbValue(orvaId) : DbValue(), DbValue(templateNum), DbValue(desc), DbValue(dfm)});
    return int(cmd.executeReturningKey());
  }
  // A column set of two columns: captions in the rows' header, the unit's
  // name and code in the rows.
  QString columnSetText() {
    RegisterZpdMetaDataClasses();
    auto* md = Create<TZpdMetaData>(nullptr, false);
    md->SetName(QStringLiteral("MD"));
    for (double w : {90.0, 60.0}) md->AppendColumn()->SetWidth(w);
    auto row = [&](const char* band, TZpdMetaDataBandType type) {
      TZpdRow* r = md->Rows()->Add();
      for (int i = 0; i < md->Cols()->Count(); ++i) r->Cells()->Add();
      r->SetBandName(QString::fromLatin1(band));
      r->SetBandType(type);
      r->SetHeight(6);
      return r;
    };
    TZpdRow* hdr = row("HdrBand", btHdr);
    hdr->Cell(0)->SetFixCap(QStringLiteral("COL-NAME"));
    hdr->Cell(1)->SetFixCap(QStringLiteral("COL-CODE"));
    TZpdRow* det = row("DetailBand", btSubDet);
    const char* fields[] = {"ut_Name", "ut_Code"};
    for (int i = 0; i < 2; ++i) {
      det->Cell(i)->SetCellContentKind(ckField);
      det->Cell(i)->SetDataSetDef(app->dsd_Units);
      det->Cell(i)->SetFieldName(QString::fromLatin1(fields[i]));
    }
    const QString text = TDfmWriter().WriteRoot(md, nullptr);
    md->Free();
    return text;
  }
  TSimpleTemplate* makeTemplate(int mdNum) {
    auto* t = Create<TSimpleTemplate>(nullptr, true, 7, mdNum, app->SingleMDCDS(), app->SingleZpdCDS(),
                                      static_cast<IAppServer*>(app->DCOMConn()), app->dd_Units);
    return t;
  }
  int queueIndex() const { return int(PrinterNames().indexOf(qEnvironmentVariable("VIVUR_CUPS_PRINTER"))); }
  // Print to file: Qt's PDF writer keeps the text that the queue's
  // PostScript round trip loses.
  static void printToFile(TPrnTemplate* t, const QString& file) {
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = file;
  }
  // The text of a PDF, directional marks removed.
  static QString pdfText(const QString& pdf) { return cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')); }
  static bool waitUntil(const std::function<bool()>& done, int ms = 60000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      QThread::msleep(5);
    }
    return done();
  }
  static TZpdWaitForm* findWaitForm() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TZpdWaitForm*>(w); f && !f->HasState(csDestroying)) return f;
    return nullptr;
  }

  QString savedTitle;
  std::atomic<int> modulesMade = 0;
  int analyzed = 0;
};
