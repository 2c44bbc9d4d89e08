// The wage machine's environment on the client: the machine's queries run
// as client datasets on the free-command provider (as the field managers'
// do), the payroll calendar and the main currency come from the
// application object, and a program's changes to the event record it walks
// are saved through request 272. Every program runner makes one when it is
// made; the last posted month is read then and kept.
//
//   TWCltCPUEnv env;                 // reads the last posted month once
//   auto consts = env.CreateConstMngr(month);
#pragma once

#include "payroll/language/WCPUEnv.h"
#include "payroll/language/WConsts.h"
#include "payroll/language/WRecMngr.h"

inline constexpr char SWNoMainCurr[] = "واحد پول اصلي برنامه تعيين نشده است.";
// Changing a wage event.
inline constexpr int WModifyTRFacility = 928;
inline constexpr int WSaveTRRecordReqNo = 272;

class TWCltCPUEnv : public TWCPUEnv {
 public:
  TWCltCPUEnv();

  std::unique_ptr<TDataSet> OpenQuery(const QString& sql, const QVariantList& params = {}) override;
  int GetLastPostedMonth() override { return lastPostedMonth_; }
  int GetBaseYear() override;
  int GetBaseMonth() override;
  bool IsLatinCalendar() override;
  int GetMainCurr() override;
  std::unique_ptr<TWAuxMainRecMngr> CreateAuxMainRecMngr(const QString& columnList) override;
  // None for a code no event kind has.
  std::unique_ptr<TWAuxTRRecMngr> CreateAuxTRRecMngr(int kindCode, TWTRRecMngr* outer) override;
  std::unique_ptr<TWConstMngr> CreateConstMngr(int month) override;
  std::unique_ptr<TWTRFuncMngr> CreateTRFuncMngr() override;
  const TUserInf* GetUserRights() override;

  // "Max(ml_Month) from _WMainLog" as the database holds it now; 0 for an
  // empty log.
  static int ReadLastPostedMonth();

 private:
  int lastPostedMonth_;
};

class TWCltConstMngr : public TWConstMngr {
 public:
  using TWConstMngr::TWConstMngr;
  std::unique_ptr<TDataSet> OpenQuery(const QString& sql, const QVariantList& params) override;
};

class TWCltAuxTRRecMngr : public TWAuxTRRecMngr {
 public:
  using TWAuxTRRecMngr::TWAuxTRRecMngr;
  // The walked record's changed values through request 272: facility 928
  // and a user of his own right first.
  void Save() override;
};
