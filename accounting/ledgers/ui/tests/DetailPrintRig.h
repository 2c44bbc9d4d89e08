// What the prints of the reports over detail accounts are tested with: a
// column set of two columns (the master's two fields heading its lines, each
// line's two fields under it) stored as the user's choice of its kind, a
// PDF export that writes one file per detail account named by its code, and
// the check that a print sends each detail apart.
#pragma once

#include "accounting/accounts/DetHTMLFileMngr.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/testkit/TestEnv.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdPDFExporter.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/ExportRig.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

inline void StoreTwoColumnSet(DbConnection& conn, TAccCltApp& app, int kind, TDataSetDef* master,
                              const char* masterField0, const char* masterField1, TDataSetDef* lines,
                              const char* lineField0, const char* lineField1) {
  const QString dfm =
      MasterDetailColumnSetDfm({90, 40}, master, {masterField0, masterField1}, lines, {lineField0, lineField1});
  const int num = StoreColumnSet(conn, kind, "TMDTemplate", dfm);
  app.GetSettings()->SetUserMDDef(kind, num, false);
}

// One file per detail account, named by the detail's code; the naming
// kinds the report offered are kept.
class TPerDetailPDFExporter : public TZpdPDFExporter {
 public:
  using TZpdPDFExporter::TZpdPDFExporter;
  QStringList Modes;
  bool ShowSettings() override {
    Modes = FileNameModes;
    FilePerSubject = true;
    ShowFile = false;
    ChosenMode = TDetHTMLFileMngr::nkCode;
    if (auto* r = OwnerReport(); r && r->OnValidateHtmlFileMode)
      r->OnValidateHtmlFileMode(ChosenMode);
    return true;
  }
};

// Prints t, its query prepared, to a PDF; then, on its first master, the
// status text of a printed page is the detail's name and the mail goes to
// the detail with its code and name; exported one file per detail into dir,
// each file is named by its detail's code and holds only its pages.
// owners: code and name of each detail printed, in code order.
inline void ExpectEachDetailApart(TBaseTransMDRepPrnTmpl* t, const QString& dir,
                                  const std::vector<std::pair<QString, QString>>& owners) {
  const QString pdf = dir + QStringLiteral(".pdf");
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_TRUE(QFileInfo::exists(pdf));

  TDataSet* masters = t->DynCDS.get();
  ASSERT_TRUE(masters->Active());
  masters->First();
  const QString name = masters->FieldByName(QStringLiteral("det_Name"))->AsString();
  const QString code = masters->FieldByName(QStringLiteral("det_Code"))->AsString();
  ASSERT_TRUE(bool(t->Report->ZpdGetStatMsg));
  ASSERT_TRUE(bool(t->Report->OnGetHTMLFileNameModes));
  ASSERT_TRUE(bool(t->Report->OnGetEmailAddr));
  bool update = false;
  QString status;
  t->Report->ZpdGetStatMsg(masters, update, status);
  EXPECT_TRUE(update);
  EXPECT_EQ(status, name);
  QStringList modes;
  t->Report->OnGetHTMLFileNameModes(modes);
  ASSERT_GT(modes.size(), TDetHTMLFileMngr::nkCode);
  QString address, identification;
  t->Report->OnGetEmailAddr(false, address, identification);
  EXPECT_EQ(identification, code + QStringLiteral(" - ") + name);

  QDir(dir).removeRecursively();
  QDir().mkpath(dir);
  exporttest::FeedbackCapture feedback;
  TPerDetailPDFExporter filter(dir + QStringLiteral("/Rep.pdf"));
  t->Report->ExportToFilter(&filter);
  EXPECT_EQ(filter.Modes, modes);
  const QStringList files = QDir(dir).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(size_t(files.size()), owners.size()) << files.join(QLatin1Char(' ')).toStdString();
  for (size_t i = 0; i < owners.size(); ++i) {
    const QString& file = files[qsizetype(i)];
    EXPECT_TRUE(file.contains(owners[i].first)) << file.toStdString();
    const QString text =
        cupsqueue::BareText(cupsqueue::PdfPageTexts(dir + QLatin1Char('/') + file, true).join(QStringLiteral("\n")));
    for (size_t j = 0; j < owners.size(); ++j)
      EXPECT_EQ(text.contains(cupsqueue::BareText(owners[j].second)), i == j)
          << owners[j].second.toStdString() << " in " << file.toStdString() << "\n"
          << text.toStdString();
  }
}
