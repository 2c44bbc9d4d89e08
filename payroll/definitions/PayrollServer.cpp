/*
 * Builds one module definition and hands it to the server's module list. The definition carries
 * the request numbers the module answers, its shipped forms and two callbacks that hold no state
 * of this function. Install states who may read which payroll table, and General connects the rule
 * and request classes to a module's seam. The two meet in the event tables: Install adds the hook
 * that protects them, and General adds the filler that says which event kinds a user may read.
 */
#include "payroll/definitions/PayrollServer.h"

#include "client/AccRequestEval.h"
#include "payroll/definitions/WDataRequests.h"
#include "payroll/definitions/WDefRules.h"
#include "payroll/definitions/WDefsLock.h"
#include "payroll/definitions/WDefsShippedForms.h"
#include "payroll/definitions/WFieldDefRules.h"
#include "payroll/definitions/WFinPatRequests.h"
#include "payroll/definitions/WFixImageRules.h"
#include "payroll/definitions/WOrgUnitRules.h"
#include "payroll/definitions/WPrePostRows.h"
#include "payroll/definitions/WSysPrgRequests.h"
#include "payroll/definitions/WTransInfRules.h"
#include "payroll/definitions/WWageArtRules.h"
#include "payroll/runtime/WDataTables.h"
#include "platform/db/DbReadScope.h"
#include "server/AccUserSessions.h"
#include "payroll/definitions/WImpDefText.h"
#include "server/ModuleSeam.h"
#include "server/OrvaVQSrvDM.h"

void RegisterPayrollServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("payroll/definitions");
  // The WDataRequests numbers in this list are the eight that WDataRequests::Attach gives handlers
  // to, so a request added or dropped there needs the same change here.
  d.Answers = {PayrollExclusiveReqNo,
               WDataRequests::PostPersonReqNo,
               WDataRequests::DepostPersonReqNo,
               WDataRequests::BackPayRowReqNo,
               WDataRequests::SaveTRRecordReqNo,
               WDataRequests::MergeBPLogsReqNo,
               WOrgUnitRules::MoveOrgUnitReqNo,
               WOrgUnitRules::CopyOrgUnitReqNo,
               WOrgUnitRules::DeleteOrgUnitReqNo,
               WSysPrgRequests::DeletePartsReqNo,
               WSysPrgRequests::CopyReqNo,
               WSysPrgRequests::SaveTCReqNo,
               WDataRequests::MergeMainLogsReqNo,
               WDataRequests::DeleteBPRecordsReqNo,
               WDataRequests::AddBPWRRowsReqNo,
               WFinPatRequests::CopyFinPatReqNo,
               WFinPatRequests::CopyTransFinPatReqNo};
  d.Shipped = WDefsShippedForms;
  d.Install = [] {
    // The stored import definitions are read only as their own classes.
    RegisterWImpDefTextChecks();
    // The definitions describe the fields and programs every payroll
    // screen shows; they hold no person's data.
    for (const char* t : {"_WFixDef", "_WWRDef", "_WMainDef", "_WTransDef", "_WTransKinds", "_WEnumGroups", "_WEnums",
                          "_WSysPrgs", "_WProcessDef", "_WOtherPrgs", "_WOrgUnits", "_WFinPats", "_WFinPatLines",
                          "_WTransFinPats", "_WTransFinPatLines"})
      DbReadScopes::declareFree(QString::fromLatin1(t));
    // The payroll data: the payroll software usable, then the departments
    // of each record. The runs describe themselves only.
    const QString wage = QString::fromLatin1(AccReadScopes::Wage),
                  depts = QString::fromLatin1(AccReadScopes::WageDepts);
    const struct {
      const char* table;
      const char* dept;
    } data[] = {
        {"_WFixInf", "fi_Dept"}, {"_WMainInf", "mi_Dept"}, {"_WBPInf", "bpi_Dept"}, {"_WBPWRInf", "bpwri_Dept"}};
    // Both conditions go with the table, so the right to the payroll software does not by itself
    // open another department's rows. For _WMainInf the department compared is the one in mi_Dept,
    // the record's own and not the person's present one.
    for (const auto& d : data)
      DbReadScopes::protect(QString::fromLatin1(d.table), {DbReadCondition::granted(wage),
                                                           DbReadCondition::inSet(QString::fromLatin1(d.dept), depts)});
    // A person's pictures with the person.
    DbReadScopes::protect(QStringLiteral("_WFixImages"),
                          {DbReadCondition::throughParent(QStringLiteral("fimg_FixKey"), QStringLiteral("_WFixInf"),
                                                          QStringLiteral("fi_Key"))});
    for (const char* t : {"_WMainLog", "_WBPLog"})
      DbReadScopes::declareFree(QString::fromLatin1(t));
    // The event tables, one for each event kind of a database.
    DbReadScopes::addDatabaseHook(WDataTables::ProtectTransInfTables);
  };
  d.General = [](TModuleSeam& seam) {
    WDefsLock::Attach(seam);
    WDataRequests::Attach(seam);
    WDefRules::Attach(seam);
    WFieldDefRules::Attach(seam);
    WFixImageRules::Attach(seam);
    WOrgUnitRules::Attach(seam);
    WWageArtRules::Attach(seam);
    WTransInfRules::Attach(seam);
    WSysPrgRequests::Attach(seam);
    WFinPatRequests::Attach(seam);
    WPrePostRows::Attach(seam);
    // The events of a restricted kind only for the users given the kind.
    seam.Module().ReadScopeFillers.push_back([](TOrvaVQSrvDM& m, DbReadScope& scope) {
      TRequestEval& eval = m.RequestEval();
      const bool readsPayroll = eval.GetSWInf(SWKindPayroll).IsUsable();
      // A user without usable payroll gets a null connection here in place of the module's. The
      // function passed along answers for one kind number at a time, with the same test
      // SaveTRRecord makes before it changes an event of a restricted kind.
      WDataTables::FillTransKindScopes(
          readsPayroll ? &m.Connection() : nullptr,
          [&eval](int kind) { return eval.UserInf().HasAuxItem(auxWTransKinds, kind); }, scope);
    });
  };
  AddServerModule(std::move(d));
}
