// Registers modules' shipped definitions for one test: the test programs
// start with every module's source emptied (server-app/ServerModulesForTests.cpp),
// so that the databases the other tests make stay as they are; the sources
// are emptied again when the test ends.
//
//   TRegisteredShipped shipped({{"print designer", PrnDefShippedPrints}, {"vouchers", VoucherShippedPrints}});
#pragma once

#include "server/ShippedDefinitions.h"

#include <initializer_list>
#include <utility>
#include <vector>

class TRegisteredShipped {
 public:
  TRegisteredShipped(std::initializer_list<std::pair<const char*, TShippedDefinitionsSource>> sources) {
    for (const auto& s : sources) {
      modules_.push_back(QString::fromLatin1(s.first));
      RegisterShippedDefinitions(modules_.back(), s.second);
    }
  }
  ~TRegisteredShipped() {
    for (const QString& m : modules_)
      RegisterShippedDefinitions(m, [] { return TShippedDefinitions(); });
  }
  TRegisteredShipped(const TRegisteredShipped&) = delete;
  TRegisteredShipped& operator=(const TRegisteredShipped&) = delete;

 private:
  std::vector<QString> modules_;
};
