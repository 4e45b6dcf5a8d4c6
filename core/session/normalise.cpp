#include "core/session/normalise.h"

namespace varnel {

int NormaliseTable(DeviceData& data, int n, int row) {
  (void)data;
  (void)n;
  return row;
}

int NormalisePattern(DeviceData& data, int n, int row) {
  (void)data;
  (void)n;
  return row;
}

}  // namespace varnel
