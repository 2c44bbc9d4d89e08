// The application server that vivur-server hosts: one session table for the
// whole process, the server parameters of the machine's key, and an
// accounting server module (TVivURSrvDM) for each instance of the
// endpoint's pool.
#pragma once

class TUserSessions;

// Makes the process's session table, applies the server parameters and sets
// vivur-server's module maker. Called once, before the endpoint starts.
void InstallOrvaServerModules();
// The session table InstallOrvaServerModules made (nullptr before).
TUserSessions* OrvaServerSessions();
