// The numbered requests that only vivur-server answers (a client in local
// mode never sends them to its in-process server): one table naming, for
// each number, the area of the system whose module answers it. A module
// takes its numbers off the waiting list through its registration
// (server/ModuleSeam.h, TServerModuleDef::Answers); until then they are
// waiting and answered "Unknown Req No [%d]" like any number nobody serves.
// vivur-server also answers request 44 with its build number `BN`.
#pragma once

#include <cstdint>
#include <vector>

class TOrvaVQSrvDM;

struct TRemoteRequest {
  int ReqNo;
  const char* Area;  // the folder whose server side answers it
  bool Waiting;      // no module registered answers it
};

// In request-number order.
std::vector<TRemoteRequest> RemoteRequests();

// This build's number: the program version in the high 32 bits, the
// source's revision count in the low ones.
int64_t ServerBuildNumber();

// What vivur-server's modules answer besides the in-process server's
// requests: 44 with `BN`, the accounts of the server's computer
// (ServerAccountsReqNo), and the handlers of the built areas.
void RegisterRemoteRequests(TOrvaVQSrvDM& dm);
