// Every news line added to the news list (AddNews) is reported with the event it tells of, for
// whoever counts or shows the news as it comes (the simulator counts the events). The default
// ignores it: the news list itself is kept by the rules.
#pragma once

#include <string>

#include "state/NewsEvent.h"

namespace marevast {

class NewsReport {
 public:
  virtual ~NewsReport() = default;

  virtual void NewsAdded(const NewsEvent& /*event*/, const std::string& /*text*/) {}
};

}  // namespace marevast
