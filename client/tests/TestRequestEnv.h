#pragma once

// The requests' environment of the rights rules' tests: a plain user, the
// software kinds up to 4 active.

#include "client/AccRequestEval.h"

#include <memory>

class TestRequestEnv : public IRequestEnv {
 public:
  std::unique_ptr<TUserInf> CreateUserInf() override { return std::make_unique<TUserInf>(); }
  bool IsSWActive(int kind) override { return kind <= 4; }
  QString GetSWName(int) override { return {}; }
};
