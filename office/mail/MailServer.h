// E-mail's part of the server modules (server/ModuleSeam.h): the send
// request, on every server module, with its facility checked there.
#pragma once

void RegisterMailServer();
