// The stored programs' server side: the rules that keep every program's
// byte code and symbols the server's own compile of its stored source.
#pragma once

void RegisterPayrollProgramsServer();
