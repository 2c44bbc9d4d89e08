// The ledgers' report tests: the books of the screen framework's report
// tests, the vouchers' and ledgers' definitions made, and a main window the
// reports dock in. A test frees its own frames before TearDown. The lines a
// report shows as key and running columns, to compare with sums read
// straight from the tables. Facilities can be taken from the user.
#pragma once

#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/LedgerDD_DM.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/OrvaUtils.h"
#include "client/RequestEval.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "platform/db/DbConnection.h"
#include "reports/BooksFixture.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ReportDlg.h"

#include <unistd.h>
#include <initializer_list>
#include <ostream>
#include <vector>

// Key, running debit, running credit and running remainder of a line.
struct TLineRow {
  int key;
  qint64 floatDeb, floatCre, remDeb;
  bool operator==(const TLineRow&) const = default;
  friend void PrintTo(const TLineRow& r, std::ostream* os) {
    *os << "{" << r.key << ", " << r.floatDeb << ", " << r.floatCre << ", " << r.remDeb << "}";
  }
};

inline std::vector<TLineRow> ShownLineRows(TOrvaCDS* lines) {
  std::vector<TLineRow> rows;
  for (lines->First(); !lines->Eof(); lines->Next())
    rows.push_back({lines->GetFieldInt(QStringLiteral("tr_Key")), lines->GetFieldCurr(QStringLiteral("tr_FloatDeb")).raw(),
                    lines->GetFieldCurr(QStringLiteral("tr_FloatCre")).raw(),
                    lines->GetFieldCurr(QStringLiteral("tr_RemDebPos")).raw()});
  return rows;
}

// Lines read as key, debit and credit, with their running sums.
inline std::vector<TLineRow> RunningLineRows(DbCursor& lines) {
  std::vector<TLineRow> rows;
  qint64 deb = 0, cre = 0;
  while (lines.next()) {
    deb += lines.value(1).toInt64();
    cre += lines.value(2).toInt64();
    rows.push_back({lines.value(0).toInt(), deb, cre, deb - cre});
  }
  return rows;
}

class LedgerReportTest : public BooksTest {
 protected:
  static void SetUpTestSuite() {
    RegisterVouchersDDModules();
    RegisterLedgersDDModules();
    RegisterLedgerDDModules();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    BooksTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    host = Create<TParentForm>(nullptr);
    host->SetBounds(0, 0, 900, 560);
    host->Show();
    TReportParams::MainWindow = host;
  }
  void TearDown() override {
    TReportParams::MainWindow = nullptr;
    if (host)
      host->Free();
    BooksTest::TearDown();
  }

  // Every facility but the ones named, for the user and the server.
  void withoutFacilities(std::initializer_list<int> facilities) {
    TExtSet s(FacilitySetCount);
    s.Fill();
    for (int f : facilities)
      s.Exclude(f);
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(s.ToHex())});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }
  // In process the tests run as root, who holds every right.
  bool holdsEveryRight() const { return !isHttp() && geteuid() == 0; }

  TParentForm* host = nullptr;
};
