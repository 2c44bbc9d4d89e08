// The stock-taking module of the program: its definitions module.
#pragma once

void RegisterInvCntClient();
