// The application server that vivur-server hosts: one session table for the
// whole process, the server parameters of the machine's key, and an
// accounting server module (TVivURSrvDM) for each instance of the
// endpoint's pool.
#pragma once

#include <functional>

class TOrvaVQSrvDM;
class TUserSessions;

// Makes the process's session table, applies the server parameters and sets
// vivur-server's module maker. Called once, before the endpoint starts.
// moreRequests registers the handlers of the areas above the server (the
// administration tool's) on every module made.
void InstallOrvaServerModules(std::function<void(TOrvaVQSrvDM&)> moreRequests = {});
// The session table InstallOrvaServerModules made (nullptr before).
TUserSessions* OrvaServerSessions();
