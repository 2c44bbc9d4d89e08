/*
 * Copies the filters of a pre-posting report onto a request's root element as attributes, and
 * chains that step into a dataset's before-request event. The hook asks for the parameters at each
 * request, so filters changed later reach the next one. An unset filter leaves no attribute.
 */
#include "payroll/reports/ui/WPrePostRequest.h"

#include "core/ui/OrvaCDS.h"
#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/screens/ui/WKeyList.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "platform/xml/DOMDocument.h"

void AddPrePostRequestAttributes(TDOMNode root, TWMainRepParams& params) {
  if (params.Mode != wmrmPrePost)
    return;
  root.setAttribute(QStringLiteral("Month"), params.Month);
  const TWFixParams& fix = *params.FixParams;
  // Zero means an open end: FromNum 0 with ToNum 500 writes ToNum alone.
  if (fix.FromNum > 0)
    root.setAttribute(QStringLiteral("FromNum"), static_cast<long long>(fix.FromNum));
  if (fix.ToNum > 0)
    root.setAttribute(QStringLiteral("ToNum"), static_cast<long long>(fix.ToNum));
  if (!fix.NameSearch.isEmpty()) {
    root.setAttribute(QStringLiteral("NameSearch"), fix.NameSearch);
    root.setAttribute(QStringLiteral("SearchFromStart"), fix.SearchFromStart ? 1 : 0);
  }
  TWDeptOUParams& dept = *params.DeptOUParams;
  // Must precede the reading of DeptNums, so that the attribute carries the resolved numbers.
  dept.ResolveDepts();
  if (!dept.DeptNums.isEmpty())
    root.setAttribute(QStringLiteral("DeptNums"), WCheckedKeyList(dept.DeptNums));
  const std::pair<const char*, const QString*> codes[] = {
      {"OUCodeFrom", &dept.OUCodeFrom}, {"OUCodeTo", &dept.OUCodeTo}, {"OUCodePattern", &dept.OUCodePattern}};
  for (const auto& [name, value] : codes)
    if (!value->isEmpty())
      root.setAttribute(QLatin1String(name), *value);
}

void HookPrePostRequests(TOrvaCDS& cds, std::function<TWMainRepParams*()> params) {
  // The capture copies the earlier handler before the assignment replaces it, so that handler
  // still runs first.
  cds.OrvaBeforeGetRecords = [before = cds.OrvaBeforeGetRecords, params = std::move(params)](TOrvaCDS* sender,
                                                                                             TDOMDocument& req) {
    if (before)
      before(sender, req);
    if (TWMainRepParams* p = params())
      AddPrePostRequestAttributes(req.documentElement(), *p);
  };
}
