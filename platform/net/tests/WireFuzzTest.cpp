// The wire format under damaged and hostile bodies generated from a fixed
// seed: the libFuzzer entry (fuzz/WireFuzz.cpp) reads every call and answer
// kind with the packets inside, and the endpoint itself takes the same kind
// of bodies over loopback from a logged-in connection. Nothing may crash,
// hang or raise anything but the program's own errors, and the server keeps
// serving.
#include "platform/data/LocalBroker.h"
#include "platform/data/tests/TstServer.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/net/HttpAppServer.h"
#include "platform/net/WireFormat.h"
#include "platform/testkit/DbFixture.h"

#include <httplib.h>

#include <QtEndian>
#include <random>

bool WireFuzzRead(const uint8_t* data, size_t size);

using namespace tst;

namespace {

using Rng = std::mt19937;

int pick(Rng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// Well-formed payloads of every kind, taken from a real provider.
struct Payloads {
  QByteArray Packet, Delta, Result, Params;
};

Payloads payloadsFrom(IAppServer& srv) {
  Payloads p;
  Fetched f = Fetch(srv, 2);
  p.Packet = f.Packet.Encode();
  const auto& cols = f.Packet.Columns();
  TDelta delta;
  delta.Columns = cols;
  delta.Rows.push_back(Modified(1, cols, OldValues(f.Packet, 0), {{"m_Name", QStringLiteral("نام تازه")}}));
  delta.Rows.push_back(Inserted(2, cols, {{"m_Code", 77}, {"m_Name", QStringLiteral("new")}}));
  p.Delta = delta.Encode();
  p.Result = Apply(srv, delta, -1).Result.Encode();
  p.Params = PackValues({{QStringLiteral("p1"), TFieldType::ftInteger, 1, 5},
                         {QStringLiteral("p2"), TFieldType::ftWideString, 1, QStringLiteral("متن")},
                         {QStringLiteral("p3"), TFieldType::ftCurrency, 1, QVariant::fromValue(Currency::fromRaw(12345))}});
  return p;
}

QVariant someVariant(Rng& rng) {
  switch (pick(rng, 0, 6)) {
    case 0: return QVariant();
    case 1: return true;
    case 2: return pick(rng, -5, 5);
    case 3: return qlonglong(1) << 40;
    case 4: return 2.5;
    case 5: return QVariant::fromValue(Currency::fromRaw(-70000));
    default: return QStringLiteral("<_RQST ReqNo=\"7\"/>");
  }
}

// A well-formed call of the kind, with the session token.
QByteArray callBody(Rng& rng, TWireCall kind, const QByteArray& token, const Payloads& p) {
  TWireWriter w(false);
  w.u8(uint8_t(kind));
  w.bytes(token);
  const QString provider = QStringLiteral("TstDP");
  switch (kind) {
    case TWireCall::Login: w.str(QStringLiteral("nobody")); w.str(QStringLiteral("x")); break;
    case TWireCall::GetRecords:
      w.str(provider); w.i32(pick(rng, -1, 5)); w.i32(0); w.str(QString()); w.bytes(p.Params);
      w.str(QStringLiteral("RecNo=1"));
      break;
    case TWireCall::ApplyUpdates: w.str(provider); w.bytes(p.Delta); w.i32(-1); w.str(QString()); break;
    case TWireCall::DataRequest: w.str(provider); w.variant(someVariant(rng)); break;
    case TWireCall::RowRequest: w.str(provider); w.bytes(p.Packet); w.i32(0); w.str(QString()); break;
    case TWireCall::GetParams: w.str(provider); w.str(QString()); break;
    case TWireCall::Execute: w.str(provider); w.str(QStringLiteral("select 1")); w.bytes(p.Params); w.str(QString()); break;
    case TWireCall::GetProviderNames:
    case TWireCall::Logout:
    case TWireCall::Join:
    case TWireCall::KeepAlive: break;
  }
  return w.data();
}

// A well-formed answer to a call of the kind.
QByteArray answerBody(Rng& rng, TWireCall kind, const Payloads& p) {
  TWireWriter w(true);
  if (pick(rng, 0, 4) == 0) {
    w.u8(uint8_t(pick(rng, 1, 3)));
    w.str(QStringLiteral("پيام سرور"));
    return w.data();
  }
  w.u8(uint8_t(TWireStatus::Ok));
  switch (kind) {
    case TWireCall::Login:
    case TWireCall::Join: w.bytes(QByteArray(32, 'k')); break;
    case TWireCall::GetRecords: w.bytes(p.Packet); w.i32(2); w.bytes(p.Params); w.str(QStringLiteral("RecCount=2")); break;
    case TWireCall::ApplyUpdates: w.bytes(p.Result); w.i32(0); w.str(QString()); break;
    case TWireCall::DataRequest: w.variant(someVariant(rng)); break;
    case TWireCall::RowRequest:
    case TWireCall::GetParams: w.bytes(p.Packet); w.str(QString()); break;
    case TWireCall::Execute: w.bytes(p.Params); w.str(QString()); break;
    case TWireCall::GetProviderNames: w.strList({QStringLiteral("TstDP"), QStringLiteral("_FreeCmdDP")}); break;
    case TWireCall::Logout:
    case TWireCall::KeepAlive: w.str(QString()); break;
  }
  return w.data();
}

// Damage of the kinds a hostile peer chooses: lengths and counts set to
// extremes, bytes flipped, bodies cut, padded or spliced.
void mutate(Rng& rng, QByteArray& b) {
  static const quint32 kLengths[] = {0, 1, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu, 0x10000, 0x3FFFFFFF};
  switch (pick(rng, 0, 5)) {
    case 0:
      if (b.size() > 6)
        b[pick(rng, 6, int(b.size()) - 1)] = char(pick(rng, 0, 255));
      break;
    case 1:
      if (b.size() >= 10)
        qToLittleEndian<quint32>(kLengths[pick(rng, 0, 6)],
                                 reinterpret_cast<uchar*>(b.data()) + pick(rng, 6, int(b.size()) - 4));
      break;
    case 2: b.truncate(pick(rng, 0, int(b.size()))); break;
    case 3:
      for (int n = pick(rng, 1, 64); n > 0; --n)
        b.append(char(pick(rng, 0, 255)));
      break;
    case 4:
      if (b.size() > 8) {
        const int at = pick(rng, 6, int(b.size()) - 1);
        b.insert(at, b.mid(pick(rng, 6, at), pick(rng, 1, 40)));
      }
      break;
    case 5:
      if (b.size() > 8)
        b.remove(pick(rng, 6, int(b.size()) - 2), pick(rng, 1, 16));
      break;
  }
}

class WireFuzz : public ::testing::Test {
 protected:
  void SetUp() override {
    auto cfg = DbTesting::serverConfig(DbBackend::SQLite);
    db = std::make_unique<DbTesting::TestDatabase>(*cfg);
    auto conn = db->open();
    CreateSchema(*conn);
    Seed(*conn, 3);
  }
  std::unique_ptr<DbTesting::TestDatabase> db;
};

TEST_F(WireFuzz, DamagedCallsAndAnswersAreReadOrRefused) {
  TTstModule module(db->server(), db->name());
  TLocalBroker broker(module);
  const Payloads p = payloadsFrom(broker);
  Rng rng(4902);
  int whole = 0, refused = 0;
  for (int i = 0; i < 6000; ++i) {
    const auto kind = TWireCall(pick(rng, 1, int(LastWireCall)));
    const bool answer = pick(rng, 0, 1) == 1;
    QByteArray body = answer ? answerBody(rng, kind, p) : callBody(rng, kind, QByteArray(32, 't'), p);
    const int damage = i % 8 == 0 ? 0 : pick(rng, 1, 3);
    for (int k = 0; k < damage; ++k)
      mutate(rng, body);
    // The selector: answer or call, and the call kind an answer belongs to.
    const uint8_t selector = uint8_t(answer ? 1 + 2 * (int(kind) - 1) : 2 * pick(rng, 0, 100));
    body.prepend(char(selector));
    const bool read = WireFuzzRead(reinterpret_cast<const uint8_t*>(body.constData()), size_t(body.size()));
    // An undamaged body the entry refuses has a layout other than the one
    // the entry reads for its kind.
    if (damage == 0) {
      EXPECT_TRUE(read) << (answer ? "answer to kind " : "call of kind ") << int(kind);
    }
    ++(read ? whole : refused);
  }
  // Undamaged bodies are all read; damaged ones mostly refused.
  EXPECT_GT(whole, 750);
  EXPECT_GT(refused, 3000);
}

// The endpoint reads every call before it checks the session; with a valid
// token the damaged packets reach the provider's decoders.
TEST_F(WireFuzz, TheEndpointTakesDamagedCallsAndKeepsServing) {
  const QString user = QStringLiteral("fuzz"), password = QStringLiteral("fuzz-password");
  TEndpointConfig ec;
  ec.ModulePoolSize = 2;
  TAppServerEndpoint endpoint(
      ec, [&] { return std::make_unique<TTstModule>(db->server(), db->name()); },
      [&](const QString& u, const QString& pw, const QString&, QString& reason) -> std::optional<TServerCaller> {
        if (u != user || pw != password) {
          reason = QStringLiteral("fuzz account only");
          return std::nullopt;
        }
        return TServerCaller{0, u, {}, {}};
      });
  endpoint.Start();
  httplib::Client client("127.0.0.1", endpoint.Port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  auto post = [&](const QByteArray& body) {
    auto res = client.Post(AppServerPath, std::string(body.constData(), size_t(body.size())), "application/octet-stream");
    EXPECT_TRUE(res) << "no answer";
    return res ? QByteArray(res->body.data(), qsizetype(res->body.size())) : QByteArray();
  };
  TWireWriter login(false);
  login.u8(uint8_t(TWireCall::Login));
  login.bytes(QByteArray());
  login.str(user);
  login.str(password);
  const QByteArray loggedIn = post(login.data());  // the reader keeps a reference
  TWireReader r(loggedIn, true);
  ASSERT_EQ(TWireStatus(r.u8()), TWireStatus::Ok);
  const QByteArray token = r.bytes();
  auto names = [&] {
    TWireWriter w(false);
    w.u8(uint8_t(TWireCall::GetProviderNames));
    w.bytes(token);
    const QByteArray answer = post(w.data());
    TWireReader n(answer, true);
    const auto status = TWireStatus(n.u8());
    return status == TWireStatus::Ok ? n.strList() : QStringList(n.str());
  };
  ASSERT_EQ(names(), QStringList{QStringLiteral("TstDP")});

  TTstModule module(db->server(), db->name());
  TLocalBroker broker(module);
  const Payloads p = payloadsFrom(broker);
  Rng rng(1403);
  int ok = 0, errors = 0;
  for (int i = 0; i < 400; ++i) {
    // Any kind but log in and out: the session lasts the run.
    auto kind = TWireCall(pick(rng, 2, int(LastWireCall) - 1));
    if (kind >= TWireCall::Logout)
      kind = TWireCall(int(kind) + 1);
    QByteArray body;
    if (i % 2 == 0) {
      // A sound envelope around damaged packets: they reach the decoders.
      Payloads damaged = p;
      for (QByteArray* b : {&damaged.Packet, &damaged.Delta, &damaged.Params})
        for (int k = pick(rng, 1, 2); k > 0; --k)
          mutate(rng, *b);
      body = callBody(rng, kind, token, damaged);
    } else {
      body = callBody(rng, kind, token, p);
      for (int k = pick(rng, 1, 3); k > 0; --k)
        mutate(rng, body);
    }
    const QByteArray answer = post(body);
    ASSERT_FALSE(answer.isEmpty());
    TWireReader a(answer, true);
    const auto status = TWireStatus(a.u8());
    ASSERT_TRUE(status == TWireStatus::Ok || status == TWireStatus::Error || status == TWireStatus::AuthRefused)
        << int(status);
    ++(status == TWireStatus::Ok ? ok : errors);
  }
  // Both roads were taken: calls served and calls refused.
  EXPECT_GT(ok, 40);
  EXPECT_GT(errors, 150);
  // Still serving, on the same connection and on a new one.
  EXPECT_EQ(names(), QStringList{QStringLiteral("TstDP")});
  {
    THttpAppServer fresh(QStringLiteral("127.0.0.1:%1").arg(endpoint.Port()), user, password);
    EXPECT_EQ(Fetch(fresh, -1).Packet.ColumnCount(), 5);
  }
  client.stop();  // an open keep-alive connection would hold up the stop
  endpoint.Stop();
}

}  // namespace
