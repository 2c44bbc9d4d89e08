#include "fileio/FileIOServer.h"

#include "core/XMLUtils.h"
#include "fileio/ExpDefRequests.h"
#include "fileio/WExpVar.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/DefinitionProviders.h"
#include "server/GeneralRequests.h"
#include "server/ModuleSeam.h"
#include "server/OrvaVQSrvDM.h"
#include "server/VivURSrvDM.h"

namespace {

QString attr(const char* name) { return QString::fromLatin1(name); }

}  // namespace

void RegisterFileIOServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("fileio");
  d.Answers = {ExpDefRequests::CopyWExpDefReqNo};
  // Every server module answers the copy of a payroll method (vivur-server's
  // general one as well).
  d.General = [](TModuleSeam& seam) {
    TOrvaVQSrvDM& module = seam.Module();
    // A payroll method copied with its lines: a new method's facility and
    // full use of payroll, as a new row of the list needs.
    seam.Request(ExpDefRequests::CopyWExpDefReqNo, ExpDefRequests::CopyWExpDefFacility,
                 [&module](int, TDOMDocument& req, TDOMDocument& rep) {
                   if (!module.RequestEval().IsSWFullUse(ExpDefRequests::PayrollSWKind))
                     throw Exception(QString::fromUtf8(SAccessLevelError));
                   const TDOMNode in = req.documentElement();
                   const int code = ExpDefRequests::CopyWExpDef(module.Connection(),
                                                                GetXMLAttrInt(in, attr(ExpDefRequests::WExpKeyAttr)),
                                                                GetXMLAttrBool(in, attr(ExpDefRequests::IsDBFAttr)));
                   rep.documentElement().setAttribute(attr(ExpDefRequests::NewCodeAttr), code);
                 });
  };
  d.Accounting = [](TModuleSeam& seam) {
    ExpDefRequests::AddRules(seam.RowRules());
    TVivURSrvDM& dm = seam.Accounting();
    // An export method's variables after a run; the text is read as
    // variables before anything is stored.
    seam.Request(ExpDefRequests::SaveVarsReqNo, 0, [&dm](int, TDOMDocument& req, TDOMDocument&) {
      const TDOMNode in = req.documentElement();
      const int mode = GetXMLAttrInt(in, attr(ExpDefRequests::ModeAttr));
      const int key = GetXMLAttrInt(in, attr(ExpDefRequests::KeyAttr));
      bool allowed = false;
      for (int f : ExpDefRequests::SaveVarsFacilities(dm.Connection(), key, mode))
        allowed = allowed || dm.RequestEval().HasFacility(f);
      if (!allowed)
        throw Exception(QString::fromUtf8(SAccessLevelError));
      const QString dfm = GetLimitedXMLAttrStr(in, ExpDefRequests::DfmAttr, MaxExpVarsTextLength);
      // A run that tells the text it started from adds its advance to what
      // is stored now; without it the text is stored as sent.
      if (HasXMLAttr(in, attr(ExpDefRequests::BaseAttr)))
        ExpDefRequests::SaveVarsAdvance(dm.Connection(), key, mode, dfm,
                                        GetLimitedXMLAttrStr(in, ExpDefRequests::BaseAttr, MaxExpVarsTextLength));
      else
        ExpDefRequests::SaveVars(dm.Connection(), key, mode, dfm);
    });
    seam.Request(ExpDefRequests::CopySalesExpDefReqNo, ExpDefRequests::CopySalesExpDefFacility,
                 [&dm](int, TDOMDocument& req, TDOMDocument& rep) {
                   const int code = ExpDefRequests::CopySalesExpDef(
                       dm.Connection(), GetXMLAttrInt(req.documentElement(), attr(ExpDefRequests::SalesKeyAttr)));
                   rep.documentElement().setAttribute(attr(ExpDefRequests::NewCodeAttr), code);
                 });
  };
  AddServerModule(std::move(d));
}
