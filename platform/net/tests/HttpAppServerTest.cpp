// The HTTP road to the application server on loopback: the same client
// dataset scenarios as the local broker, and the endpoint's checks of
// accounts, session tokens, connections and request sizes. Accounts are
// throwaway local accounts made for the run (root only).
#include "platform/data/tests/TstScenarios.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/net/HttpAppServer.h"
#include "platform/net/WireFormat.h"
#include "platform/testkit/DbFixture.h"

#include <httplib.h>
#include <sodium.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <set>

using namespace tst;

namespace {

struct TestAccount {
  QString Name, Password;
};

// Two local accounts for the whole run, removed at its end.
class Accounts : public ::testing::Environment {
 public:
  static std::vector<TestAccount>& list() {
    static std::vector<TestAccount> l;
    return l;
  }
  void SetUp() override {
    if (geteuid() != 0)
      return;
    for (const char* tag : {"a", "b"}) {
      TestAccount acc;
      acc.Name = QStringLiteral("vvt%1%2").arg(getpid()).arg(QLatin1String(tag));
      unsigned char raw[12];
      randombytes_buf(raw, sizeof raw);
      acc.Password = QString::fromLatin1(QByteArray(reinterpret_cast<char*>(raw), sizeof raw).toHex());
      if (std::system(QStringLiteral("useradd -M -s /usr/sbin/nologin %1").arg(acc.Name).toUtf8().constData()) != 0)
        continue;
      if (FILE* p = popen("chpasswd", "w")) {
        std::fprintf(p, "%s:%s\n", acc.Name.toUtf8().constData(), acc.Password.toUtf8().constData());
        if (pclose(p) == 0)
          list().push_back(acc);
      }
    }
  }
  void TearDown() override {
    for (const TestAccount& a : list())
      std::system(QStringLiteral("userdel %1 2>/dev/null").arg(a.Name).toUtf8().constData());
    list().clear();
  }
};

const bool accountsRegistered = [] {
  ::testing::AddGlobalTestEnvironment(new Accounts);
  return true;
}();

class HttpTest : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    VIVUR_REQUIRE(Accounts::list().size() == 2, "root, to make throwaway local accounts for PAM");
    CreateSchema(*conn);
    TEndpointConfig cfg;
    cfg.ModulePoolSize = 3;
    cfg.MaxRequestBytes = 1024 * 1024;
    endpoint = std::make_unique<TAppServerEndpoint>(
        cfg, [this] { return std::make_unique<TTstModule>(db->server(), db->name()); },
        PamAuthenticator(QStringLiteral("vivur")));
    endpoint->RunAsCaller = [this](const TServerCaller& caller, const std::function<void()>& call) {
      {
        std::lock_guard<std::mutex> l(callerLock);
        lastCaller = caller.UserName;
        sessionIds.insert(caller.SessionId);
      }
      call();
    };
    endpoint->Start();
    host = QStringLiteral("127.0.0.1:%1").arg(endpoint->Port());
  }
  void TearDown() override {
    if (endpoint)
      endpoint->Stop();
    endpoint.reset();
    DbBackendTest::TearDown();
  }
  std::unique_ptr<THttpAppServer> client(int account, bool withPassword = true) {
    const TestAccount& a = Accounts::list()[size_t(account)];
    return std::make_unique<THttpAppServer>(host, a.Name, withPassword ? a.Password : QString());
  }
  QString caller() {
    std::lock_guard<std::mutex> l(callerLock);
    return lastCaller;
  }
  static void expectRefused(const std::function<void()>& call, const char* text) {
    try {
      call();
      ADD_FAILURE() << "not refused";
    } catch (const EAppServerError& e) {
      EXPECT_EQ(e.message(), QString::fromUtf8(text));
    }
  }

  std::unique_ptr<TAppServerEndpoint> endpoint;
  QString host;
  std::mutex callerLock;
  QString lastCaller;
  std::set<QByteArray> sessionIds;
};

TEST_P(HttpTest, ServesTheClientDatasetRoad) {
  auto c = client(0);
  EXPECT_FALSE(c->UsesTls());
  EXPECT_EQ(c->Url(), QStringLiteral("http://%1/ZorOZEDEV/ZorOZEDEVServer.dll/SOAP").arg(host));
  EXPECT_EQ(c->AS_GetProviderNames(), QStringList{QStringLiteral("TstDP")});
  EXPECT_EQ(caller(), Accounts::list()[0].Name);
  PagedFetch(*c, *conn);
}

TEST_P(HttpTest, ServesAClientDataSet) {
  auto c = client(0);
  ClientDataSetRoad(*c, *conn);
}

TEST_P(HttpTest, AppliesNestedDeltasAndRollsBackFailures) {
  auto c = client(0);
  ApplyMasterWithDetails(*c, *conn);
  conn->execute(QStringLiteral("delete from _TstDet"));
  conn->execute(QStringLiteral("delete from _TstMst"));
  FailedApply(*c, *conn);
}

TEST_P(HttpTest, NumberedRequestsAndTwoClientsOfTwoAccounts) {
  auto a = client(0), b = client(1);
  NumberedRequest(*a, *conn);
  conn->execute(QStringLiteral("delete from _TstMst"));
  TwoClientsEditTheSameRow(*a, *b, *conn);
  EXPECT_EQ(caller(), Accounts::list()[1].Name);
  // One transport session per login; the digest never is the token.
  std::lock_guard<std::mutex> l(callerLock);
  EXPECT_EQ(sessionIds.size(), 2u);
  for (const QByteArray& id : sessionIds)
    EXPECT_TRUE(id.size() == 16 && id != a->SessionToken() && id != b->SessionToken());
}

TEST_P(HttpTest, RefusesWrongPasswordsForeignTokensAndOtherConnections) {
  const TestAccount& acc = Accounts::list()[0];
  expectRefused([&] { THttpAppServer(host, acc.Name, QStringLiteral("wrong")).Login(); }, SAuthRefused);
  expectRefused([&] { THttpAppServer(host, QStringLiteral("no-such-user-here"), acc.Password).Login(); },
                SAuthRefused);

  // A made-up token.
  auto forged = client(0, false);
  QByteArray token(32, '\0');
  randombytes_buf(token.data(), 32);
  forged->SetSessionToken(token);
  expectRefused([&] { forged->AS_GetProviderNames(); }, SSessionRefused);

  // The token of one account's connection, sent on another connection.
  auto a = client(0);
  a->Login();
  auto thief = client(1, false);
  thief->SetSessionToken(a->SessionToken());
  expectRefused([&] { thief->AS_GetProviderNames(); }, SSessionRefused);
  EXPECT_EQ(a->AS_GetProviderNames(), QStringList{QStringLiteral("TstDP")});

  // After logout the token is gone.
  QByteArray old = a->SessionToken();
  a->Logout();
  auto again = client(0, false);
  again->SetSessionToken(old);
  expectRefused([&] { again->AS_GetProviderNames(); }, SSessionRefused);
}

TEST_P(HttpTest, OversizedAndMalformedRequestsLeaveTheServerServing) {
  auto c = client(0);
  c->Login();
  EXPECT_THROW(c->AS_DataRequest(QStringLiteral("TstDP"), QString(600 * 1024, QLatin1Char('x'))), EAppServerError);
  httplib::Client raw("127.0.0.1", endpoint->Port());
  for (const std::string& body : {std::string("garbage"), std::string("VVAC\x01\x00\x02\xff\xff\xff\x7f", 11)}) {
    auto res = raw.Post(AppServerPath, body, "application/octet-stream");
    ASSERT_TRUE(res);
    TWireReader r(QByteArray(res->body.data(), qsizetype(res->body.size())), true);
    EXPECT_EQ(TWireStatus(r.u8()), TWireStatus::Error);
  }
  auto fresh = client(0);
  EXPECT_TRUE(fresh->AS_DataRequest(QStringLiteral("TstDP"), QStringLiteral("ReqNo=7;Code=1;Name=x"))
                  .toString()
                  .startsWith(QLatin1String("ErrNo=0")));
}

VIVUR_DB_BACKENDS(HttpTest);

TEST(HttpEndpoint, UnreachableServerAndUnsafeListenAddresses) {
  THttpAppServer nobody(QStringLiteral("127.0.0.1:1"), QStringLiteral("u"), QStringLiteral("p"));
  try {
    nobody.Login();
    ADD_FAILURE() << "reached a closed port";
  } catch (const EAppServerError& e) {
    EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(SServerUnreachable).section(QLatin1String("%s"), 0, 0)))
        << e.message().toStdString();
  }
  EXPECT_TRUE(THttpAppServer(QStringLiteral("accounts.example:8443"), QString(), QString()).UsesTls());
  EXPECT_FALSE(THttpAppServer(QString(), QString(), QString()).UsesTls());

  struct Case {
    const char* address;
    bool loopback;
  } cases[] = {{"127.0.0.1", true}, {"::1", true}, {"[::1]", true}, {"localhost", true},
               {"0.0.0.0", false}, {"10.1.2.3", false}, {"server", false}};
  for (const Case& c : cases)
    EXPECT_EQ(TAppServerEndpoint::IsLoopback(QString::fromLatin1(c.address)), c.loopback) << c.address;

  TEndpointConfig cfg;
  cfg.ListenAddress = QStringLiteral("0.0.0.0");
  TAppServerEndpoint open(cfg, [] { return std::unique_ptr<TServerModule>(); }, nullptr);
  EXPECT_THROW(open.Start(), EAppServerError);
  cfg.ListenAddress = QStringLiteral("127.0.0.1");
  cfg.TlsCertificate = testkit::tempDir() + QStringLiteral("/none.pem");
  cfg.TlsKey = cfg.TlsCertificate;
  TAppServerEndpoint badTls(cfg, [] { return std::unique_ptr<TServerModule>(); }, nullptr);
  EXPECT_THROW(badTls.Start(), EAppServerError);
  // A factory that makes no module: refused, and nothing left listening.
  TAppServerEndpoint noModule(TEndpointConfig{}, [] { return std::unique_ptr<TServerModule>(); }, nullptr);
  EXPECT_THROW(noModule.Start(), EAppServerError);
  EXPECT_FALSE(noModule.Running());
}

}  // namespace

// ---- TLS ----

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

// A self-signed certificate for "localhost" and its key, as PEM files.
bool writeSelfSigned(const QString& certPath, const QString& keyPath) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  if (!key)
    return false;
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                             0);
  X509_set_issuer_name(cert, name);
  X509_set_version(cert, 2);
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"},
                            std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
      return false;
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  bool ok = X509_sign(cert, key, EVP_sha256()) > 0;
  FILE* c = std::fopen(certPath.toLocal8Bit().constData(), "w");
  FILE* k = std::fopen(keyPath.toLocal8Bit().constData(), "w");
  ok = ok && c && k && PEM_write_X509(c, cert) && PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
  if (c)
    std::fclose(c);
  if (k)
    std::fclose(k);
  X509_free(cert);
  EVP_PKEY_free(key);
  return ok;
}

TEST(HttpEndpoint, ServesTlsWithTheConfiguredCertificate) {
  TEndpointConfig cfg;
  cfg.TlsCertificate = testkit::tempDir() + QStringLiteral("/cert.pem");
  cfg.TlsKey = testkit::tempDir() + QStringLiteral("/key.pem");
  ASSERT_TRUE(writeSelfSigned(cfg.TlsCertificate, cfg.TlsKey));
  QString folder = testkit::tempDir();
  DbServerConfig dbc;
  dbc.DataFolder = folder;
  DbServer dbs(dbc);
  dbs.createDatabase(QStringLiteral("_VivUR_Tls"));
  TAppServerEndpoint e(
      cfg, [&] { return std::make_unique<TTstModule>(dbs, QStringLiteral("_VivUR_Tls")); }, nullptr);
  e.Start();

  TWireWriter w(false);
  w.u8(uint8_t(TWireCall::GetProviderNames));
  w.bytes(QByteArray());
  const std::string body(w.data().constData(), size_t(w.data().size()));

  httplib::SSLClient trusting("127.0.0.1", e.Port());
  trusting.set_ca_cert_path(cfg.TlsCertificate.toLocal8Bit().constData());
  trusting.enable_server_certificate_verification(true);
  auto res = trusting.Post(AppServerPath, body, "application/octet-stream");
  ASSERT_TRUE(res) << httplib::to_string(res.error());
  TWireReader r(QByteArray(res->body.data(), qsizetype(res->body.size())), true);
  EXPECT_EQ(TWireStatus(r.u8()), TWireStatus::AuthRefused);

  // Plain HTTP gets no answer, and a client that does not trust the
  // certificate does not talk to it.
  EXPECT_FALSE(httplib::Client("127.0.0.1", e.Port()).Post(AppServerPath, body, "application/octet-stream"));
  httplib::SSLClient wary("127.0.0.1", e.Port());
  wary.enable_server_certificate_verification(true);
  EXPECT_FALSE(wary.Post(AppServerPath, body, "application/octet-stream"));
  e.Stop();
}

}  // namespace
