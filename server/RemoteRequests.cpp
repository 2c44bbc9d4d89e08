/*
 * Answers two requests on a server module, the build number and the accounts of this computer, and
 * lists the numbers that area modules are to serve. RemoteRequests copies a fixed table and works
 * out each row's waiting flag from the module registry at the moment of the call, so the same row
 * can change between calls as modules register. RegisterRemoteRequests attaches the two handlers,
 * which write into the reply's root element; a refusal or an invalid operation leaves the accounts
 * handler as an exception. The accounts handler keeps a pointer to the module it was registered
 * on, so that module must outlive the handler.
 */
#include "server/RemoteRequests.h"

#include "client/OrvaSecurity.h"
#include "client/OrvaUtils.h"
#include "client/RequestEval.h"
#include "core/XMLUtils.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/DefinitionProviders.h"
#include "server/ModuleSeam.h"
#include "server/OrvaVQSrvDM.h"

#ifndef VIVUR_SOURCE_REVISION
// When the build defines no revision, the low half of the build number is zero, and two such
// builds of one program version report the same number.
#define VIVUR_SOURCE_REVISION 0
#endif

std::vector<TRemoteRequest> RemoteRequests() {
  // Built once, on the first call, and const from then on. The flag here is a starting value that
  // the loop below can clear but not set, so a row entered as false would stay false whatever is
  // registered. Nothing sorts the rows: a new number has to be put in its place by hand to keep
  // the promised order.
  static const std::vector<TRemoteRequest> table = {
      {117, "exchange", true},
      {119, "exchange", true},
      {120, "exchange", true},
      {121, "exchange", true},
      {122, "exchange", true},
      {123, "exchange", true},
      {124, "exchange", true},
      {125, "exchange", true},
      {126, "exchange", true},
      {127, "exchange", true},
      {128, "exchange", true},
      {144, "treasury", true},
      {149, "treasury", true},
      {160, "exchange", true},
      {161, "exchange", true},
      {162, "exchange", true},
      {163, "exchange", true},
      {164, "exchange", true},
      {165, "inventory", true},
      {166, "inventory", true},
      {167, "inventory", true},
      {168, "inventory", true},
      {169, "inventory", true},
      {170, "inventory", true},
      {171, "inventory", true},
      {172, "inventory", true},
      {174, "inventory", true},
      {175, "inventory", true},
      {176, "inventory", true},
      {177, "inventory", true},
      {178, "inventory", true},
      {179, "inventory", true},
      {180, "inventory", true},
      {181, "inventory", true},
      {182, "inventory", true},
      {183, "inventory", true},
      {184, "inventory", true},
      {185, "inventory", true},
      {186, "inventory", true},
      {187, "inventory", true},
      {188, "inventory", true},
      {189, "inventory", true},
      {190, "inventory", true},
      {191, "inventory", true},
      {192, "inventory", true},
      {194, "exchange", true},
      {195, "exchange", true},
      {196, "exchange", true},
      {197, "exchange", true},
      {198, "exchange", true},  // by its neighbours: no caller names it yet
      {203, "exchange", true},
      {206, "inventory", true},
      {207, "inventory", true},
      {208, "inventory", true},
      {209, "treasury", true},
      {210, "treasury", true},
      {211, "inventory", true},
      {214, "inventory", true},
      {215, "inventory", true},
      {216, "inventory", true},
      {217, "inventory", true},
      {219, "inventory", true},
      {220, "inventory", true},
      {223, "inventory", true},  // by its neighbours: no caller names it yet
      {224, "inventory", true},  // by its neighbours: no caller names it yet
      {226, "sales", true},
      {227, "sales", true},
      {229, "exchange", true},  // by its neighbours: no caller names it yet
      {230, "exchange", true},  // by its neighbours: no caller names it yet
      {231, "exchange", true},  // by its neighbours: no caller names it yet
      {232, "inventory", true},
      {233, "inventory", true},
      {234, "accounting/vouchers", true},
      {237, "inventory", true},
      {238, "inventory", true},
      {239, "exchange", true},
      {240, "exchange", true},
      {241, "exchange", true},
      {242, "exchange", true},
      {261, "payroll", true},
      {262, "payroll", true},
      {263, "payroll", true},
      {264, "payroll", true},
      {266, "payroll", true},
      {267, "payroll", true},
      {268, "payroll", true},
      {269, "payroll", true},
      {270, "payroll", true},
      {271, "payroll", true},
      {272, "payroll", true},
      {273, "payroll", true},
      {274, "payroll", true},
      {275, "payroll", true},
      {276, "payroll", true},
      {277, "payroll", true},
      {278, "payroll", true},
      {279, "payroll", true},
      {282, "payroll", true},
      {283, "exchange", true},
      {284, "exchange", true},
      {298, "exchange", true},
      {315, "inventory", true},
      {317, "inventory", true},
      {319, "payroll", true},
      {320, "inventory", true},
      {322, "cost", true},
      {323, "cost", true},
      {324, "inventory", true},
      {325, "inventory", true},
      {331, "inventory", true},
  };
  std::vector<TRemoteRequest> out = table;
  // Works on the copy, since the table is shared by all calls. For 149 with a module answering it,
  // true && !true gives false; with none it stays true.
  for (TRemoteRequest& r : out)
    r.Waiting = r.Waiting && !ServerModuleAnswers(r.ReqNo);
  return out;
}

int64_t ServerBuildNumber() {
  // The revision passes through uint32_t so that widening it cannot spread a sign bit over the
  // version half. Version 3 with revision 5 gives 3 * 4294967296 + 5 = 12884901893.
  return (int64_t(TProgSpec::Current().ProgVersion) << 32) | int64_t(uint32_t(VIVUR_SOURCE_REVISION));
}

namespace {

// The accounts of this computer, for a client whose own computer's differ;
// only a caller who may read the users' list learns them.
void answerAccounts(TOrvaVQSrvDM& dm, TDOMDocument& req, TDOMDocument& rep) {
  // Tested before Op is read, so a caller without the right gets the same refusal whatever he
  // asks.
  if (!dm.RequestEval().CanGetRecords(5))
    throw Exception(QString::fromUtf8(SAccessLevelError));
  const TDOMNode in = req.documentElement();
  const TDOMNode out = rep.documentElement();
  switch (GetXMLAttrInt(in, QStringLiteral("Op"))) {
    case 0:
      out.setAttribute(QStringLiteral("Name"),
                       EscapeXMLText(SidTextToAccountName(GetXMLAttrStr(in, QStringLiteral("Sid")), QString())));
      break;
    case 1: {
      QString sid;
      bool isGroup = false;
      const bool found = AccountNameToSid(GetXMLAttrStr(in, QStringLiteral("Name")), QString(), 0, sid, isGroup);
      // Found is written in both cases, Sid and Grp only on success, so a client must look at
      // Found first.
      out.setAttribute(QStringLiteral("Found"), found ? 1 : 0);
      if (found) {
        out.setAttribute(QStringLiteral("Sid"), sid);
        out.setAttribute(QStringLiteral("Grp"), isGroup ? 1 : 0);
      }
      break;
    }
    case 2: {
      // The list element is added before the accounts are read: with no accounts the reply still
      // holds an empty ACCS.
      const TDOMNode list = out.appendChild(rep.createElement(QStringLiteral("ACCS")));
      for (const TAccountEntry& a : ListComputerAccounts(GetXMLAttrBool(in, QStringLiteral("UsersOnly")))) {
        const TDOMNode acc = list.appendChild(rep.createElement(QStringLiteral("ACC")));
        acc.setAttribute(QStringLiteral("Sid"), a.SidText);
        acc.setAttribute(QStringLiteral("Name"), EscapeXMLText(a.Name));
        acc.setAttribute(QStringLiteral("Grp"), a.IsGroup ? 1 : 0);
      }
      break;
    }
    default:
      // An unknown Op raises, because an empty reply could pass for an answer.
      throw Exception(QStringLiteral("Invalid Op"));
  }
}

}  // namespace

void RegisterRemoteRequests(TOrvaVQSrvDM& dm) {
  TOrvaVQSrvDM* m = &dm;
  dm.RegisterXMLRequest(44, [](int, TDOMDocument&, TDOMDocument& rep, int&, QString&, bool&) {
    // int64_t is long on some platforms and long long on others; the cast hands setAttribute the
    // same type on each.
    rep.documentElement().setAttribute(QStringLiteral("BN"), (long long)ServerBuildNumber());
  });
  dm.RegisterXMLRequest(ServerAccountsReqNo, [m](int, TDOMDocument& req, TDOMDocument& rep, int&, QString&, bool&) {
    answerAccounts(*m, req, rep);
  });
}
