// The holiday check of date fields, as every voucher line makes it: 100,000
// rows dated over three solar years through the in-process server, with the
// calendar's years installed against no calendar at all (each the best of
// three runs). Goal: within 1.3 times, each year read once (three
// statements a year).
// Usage: office_calendar_ui_bench_CheckHolidayBench [rows] (default 100000).
#include "office/calendar/ui/CalenYear.h"

#include "client/OrvaSecurity.h"
#include "client/UserSessions.h"
#include "client/tests/RowsDataSet.h"
#include "client/ui/AccCltApp.h"
#include "core/SolarDate.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/db/TestDatabases.h"
#include "platform/testkit/BenchSettings.h"
#include "server/LocalVivURSrvDM.h"
#include "server/ServerSchema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

class CountingYearList : public TCalenYearList {
 public:
  using TCalenYearList::TCalenYearList;
  int Statements = 0;
  void ForEachRow(const QString& sql, const QVariantList& params, const std::function<void(TOrvaCDS&)>& row) override {
    ++Statements;
    TCalenYearList::ForEachRow(sql, params, row);
  }
};

double timed(const std::function<void()>& f) {
  QElapsedTimer t;
  t.start();
  f();
  return t.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  const int rows = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
  ServerSchema::registerFunctions();
  auto cfg = DbTesting::serverConfig(DbBackend::SQLite);
  DbTesting::TestDatabase db(*cfg);
  {
    auto conn = db.open();
    ServerSchema::upgrade(*conn);
    TCallerImpersonation as(TCallerToken{getuid() + 7, QStringLiteral("clerk"), {}});
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, 'u', 0, 3, 'ff')"),
                  {DbValue(TCallerIdentity::Current().SidText)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    // Occasions on working days, as a real calendar has them.
    for (int m = 1; m <= 12; ++m)
      conn->execute(QStringLiteral("insert into _CalenOccasions (co_CalenType, co_Day, co_Month, co_IsHoliday, co_Desc) "
                                   "values (0, 1, ?, 0, 'occasion')"),
                    {DbValue(m)});
  }
  TCallerImpersonation as(TCallerToken{getuid() + 7, QStringLiteral("clerk"), {}});
  TUserSessions sessions(FacilitySetCount);
  sessions.Init();
  TLocalVivURSrvDM::RegisterSoftwareKinds(sessions);
  TLocalVivURSrvDM module(db.server(), sessions, db.name());
  TAccCltApp* app = Create<TAccCltApp>(nullptr);
  app->SetLocalBroker(&module);
  app->LoginToServer(db.name());

  // Working days (no Friday, the weekly holiday) of 1401 to 1403.
  RowsDataSet ds(1);
  const TDateTime first = SolarToDateTime(EncodeSolarDate(1401, 1, 1));
  const int days = int(SolarToDateTime(EncodeSolarDate(1404, 1, 1)) - first);
  for (int i = 0, d = 0; i < rows; ++d) {
    const TDateTime date = first + (d * 7919) % days;
    if (SolarDayOfWeek(DateTimeToSolar(date)) == 7)
      continue;
    ds.rows.push_back({QVariant(double(date))});
    ++i;
  }
  ds.Open();
  TField* field = ds.Fields()[0];
  auto checkAll = [&] {
    for (ds.First(); !ds.Eof(); ds.Next())
      app->CheckHoliday(field);
  };
  // The best of three runs: the machine's other work only ever adds time.
  auto best = [](const std::function<void()>& f) { return std::min({timed(f), timed(f), timed(f)}); };
  const double bare = best(checkAll);
  auto* list = new CountingYearList(app);
  list->OnGetUserNum = [app] { return app->GetUserInf().Num; };
  app->CalenYearList = list;
  const double loaded = timed(checkAll);
  const int statements = list->Statements;
  const double cached = best(checkAll);
  const double ratio = cached / bare;
  std::printf("rows %d: no calendar %.3f s, first pass %.3f s (%d years, %d statements), cached %.3f s, ratio %.2f "
              "(goal 1.30)\n",
              rows, bare, loaded, list->Count(), statements, cached, ratio);
  app->CalenYearList = nullptr;
  app->Free();
  return 0;
}
