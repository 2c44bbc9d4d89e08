#include "office/mail/MailServer.h"

#include "client/RequestEval.h"
#include "office/mail/MailRequest.h"
#include "office/mail/MailShippedForms.h"
#include "server/ModuleSeam.h"
#include "server/OrvaVQSrvDM.h"
#include "server/SmtpSecretRequests.h"

void RegisterMailServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("mail");
  d.Shipped = MailShippedForms;
  // The message goes to the mail server, so a send holds no write
  // transaction open while it waits for that server.
  d.Reads = {SendMailRequest};
  d.General = [](TModuleSeam& seam) {
    TOrvaVQSrvDM* m = &seam.Module();
    // A mail server of the user's own is one of the internet's: the machine's
    // and its network's services are the system settings' to name.
    m->UserSettingsChecks.push_back(
        [](DbConnection& conn, const QString& settings) { return UserMailSettingsRefusal(conn, settings); });
    // Sending is checked here on every call, whatever the client checked.
    seam.Request(SendMailRequest, SendMailFacility, [m](int, TDOMDocument& req, TDOMDocument&) {
      ServeSendMail(
          m->Connection(), m->RequestEval().UserInf().Num, [m](int owner) { return ReadSmtpPassword(*m, owner); }, req);
    });
  };
  AddServerModule(std::move(d));
}
