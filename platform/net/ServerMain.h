// The life of vivur-server: the endpoint over the settings' databases,
// served until SIGTERM or SIGINT reaches the calling thread, then stopped
// after the calls in progress are answered.
#pragma once

#include "platform/net/ServerSettings.h"

// Blocks the stop signals in the calling thread while it serves (the
// threads it starts inherit that), and returns the exit code: 0 after a
// stop signal, 1 when the server cannot start (the reason on stderr), among
// others when its database accounts are refused (DbServer::checkAccounts).
int RunAppServer(const TServerSettings& settings, const TServerModuleMaker& maker,
                 const std::function<void(const TServerCaller&, const std::function<void()>&)>& runAsCaller = {},
                 const std::function<void(TAppServerEndpoint&)>& onStarted = {});
