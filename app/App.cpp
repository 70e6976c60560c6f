/*
 * Finds the registered application object and checks that it is this program's App class.
 */
#include "app/App.h"

#include "framework/Errors.h"

namespace ovra {

App::App() = default;

// Throws rather than returning null, so callers can use the reference without a check.
App& App::Instance() {
  auto* app = dynamic_cast<App*>(fw::CurrentApplication());
  if (app == nullptr) throw fw::NilObjectException("there is no application object");
  return *app;
}

}  // namespace ovra
