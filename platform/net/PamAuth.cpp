#include "platform/net/AppServerEndpoint.h"
#include "platform/os/Account.h"

#include <security/pam_appl.h>

#include <cstdlib>
#include <cstring>

namespace {

// Answers the service's prompts with the password; shows nothing.
int conversation(int count, const struct pam_message** messages, struct pam_response** responses, void* data) {
  if (count <= 0 || count > PAM_MAX_NUM_MSG)
    return PAM_CONV_ERR;
  auto* answers = static_cast<pam_response*>(std::calloc(size_t(count), sizeof(pam_response)));
  if (!answers)
    return PAM_BUF_ERR;
  const char* password = static_cast<const char*>(data);
  for (int i = 0; i < count; ++i) {
    switch (messages[i]->msg_style) {
      case PAM_PROMPT_ECHO_OFF:
      case PAM_PROMPT_ECHO_ON:
        answers[i].resp = strdup(password);
        if (!answers[i].resp) {
          for (int k = 0; k < i; ++k)
            std::free(answers[k].resp);
          std::free(answers);
          return PAM_BUF_ERR;
        }
        break;
      case PAM_ERROR_MSG:
      case PAM_TEXT_INFO:
        break;
      default:
        for (int k = 0; k < i; ++k)
          std::free(answers[k].resp);
        std::free(answers);
        return PAM_CONV_ERR;
    }
  }
  *responses = answers;
  return PAM_SUCCESS;
}

// The service's delay after a failure is not slept: a sleeping thread is a
// thread no other caller gets. The endpoint holds the source of wrong
// passwords back instead (TLoginThrottle), without a thread.
void skipDelay(int, unsigned, void*) {}

bool plainAccountName(const QString& user) {
  for (QChar c : user)
    if (c.unicode() < 0x20 || c == QLatin1Char('/') || c == QLatin1Char(':') || c.isSpace())
      return false;
  return !user.isEmpty() && !user.startsWith(QLatin1Char('-'));
}

int authenticate(const QString& service, const QString& user, const QString& peer, QByteArray& pw,
                 QString& reason) {
  struct pam_conv conv = {conversation, pw.data()};
  pam_handle_t* h = nullptr;
  const QByteArray svc = service.toUtf8(), name = user.toUtf8(), rhost = peer.toUtf8();
  int rc = pam_start(svc.constData(), name.constData(), &conv, &h);
  if (rc == PAM_SUCCESS) {
    pam_set_item(h, PAM_FAIL_DELAY, reinterpret_cast<const void*>(&skipDelay));
    if (!rhost.isEmpty())
      pam_set_item(h, PAM_RHOST, rhost.constData());
    rc = pam_authenticate(h, PAM_SILENT | PAM_DISALLOW_NULL_AUTHTOK);
  }
  if (rc == PAM_SUCCESS)
    rc = pam_acct_mgmt(h, PAM_SILENT | PAM_DISALLOW_NULL_AUTHTOK);
  if (rc != PAM_SUCCESS)
    reason = QString::fromUtf8(h ? pam_strerror(h, rc) : "pam_start failed");
  if (h)
    pam_end(h, rc);
  return rc;
}

}  // namespace

TAuthenticator PamAuthenticator(const QString& service) {
  return [service](const QString& user, const QString& password, const QString& peer,
                   QString& reason) -> std::optional<TServerCaller> {
    if (!plainAccountName(user) || password.contains(QChar(0))) {
      reason = QStringLiteral("account name or password not acceptable");
      return std::nullopt;
    }
    // Runs on the endpoint's pool of password checks (AuthThreads at once;
    // 1 for a PAM stack with a module that is not safe on several threads).
    QByteArray pw = password.toUtf8();
    const int rc = authenticate(service, user, peer, pw, reason);
    std::memset(pw.data(), 0, size_t(pw.size()));
    if (rc != PAM_SUCCESS)
      return std::nullopt;
    auto account = LookupUserByName(user);
    if (!account) {
      reason = QStringLiteral("no such account in the account database");
      return std::nullopt;
    }
    TServerCaller caller;
    caller.Uid = account->Id;
    caller.UserName = account->Name;
    caller.GroupIds = AccountGroupIds(account->Name, account->PrimaryGid);
    return caller;
  };
}
