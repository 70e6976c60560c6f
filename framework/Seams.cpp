/*
 * Keeps the one Services record, made on first use and shared by every caller.
 */
#include "framework/Seams.h"

namespace fw {

Services& CurrentServices() {
  static Services services;
  return services;
}

}  // namespace fw
