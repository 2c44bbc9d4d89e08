// The test helpers that answer modal windows (`ModalSteps`, `TModalResponder`)
// each hold one of these. Only the newest one alive answers; the older ones
// keep watching which window is the active modal one, so that a window shown
// again after the newer helper is gone counts as new for them, but they act on
// nothing meanwhile. Two helpers alive at once no longer race for a window.
#pragma once

#include <algorithm>
#include <vector>

namespace testkit {

class ModalAnswerer {
 public:
  ModalAnswerer() { Alive().push_back(this); }
  ~ModalAnswerer() {
    auto& alive = Alive();
    alive.erase(std::remove(alive.begin(), alive.end(), this), alive.end());
  }
  ModalAnswerer(const ModalAnswerer&) = delete;
  ModalAnswerer& operator=(const ModalAnswerer&) = delete;

  bool IsNewest() const { return !Alive().empty() && Alive().back() == this; }

 private:
  static std::vector<const ModalAnswerer*>& Alive() {
    static std::vector<const ModalAnswerer*> alive;
    return alive;
  }
};

}  // namespace testkit
