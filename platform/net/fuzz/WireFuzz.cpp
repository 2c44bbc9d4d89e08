// libFuzzer entry for the wire format. Each input is one body after a
// selector byte: an even selector reads the body as a call the endpoint
// receives (the call kind, the session token, the kind's values in the
// endpoint's order, then the packets a provider decodes from them), an odd
// one as the answer a client receives to the call kind the selector names.
// Only the program's own exceptions may come out of a read. The tests run
// the same entry on inputs generated from a fixed seed.
#include "platform/data/DataPacket.h"
#include "platform/net/WireFormat.h"

#include <cstddef>
#include <cstdint>

namespace {

// s text, i integer, v variant, l text list, b bytes, d delta, p data
// packet, a apply result, k packed parameters.
const char* callLayout(TWireCall kind) {
  switch (kind) {
    case TWireCall::Login: return "ss";
    case TWireCall::GetRecords: return "siisks";
    case TWireCall::ApplyUpdates: return "sdis";
    case TWireCall::DataRequest: return "sv";
    case TWireCall::RowRequest: return "spis";
    case TWireCall::GetParams: return "ss";
    case TWireCall::Execute: return "ssks";
    case TWireCall::GetProviderNames:
    case TWireCall::Logout:
    case TWireCall::Join:
    case TWireCall::KeepAlive: return "";
  }
  return nullptr;
}

// What follows an Ok status in the answer to each call kind.
const char* answerLayout(TWireCall kind) {
  switch (kind) {
    case TWireCall::Login:
    case TWireCall::Join: return "b";
    case TWireCall::GetRecords: return "piks";
    case TWireCall::ApplyUpdates: return "ais";
    case TWireCall::DataRequest: return "v";
    case TWireCall::RowRequest:
    case TWireCall::GetParams: return "ps";
    case TWireCall::Execute: return "ks";
    case TWireCall::GetProviderNames: return "l";
    case TWireCall::Logout:
    case TWireCall::KeepAlive: return "s";  // the endpoint's status answer, its text empty
  }
  return nullptr;
}

void readValues(TWireReader& in, const char* layout) {
  if (!layout)
    throw EWireError(QStringLiteral("Sys Error: malformed application-server message (call kind)"));
  for (const char* f = layout; *f; ++f) {
    switch (*f) {
      case 's': (void)in.str(); break;
      case 'i': (void)in.i32(); break;
      case 'v': (void)in.variant(); break;
      case 'l': (void)in.strList(); break;
      case 'b': (void)in.bytes(); break;
      case 'd': (void)TDelta::Decode(in.bytes()); break;
      case 'p': (void)TPacketTable::Decode(in.bytes()); break;
      case 'a': (void)TApplyResult::Decode(in.bytes()); break;
      case 'k': (void)UnpackValues(in.bytes()); break;
    }
  }
  in.end();
}

}  // namespace

// True when the body was read whole, false when it was refused.
bool WireFuzzRead(const uint8_t* data, size_t size) {
  if (size == 0)
    return false;
  const QByteArray body(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
  const bool answer = data[0] & 1;
  try {
    TWireReader in(body, answer);
    if (answer) {
      const auto status = TWireStatus(in.u8());
      readValues(in, status == TWireStatus::Ok ? answerLayout(TWireCall(1 + (data[0] >> 1) % int(LastWireCall))) : "s");
    } else {
      const auto kind = TWireCall(in.u8());
      (void)in.bytes();  // the session token
      readValues(in, callLayout(kind));
    }
    return true;
  } catch (const Exception&) {
    return false;
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)WireFuzzRead(data, size);
  return 0;
}
