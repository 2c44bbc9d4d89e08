// The e-mail screens in the program (ui/main/ClientModule.h): the
// definitions and definition kinds of the e-mail list and dialog, and the
// list's command (opened empty, or by the e-mail export).
#pragma once

void RegisterMailClient();
