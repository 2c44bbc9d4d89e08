// The in-process server of local mode: the accounting module inside the
// program, on the local database _VivURPelo, and the broker through which
// the program's datasets and numbered requests reach it. Every call runs as
// a hosted call does (activate, open the connection, serve in the call's
// transaction, commit or roll back, deactivate) under the module's call
// lock, held for the whole call, so that calls from several threads never
// interleave with a transaction.
#pragma once

#include "platform/data/LocalBroker.h"
#include "server/AccUserSessions.h"
#include "server/VivURSrvDM.h"

#include <memory>

class TLocalVivURSrvDM;

// The frame of the message when the local database cannot be opened; the
// backend's own text follows.
inline constexpr char SLocalConnectFailed[] =
    "خطا حين اتصال به پايگاه اطلاعاتي محلي. دليل خطا، احتمالا يكي از موارد زير است: \r\r"
    "1- پوشه اطلاعات برنامه وجود ندارد يا براي كاربر جاري قابل نوشتن نيست.\r"
    "2- فايل پايگاه اطلاعاتي در اختيار برنامه ديگري است (قفل شده) يا آسيب ديده است.\r\r"
    "خطاي بازگشته از سرور: %s";
inline constexpr char SLocalSWName[] = "حسابداري";

// Always connected; gives the module's IAppServer.
class TOrvaLocalBroker : public TLocalBroker {
 public:
  explicit TOrvaLocalBroker(TLocalVivURSrvDM& module);
  bool GetConnected() const { return true; }
  IAppServer& GetServer() { return *this; }
  // The administration window's requests work on the data folder: a folder
  // whose local system was removed (and not yet made again) still answers
  // them, without the module's proof that the local database opens.
  QVariant AS_DataRequest(const QString& ProviderName, const QVariant& Data) override;

 private:
  TLocalVivURSrvDM& module_;
};

class TLocalVivURSrvDM : public TVivURSrvDM {
 public:
  // sessions: the process's session table, registered here with the
  // accounting, receipts and payments, inventory and payroll kinds. database: the local one (another name in tests).
  TLocalVivURSrvDM(DbServer& server, TUserSessions& sessions, const QString& database = GetLocalDBName());
  ~TLocalVivURSrvDM() override;

  TOrvaLocalBroker& Broker() const { return *broker_; }

  // The kinds served in process besides accounting (kind 0), the one list
  // that the session table and the application kinds read.
  static constexpr int ServedKinds[] = {SWKindRcvPay, SWKindInventory, SWKindPayroll};
  static int GetSWAppKind(int kind) {
    if (kind == 0)
      return 2;
    for (int served : ServedKinds)
      if (served == kind)
        return 2;
    return 0;
  }
  int AppKindOf(int kind) const override { return GetSWAppKind(kind); }
  // Under the table's exclusive lock: the 16 records cleared, kind 0 (named
  // as the local program), receipts and payments (1), inventory (2) and
  // payroll (4).
  static void RegisterSoftwareKinds(TUserSessions& sessions);
  // The form's own connection is used.
  static QString ConstructStr() { return QString(); }

  // The base resolution; a request without a database works on the local one.
  QString DPGetDBFromXML(TCustomOrvaDSP* Sender, int AReqNo, TDOMDocument& AnXML) override;
  // Opens the local database before anything else, with the connection
  // message when that fails; no deactivation follows then.
  void Activate() override;
  // Once no session is left (the last logout), the connections kept from
  // earlier calls are closed: nothing holds the local database open, so
  // that the administration window can remove, rename or replace it.
  void Deactivate() override;

 private:
  std::unique_ptr<TOrvaLocalBroker> broker_;
};
