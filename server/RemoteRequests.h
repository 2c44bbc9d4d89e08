// The numbered requests that only vivur-server answers (a client in local
// mode never sends them to its in-process server): one table naming, for
// each number, the area of the system whose module answers it. A module
// registers its handlers on the server module when it is built; until then
// its numbers are marked waiting and answered "Unknown Req No [%d]" like any
// number nobody serves. vivur-server also answers request 44 with its build
// number `BN`.
#pragma once

#include <cstdint>
#include <vector>

class TOrvaVQSrvDM;

struct TRemoteRequest {
  int ReqNo;
  const char* Area;  // the folder whose server side answers it
  bool Waiting;      // its module is not built yet
};

// In request-number order.
const std::vector<TRemoteRequest>& RemoteRequests();

// This build's number: the program version in the high 32 bits, the
// source's revision count in the low ones.
int64_t ServerBuildNumber();

// What vivur-server's modules answer besides the in-process server's
// requests: 44 with `BN`, the accounts of the server's computer
// (ServerAccountsReqNo), and the handlers of the built areas.
void RegisterRemoteRequests(TOrvaVQSrvDM& dm);

// The completion of a voucher exchange document (234), on both roads: the
// caller must be allowed to read the accounts and the details.
void RegisterEARCompletion(TOrvaVQSrvDM& dm);
