// The calendar against a real server module: an application object whose
// display calendar and weekly holidays a test sets, with the calendar's
// years installed and a user logged in, locally and over HTTP on both
// backends; rows of the three calendar tables written straight.
#pragma once

#include "client/tests/CltAppFixture.h"
#include "core/SolarDate.h"
#include "office/calendar/ui/CalenYear.h"
#include "server/VivURSrvDM.h"

#include <array>
#include <set>

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }
TDateTime solar(int y, int m, int d) { return SolarToDateTime(EncodeSolarDate(y, m, d)); }

}  // namespace

class CalApp : public TTestCltApp {
 public:
  using TTestCltApp::TTestCltApp;
  bool Latin = false;
  int WEH = 0;
  bool IsLatinCalendar() override { return Latin; }
  int GetSysWEH() override { return WEH; }
  bool CanSelectHoliday(TField*) override { return true; }
  // Facilities the test withholds from the user on the client.
  std::set<int> Denied;
  bool HasRight(int n) override { return !Denied.count(n) && TTestCltApp::HasRight(n); }
};

class CalenYearsTest : public CltAppTest {
 protected:
  void SetUp() override {
    CltAppTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The fixture's application object, with the display calendar and
    // weekly holidays the test sets.
    app->Free();
    cal = Create<CalApp>(nullptr);
    app = cal;
    if (isHttp()) {
      app->Credentials.push_back({QStringLiteral("tester"), password});
      app->SetServerHost(QStringLiteral("127.0.0.1:%1").arg(endpoint->Port()));
    } else {
      app->SetLocalServer(module.get());
    }
    list = CreateCalenYearList(app);
    app->LoginToServer(db->name());
    me = app->GetUserInf().Num;
    other = conn->scalar(QStringLiteral("select u_Num from _Users where u_Num <> ?"), {DbValue(me)}).toInt();
  }
  std::unique_ptr<TOrvaVQSrvDM> newModule() override {
    return std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
  }
  void occasion(int type, int day, int month, bool holiday, const char* desc) {
    conn->execute(QStringLiteral("insert into _CalenOccasions (co_CalenType, co_Day, co_Month, co_IsHoliday, co_Desc) "
                                 "values (?, ?, ?, ?, ?)"),
                  {DbValue(type), DbValue(day), DbValue(month), DbValue(holiday), DbValue(t(desc))});
  }
  // A solar year's lunar row: the base date and months of 30 and 29 days.
  void lunarRow(int year, int baseYear, int baseMonth, int baseDay, int baseLen) {
    QString cols, marks;
    QVector<DbValue> values = {DbValue(year), DbValue(baseYear), DbValue(baseMonth), DbValue(baseDay), DbValue(baseLen)};
    for (int m = 1; m <= 12; ++m) {
      cols += QStringLiteral(", cl_MonthLen%1").arg(m);
      marks += QStringLiteral(", ?");
      values << DbValue(m % 2 ? 30 : 29);
    }
    conn->execute(QStringLiteral("insert into _CalenLunar (cl_Year, cl_BaseYear, cl_BaseMonth, cl_BaseDay, cl_BaseMonthLen%1) "
                                 "values (?, ?, ?, ?, ?%2)").arg(cols, marks),
                  values);
  }
  void note(QVariant year, int month, int day, QVariant owner, int kind, const char* desc, QVariant time = QVariant()) {
    conn->execute(QStringLiteral("insert into _CalenNotes (cn_Year, cn_Month, cn_Day, cn_AlertUserNum, cn_AlertKind, cn_Desc, cn_Time) "
                                 "values (?, ?, ?, ?, ?, ?, ?)"),
                  {year.isNull() ? DbValue() : DbValue(year.toInt()), DbValue(month), DbValue(day),
                   owner.isNull() ? DbValue() : DbValue(owner.toInt()), DbValue(kind), DbValue(t(desc)),
                   time.isNull() ? DbValue() : DbValue::fromDateTime(time.toDouble())});
  }
  CalApp* cal = nullptr;
  TCalenYearList* list = nullptr;
  int me = 0, other = 0;
};

