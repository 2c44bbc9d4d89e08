// What the balance print tests share: a column set of header variables and
// row fields, a template printed to a PDF file, and the PDF's text read
// back with its fonts and structure checked.
#pragma once

#include "accounting/balances/ui/tests/ColumnSetDfm.h"
#include "core/DataSetDef.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DfmStream.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "server/VivURSrvDM.h"
#include "server/tests/CallerModule.h"
#include "ui/framework/PrnTemplate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace balprint {

// The print tests' books: no page analysis (the queue's paper takes the
// tests' pages), and in process a server module per connection as
// vivur-server makes them, so that a background print reads on a
// connection of its own.
template <class Books>
class PrintBooks : public Books {
 protected:
  void SetUp() override {
    Books::SetUp();
    if (this->HasFatalFailure() || this->IsSkipped())
      return;
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    if (!this->isHttp())
      this->app->LocalModuleFactory = [this]() -> std::unique_ptr<TServerModule> {
        return std::make_unique<TCallerModule>(this->db->server(), this->db->name(), *this->sessions,
                                               this->tokens[0]);
      };
  }
  void TearDown() override {
    SetPrnPageAnalyzer(nullptr);
    if (this->app)
      this->app->LocalModuleFactory = nullptr;
    Books::TearDown();
  }
};

// pdftotext mirrors the brackets of right-to-left text and moves blanks:
// texts are compared without either.
inline QString bare(QString s) {
  return s.remove(QRegularExpression(QStringLiteral("[\\s()\u200E\u200F\u202A-\u202E]")));
}

// A column set over `dsd`: a header row per report variable spanning the
// page, and one detail row with the fields.
inline QString columnSetDfm(TDataSetDef* dsd, const std::vector<int>& variables,
                            const std::vector<std::pair<const char*, double>>& columns) {
  std::vector<double> widths;
  std::vector<const char*> fields;
  for (const auto& c : columns) {
    widths.push_back(c.second);
    fields.push_back(c.first);
  }
  return ColumnSetDfm(widths, {{"HdrBand", btHdr, dsd, {}, variables}, {"DetailBand", btSubDet, dsd, fields, {}}});
}

// The template prints to this file of the test's folder.
inline QString pdfOf(TPrnTemplate* t, const char* name) {
  const QString pdf = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name);
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  return pdf;
}

// The PDF's text, its fonts embedded, its structure sound.
inline QString checkedText(const QString& pdf) {
  EXPECT_TRUE(QFileInfo::exists(pdf));
  const QString fonts = cupsqueue::Tool("pdffonts", {pdf});
  const QStringList lines = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_GT(lines.size(), 2) << fonts.toStdString();
  for (int i = 2; i < lines.size(); ++i)
    EXPECT_TRUE(lines[i].contains(QLatin1String(" yes "))) << lines[i].toStdString();
  if (!QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty()) {
    QProcess q;
    q.start(QStandardPaths::findExecutable(QStringLiteral("qpdf")), {QStringLiteral("--check"), pdf});
    q.waitForFinished(60000);
    EXPECT_EQ(q.exitCode(), 0) << q.readAllStandardOutput().toStdString();
  }
  return cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n'));
}

// The non-zero amounts of a screen's or template's rows, as printed.
inline QStringList amountTexts(TDataSet* ds, const std::vector<const char*>& fields) {
  QStringList out;
  for (ds->First(); !ds->Eof(); ds->Next())
    for (const char* f : fields)
      if (TField* fl = ds->FindField(QLatin1String(f)); fl && !fl->IsNull() && fl->AsCurrency().raw() != 0)
        out << fl->DisplayText();
  return out;
}

// Lets the event loop run until `done` (a background print's end).
inline bool waitUntil(const std::function<bool()>& done, int ms = 90000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(5);
  }
  return done();
}

}  // namespace balprint
