// A server module that judges every call by a test evaluator of its own
// instead of the accounting rules.
#pragma once

#include "server/OrvaVQSrvDM.h"

#include <memory>

template <class TEval>
class TModuleWithEval : public TOrvaVQSrvDM {
 public:
  using TOrvaVQSrvDM::TOrvaVQSrvDM;

 protected:
  std::unique_ptr<TRequestEval> CreateRequestEval() override { return std::make_unique<TEval>(&Sessions().Env()); }
};
