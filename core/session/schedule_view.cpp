#include "core/session/schedule_view.h"

namespace varnel {

void ResolveShownYear(DeviceData& data, uint16_t year) {
  (void)data;
  (void)year;
}

}  // namespace varnel
