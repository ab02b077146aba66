#pragma once
// How the camera components deal with a reference they need and lack (the car they follow, its
// rigid body, their camera): they check their references before any work, and with one missing
// they do nothing that frame instead of reaching through it. The first frame a reference is
// missing logs one error naming the component, its object and the reference; later frames with
// the same reference missing stay quiet, so a scene without a bus does not flood the log. Once all
// references are there again, the next one to go missing is reported again.

#include <string_view>

#include "platform/core/component.h"

namespace vehicle {

class MissingReferenceLog {
  public:
    // `missing` names the first missing reference (a string literal, as it is kept), or is empty
    // when all are there. True when all are.
    bool AllPresent(const engine::Component& owner, std::string_view missing);

  private:
    std::string_view reported_;  // what was last reported and is still missing
};

}  // namespace vehicle
