#include "app/Startup.h"

namespace ovra {

int Main(int, char**) { return 0; }

}  // namespace ovra
