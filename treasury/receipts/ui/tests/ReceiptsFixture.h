// Receipts and payments against one accounting server on both backends, in
// process and over vivur-server: the chart of accounts' fixture with the
// module's definition modules made once for the program, a user with full
// use of receipts and payments unless a test takes it away, and centres
// written straight into their table.
#pragma once

#include "accounting/accounts/tests/AccountsFixture.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Screenshot.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "treasury/receipts/ui/CFCUpdateArtFrame.h"
#include "treasury/receipts/ui/OpCentersCDSFrame.h"
#include "treasury/receipts/ui/OpCentersDD_DM.h"
#include "treasury/receipts/ui/ReceiptsModules.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/PrnTemplate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

class ReceiptsTest : public AccountsTest {
 protected:
  static void SetUpTestSuite() {
    AccountsTest::SetUpTestSuite();
    RegisterReceiptsDDModules();
    RequireOpCentersDD();
  }
  // Full use from the first login on.
  void prepareUsers() override {
    AccountsTest::prepareUsers();
    conn->execute(QStringLiteral("update _Users set u_SWCtrl1 = 3"));
  }
  void SetUp() override {
    AccountsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    ASSERT_TRUE(app->IsSWFullUse(1));
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    AccountsTest::TearDown();
  }
  // The user's level of receipts and payments (3 full use, 2 reports
  // only), taken by a new login.
  void setReceiptsUse(int level) {
    conn->execute(QStringLiteral("update _Users set u_SWCtrl1 = ?"), {DbValue(level)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->LogoutCurrent();
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
    ASSERT_EQ(app->IsSWFullUse(1), level == 3);
  }
  static QString t(const char* s) { return QString::fromUtf8(s); }
  // A centre as the table keeps it; its key.
  int centre(const QString& code, int kind, const char* name = "c",
             std::initializer_list<std::pair<const char*, QVariant>> more = {}) {
    QString cols = QStringLiteral("op_Code, op_Kind, op_Name"), marks = QStringLiteral("?, ?, ?");
    QVector<DbValue> values{DbValue(code), DbValue(kind), DbValue(t(name))};
    for (const auto& [col, v] : more) {
      cols += QStringLiteral(", ") + QString::fromLatin1(col);
      marks += QStringLiteral(", ?");
      values << DbValue::fromVariant(v);
    }
    conn->execute(QStringLiteral("insert into _OpCenters (%1) values (%2)").arg(cols, marks), values);
    return number(QStringLiteral("select op_Key from _OpCenters where op_Code = ?"), {DbValue(code)});
  }
  // The centre list read with the parameters (no dialog).
  TOpCentersCDSFrame* centres(const std::function<void(TOpCentersParams&)>& set = {}, bool selectMode = false) {
    auto* f = Create<TOpCentersCDSFrame>(selectMode);
    frames.push_back(f);
    if (set)
      set(f->OpParams());
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // A column of the frame's rows, in its order.
  static QStringList shown(TReportCDSFrame* f, const char* field) {
    QStringList out;
    TDynamicCDS& ds = *f->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next())
      out << ds.FieldByName(QString::fromLatin1(field))->AsString();
    return out;
  }
  // Prints the template to a PDF file of the test's folder (the template
  // is freed); the text pdftotext reads there, empty without a file.
  QString printedText(TPrnTemplate* run, const char* file) {
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    run->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    run->DynCDS->Host = app;
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(file);
    QFile::remove(pdf);
    run->Report->PrinterSettings()->PrintToFile = true;
    run->Report->PrinterSettings()->OutputFileName = pdf;
    run->Report->PreviewStandalone = true;
    RunPrnTemplate(run, PrnModePrint);
    if (run)
      run->Free();
    SetPrnPageAnalyzer({});
    return QFileInfo::exists(pdf) ? cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')) : QString();
  }
  // The words of the print in the letters pdftotext reads, spaces left out.
  QString printed(TPrnTemplate* run, const char* file) {
    return cupsqueue::PersianLetters(printedText(run, file)).remove(QRegularExpression(QStringLiteral("\\s")));
  }
  // An offscreen picture of the control in the pictures' folder.
  void picture(TControl* c, const char* name) {
    const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + QString::fromLatin1(name);
    SaveScreenshot(c, path);
    EXPECT_GT(QFileInfo(path).size(), 0) << name;
  }
  std::vector<TChildFrame*> frames;
};

// Receipts against the voucher definitions as well: the voucher module is
// registered first, and its definitions are made when another suite of
// the program made the definition modules before it was registered.
class ReceiptsVoucherTest : public ReceiptsTest {
 protected:
  static void SetUpTestSuite() {
    RegisterVouchersDDModules();
    ReceiptsTest::SetUpTestSuite();
    if (!ArtMD_DD_DM)
      Create<TArtMD_DD_DM>(nullptr);
  }
  // The editors the test opened, ended and freed; the dispatcher's main
  // window forgotten and freed.
  void TearDown() override {
    for (TCFCUpdateArtFrame* e : editors) {
      if (e->Editing() && !e->IsNewArt())
        e->EndEdit();
      e->Free();
    }
    editors.clear();
    TArtDispatcher::MainWindow = nullptr;
    if (host)
      host->Free();
    host = nullptr;
    ReceiptsTest::TearDown();
  }
  TParentForm* host = nullptr;
  std::vector<TCFCUpdateArtFrame*> editors;
};

// A new voucher's header dialog, confirmed at once.
class TConfirmedCFCArtDlg : public TChildFrame {
 public:
  explicit TConfirmedCFCArtDlg(TComponent* owner) : TChildFrame(owner, nullptr, nullptr, 0) {}
  TModalResult ShowModalFrame() override { return mrOk; }
};
